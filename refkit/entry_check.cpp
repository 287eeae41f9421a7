#include "refkit/entry_check.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

#include "kit/codes.h"
#include "refkit/variables.h"

namespace refkit {

namespace {

namespace kind = kit::VarKind;

// A number in its shortest form, as the trace writes it.
template <class T>
std::string text(T v) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// The number a value holds, if it is a number.
std::optional<double> number_of(const VARIANT& v) {
    switch (v.vt) {
        case VT_I2: return v.iVal;
        case VT_I4: return v.lVal;
        case VT_UI1: return v.bVal;
        case VT_R4: return v.fltVal;
        case VT_R8: return v.dblVal;
        default: return std::nullopt;
    }
}

// The whole number a value holds, if it is one of the whole-number types.
std::optional<long long> whole_of(const VARIANT& v) {
    switch (v.vt) {
        case VT_I2: return v.iVal;
        case VT_I4: return v.lVal;
        case VT_UI1: return v.bVal;
        default: return std::nullopt;
    }
}

std::string plural(long n, const char* unit) {
    return std::to_string(n) + " " + unit + (n == 1 ? "" : "s");
}

// The type as a reason names it: "a float of 4 bytes", "an enumeration".
std::string described(LONG k, std::optional<SHORT> size) {
    const long bytes = size.value_or(4);
    switch (k) {
        case kind::floating: return "a float of " + plural(bytes == 8 ? 8 : 4, "byte");
        case kind::integer: return "an integer of " + plural(bytes, "byte");
        case kind::unsigned_integer: return "an unsigned integer of " + plural(bytes, "byte");
        case kind::bit_enumerated: return "a bit enumeration of " + plural(bytes, "byte");
        case kind::date: return "a date of " + plural(bytes, "byte");
        case kind::enumerated: return "an enumeration";
        case kind::index: return "an index";
        case kind::ascii: return size ? "an ASCII text of " + plural(*size, "character") : "an ASCII text";
        case kind::packed_ascii:
            return size ? "a packed ASCII text of " + plural(*size, "character") : "a packed ASCII text";
        default: return "a value";
    }
}

EntryRefusal mismatch(const std::string& what, LONG k, std::optional<SHORT> size) {
    return {DISP_E_TYPEMISMATCH, "not " + what + " for " + described(k, size)};
}

EntryRefusal out_of_range(const std::string& range) {
    return {DISP_E_OVERFLOW, "out of the range of " + range};
}

// The values of a list, at most eight of them shown.
std::string listed(const std::vector<long long>& values) {
    std::string out;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i == 8) return out + ", …";
        out += (i ? ", " : "") + std::to_string(values[i]);
    }
    return out;
}

// The whole number v against the range of k in its size, and its own list
// of values where it has one.
std::optional<EntryRefusal> check_whole(const DDVarType& type, LONG k, long long v) {
    // Whole values are at most I4: a size beyond 4 bytes holds every one.
    const int bits = 8 * std::min<int>(type.size().value_or(4), 4);
    const bool is_signed = k == kind::integer;
    const long long low = is_signed ? -(1LL << (bits - 1)) : 0;
    const long long high = is_signed ? (1LL << (bits - 1)) - 1 : (1LL << bits) - 1;
    std::vector<long long> values;
    if (k == kind::enumerated)
        for (const auto& e : type.enum_values()) values.push_back(e.key);
    if (k == kind::index && type.index_values())
        for (const auto& i : type.index_values()->values())
            if (auto w = whole_of(i.get())) values.push_back(*w);
    if (!values.empty()) {
        for (long long value : values)
            if (value == v) return std::nullopt;
        return EntryRefusal{DISP_E_OVERFLOW,
                            "not one of the values of " + described(k, type.size()) + " (" + listed(values) + ")"};
    }
    if (v < low || v > high)
        return out_of_range(described(k, type.size()) + " (" + std::to_string(low) + " to " + std::to_string(high) +
                            ")");
    return std::nullopt;
}

// A number against the type's minimum and maximum (pair 0), where it has them.
std::optional<EntryRefusal> check_limits(const DDVarType& type, double v) {
    const com::Variant* min = type.min_value();
    const com::Variant* max = type.max_value();
    const std::optional<double> low = min ? number_of(min->get()) : std::nullopt;
    const std::optional<double> high = max ? number_of(max->get()) : std::nullopt;
    if ((!low || v >= *low) && (!high || v <= *high)) return std::nullopt;
    if (low && high)
        return EntryRefusal{DISP_E_OVERFLOW,
                            "outside its minimum and maximum (" + text(*low) + " to " + text(*high) + ")"};
    if (low) return EntryRefusal{DISP_E_OVERFLOW, "below its minimum " + text(*low)};
    return EntryRefusal{DISP_E_OVERFLOW, "above its maximum " + text(*high)};
}

}  // namespace

std::optional<EntryRefusal> check_entry(const DDVarType& type, const VARIANT& value) {
    if (!type.kind()) return std::nullopt;
    const LONG k = *type.kind();
    const std::optional<SHORT> size = type.size();
    switch (k) {
        case kind::floating: {
            const std::optional<double> v = number_of(value);
            if (!v) return mismatch("a number", k, size);
            if (!std::isfinite(*v)) return mismatch("a finite number", k, size);
            constexpr float most = std::numeric_limits<float>::max();
            if (size != 8 && std::fabs(*v) > most)
                return out_of_range(described(k, size) + " (" + text(-most) + " to " + text(most) + ")");
            return check_limits(type, *v);
        }
        case kind::integer:
        case kind::unsigned_integer:
        case kind::enumerated:
        case kind::bit_enumerated:
        case kind::index:
        case kind::date: {
            const std::optional<long long> v = whole_of(value);
            if (!v) return mismatch("a whole number", k, size);
            if (auto refused = check_whole(type, k, *v)) return refused;
            return k == kind::integer || k == kind::unsigned_integer ? check_limits(type, static_cast<double>(*v))
                                                                     : std::nullopt;
        }
        case kind::ascii:
        case kind::packed_ascii: {
            if (value.vt != VT_BSTR) return mismatch("a text", k, size);
            const std::size_t length = SysStringLen(value.bstrVal);
            if (size && length > static_cast<std::size_t>(*size))
                return EntryRefusal{DISP_E_OVERFLOW,
                                    "longer than " + plural(*size, "character") + " for " + described(k, std::nullopt)};
            return std::nullopt;
        }
        default: return std::nullopt;
    }
}

}  // namespace refkit
