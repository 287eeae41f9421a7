/*
 * Serves a component's method run as its execution context: it reads and assigns the kit's current
 * values, exchanges commands with the simulated device, answers prompts from the script's queued
 * answers, and keeps the abort-method list and the local variables handed to it. Every member runs
 * through get, get_flag or act, so it enters the trace, and narrates through say into the method
 * contexts' dialogue, indented deeper in an abort method. Assigned and entered values are checked
 * against the variable's type, which the component computes on a fresh host object outside the
 * trace; a refused value raises an error description and answers the refusal's HRESULT.
 */
#include <string>
#include <type_traits>
#include <utility>

#include "com/printable.h"
#include "com/raise_error.h"
#include "com/text.h"
#include "refkit/entry_check.h"
#include "refkit/kit.h"
#include "refkit/method_context.h"
#include "refkit/simulated_device.h"
#include "refkit/texts.h"
#include "refkit/value_numbers.h"

namespace refkit {

namespace {

// A variable name the context accepts: a registered variable.
HRESULT known(Kit& kit, BSTR name) {
    // A null name is refused before the lookup; an unregistered one answers DISP_E_UNKNOWNNAME.
    if (!name) return E_INVALIDARG;
    return kit.registry().find(com::str(name), kit::ItemKind::variable) ? S_OK : DISP_E_UNKNOWNNAME;
}

// What a by-reference entry refers to.
HRESULT referred(const VARIANT& v, com::Variant& out) {
    // VT_BYREF is masked off, and the value is copied from its referent as it is now; a referent
    // of any other type makes the caller refuse the whole entry.
    switch (v.vt & VT_TYPEMASK) {
        case VT_I2: out = com::Variant::i2(*v.piVal); return S_OK;
        case VT_I4: out = com::Variant::i4(*v.plVal); return S_OK;
        case VT_UI1: out = com::Variant::ui1(*v.pbVal); return S_OK;
        case VT_R4: out = com::Variant::r4(*v.pfltVal); return S_OK;
        case VT_R8: out = com::Variant::r8(*v.pdblVal); return S_OK;
        case VT_BOOL: out = com::Variant::boolean(*v.pboolVal != VARIANT_FALSE); return S_OK;
        case VT_BSTR: out = com::Variant::text(com::str(*v.pbstrVal)); return S_OK;
        case VT_UNKNOWN: out = com::Variant::object(*v.ppunkVal); return S_OK;
        case VT_VARIANT: out = com::Variant(*v.pvarVal); return S_OK;
        default: return E_INVALIDARG;
    }
}

// The type of variable as the component computes it now, on a fresh object
// of the host, outside the trace: a type without a kind where none is
// computed (without an attached component, or for an object without a
// reference), or why it cannot be computed.
struct ComputedType {
    // The fresh object on which the type was computed; its type is read through type().
    com::Ptr<DDVariable> variable;
    std::optional<EntryRefusal> failure;
};
// The registered variable only lends its reference: the computation runs on a new object, so
// nothing the component sets here reaches the registered one.
ComputedType computed_type(Kit& kit, std::u16string_view variable) {
    DDItem* item = kit.registry().find(variable, kit::ItemKind::variable);
    auto* registered = item ? impl<DDVariable>(item->object()) : nullptr;
    ComputedType out{make<DDVariable>(kit), std::nullopt};
    if (!registered || !registered->reference()) return out;
    out.variable->set_reference(registered->reference());
    // The failure reason carries the formatted code, so the dialogue shows which HRESULT the
    // computation answered.
    if (const HRESULT hr = kit.fill_type(*out.variable); FAILED(hr)) {
        std::string code;
        kit.trace().format_failure(code, hr);
        out.failure = EntryRefusal{hr, "its type cannot be computed (ComputeVarType" + code + ")"};
    }
    return out;
}

// What variable takes of an entry, as its type holds it, or why it refuses it.
std::variant<com::Variant, EntryRefusal> taken(Kit& kit, std::u16string_view variable, const Entry& entry) {
    const ComputedType computed = computed_type(kit, variable);
    if (computed.failure) return *computed.failure;
    return take_entry(computed.variable->type(), entry);
}

// A number as written, as the dialogue shows it: printable, cut as every
// echo of input is.
std::string shown_written(std::string_view number) {
    // The number's length in bytes is passed on, so the shown text is cut just as other echoed
    // input is.
    const com::Printable p = com::printable(com::utf16(number), false, com::max_shown, number.size());
    return p.shown + p.length;
}

// A value as an error's description names it: as the dialogue shows it,
// except a text, which the description holds as it is (whoever prints the
// description escapes it), its first 64 characters at most.
std::u16string named(MethodContexts& contexts, std::u16string_view variable, const VARIANT& value) {
    // Non-text values, null texts and hidden variables are named as the dialogue shows them, so a
    // hidden value never enters the description.
    if (value.vt != VT_BSTR || !value.bstrVal || contexts.hides(variable))
        return com::utf16(contexts.shown(variable, value));
    std::u16string_view text = com::str(value.bstrVal);
    std::size_t end = 0;
    // Counting code points rather than UTF-16 units keeps a surrogate pair whole: a text of 70
    // characters is named as its first 64 and an ellipsis, inside quotes.
    for (int n = 0; n < 64 && end < text.size(); ++n) end += com::code_point_at(text, end).units;
    return u"\"" + std::u16string(text.substr(0, end)) + (end < text.size() ? u"\u2026\"" : u"\"");
}

}  // namespace

// An abort method indents four spaces and starts as already told, so IsAborted never says
// "aborted" inside one; offerAux decides whether IDDBuiltinsAux is offered.
DDBuiltins::DDBuiltins(Kit& kit, IDDItem* obj, BSTR name, bool offerAux, bool abortMethod)
    : Impl(kit, "DDBuiltins", "IDDBuiltins"),
      obj_(obj),
      name_(com::str(name)),
      aux_(offerAux),
      indent_(abortMethod ? "    " : "  "),
      told_aborted_(abortMethod),
      abort_list_(make<DDReferenceList>(kit)) {}

void DDBuiltins::say(const std::string& line) {
    kit().method_contexts().say(indent_ + line);
}

HRESULT DDBuiltins::QueryInterface(REFIID riid, void** ppv) {
    // Without aux the interface is refused here, before the base class could answer it.
    if (!aux_ && riid == com::iid_of<IDDBuiltinsAux>()) {
        if (!ppv) return E_POINTER;
        *ppv = nullptr;
        return E_NOINTERFACE;
    }
    return Impl::QueryInterface(riid, ppv);
}

// The handling setters keep nothing: only the trace shows them.
HRESULT DDBuiltins::SetStatusHandlingA(LONG mask, LONG value) {
    return act(
        "SetStatusHandlingA", [] { return S_OK; }, mask, value);
}
HRESULT DDBuiltins::SetErrorHandlingA(LONG value) {
    return act(
        "SetErrorHandlingA", [] { return S_OK; }, value);
}
HRESULT DDBuiltins::SetStatusHandlingB(LONG mask, LONG value) {
    return act(
        "SetStatusHandlingB", [] { return S_OK; }, mask, value);
}
HRESULT DDBuiltins::SetErrorHandlingB(LONG value) {
    return act(
        "SetErrorHandlingB", [] { return S_OK; }, value);
}

// A variable without a value, or one that is not a number, fails in number(); whole() converts to
// the integer type asked for and answers its own failure.
template <class T>
HRESULT DDBuiltins::read_value(const char* member, BSTR name, T* out) {
    return get(
        member, out,
        [&](T& v) {
            if (HRESULT hr = known(kit(), name); FAILED(hr)) return hr;
            double d = 0;
            if (HRESULT hr = number(kit().values().get(com::str(name)).get(), d); FAILED(hr)) return hr;
            if constexpr (std::is_same_v<T, DOUBLE>) {
                v = d;
                return S_OK;
            } else {
                return whole(d, v);
            }
        },
        name);
}

HRESULT DDBuiltins::IntegerValue(BSTR name, SHORT* value) {
    return read_value("IntegerValue", name, value);
}
HRESULT DDBuiltins::IntegerVarValue(BSTR name, SHORT* value) {
    return read_value("IntegerVarValue", name, value);
}
HRESULT DDBuiltins::LongValue(BSTR name, LONG* value) {
    return read_value("LongValue", name, value);
}
HRESULT DDBuiltins::FloatValue(BSTR name, DOUBLE* value) {
    return read_value("FloatValue", name, value);
}

HRESULT DDBuiltins::store(const char* member, BSTR name, const com::Variant& value, VARIANT_BOOL& ok) {
    // Only registered variables take values; the type is checked below.
    if (HRESULT hr = known(kit(), name); FAILED(hr)) return hr;
    MethodContexts& contexts = kit().method_contexts();
    const std::u16string variable(com::str(name));
    // The type's computation is the host's own work: the thread's error
    // info is as the component left it before.
    com::Ptr<IErrorInfo> before;
    // Computing the type may leave the component's own error info on the thread; restoring it
    // keeps the error the component set last.
    GetErrorInfo(0, before.put());
    const ComputedType computed = computed_type(kit(), variable);
    SetErrorInfo(0, before.get());
    com::Variant held = value;
    // Where the type cannot be computed there is nothing to check the value
    // against: the variable takes it as it is, as a type without a kind
    // would; the failure is the component's to report where the type is
    // asked for.
    if (!computed.failure) {
        const DDVarType& type = computed.variable->type();
        // take_assigned may convert the value, and what it answers is what is stored and shown.
        auto took = take_assigned(type, value);
        if (auto* refused = std::get_if<EntryRefusal>(&took)) {
            // The refusal is said in the dialogue first, then raised as error info naming member,
            // value, variable and type.
            say(com::utf8(variable) + " := " + contexts.shown(variable, value.get()) + " refused: " + refused->reason);
            com::raise_error(u"refkit", u"method " + name_ + u": " + com::utf16(member) + u" of " +
                                            named(contexts, variable, value.get()) + u" to " + variable +
                                            u", which holds " + com::utf16(holds(type)) + u", is refused: " +
                                            com::utf16(refused->reason));
            return refused->hr;
        }
        held = std::get<com::Variant>(std::move(took));
    }
    say(com::utf8(variable) + " := " + contexts.shown(variable, held.get()));
    kit().values().set(variable, std::move(held));
    // ok is set only when the value was stored; a refused or unknown variable answers a failure
    // instead.
    ok = VARIANT_TRUE;
    return S_OK;
}

HRESULT DDBuiltins::AssignInteger(BSTR name, SHORT value, VARIANT_BOOL* ok) {
    return get_flag(
        "AssignInteger", ok, [&](VARIANT_BOOL& r) { return store("AssignInteger", name, com::Variant::i2(value), r); },
        name, value);
}

HRESULT DDBuiltins::AssignLong(BSTR name, LONG value, VARIANT_BOOL* ok) {
    return get_flag(
        "AssignLong", ok, [&](VARIANT_BOOL& r) { return store("AssignLong", name, com::Variant::i4(value), r); },
        name, value);
}

HRESULT DDBuiltins::AssignBoolean(BSTR name, SHORT value, VARIANT_BOOL* ok) {
    return get_flag(
        "AssignBoolean", ok,
        [&](VARIANT_BOOL& r) {
            // Only 0 and 1 are accepted, stored as a two-byte integer like AssignInteger.
            if (value != 0 && value != 1) return E_INVALIDARG;
            return store("AssignBoolean", name, com::Variant::i2(value), r);
        },
        name, value);
}

HRESULT DDBuiltins::AssignFloat(BSTR name, FLOAT value, VARIANT_BOOL* ok) {
    return get_flag(
        "AssignFloat", ok, [&](VARIANT_BOOL& r) { return store("AssignFloat", name, com::Variant::r4(value), r); },
        name, value);
}

HRESULT DDBuiltins::AssignVariable(BSTR target, BSTR source, VARIANT_BOOL* ok) {
    return get_flag(
        "AssignVariable", ok,
        [&](VARIANT_BOOL& r) {
            // The source must be registered too; its current value is copied and checked against
            // the target's type in store.
            if (HRESULT hr = known(kit(), source); FAILED(hr)) return hr;
            return store("AssignVariable", target, com::Variant(kit().values().get(com::str(source))), r);
        },
        target, source);
}

// The value is only echoed and said; no state changes.
HRESULT DDBuiltins::SetActionFloatValue(DOUBLE value, DOUBLE* result) {
    return get(
        "SetActionFloatValue", result,
        [&](DOUBLE& r) {
            r = value;
            std::string shown;
            kit().trace().format(shown, value);
            say("action value: " + shown);
            return S_OK;
        },
        value);
}

// Nothing is saved: the dialogue notes it and 0 is answered.
HRESULT DDBuiltins::SaveValues(LONG* result) {
    return get("SaveValues", result, [&](LONG& r) {
        r = 0;
        say("values saved");
        return S_OK;
    });
}

// The device's effects are said one level deeper than the exchange line, and the exchange counts
// as an interaction that may abort.
LONG DDBuiltins::send(SHORT command, std::optional<std::vector<BYTE>>& status) {
    Exchange sent = exchange(kit(), command);
    say(sent.line);
    for (const auto& effect : sent.effects) say("  " + effect);
    kit().method_contexts().interacted(sent.abort);
    status = std::move(sent.status);
    return sent.result;
}

HRESULT DDBuiltins::SendCommand(SHORT command, LONG* result) {
    return get(
        "SendCommand", result,
        [&](LONG& r) {
            std::optional<std::vector<BYTE>> status;
            r = send(command, status);
            return S_OK;
        },
        command);
}

HRESULT DDBuiltins::Send(SHORT command, IDDLocalCharArray* status, LONG* result) {
    return get(
        "Send", result,
        [&](LONG& r) {
            // The status array must be a kit array; it is overwritten only when the exchange
            // answered status bytes, and otherwise keeps what it held.
            if (!status) return E_POINTER;
            auto* array = impl<DDLocalCharArray>(status);
            if (!array) return E_INVALIDARG;
            std::optional<std::vector<BYTE>> bytes;
            r = send(command, bytes);
            if (bytes) array->set_bytes(*bytes);
            return S_OK;
        },
        command, status);
}

HRESULT DDBuiltins::DisplayResponseStatus(SHORT command, BYTE status) {
    return act(
        "DisplayResponseStatus",
        [&] {
            say("response shown: command " + std::to_string(command) + ", status " + std::to_string(status));
            kit().method_contexts().interacted(false);
            return S_OK;
        },
        command, status);
}

HRESULT DDBuiltins::DictionaryString(BSTR text, BSTR* result) {
    return get(
        "DictionaryString", result,
        [&](BSTR& r) {
            if (!text) return E_INVALIDARG;
            // The section for the script's language is taken, falling back to English.
            r = com::alloc_bstr(
                language_section(com::str(text), kit().method_context_script().language, Fallback::english));
            return S_OK;
        },
        text);
}

// Each call consumes at most one scripted answer, front first; with none left, the fallback entry
// is answered if given, else ok. The answer is noted as fitting unless a value answers a prompt
// that asks for none.
Answer DDBuiltins::ask(BSTR prompt, bool value, const std::optional<com::Variant>& fallback) {
    say("prompt: " + quote(com::str(prompt)));
    kit().method_contexts().prompted(com::str(prompt));
    auto& answers = kit().method_context_script().answers;
    if (!answers.empty()) {
        Answer a = answers.front();
        answers.pop_front();
        kit().method_contexts().answered(value || a.kind != Answer::Kind::value, com::str(prompt));
        return a;
    }
    return fallback ? Answer::entry(*fallback) : Answer::ok();
}

HRESULT DDBuiltins::Acknowledge(BSTR prompt, VARIANT argument, LONG* result) {
    return get(
        "Acknowledge", result,
        [&](LONG& r) {
            if (!prompt) return E_INVALIDARG;
            // Only an abort matters here; a value answer counts as ok.
            const bool abort = ask(prompt, false, std::nullopt).kind == Answer::Kind::abort;
            say(abort ? "  answer: abort" : "  answer: ok");
            kit().method_contexts().interacted(abort);
            r = 0;
            return S_OK;
        },
        prompt, argument);
}

HRESULT DDBuiltins::GetDeviceVariableValue(BSTR prompt, VARIANT argument, BSTR name, LONG* result) {
    return get(
        "GetDeviceVariableValue", result,
        [&](LONG& r) {
            if (!prompt) return E_INVALIDARG;
            if (HRESULT hr = known(kit(), name); FAILED(hr)) return hr;
            MethodContexts& contexts = kit().method_contexts();
            const std::u16string variable(com::str(name));
            // The count before asking tells, after a refusal, whether the refused entry came from
            // the script (one answer fewer) or from the default entry.
            const std::size_t scripted = kit().method_context_script().answers.size();
            const Answer answer = ask(prompt, true, kit().method_context_script().entered);
            com::Variant value;
            if (answer.kind == Answer::Kind::value) {
                auto took = taken(kit(), variable, answer.value);
                if (auto* refused = std::get_if<EntryRefusal>(&took)) {
                    const Entry& e = answer.value;
                    // A typed number is echoed as written unless the variable is hidden, so the
                    // refused input appears as the user entered it.
                    const std::string entry = e.number.empty() || contexts.hides(variable)
                                                  ? contexts.shown(variable, e.value.get())
                                                  : shown_written(e.number);
                    say("  answer: " + entry + " refused: " + refused->reason);
                    contexts.refused(com::str(prompt), variable, refused->reason,
                                     kit().method_context_script().answers.size() < scripted);
                    return refused->hr;
                }
                value = std::get<com::Variant>(std::move(took));
            }
            switch (answer.kind) {
                case Answer::Kind::value: {
                    // A typed entry as given, a number as its type read it.
                    const VARIANT& given = answer.value.number.empty() ? answer.value.value.get() : value.get();
                    say("  answer: " + contexts.shown(variable, given) + " (" + com::utf8(variable) +
                        " := " + contexts.shown(variable, value.get()) + ")");
                    kit().values().set(variable, std::move(value));
                    break;
                }
                // An ok leaves the stored value as it was.
                case Answer::Kind::ok:
                    say("  answer: ok (" + com::utf8(variable) + " stays " +
                        contexts.shown(variable, kit().values().get(variable).get()) + ")");
                    break;
                case Answer::Kind::abort: say("  answer: abort"); break;
            }
            // Only an abort answer makes this interaction abort.
            contexts.interacted(answer.kind == Answer::Kind::abort);
            r = 0;
            return S_OK;
        },
        prompt, argument, name);
}

HRESULT DDBuiltins::AddAbortMethod(BSTR name, VARIANT_BOOL* ok) {
    return get_flag(
        "AddAbortMethod", ok,
        [&](VARIANT_BOOL& r) {
            // The name is not checked against the registry: any name is listed as a method
            // reference.
            if (!name) return E_INVALIDARG;
            auto reference = make<DDReference>(kit());
            reference->init(com::str(name), kit::ItemKind::method);
            // append adds outside the trace, so the component's later reading of the list shows
            // only its own calls.
            abort_list_->append(reference.get());
            r = VARIANT_TRUE;
            return S_OK;
        },
        name);
}

HRESULT DDBuiltins::IsAborted(VARIANT_BOOL* aborted) {
    return get_flag("IsAborted", aborted, [&](VARIANT_BOOL& r) {
        // The method contexts decide, per check, whether this one reports an abort; "aborted" is
        // said only the first time a context sees it.
        const bool yes = kit().method_contexts().next_check();
        r = yes ? VARIANT_TRUE : VARIANT_FALSE;
        if (yes && !told_aborted_) say("aborted");
        told_aborted_ = told_aborted_ || yes;
        return S_OK;
    });
}

HRESULT DDBuiltins::AbortMethods(IDDReferenceList** methods) {
    return get("AbortMethods", methods, [&](IDDReferenceList*& l) {
        // copy hands the caller a reference of its own to the same list.
        l = abort_list_.copy();
        return S_OK;
    });
}

HRESULT DDBuiltins::SetLocalVariables(IAutomationCollection** locals) {
    return act(
        "SetLocalVariables",
        [&] {
            // Both the pointer and the collection it points to must be given.
            if (!locals || !*locals) return E_POINTER;
            IAutomationCollection& collection = **locals;
            LONG count = 0;
            if (HRESULT hr = collection.get_Count(&count); FAILED(hr)) return hr;
            std::vector<LocalSeen> seen;
            // Entries are read by 1-based index; the first failing key, item or entry ends the
            // call with nothing recorded, as seen is kept only after all of them pass.
            for (LONG i = 1; i <= count; ++i) {
                com::Bstr key;
                if (HRESULT hr = collection.Key(i, key.put()); FAILED(hr)) return hr;
                if (key.is_null()) return E_INVALIDARG;
                const com::Variant index = com::Variant::i4(i);
                com::Variant entry;
                if (HRESULT hr = collection.Item(&index.get(), entry.put()); FAILED(hr)) return hr;
                const VARIANT& v = entry.get();
                // Every entry must refer to storage; its value is copied now, while the address
                // and type are kept as given.
                if (!(v.vt & VT_BYREF) || !v.byref) return E_INVALIDARG;
                LocalSeen local{std::u16string(key.str()), v.vt, v.byref, {}};
                if (HRESULT hr = referred(v, local.value); FAILED(hr)) return hr;
                seen.push_back(std::move(local));
            }
            locals_seen_.push_back(std::move(seen));
            // The collection is kept beside the values seen at this call, one pair per call.
            collections_.emplace_back(*locals);
            return S_OK;
        },
        locals);
}

}  // namespace refkit
