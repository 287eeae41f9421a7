/*
 * Turns kit calls into trace lines and drives fault injection. Kit objects are named by role, else
 * Class#n from per-class counters; foreign objects get Object#n keyed by their COM identity. The
 * format overloads append each argument kind, unwrapping by-reference variants and interface
 * pointers. Each recorded call passes through take, which counts it and gives the pending fault
 * when its position comes.
 */
#include "refkit/trace.h"

#include <charconv>
#include <cstdio>

#include "com/printable.h"
#include "com/raise_error.h"
#include "com/text.h"
#include "refkit/object.h"

namespace refkit {

std::string quote(std::u16string_view text) {
    return com::quoted(text, std::nullopt);
}

// The pending fault is kept. Its position is absolute in calls_, so after this reset it fires when
// the count from here reaches it.
void Trace::clear() {
    lines_.clear();
    names_.clear();
    counters_.clear();
    foreign_.clear();
    calls_ = 0;
    object_calls_.clear();
}

std::string Trace::text() const {
    std::string out;
    for (const auto& line : lines_) {
        out += line;
        out += '\n';
    }
    return out;
}

// Clearing first keeps each role on at most one object, and the map entry replaces any role this
// object had.
void Trace::set_role(const KitObject& object, std::string role) {
    clear_role(role);
    roles_[object.serial()] = std::move(role);
}

void Trace::set_role(IUnknown* object, std::string role) {
    if (KitObject* k = KitObject::from(object)) set_role(*k, std::move(role));
}

void Trace::clear_role(std::string_view role) {
    for (auto it = roles_.begin(); it != roles_.end();) {
        if (it->second == role) it = roles_.erase(it);
        else ++it;
    }
}

// Stores the absolute call number: with 10 calls counted and n = 1, the 11th call fails. A sum of
// 0 leaves no fault, since take treats 0 as none.
void Trace::fail_call(long n, HRESULT hr, bool kit_error_info) {
    fault_at_ = calls_ + n;
    fault_hr_ = hr;
    fault_null_ = false;
    fault_error_info_ = kit_error_info;
    fault_taken_ = false;
}

void Trace::null_call(long n) {
    fault_at_ = calls_ + n;
    fault_hr_ = S_OK;
    fault_null_ = true;
    fault_error_info_ = false;
    fault_taken_ = false;
}

// A fault is used up when its call comes, even a null answer that meets a call giving no object.
// That answer is dropped, and fault_taken_ stays false.
Trace::Injection Trace::take(bool gives_object) {
    ++calls_;
    if (gives_object) object_calls_.push_back(calls_);
    if (fault_at_ == 0 || calls_ != fault_at_) return {};
    fault_at_ = 0;
    if (fault_null_ && !gives_object) return {};
    fault_taken_ = true;
    return {fault_hr_, fault_null_, fault_error_info_};
}

std::u16string Trace::injected_description(std::string_view call) {
    return u"injected failure of " + com::utf16(call);
}

void Trace::raise(std::string_view call) {
    com::raise_error(u"refkit", injected_description(call));
}

// Roles win and use no number. Otherwise a serial keeps its first name, so the first DDVarType
// seen stays DDVarType#1 and a second one gets DDVarType#2.
std::string Trace::name(const KitObject& object) {
    if (auto role = roles_.find(object.serial()); role != roles_.end()) return role->second;
    auto [it, fresh] = names_.try_emplace(object.serial());
    if (fresh) it->second = std::string(object.class_name()) + "#" + std::to_string(++counters_[object.class_name()]);
    return it->second;
}

std::string Trace::receiver(const KitObject& object) { return name(object); }

void Trace::record_new(const KitObject& object) {
    std::string line = "new ";
    line += object.class_name();
    line += " -> ";
    line += name(object);
    add(std::move(line));
}

namespace {

template <class T>
void shortest(std::string& out, T v) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, r.ptr);
}

}  // namespace

void Trace::format(std::string& out, DOUBLE v) { shortest(out, v); }
void Trace::format(std::string& out, FLOAT v) { shortest(out, v); }

void Trace::format(std::string& out, const OLECHAR* s) {
    if (!s) out += "null";
    else out += quote(com::str(const_cast<BSTR>(s)));
}

