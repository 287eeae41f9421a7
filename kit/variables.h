// A variable and its parts: class flags, type, enumeration and bit entries,
// status classes and index values.
#pragma once

#include "kit/core.h"

// Declared ahead because the interfaces below take one another's pointers before they are defined.
// IDDVariable uses IDDVarClassFlags and IDDVarType. IDDVarType uses the entry and index types.
// IDDBitEnumValue uses the status classes, which use the output-status list.
struct IDDVarClassFlags;
struct IDDVarType;
struct IDDEnumValue;
struct IDDBitEnumValue;
struct IDDStatusClasses;
struct IDDOutputStatusList;
struct IDDOutputStatus;
struct IDDIndexValues;

// Every method returns an HRESULT. The get_ methods and GetDescription hand their result back
// through the pointer argument rather than the return value.
struct IDDVariable : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE SetReference(IDDReference* reference) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Item(IDDItem** item) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Value(VARIANT* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetValidity(VARIANT_BOOL valid) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Validity(VARIANT_BOOL* valid) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ClassFlags(IDDVarClassFlags** flags) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetLabel(BSTR label) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetHelp(BSTR help) = 0;
    // kind: 1 read, 0 write (kit::Handling).
    virtual HRESULT STDMETHODCALLTYPE SetHandling(LONG kind, VARIANT_BOOL granted) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetConstantUnit(BSTR unit) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetPreEditActions(IDDReferenceList* methods) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetPostEditActions(IDDReferenceList* methods) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetPostReadActions(IDDReferenceList* methods) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetVarType(IDDVarType* type) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_VarType(IDDVarType** type) = 0;
    // Each interface in this header carries its identifier as a static constant, so code can name
    // it by type (T::iid) wherever an IID is needed, such as a QueryInterface call.
    static constexpr IID iid = {0x198C74E0, 0xB08F, 0x5C00, {0xB5, 0xE2, 0x6A, 0x75, 0x0E, 0xB0, 0x1E, 0x3D}};

protected:
    // The destructor is protected and non-virtual, so no code can delete an object through this
    // interface. Its lifetime goes through IUnknown's AddRef and Release instead, and every
    // interface below follows the same pattern.
    ~IDDVariable() = default;
};

// One boolean per class-flag index, switched one at a time by SetFlag. IDDBitEnumValue takes a set
// of this type as a bit's functional class.
struct IDDVarClassFlags : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE SetFlag(LONG index, VARIANT_BOOL on) = 0;
    static constexpr IID iid = {0x9423F345, 0xF376, 0x523D, {0xA2, 0xB1, 0x15, 0xBC, 0x61, 0x48, 0x67, 0x42}};

protected:
    ~IDDVarClassFlags() = default;
};

struct IDDVarType : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE SetKind(LONG kind) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetSize(SHORT size) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetScalingFactor(VARIANT factor) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetDisplayFormat(BSTR format) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetEditFormat(BSTR format) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetArithmeticOption(SHORT option) = 0;
    // pair: the limit pair (the description always passes 0).
    virtual HRESULT STDMETHODCALLTYPE SetMinValue(LONG pair, VARIANT value) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetMaxValue(LONG pair, VARIANT value) = 0;
    // Enumeration entries are stored and looked up by the enumeration value, the same key in
    // SetEnumValue and GetEnumValue.
    virtual HRESULT STDMETHODCALLTYPE SetEnumLimit(LONG limit) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetEnumValue(LONG value, IDDEnumValue* entry) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetEnumValue(LONG value, IDDEnumValue** entry) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetBitEnumLimit(LONG limit) = 0;
    // Bit-enumeration entries are keyed by their bit, not by an enumeration value.
    virtual HRESULT STDMETHODCALLTYPE SetBitEnumValue(LONG bit, IDDBitEnumValue* entry) = 0;
    // The item array that an index type selects from and the values the index may take. Each has a
    // getter, so both can be read back from the type.
    virtual HRESULT STDMETHODCALLTYPE SetIndexedArray(IDDItemArray* array) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_IndexedArray(IDDItemArray** array) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetIndexValues(IDDIndexValues* values) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_IndexValues(IDDIndexValues** values) = 0;
    static constexpr IID iid = {0x77032E28, 0x0492, 0x5207, {0x9A, 0x75, 0x7F, 0xE8, 0xDD, 0xF5, 0xCC, 0xC7}};

