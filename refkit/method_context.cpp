#include "refkit/method_context.h"

#include <cmath>
#include <limits>
#include <type_traits>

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

}  // namespace

DDBuiltins::DDBuiltins(Kit& kit, IDDItem* obj, BSTR name, bool offerAux)
    : Impl(kit, "DDBuiltins", "IDDBuiltins"),
      obj_(obj),
      name_(com::str(name)),
      aux_(offerAux),
      abort_list_(make<DDReferenceList>(kit)) {}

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
            return S_OK;
        },
        value);
}

HRESULT DDBuiltins::SaveValues(LONG* result) {
    return get("SaveValues", result, [&](LONG& r) {
        r = 0;
        return S_OK;
    });
}

HRESULT DDBuiltins::SendCommand(SHORT command, LONG* result) {
    return get(
        "SendCommand", result,
        [&](LONG& r) {
            r = kit().method_context_script().send_result;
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
            array->set_bytes(kit().method_context_script().status);
            r = kit().method_context_script().send_result;
            return S_OK;
        },
        command, status);
}

HRESULT DDBuiltins::DisplayResponseStatus(SHORT command, BYTE status) {
    return act(
        "DisplayResponseStatus", [] { return S_OK; }, command, status);
}

HRESULT DDBuiltins::DictionaryString(BSTR text, BSTR* result) {
    return get(
        "DictionaryString", result,
        [&](BSTR& r) {
            if (!text) return E_INVALIDARG;
            r = com::alloc_bstr(com::str(text));
            return S_OK;
        },
        text);
}

HRESULT DDBuiltins::Acknowledge(BSTR prompt, VARIANT argument, LONG* result) {
    return get(
        "Acknowledge", result,
        [&](LONG& r) {
            if (!prompt) return E_INVALIDARG;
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
            if (const auto& entered = kit().method_context_script().entered)
                kit().values().set(com::str(name), *entered);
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
        r = kit().method_contexts().next_check() ? VARIANT_TRUE : VARIANT_FALSE;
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
    script_ = MethodContextScript{};
}

HRESULT MethodContexts::create(IDDItem* obj, BSTR name, IDDBuiltins** context) {
    if (!context) return E_POINTER;
    *context = nullptr;
    if (!name) return E_INVALIDARG;
    auto made = make<DDBuiltins>(kit_, obj, name, script_.offer_aux);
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
    return script_.aborted_from > 0 && checks_ >= script_.aborted_from;
}

}  // namespace refkit