// Different interface pointers of one foreign object share a name, because the key is the IUnknown
// the object gives for itself. Without one, the raw pointer is the key.
void Trace::format(std::string& out, IUnknown* p) {
    if (!p) {
        out += "null";
        return;
    }
    if (KitObject* k = KitObject::from(p)) {
        out += name(*k);
        k->describe(out);
        return;
    }
    com::Ptr<IUnknown> identity = com::Ptr<IUnknown>(p).as<IUnknown>();
    const void* key = identity ? static_cast<const void*>(identity.get()) : static_cast<const void*>(p);
    auto [it, fresh] = foreign_.try_emplace(key);
    if (fresh) it->second = "Object#" + std::to_string(++counters_["Object"]);
    out += it->second;
}

void Trace::format(std::string& out, const VARIANT& v) {
    if (v.vt & VT_BYREF) {
        out += "REF:";
        if (!v.byref) {
            out += "null";
            return;
        }
        // inner borrows the pointed-to value, a BSTR or object pointer included, and owns nothing,
        // so it is never cleared.
        VARIANT inner;
        VariantInit(&inner);
        inner.vt = static_cast<VARTYPE>(v.vt & ~VT_BYREF);
        switch (inner.vt) {
        case VT_VARIANT: format(out, *v.pvarVal); return;
        case VT_I2: inner.iVal = *v.piVal; break;
        case VT_I4: inner.lVal = *v.plVal; break;
        case VT_UI1: inner.bVal = *v.pbVal; break;
        case VT_R4: inner.fltVal = *v.pfltVal; break;
        case VT_R8: inner.dblVal = *v.pdblVal; break;
        case VT_BOOL: inner.boolVal = *v.pboolVal; break;
        case VT_BSTR: inner.bstrVal = *v.pbstrVal; break;
        case VT_UNKNOWN: inner.punkVal = *v.ppunkVal; break;
        default:
            // Only the base type number is shown, without the by-reference flag.
            out += "VT" + std::to_string(v.vt & VT_TYPEMASK);
            return;
        }
        format(out, inner);
        return;
    }
    switch (v.vt) {
    case VT_EMPTY: out += "EMPTY"; break;
    case VT_NULL: out += "NULL"; break;
    case VT_I2: out += "I2:" + std::to_string(v.iVal); break;
    case VT_I4: out += "I4:" + std::to_string(v.lVal); break;
    case VT_UI1: out += "UI1:" + std::to_string(v.bVal); break;
    case VT_I1: out += "I1:" + std::to_string(v.cVal); break;
    case VT_UI2: out += "UI2:" + std::to_string(v.uiVal); break;
    case VT_UI4: out += "UI4:" + std::to_string(v.ulVal); break;
    case VT_I8: out += "I8:" + std::to_string(v.llVal); break;
    case VT_UI8: out += "UI8:" + std::to_string(v.ullVal); break;
    case VT_INT: out += "INT:" + std::to_string(v.intVal); break;
    case VT_UINT: out += "UINT:" + std::to_string(v.uintVal); break;
    case VT_R4: out += "R4:"; shortest(out, v.fltVal); break;
    case VT_R8: out += "R8:"; shortest(out, v.dblVal); break;
    // Any non-zero VARIANT_BOOL counts as true.
    case VT_BOOL: out += v.boolVal ? "BOOL:true" : "BOOL:false"; break;
    case VT_BSTR: out += "BSTR:"; format(out, static_cast<const OLECHAR*>(v.bstrVal)); break;
    case VT_UNKNOWN: out += "UNKNOWN:"; format(out, v.punkVal); break;
    case VT_DISPATCH: out += "DISPATCH:"; format(out, static_cast<IUnknown*>(v.pdispVal)); break;
    default: out += "VT" + std::to_string(v.vt); break;
    }
}

void Trace::format_failure(std::string& out, HRESULT hr) {
    char buf[32];
    // Eight upper-case hex digits, so E_FAIL prints as 0x80004005.
    std::snprintf(buf, sizeof buf, " -> FAILED 0x%08X", static_cast<unsigned>(hr));
    out += buf;
}

}  // namespace refkit
