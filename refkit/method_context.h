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
//   value outside the getter's range with DISP_E_OVERFLOW. Assignments give
//   I2 (AssignInteger; AssignBoolean, which takes only 0 and 1), I4
//   (AssignLong) or R4 (AssignFloat); AssignVariable copies the source's
//   value. The variable takes the value as its type holds it, by the entry
//   check's rules (refkit/entry_check.h, take_assigned: a float holding a
//   whole number is that number to a type of whole numbers), the type
//   computed afresh through the component's ComputeVarType outside the
//   trace; a variable whose type has no kind, or whose type cannot be
//   computed, takes it as it is (a failed computation is the component's
//   to report where the type is asked for). One that the type cannot hold
//   reaches no variable: the call fails (DISP_E_TYPEMISMATCH or
//   DISP_E_OVERFLOW) with error info naming the method, the call, the
//   value, the variable, what it holds and why, which ends the body.
// - the device: a value store of its own that sends reach, and the
//   parameter tables behind it (refkit/simulated_device.h). Send writes the
//   response code and the device status into bytes 0 and 1 of its status
//   array (the rest 0); without a reply it leaves the array.
// - the operator: each Acknowledge and GetDeviceVariableValue takes the next
//   scripted answer (ok, a value, or abort); with none left, Acknowledge is
//   answered ok and GetDeviceVariableValue with the scripted entry (none
//   leaves the variable as it is). A value taken by Acknowledge counts as
//   ok and is kept as the run's first misfit (MethodContexts::misfit()), as
//   a script shifted by a prompt would answer. An entry at
//   GetDeviceVariableValue is read for the variable's type and taken as the
//   type holds it (refkit/entry_check.h: a float rounded to its precision),
//   the type computed afresh through the component's ComputeVarType outside
//   the trace; the variable gets that value. One that the type cannot hold
//   reaches neither the variable nor the device: it is kept as a misfit and the call
//   fails (DISP_E_TYPEMISMATCH or DISP_E_OVERFLOW, or the failure of the
//   type's computation), which ends the body. DictionaryString answers the
//   section of its multi-language text in the script's language, English
//   when the text has no such section (refkit/texts.h).
// - aborts: the run counts as aborted from the k-th IsAborted call on, after
//   the n-th interaction (a send, a prompt or a response display), after a
//   send whose reply says so, or from an operator's abort; every later
//   IsAborted answers true. AddAbortMethod appends a method reference
//   (kind 4) to the context's abort list, which AbortMethods hands out as a
//   DDReferenceList.
// - SaveValues (answers 0), SetActionFloatValue (answers its value) and the
//   four handling settings are recorded only; SetLocalVariables keeps the
//   collection and what its entries referred to at the call, and refuses
//   entries that are not keyed references.
// Besides the trace, the contexts keep a dialogue: readable lines of what an
// operator would follow (each run and abort method, prompts with their
// answers, sends with their replies, assignments, aborts); the values of the
// variables named in hide_values_of() print as ****.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "refkit/entry_check.h"
#include "refkit/items.h"
#include "refkit/values.h"

namespace refkit {

// One reply of the device to a send, or none.
struct Reply {
    // Whether the device answers; without a reply nothing is copied.
    bool answered = true;
    // What SendCommand and Send return; by default 0, or 1 without a reply.
    std::optional<LONG> result;
    // The reply's response code; a non-zero one carries nothing out.
    BYTE response_code = 0;
    // The reply's device status byte; by default the device's device_status.
    std::optional<BYTE> device_status;
    // The run counts as aborted after this send.
    bool abort = false;
};

// One answer of the operator to a prompt.
struct Answer {
    enum class Kind { ok, value, abort };
    Kind kind = Kind::ok;
    // The entry (Kind::value); an acknowledgement takes it as ok.
    Entry value;

