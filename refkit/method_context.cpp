#include "refkit/method_context.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <type_traits>

#include "com/text.h"
#include "refkit/kit.h"

namespace refkit {

namespace {

// A variable name the context accepts: a registered variable.
HRESULT known(Kit& kit, BSTR name) {
    if (!name) return E_INVALIDARG;
    return kit.registry().find(com::str(name), kit::ItemKind::variable) ? S_OK : DISP_E_UNKNOWNNAME;
}

// The number a stored value holds.
HRESULT number(const VARIANT& v, double& out) {
    switch (v.vt) {
        case VT_EMPTY: out = 0; return S_OK;
        case VT_I2: out = v.iVal; return S_OK;
        case VT_I4: out = v.lVal; return S_OK;
        case VT_UI1: out = v.bVal; return S_OK;
        case VT_R4: out = v.fltVal; return S_OK;
        case VT_R8: out = v.dblVal; return S_OK;
        case VT_BOOL: out = v.boolVal ? -1 : 0; return S_OK;
        default: return DISP_E_TYPEMISMATCH;
    }
}

// A number as a whole number of type T: rounded to the nearest, halves to even.
template <class T>
HRESULT whole(double d, T& out) {
    if (!std::isfinite(d)) return DISP_E_OVERFLOW;
    const double r = std::nearbyint(d);
    if (r < static_cast<double>(std::numeric_limits<T>::min()) ||
        r > static_cast<double>(std::numeric_limits<T>::max()))
        return DISP_E_OVERFLOW;
    out = static_cast<T>(r);
    return S_OK;
}

// What a by-reference entry refers to.
HRESULT referred(const VARIANT& v, com::Variant& out) {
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

// A parameter table of the device: its read and write commands, the index
// variable that selects a parameter and the array that maps the parameter
// numbers to variables. Commands 180 and 181 reach two tables at once.
struct Table {
    SHORT read, write;
    const char16_t* index;
    const char16_t* array;
};
constexpr Table tables[] = {
    {174, 175, u"varIdx11", u"arrVarParams1SubIdx1"}, {176, 177, u"varIdx21", u"arrVarParams2SubIdx1"},
    {178, 179, u"varIdx12", u"arrVarParams1SubIdx2"}, {180, 181, u"varIdx13", u"arrVarParams1SubIdx3"},
    {180, 181, u"varIdx14", u"arrVarParams1SubIdx4"},
};
constexpr SHORT reset_configuration_change_flag = 38;
constexpr SHORT configuration_changed = 0x40;
constexpr BYTE invalid_selection = 2;
constexpr SHORT no_reply_status = 1;

// The variable that a table's index variable selects now, or none. The table
// is the one the component builds for the host, computed afresh.
std::optional<std::u16string> selected(Kit& kit, const Table& table) {
    DDItem* item = kit.registry().find(table.array, kit::ItemKind::item_array);
    auto* registered = item ? impl<DDItemArray>(item->object()) : nullptr;
    if (!registered || !registered->reference() || !kit.data_model()) return std::nullopt;
    auto fresh = make<DDItemArray>(kit);
    fresh->set_reference(registered->reference());
    if (FAILED(kit.fill(*fresh))) return std::nullopt;
    double d = 0;
    SHORT index = 0;
    if (FAILED(number(kit.values().get(table.index).get(), d)) || FAILED(whole(d, index))) return std::nullopt;
    const DDElement* element = fresh->elements().find(index);
    if (!element || !element->reference()) return std::nullopt;
    return element->reference()->name().value;
}

// A byte of a stored value (0 when it holds none).
BYTE byte_of(const com::Variant& v) {
    double d = 0;
    SHORT s = 0;
    if (FAILED(number(v.get(), d)) || FAILED(whole(d, s))) return 0;
    return static_cast<BYTE>(s & 0xFF);
}

std::string hex_byte(BYTE b) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", static_cast<unsigned>(b));
    return text;
}

// Whether a multi-language text has a section tag ("|xx|") at position i.
bool tag_at(std::u16string_view text, std::size_t i) {
    auto lower = [](char16_t c) { return c >= u'a' && c <= u'z'; };
    return i + 3 < text.size() && text[i] == u'|' && lower(text[i + 1]) && lower(text[i + 2]) && text[i + 3] == u'|';
}

}  // namespace

std::u16string language_section(std::u16string_view text, std::u16string_view language) {
    std::optional<std::u16string_view> english, wanted;
    std::size_t start = 0;
    std::u16string_view tag = u"en";  // the leading untagged section
    auto close = [&](std::size_t end) {
        if (start == 0 && end == 0) return;  // no untagged text before the first tag
        const std::u16string_view section = text.substr(start, end - start);
        if (tag == language && !wanted) wanted = section;
        if (tag == u"en" && !english) english = section;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!tag_at(text, i)) continue;
        close(i);
        tag = text.substr(i + 1, 2);
        start = i + 4;
        i += 3;
    }
    close(text.size());
    if (wanted) return std::u16string(*wanted);
    if (english) return std::u16string(*english);
    return std::u16string(text);
}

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
    if (!aux_ && riid == com::iid_of<IDDBuiltinsAux>()) {
        if (!ppv) return E_POINTER;
        *ppv = nullptr;
        return E_NOINTERFACE;
    }
    return Impl::QueryInterface(riid, ppv);
}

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

