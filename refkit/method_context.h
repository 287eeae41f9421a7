// The method execution context of the reference kit: what a method body
// reaches the device, the operator and the host's values through. Every
// member is recorded in the trace like every other kit call (receiver
// DDBuiltins#n). The Kit installs it as the component model's context
// factory; tests script its answers (Kit::method_context_script()) and read
// what the runs left (Kit::method_contexts()).
//
// What it simulates:
// - values: read from and assigned to the kit's value store by variable
//   name; a name that is not a registered variable is refused
//   (DISP_E_UNKNOWNNAME). The getters convert Empty (0), Boolean (-1/0),
//   I2, I4, UI1, R4 and R8 values, floats rounded to the nearest whole
//   number (halves to even); anything else fails with DISP_E_TYPEMISMATCH, a
//   value outside the getter's range with DISP_E_OVERFLOW. Assignments store
//   I2 (AssignInteger; AssignBoolean, which takes only 0 and 1), I4
//   (AssignLong) or R4 (AssignFloat); AssignVariable copies the source's value.
// - sends: SendCommand and Send answer the scripted result; Send writes the
//   scripted status bytes into its status array.
// - the operator: Acknowledge is only recorded; GetDeviceVariableValue
//   assigns the scripted entry to its variable. DictionaryString answers its
//   text unchanged.
// - aborts: IsAborted answers from the script; AddAbortMethod appends a
//   method reference (kind 4) to the context's abort list, which
//   AbortMethods hands out as a DDReferenceList.
// - SaveValues (answers 0), SetActionFloatValue (answers its value) and the
//   four handling settings are recorded only; SetLocalVariables keeps the
//   collection and what its entries referred to at the call, and refuses
//   entries that are not keyed references.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "refkit/items.h"

namespace refkit {

// What the contexts of a Kit answer. Tests set it before a run.
struct MethodContextScript {
    // The result of every SendCommand and Send.
    LONG send_result = 0;
    // The status bytes that Send writes into its array from byte 0; the rest
    // of the array is set to 0, bytes beyond its size are dropped.
    std::vector<BYTE> status;
    // The operator's entry that GetDeviceVariableValue assigns to its
    // variable; none leaves the variable as it is.
    std::optional<com::Variant> entered;
    // IsAborted answers true from its k-th call on (1 = every call), counted
    // over all contexts since the script was reset; 0 never.
    long aborted_from = 0;
    // The method names that each new context's abort list starts with.
    std::vector<std::u16string> abort_methods;
    // Whether a context offers IDDBuiltinsAux.
    bool offer_aux = true;
};

// One entry of a collection handed to SetLocalVariables, as it was at the
// call: its key, its variant type (VT_BYREF | the local's type), the address
// it refers to, and the value found there (an object as VT_UNKNOWN).
struct LocalSeen {
    std::u16string key;
    VARTYPE vt = VT_EMPTY;
    const void* address = nullptr;
    com::Variant value;
};

class DDBuiltins final : public Impl<DDBuiltins, IDDBuiltins, IDDBuiltinsAux> {
public:
    DDBuiltins(Kit& kit, IDDItem* obj, BSTR name, bool offerAux);

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override;

