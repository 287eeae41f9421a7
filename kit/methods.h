// A method, its class flags, and the method execution context with its
// services.
#pragma once

#include "kit/core.h"

// Declared ahead so that IDDMethod can return its flags before IDDMethodClassFlags is defined
// below.
struct IDDMethodClassFlags;
struct IDDLocalCharArray;

// A method item: a label, help text, class flags and a validity flag; the flags have no setter
// here and are changed on the object that get_ClassFlags returns.
struct IDDMethod : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE SetReference(IDDReference* reference) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Item(IDDItem** item) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetLabel(BSTR label) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetHelp(BSTR help) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ClassFlags(IDDMethodClassFlags** flags) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Validity(VARIANT_BOOL* valid) = 0;
    static constexpr IID iid = {0xB38D100D, 0x97F2, 0x554E, {0x94, 0xCD, 0xEB, 0x1B, 0x35, 0xEB, 0xB8, 0x68}};

protected:
    ~IDDMethod() = default;
};

struct IDDMethodClassFlags : IUnknown {
    // index runs from kit::MethodClass::first to last, 0 to 10; each call sets one flag on or off.
    virtual HRESULT STDMETHODCALLTYPE SetFlag(LONG index, VARIANT_BOOL on) = 0;
    static constexpr IID iid = {0x54D7803D, 0xA229, 0x50CE, {0x84, 0xDC, 0x8D, 0xF2, 0xF5, 0x52, 0x4B, 0x1B}};

protected:
    ~IDDMethodClassFlags() = default;
};

// A method-local character array.
struct IDDLocalCharArray : IUnknown {
    // The array has a size, text that is set and read whole, and single BYTE elements read by
    // index; the status argument of IDDBuiltins::Send is one of these arrays.
    virtual HRESULT STDMETHODCALLTYPE SetSize(LONG size) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetText(BSTR text) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Text(BSTR* text) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Element(LONG index, BYTE* value) = 0;
    static constexpr IID iid = {0x5CED3C65, 0xEDE0, 0x564D, {0x81, 0x9D, 0x9D, 0xFA, 0x69, 0x2D, 0x60, 0x67}};

protected:
    ~IDDLocalCharArray() = default;
};

// The method execution context: values, assignments, sends, prompts and the
// abort list of one method run. Variables are named by their item names.
struct IDDBuiltins : IUnknown {
    // There are two settings, A and B, each with a status setting made of a mask and a value and
    // with an error setting; the kit gives them their meaning.
    virtual HRESULT STDMETHODCALLTYPE SetStatusHandlingA(LONG mask, LONG value) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetErrorHandlingA(LONG value) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetStatusHandlingB(LONG mask, LONG value) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetErrorHandlingB(LONG value) = 0;
    // Values are read by item name in three widths: SHORT through IntegerValue and
    // IntegerVarValue, LONG through LongValue and DOUBLE through FloatValue.
    virtual HRESULT STDMETHODCALLTYPE IntegerValue(BSTR name, SHORT* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE IntegerVarValue(BSTR name, SHORT* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE LongValue(BSTR name, LONG* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE FloatValue(BSTR name, DOUBLE* value) = 0;
    // Each assignment reports in ok whether it took; a failed assignment can still come back as
    // S_OK, so code checks ok and not only the HRESULT.
    virtual HRESULT STDMETHODCALLTYPE AssignInteger(BSTR name, SHORT value, VARIANT_BOOL* ok) = 0;
    virtual HRESULT STDMETHODCALLTYPE AssignLong(BSTR name, LONG value, VARIANT_BOOL* ok) = 0;
    virtual HRESULT STDMETHODCALLTYPE AssignBoolean(BSTR name, SHORT value, VARIANT_BOOL* ok) = 0;
    // AssignFloat takes a FLOAT while FloatValue reads a DOUBLE, so writing back a value that was
    // read narrows it to single precision.
    virtual HRESULT STDMETHODCALLTYPE AssignFloat(BSTR name, FLOAT value, VARIANT_BOOL* ok) = 0;
    virtual HRESULT STDMETHODCALLTYPE AssignVariable(BSTR target, BSTR source, VARIANT_BOOL* ok) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetActionFloatValue(DOUBLE value, DOUBLE* result) = 0;
    virtual HRESULT STDMETHODCALLTYPE SaveValues(LONG* result) = 0;
    // The command number is a SHORT, as in IDDHartCommand::SetNumber; Send also takes a local
    // character array for status, and DisplayResponseStatus is given one status byte for a
    // command.
    virtual HRESULT STDMETHODCALLTYPE SendCommand(SHORT command, LONG* result) = 0;
    virtual HRESULT STDMETHODCALLTYPE Send(SHORT command, IDDLocalCharArray* status, LONG* result) = 0;
    virtual HRESULT STDMETHODCALLTYPE DisplayResponseStatus(SHORT command, BYTE status) = 0;
    virtual HRESULT STDMETHODCALLTYPE DictionaryString(BSTR text, BSTR* result) = 0;
    // Both prompts take text and one VARIANT argument; GetDeviceVariableValue also names the
    // variable the prompt is about.
    virtual HRESULT STDMETHODCALLTYPE Acknowledge(BSTR prompt, VARIANT argument, LONG* result) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetDeviceVariableValue(BSTR prompt, VARIANT argument, BSTR name,
                                                             LONG* result) = 0;
    // AddAbortMethod puts a method on the run's abort list by name, IsAborted tells whether the
    // run is aborted, and AbortMethods hands that list back as references.
    virtual HRESULT STDMETHODCALLTYPE AddAbortMethod(BSTR name, VARIANT_BOOL* ok) = 0;
    virtual HRESULT STDMETHODCALLTYPE IsAborted(VARIANT_BOOL* aborted) = 0;
    virtual HRESULT STDMETHODCALLTYPE AbortMethods(IDDReferenceList** methods) = 0;
    // locals: the method's local variables keyed by name, by reference.
    virtual HRESULT STDMETHODCALLTYPE SetLocalVariables(IAutomationCollection** locals) = 0;
    static constexpr IID iid = {0x715CAF66, 0x88FD, 0x5D76, {0x9D, 0x64, 0x23, 0xCC, 0xA4, 0xF1, 0x03, 0xD2}};

protected:
    ~IDDBuiltins() = default;
};

// A second view of the context; a method holds it for the whole run.
struct IDDBuiltinsAux : IUnknown {
    // It declares no methods of its own, so it is reached only through QueryInterface with this
    // identifier.
    static constexpr IID iid = {0x809B5795, 0x089B, 0x5DD6, {0xA2, 0xDF, 0x06, 0x1D, 0x55, 0x16, 0x55, 0xBA}};

protected:
    ~IDDBuiltinsAux() = default;
};