HRESULT DDBuiltins::store(BSTR name, const com::Variant& value, VARIANT_BOOL& ok) {
    if (HRESULT hr = known(kit(), name); FAILED(hr)) return hr;
    kit().values().set(com::str(name), value);
    say(com::utf8(com::str(name)) + " := " + kit().method_contexts().shown(com::str(name), value.get()));
    ok = VARIANT_TRUE;
    return S_OK;
}

HRESULT DDBuiltins::AssignInteger(BSTR name, SHORT value, VARIANT_BOOL* ok) {
    return get_flag(
        "AssignInteger", ok, [&](VARIANT_BOOL& r) { return store(name, com::Variant::i2(value), r); }, name, value);
}

HRESULT DDBuiltins::AssignLong(BSTR name, LONG value, VARIANT_BOOL* ok) {
    return get_flag(
        "AssignLong", ok, [&](VARIANT_BOOL& r) { return store(name, com::Variant::i4(value), r); }, name, value);
}

HRESULT DDBuiltins::AssignBoolean(BSTR name, SHORT value, VARIANT_BOOL* ok) {
    return get_flag(
        "AssignBoolean", ok,
        [&](VARIANT_BOOL& r) {
            if (value != 0 && value != 1) return E_INVALIDARG;
            return store(name, com::Variant::i2(value), r);
        },
        name, value);
}

HRESULT DDBuiltins::AssignFloat(BSTR name, FLOAT value, VARIANT_BOOL* ok) {
    return get_flag(
        "AssignFloat", ok, [&](VARIANT_BOOL& r) { return store(name, com::Variant::r4(value), r); }, name, value);
}

HRESULT DDBuiltins::AssignVariable(BSTR target, BSTR source, VARIANT_BOOL* ok) {
    return get_flag(
        "AssignVariable", ok,
        [&](VARIANT_BOOL& r) {
            if (HRESULT hr = known(kit(), source); FAILED(hr)) return hr;
            return store(target, com::Variant(kit().values().get(com::str(source))), r);
        },
        target, source);
}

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

HRESULT DDBuiltins::SaveValues(LONG* result) {
    return get("SaveValues", result, [&](LONG& r) {
        r = 0;
        say("values saved");
        return S_OK;
    });
}