    HRESULT STDMETHODCALLTYPE SetStatusHandlingA(LONG mask, LONG value) override;
    HRESULT STDMETHODCALLTYPE SetErrorHandlingA(LONG value) override;
    HRESULT STDMETHODCALLTYPE SetStatusHandlingB(LONG mask, LONG value) override;
    HRESULT STDMETHODCALLTYPE SetErrorHandlingB(LONG value) override;
    HRESULT STDMETHODCALLTYPE IntegerValue(BSTR name, SHORT* value) override;
    HRESULT STDMETHODCALLTYPE IntegerVarValue(BSTR name, SHORT* value) override;
    HRESULT STDMETHODCALLTYPE LongValue(BSTR name, LONG* value) override;
    HRESULT STDMETHODCALLTYPE FloatValue(BSTR name, DOUBLE* value) override;
    HRESULT STDMETHODCALLTYPE AssignInteger(BSTR name, SHORT value, VARIANT_BOOL* ok) override;
    HRESULT STDMETHODCALLTYPE AssignLong(BSTR name, LONG value, VARIANT_BOOL* ok) override;
    HRESULT STDMETHODCALLTYPE AssignBoolean(BSTR name, SHORT value, VARIANT_BOOL* ok) override;
    HRESULT STDMETHODCALLTYPE AssignFloat(BSTR name, FLOAT value, VARIANT_BOOL* ok) override;
    HRESULT STDMETHODCALLTYPE AssignVariable(BSTR target, BSTR source, VARIANT_BOOL* ok) override;
    HRESULT STDMETHODCALLTYPE SetActionFloatValue(DOUBLE value, DOUBLE* result) override;
    HRESULT STDMETHODCALLTYPE SaveValues(LONG* result) override;
    HRESULT STDMETHODCALLTYPE SendCommand(SHORT command, LONG* result) override;
    HRESULT STDMETHODCALLTYPE Send(SHORT command, IDDLocalCharArray* status, LONG* result) override;
    HRESULT STDMETHODCALLTYPE DisplayResponseStatus(SHORT command, BYTE status) override;
    HRESULT STDMETHODCALLTYPE DictionaryString(BSTR text, BSTR* result) override;
    HRESULT STDMETHODCALLTYPE Acknowledge(BSTR prompt, VARIANT argument, LONG* result) override;
    HRESULT STDMETHODCALLTYPE GetDeviceVariableValue(BSTR prompt, VARIANT argument, BSTR name, LONG* result) override;
    HRESULT STDMETHODCALLTYPE AddAbortMethod(BSTR name, VARIANT_BOOL* ok) override;
    HRESULT STDMETHODCALLTYPE IsAborted(VARIANT_BOOL* aborted) override;
    HRESULT STDMETHODCALLTYPE AbortMethods(IDDReferenceList** methods) override;
    HRESULT STDMETHODCALLTYPE SetLocalVariables(IAutomationCollection** locals) override;

    // Host side: the method name and item the context was made for, its abort
    // list, and each SetLocalVariables call (the collection is kept; its
    // entries refer to the run's locals and must not be read after the run).
    const std::u16string& method_name() const { return name_; }
    IDDItem* obj() const { return obj_.get(); }
    DDReferenceList& abort_list() const { return *abort_list_; }
    const std::vector<std::vector<LocalSeen>>& locals_seen() const { return locals_seen_; }
    const std::vector<com::Ptr<IAutomationCollection>>& collections() const { return collections_; }

private:
    template <class T>
    HRESULT read_value(const char* member, BSTR name, T* out);
    // Stores an assigned value under a registered variable's name.
    HRESULT store(BSTR name, const com::Variant& value, VARIANT_BOOL& ok);

    com::Ptr<IDDItem> obj_;
    std::u16string name_;
    bool aux_;
    com::Ptr<DDReferenceList> abort_list_;
    std::vector<std::vector<LocalSeen>> locals_seen_;
    std::vector<com::Ptr<IAutomationCollection>> collections_;
};

// The contexts of one Kit: the factory, the script, and every context made
// since the last reset.
class MethodContexts {
public:
    explicit MethodContexts(Kit& kit) : kit_(kit) {}

    MethodContextScript& script() { return script_; }
    const std::vector<com::Ptr<DDBuiltins>>& created() const { return created_; }
    // IsAborted calls since the last reset.
    long checks() const { return checks_; }
    // Forgets the contexts and the count and puts the script back to its defaults.
    void reset();

    HRESULT create(IDDItem* obj, BSTR name, IDDBuiltins** context);
    // Counts one IsAborted call and gives its answer.
    bool next_check();

private:
    Kit& kit_;
    MethodContextScript script_;
    std::vector<com::Ptr<DDBuiltins>> created_;
    long checks_ = 0;
};

}  // namespace refkit