    static Answer ok() { return {}; }
    static Answer abort() { return {Kind::abort, {}}; }
    static Answer entry(com::Variant v) { return {Kind::value, {std::move(v), {}}}; }
    // A number as written, read for the type of the variable prompted for.
    static Answer number(std::string written) { return {Kind::value, {{}, std::move(written)}}; }
};

// What the contexts of a Kit answer. Tests set it before a run.
struct MethodContextScript {
    // The reply to every send without a scripted one of its own.
    Reply reply;
    // Replies by command number, taken in order, one per send.
    std::map<SHORT, std::deque<Reply>> replies;
    // The operator's answers, taken in order, one per prompt.
    std::deque<Answer> answers;
    // The operator's entry that GetDeviceVariableValue assigns to its
    // variable, as the variable's type holds it, when no answer is left;
    // none leaves the variable as it is.
    std::optional<com::Variant> entered;
    // IsAborted answers true from its k-th call on (1 = every call), counted
    // over all contexts since the script was reset; 0 never.
    long aborted_from = 0;
    // The run counts as aborted after the n-th interaction (send, prompt or
    // response display), counted over all contexts; 0 never.
    long abort_after = 0;
    // The method names that each new context's abort list starts with.
    std::vector<std::u16string> abort_methods;
    // Whether a context offers IDDBuiltinsAux.
    bool offer_aux = true;
    // The section of a multi-language text that DictionaryString answers.
    std::u16string language = u"en";
    // Device values that differ from the kit's values when the device is seeded.
    std::map<std::u16string, com::Variant> device;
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
    // An abort method's context (made once the run is aborted) shows its
    // dialogue one step further in.
    DDBuiltins(Kit& kit, IDDItem* obj, BSTR name, bool offerAux, bool abortMethod);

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
    // Stores a value that member assigns under a registered variable's name,
    // as the variable's type holds it; one that it cannot hold fails with
    // error info naming the method, member, value, variable, what the
    // variable holds and why.
    HRESULT store(const char* member, BSTR name, const com::Variant& value, VARIANT_BOOL& ok);
    // One send to the device; the status bytes of its reply, if it answered.
    LONG send(SHORT command, std::optional<std::vector<BYTE>>& status);
    // The operator's answer to one prompt, shown in the dialogue; value says
    // whether the prompt asks for a value.
    Answer ask(BSTR prompt, bool value, const std::optional<com::Variant>& fallback);
    // A line of the dialogue, indented for this context.
    void say(const std::string& line);

    com::Ptr<IDDItem> obj_;
    std::u16string name_;
    bool aux_;
    std::string indent_;
    bool told_aborted_ = false;
    com::Ptr<DDReferenceList> abort_list_;
    std::vector<std::vector<LocalSeen>> locals_seen_;
    std::vector<com::Ptr<IAutomationCollection>> collections_;
};

// An answer that did not fit the prompt that took it: a value where the
// prompt asks for an acknowledgement, or a value that the variable a prompt
// asks for cannot hold.
struct Misfit {
    std::size_t answer = 0;  // its number among the scripted answers, from 1; 0 for the script's entry
    std::u16string prompt;   // the prompt as shown
    // For a refused value: the variable prompted for and why it was refused.
    std::u16string variable;
    std::string reason;
};

// The contexts of one Kit: the factory, the script, the device, the
// dialogue, and every context made since the last reset.
class MethodContexts {
public:
    explicit MethodContexts(Kit& kit) : kit_(kit) {}

    MethodContextScript& script() { return script_; }
    const std::vector<com::Ptr<DDBuiltins>>& created() const { return created_; }
    // IsAborted calls since the last reset.
    long checks() const { return checks_; }
    // Sends, prompts and response displays since the last reset.
    long interactions() const { return interactions_; }
    // Whether the run counts as aborted.
    bool aborted() const { return aborted_; }
    // The first answer since the last reset that did not fit its prompt, if
    // any (a refused value is the last: its call failed and ended the body).
    const std::optional<Misfit>& misfit() const { return misfit_; }
    // The last prompt shown since the last reset, if any.
    const std::optional<std::u16string>& last_prompt() const { return last_prompt_; }
    // Forgets the contexts, the counts, the device and the dialogue and puts
    // the script back to its defaults.
    void reset();

    // The device's values; seed_device() makes them the kit's values with
    // the script's device values over them.
    Values& device() { return device_; }
    void seed_device();

    // The dialogue so far, and the variables whose values it hides.
    const std::vector<std::string>& dialogue() const { return dialogue_; }
    void hide_values_of(std::set<std::u16string> names) { hidden_ = std::move(names); }
    bool hides(std::u16string_view variable) const { return hidden_.count(std::u16string(variable)) != 0; }
    // A value as the dialogue shows it: "****" for a hidden variable, a text
    // in the printable form cut at com::max_shown.
    std::string shown(std::u16string_view variable, const VARIANT& value);

    HRESULT create(IDDItem* obj, BSTR name, IDDBuiltins** context);
    // Counts one IsAborted call and gives its answer.
    bool next_check();
    // Counts one interaction; abort says the run is aborted by it.
    void interacted(bool abort);
    // Counts one scripted answer taken at prompt; fits says whether it is of
    // a kind the prompt asks for.
    void answered(bool fits, std::u16string_view prompt);
    // Keeps prompt as the last one shown.
    void prompted(std::u16string_view prompt) { last_prompt_ = std::u16string(prompt); }
    // Keeps a value refused at prompt for variable (scripted: taken from the
    // scripted answers, else the script's entry) as a misfit.
    void refused(std::u16string_view prompt, std::u16string_view variable, std::string reason, bool scripted);
    void say(std::string line) { dialogue_.push_back(std::move(line)); }

private:
    Kit& kit_;
    MethodContextScript script_;
    std::vector<com::Ptr<DDBuiltins>> created_;
    long checks_ = 0;
    long interactions_ = 0;
    bool aborted_ = false;
    bool seeded_ = false;
    std::size_t answers_taken_ = 0;
    std::optional<Misfit> misfit_;
    std::optional<std::u16string> last_prompt_;
    Values device_;
    std::vector<std::string> dialogue_;
    std::set<std::u16string> hidden_;
};

}  // namespace refkit