LONG DDBuiltins::send(SHORT command, std::optional<std::vector<BYTE>>& status) {
    MethodContexts& contexts = kit().method_contexts();
    MethodContextScript& script = contexts.script();
    Reply reply = script.reply;
    if (auto it = script.replies.find(command); it != script.replies.end() && !it->second.empty()) {
        reply = it->second.front();
        it->second.pop_front();
    }
    Values& host = kit().values();
    Values& device = contexts.device();

    std::string line = "send " + std::to_string(command);
    std::vector<std::pair<const Table*, std::optional<std::u16string>>> selections;
    for (const Table& table : tables) {
        if (table.read != command && table.write != command) continue;
        selections.emplace_back(&table, selected(kit(), table));
        line += ", " + com::utf8(table.index) + " = " + contexts.shown(table.index, host.get(table.index).get());
        line += " (" + (selections.back().second ? com::utf8(*selections.back().second) : "no parameter") + ")";
    }
    std::vector<std::string> effects;
    LONG result = 0;
    if (!reply.answered) {
        result = reply.result.value_or(1);
        host.set(u"__QIR__LASTCOMMUNICATIONSTATUS", com::Variant::i2(no_reply_status));
        line += ": no reply";
    } else {
        result = reply.result.value_or(0);
        BYTE response = reply.response_code;
        for (const auto& [table, variable] : selections)
            if (!variable && response == 0) response = invalid_selection;
        if (response == 0) {
            for (const auto& [table, variable] : selections) {
                if (table->read == command) {
                    host.set(*variable, device.get(*variable));
                    effects.push_back(com::utf8(*variable) + " := " +
                                      contexts.shown(*variable, host.get(*variable).get()) + " (from the device)");
                } else {
                    device.set(*variable, host.get(*variable));
                    effects.push_back("device: " + com::utf8(*variable) +
                                      " := " + contexts.shown(*variable, device.get(*variable).get()));
                }
            }
            if (command == reset_configuration_change_flag) {
                const BYTE cleared = byte_of(device.get(u"device_status")) & ~configuration_changed;
                device.set(u"device_status", com::Variant::i2(cleared));
                effects.push_back("device: configuration-changed bit cleared");
            }
        }
        const BYTE device_status = reply.device_status.value_or(byte_of(device.get(u"device_status")));
        host.set(u"response_code", com::Variant::i2(response));
        host.set(u"device_status", com::Variant::i2(device_status));
        host.set(u"__QIR__LASTCOMMUNICATIONSTATUS", com::Variant::i2(0));
        status = std::vector<BYTE>{response, device_status, 0};
        line += ": response code " + std::to_string(response) + ", device status " + hex_byte(device_status);
    }
    line += ", result " + std::to_string(result);
    say(line);
    for (const auto& effect : effects) say("  " + effect);
    contexts.interacted(reply.abort);
    return result;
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
            r = com::alloc_bstr(language_section(com::str(text), kit().method_context_script().language));
            return S_OK;
        },
        text);
}

Answer DDBuiltins::ask(BSTR prompt, const std::optional<com::Variant>& fallback) {
    say("prompt: " + quote(com::str(prompt)));
    auto& answers = kit().method_context_script().answers;
    if (!answers.empty()) {
        Answer a = answers.front();
        answers.pop_front();
        return a;
    }
    return fallback ? Answer::entry(*fallback) : Answer::ok();
}

HRESULT DDBuiltins::Acknowledge(BSTR prompt, VARIANT argument, LONG* result) {
    return get(
        "Acknowledge", result,
        [&](LONG& r) {
            if (!prompt) return E_INVALIDARG;
            const bool abort = ask(prompt, std::nullopt).kind == Answer::Kind::abort;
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
            const Answer answer = ask(prompt, kit().method_context_script().entered);
            switch (answer.kind) {
                case Answer::Kind::value:
                    kit().values().set(variable, answer.value);
                    say("  answer: " + contexts.shown(variable, answer.value.get()) + " (" + com::utf8(variable) +
                        " := " + contexts.shown(variable, answer.value.get()) + ")");
                    break;
                case Answer::Kind::ok:
                    say("  answer: ok (" + com::utf8(variable) + " stays " +
                        contexts.shown(variable, kit().values().get(variable).get()) + ")");
                    break;
                case Answer::Kind::abort: say("  answer: abort"); break;
            }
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
            if (!name) return E_INVALIDARG;
            auto reference = make<DDReference>(kit());
            reference->init(com::str(name), kit::ItemKind::method);
            abort_list_->append(reference.get());
            r = VARIANT_TRUE;
            return S_OK;
        },
        name);
}

