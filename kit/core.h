// The host kit's core interfaces: references, items, the item registry, the
// error log, the kernel and the component model.
//
// Conventions of all kit declarations: results are HRESULTs with the value in
// a last [out, retval] pointer; a property X reads as get_X; lists count from
// 1 (get_Item(1) is the first entry). Where the kit leaves an argument's width
// open, a 32-bit LONG is used.
#pragma once

#include "com/collection.h"
#include "com/com.h"

struct IDDItem;
struct IDDVariable;
struct IDDMethod;
struct IDDItemArray;
struct IDDItemCollection;
struct IDDBuiltins;

// An item name with its DDItemKind.
struct IDDReference : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE Init(BSTR name, LONG kind) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ItemName(BSTR* name) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ItemKind(LONG* kind) = 0;
    static constexpr IID iid = {0x76B7D108, 0xC220, 0x5C8A, {0xB9, 0xB3, 0xC6, 0xAA, 0xFD, 0xB2, 0xE5, 0x0F}};

protected:
    ~IDDReference() = default;
};

// An ordered list of references.
struct IDDReferenceList : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE Add(IDDReference* reference, LONG before, LONG after) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Count(LONG* count) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Item(LONG index, IDDReference** reference) = 0;
    static constexpr IID iid = {0x13F5C8C4, 0x59ED, 0x599B, {0xB7, 0x1F, 0x03, 0x76, 0xAF, 0x69, 0x94, 0x11}};

protected:
    ~IDDReferenceList() = default;
};

// Any registered item, viewable as the object of its kind.
struct IDDItem : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE AsVariable(IDDVariable** variable) = 0;
    virtual HRESULT STDMETHODCALLTYPE AsMethod(IDDMethod** method) = 0;
    virtual HRESULT STDMETHODCALLTYPE AsItemArray(IDDItemArray** array) = 0;
    virtual HRESULT STDMETHODCALLTYPE AsCollection(IDDItemCollection** collection) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetReference(IDDReference** reference) = 0;
    static constexpr IID iid = {0x911C72B7, 0xCACB, 0x53F3, {0x9F, 0xED, 0x31, 0xFB, 0x98, 0xFE, 0xB1, 0xF3}};

protected:
    ~IDDItem() = default;
};

struct IDDItemRegistry : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE Add(IDDItem* item) = 0;
    // The registered item of that name and kind.
    virtual HRESULT STDMETHODCALLTYPE Item(IDDReference* reference, IDDItem** item) = 0;
    static constexpr IID iid = {0xB66224D0, 0xC7BC, 0x5F88, {0x9E, 0x7E, 0x8B, 0x1F, 0xC2, 0xEA, 0xE0, 0x16}};

protected:
    ~IDDItemRegistry() = default;
};

struct IDDErrorLog : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE ReportError(BSTR text) = 0;
    static constexpr IID iid = {0x5FB3299D, 0x9677, 0x5490, {0xAC, 0xFF, 0x7C, 0x26, 0x6B, 0xC2, 0x41, 0xEF}};

protected:
    ~IDDErrorLog() = default;
};

// The host kernel. A lookup of something that does not exist answers S_OK
// with a null object.
struct IKernel : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE GetVariable(IDDReference* reference, IDDVariable** variable) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetItemArray(IDDReference* reference, IDDItemArray** array) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetCollection(IDDReference* reference,
                                                    IDDItemCollection** collection) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetMethod(IDDReference* reference, IDDMethod** method) = 0;
    // The item that the element of that index refers to.
    virtual HRESULT STDMETHODCALLTYPE GetArrayElement(IDDItemArray* array, VARIANT index, IDDItem** item) = 0;
    // The item that the member of that name refers to; member holds a string.
    virtual HRESULT STDMETHODCALLTYPE GetCollectionMember(IDDItemCollection* collection, VARIANT member,
                                                          IDDItem** item) = 0;
    static constexpr IID iid = {0x8A41B490, 0x8E2E, 0x5821, {0xB6, 0x86, 0x66, 0x5E, 0xD7, 0x46, 0x41, 0x65}};

protected:
    ~IKernel() = default;
};

// The host's model of the device.
struct IComponentModel : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE get_Items(IDDItemRegistry** registry) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ErrorLog(IDDErrorLog** log) = 0;
    // A method execution context for one run of the method whose item is obj.
    virtual HRESULT STDMETHODCALLTYPE CreateMethodContext(IDDItem* obj, BSTR name, IDDBuiltins** context) = 0;
    static constexpr IID iid = {0xF2266E69, 0xE297, 0x524C, {0xBB, 0xF5, 0x92, 0x7A, 0xA6, 0x51, 0x8E, 0xD8}};

protected:
    ~IComponentModel() = default;
};