protected:
    ~IDDVarType() = default;
};

// One enumeration entry. GetDescription reads back the text that SetDescription stored.
struct IDDEnumValue : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE SetValue(LONG value) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetDescription(BSTR text) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetHelp(BSTR text) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetDescription(BSTR* text) = 0;
    static constexpr IID iid = {0x9F611213, 0x775C, 0x54B2, {0x85, 0x92, 0x20, 0xB5, 0xE0, 0x20, 0xE8, 0x03}};

protected:
    ~IDDEnumValue() = default;
};

// Besides its value and texts, a bit's entry can carry an action, a functional class and status
// classes; each of these may be null, as noted on its setter.
struct IDDBitEnumValue : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE SetValue(LONG bit) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetDescription(BSTR text) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetHelp(BSTR text) = 0;
    // A null reference: no action.
    virtual HRESULT STDMETHODCALLTYPE SetAction(IDDReference* method) = 0;
    // A null set: no functional class.
    virtual HRESULT STDMETHODCALLTYPE SetFunctionalClass(IDDVarClassFlags* flags) = 0;
    // A null set: no status classes.
    virtual HRESULT STDMETHODCALLTYPE SetStatusClasses(IDDStatusClasses* classes) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_StatusClasses(IDDStatusClasses** classes) = 0;
    static constexpr IID iid = {0xB7146752, 0x83FA, 0x5040, {0x82, 0xE1, 0x0D, 0xDC, 0x07, 0x52, 0xF2, 0x3C}};

protected:
    ~IDDBitEnumValue() = default;
};

// The status classes of a bit: per-class flags plus a list of output statuses that can be read
// back after it is set.
struct IDDStatusClasses : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE SetFlag(LONG statusClass, VARIANT_BOOL on) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetOutputStatuses(IDDOutputStatusList* list) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_OutputStatuses(IDDOutputStatusList** list) = 0;
    static constexpr IID iid = {0xD859941A, 0x8582, 0x530A, {0xAE, 0x46, 0x48, 0x8A, 0xA2, 0x67, 0xBA, 0x4E}};

protected:
    ~IDDStatusClasses() = default;
};

// Filled with Add and read back through get_Count and get_Item by position.
struct IDDOutputStatusList : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE Add(IDDOutputStatus* status) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Count(LONG* count) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Item(LONG index, IDDOutputStatus** status) = 0;
    static constexpr IID iid = {0x4E4FBE03, 0xC447, 0x5621, {0x9E, 0xBF, 0x9E, 0xC5, 0xBC, 0xF6, 0x64, 0x06}};

protected:
    ~IDDOutputStatusList() = default;
};

// One output status: its kind plus its own set of indexed flags.
struct IDDOutputStatus : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE SetKind(LONG kind) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetFlag(LONG index, VARIANT_BOOL on) = 0;
    static constexpr IID iid = {0xB65FEF3C, 0x05C0, 0x56C1, {0x92, 0x61, 0xFB, 0x1B, 0x41, 0x52, 0xA7, 0x70}};

protected:
    ~IDDOutputStatus() = default;
};

// Like the output-status list, but holds VARIANT values directly rather than interfaces.
struct IDDIndexValues : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE Add(VARIANT value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Count(LONG* count) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Item(LONG index, VARIANT* value) = 0;
    static constexpr IID iid = {0x28420E1D, 0xD396, 0x55C5, {0x8F, 0xA9, 0xA5, 0xD9, 0xE7, 0x0D, 0x99, 0x2D}};

protected:
    ~IDDIndexValues() = default;
};