HRESULT DDBuiltins::IsAborted(VARIANT_BOOL* aborted) {
    return get_flag("IsAborted", aborted, [&](VARIANT_BOOL& r) {
        const bool yes = kit().method_contexts().next_check();
        r = yes ? VARIANT_TRUE : VARIANT_FALSE;
        if (yes && !told_aborted_) say("aborted");
        told_aborted_ = told_aborted_ || yes;
        return S_OK;
    });
}

HRESULT DDBuiltins::AbortMethods(IDDReferenceList** methods) {
    return get("AbortMethods", methods, [&](IDDReferenceList*& l) {
        l = abort_list_.copy();
        return S_OK;
    });
}

HRESULT DDBuiltins::SetLocalVariables(IAutomationCollection** locals) {
    return act(
        "SetLocalVariables",
        [&] {
            if (!locals || !*locals) return E_POINTER;
            IAutomationCollection& collection = **locals;
            LONG count = 0;
            if (HRESULT hr = collection.get_Count(&count); FAILED(hr)) return hr;
            std::vector<LocalSeen> seen;
            for (LONG i = 1; i <= count; ++i) {
                com::Bstr key;
                if (HRESULT hr = collection.Key(i, key.put()); FAILED(hr)) return hr;
                if (key.is_null()) return E_INVALIDARG;
                const com::Variant index = com::Variant::i4(i);
                com::Variant entry;
                if (HRESULT hr = collection.Item(&index.get(), entry.put()); FAILED(hr)) return hr;
                const VARIANT& v = entry.get();
                if (!(v.vt & VT_BYREF) || !v.byref) return E_INVALIDARG;
                LocalSeen local{std::u16string(key.str()), v.vt, v.byref, {}};
                if (HRESULT hr = referred(v, local.value); FAILED(hr)) return hr;
                seen.push_back(std::move(local));
            }
            locals_seen_.push_back(std::move(seen));
            collections_.emplace_back(*locals);
            return S_OK;
        },
        locals);
}

// MethodContexts

void MethodContexts::reset() {
    created_.clear();
    checks_ = 0;
    interactions_ = 0;
    aborted_ = false;
    seeded_ = false;
    device_.clear();
    dialogue_.clear();
    script_ = MethodContextScript{};
}

void MethodContexts::seed_device() {
    device_ = kit_.values();
    for (const auto& [name, value] : script_.device) device_.set(name, value);
    seeded_ = true;
}

std::string MethodContexts::shown(std::u16string_view variable, const VARIANT& value) {
    if (hidden_.count(std::u16string(variable))) return "****";
    std::string text;
    kit_.trace().format(text, value);
    if (value.vt == VT_EMPTY) return "empty";
    if (value.vt == VT_NULL) return "null";
    const auto colon = text.find(':');
    return colon == std::string::npos ? text : text.substr(colon + 1);
}

HRESULT MethodContexts::create(IDDItem* obj, BSTR name, IDDBuiltins** context) {
    if (!context) return E_POINTER;
    *context = nullptr;
    if (!name) return E_INVALIDARG;
    if (!seeded_) seed_device();
    // A context made once the run is aborted is an abort method's.
    const std::string what = aborted_ ? "  abort method " : "run ";
    say(what + com::utf8(com::str(name)));
    auto made = make<DDBuiltins>(kit_, obj, name, script_.offer_aux, aborted_);
    for (const auto& method : script_.abort_methods) {
        auto reference = make<DDReference>(kit_);
        reference->init(method, kit::ItemKind::method);
        made->abort_list().append(reference.get());
    }
    created_.push_back(made);
    *context = made.copy();
    return S_OK;
}

bool MethodContexts::next_check() {
    ++checks_;
    if (script_.aborted_from > 0 && checks_ >= script_.aborted_from) aborted_ = true;
    return aborted_;
}

void MethodContexts::interacted(bool abort) {
    ++interactions_;
    if (abort || (script_.abort_after > 0 && interactions_ >= script_.abort_after)) aborted_ = true;
}

}  // namespace refkit
