#include "refkit/entry_check.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <type_traits>
#include <vector>

#include "kit/codes.h"
#include "refkit/variables.h"

namespace refkit {

namespace {

namespace kind = kit::VarKind;

using Taken = std::variant<com::Variant, EntryRefusal>;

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

EntryRefusal mismatch(const std::string& what, const std::string& type) {
    return {DISP_E_TYPEMISMATCH, "not " + what + " for " + type};
}

// Past the largest (above) or the smallest value of what.
EntryRefusal past(bool above, const std::string& what, const std::string& bound) {
    return {DISP_E_OVERFLOW,
            std::string(above ? "above the largest" : "below the smallest") + " value of " + what + " (" + bound + ")"};
}

// Past the maximum (above) or the minimum of the type's limits.
EntryRefusal past_limit(bool above, const std::string& bound) {
    return {DISP_E_OVERFLOW, std::string(above ? "above its maximum " : "below its minimum ") + bound};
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

// --- Floats ---

// d rounded to T, to nearest with ties to even; infinite past T's largest.
template <class T>
T nearest(double d) {
    if constexpr (std::is_same_v<T, double>) {
        return d;
    } else {
        // Halfway between the largest single and the next power of two: from
        // here on a single rounds to infinity.
        constexpr double overflows = 0x1.ffffffp127;
        constexpr float most = std::numeric_limits<float>::max();
        constexpr float infinite = std::numeric_limits<float>::infinity();
        if (std::fabs(d) >= overflows) return d > 0 ? infinite : -infinite;
        if (std::fabs(d) > most) return d > 0 ? most : -most;
        return static_cast<float>(d);
    }
}

// Whether a non-zero decimal number as written ("-0.0012e5") is at least 1
// in magnitude, however long its digits and its exponent.
bool at_least_one(std::string_view written) {
    if (!written.empty() && written.front() == '-') written.remove_prefix(1);
    const auto e = written.find_first_of("eE");
    const std::string_view mantissa = written.substr(0, e);
    const auto point = mantissa.find('.');
    const std::string_view whole = mantissa.substr(0, point);
    if (whole.find_first_not_of('0') != std::string_view::npos) {
        // A digit before the point: at least 1 unless a negative exponent
        // takes away more places than the digits have.
        const long long places = static_cast<long long>(whole.size() - whole.find_first_not_of('0'));
        if (e == std::string_view::npos) return true;
        std::string_view exponent = written.substr(e + 1);
        if (exponent.empty() || exponent.front() != '-') return true;
        exponent.remove_prefix(1);
        long long n = 0;
        const auto r = std::from_chars(exponent.data(), exponent.data() + exponent.size(), n);
        return r.ec == std::errc() && n < places;
    }
    // Only a fraction: below 1 unless a positive exponent lifts its first
    // digit before the point.
    if (e == std::string_view::npos) return false;
    std::string_view exponent = written.substr(e + 1);
    if (!exponent.empty() && exponent.front() == '+') exponent.remove_prefix(1);
    if (exponent.empty() || exponent.front() == '-') return false;
    const std::string_view fraction = point == std::string_view::npos ? "" : mantissa.substr(point + 1);
    const long long zeros = static_cast<long long>(std::min(fraction.find_first_not_of('0'), fraction.size()));
    long long n = 0;
    const auto r = std::from_chars(exponent.data(), exponent.data() + exponent.size(), n);
    return r.ec == std::errc::result_out_of_range || (r.ec == std::errc() && n > zeros);
}

// A float type of precision T: what it is called, its bounds as written.
template <class T>
struct Floats {
    std::string what;
    static std::string largest() { return text(std::numeric_limits<T>::max()); }
    static std::string tiniest() { return text(std::numeric_limits<T>::denorm_min()); }

    EntryRefusal overflow(bool negative) const { return past(!negative, what, (negative ? "-" : "") + largest()); }
    EntryRefusal to_zero() const {
        return {DISP_E_OVERFLOW, "rounds to 0 in " + what + " (its smallest non-zero magnitude is " + tiniest() + ")"};
    }

    // The number of T that an entry is, or why it is none.
    std::variant<T, EntryRefusal> read(const Entry& entry) const {
        if (!entry.number.empty()) return read(entry.number);
        const std::optional<double> d = number_of(entry.value.get());
        if (!d) return mismatch("a number", what);
        if (!std::isfinite(*d)) return mismatch("a finite number", what);
        const T v = nearest<T>(*d);
        if (std::isinf(v)) return overflow(*d < 0);
        if (v == 0 && *d != 0) return to_zero();
        return v;
    }

    // A number as written read as T, rounded once from its digits.
    std::variant<T, EntryRefusal> read(std::string_view written) const {
        const bool negative = !written.empty() && written.front() == '-';
        std::string_view digits = written.substr(negative ? 1 : 0);
        const bool hex = digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X');
        if (hex) digits.remove_prefix(2);
        T v = 0;
        const std::string_view source = hex ? digits : written;
        const auto r = std::from_chars(source.data(), source.data() + source.size(), v,
                                       hex ? std::chars_format::hex : std::chars_format::general);
        if (source.empty() || r.ptr != source.data() + source.size() || r.ec == std::errc::invalid_argument ||
            (hex && digits.find_first_of(".pP") != std::string_view::npos))
            return mismatch("a number", what);
        if (r.ec == std::errc::result_out_of_range) {
            if (hex || at_least_one(written)) return overflow(negative);
            return to_zero();
        }
        if (!std::isfinite(v)) return mismatch("a finite number", what);
        return hex && negative ? -v : v;
    }

    // v against the type's minimum and maximum (pair 0), where it has
    // them, each rounded to T.
    std::optional<EntryRefusal> limits(const DDVarType& type, T v) const {
        if (const com::Variant* min = type.min_value())
            if (const auto low = number_of(min->get()); low && v < nearest<T>(*low))
                return past_limit(false, text(nearest<T>(*low)));
        if (const com::Variant* max = type.max_value())
            if (const auto high = number_of(max->get()); high && v > nearest<T>(*high))
                return past_limit(true, text(nearest<T>(*high)));
        return std::nullopt;
    }

    Taken take(const DDVarType* type, const Entry& entry) const {
        const auto v = read(entry);
        if (auto* refused = std::get_if<EntryRefusal>(&v)) return *refused;
        const T value = std::get<T>(v);
        if (type)
            if (auto refused = limits(*type, value)) return *refused;
        if constexpr (std::is_same_v<T, float>)
            return com::Variant::r4(value);
        else
            return com::Variant::r8(value);
    }
};

// --- Whole numbers ---

// The whole number that a whole number as written is, its magnitude held
// at the largest of long long past it; nothing for another form.
std::optional<long long> whole_written(std::string_view written) {
    const bool negative = !written.empty() && written.front() == '-';
    std::string_view digits = written.substr(negative ? 1 : 0);
    int base = 10;
    if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        digits.remove_prefix(2);
        base = 16;
    }
    if (digits.empty() ||
        digits.find_first_not_of(base == 16 ? "0123456789abcdefABCDEF" : "0123456789") != std::string_view::npos)
        return std::nullopt;
    unsigned long long magnitude = 0;
    if (std::from_chars(digits.data(), digits.data() + digits.size(), magnitude, base).ec != std::errc())
        magnitude = std::numeric_limits<unsigned long long>::max();
    constexpr auto most = static_cast<unsigned long long>(std::numeric_limits<long long>::max());
    if (!negative) return static_cast<long long>(std::min(magnitude, most));
    return magnitude > most ? std::numeric_limits<long long>::min() : -static_cast<long long>(magnitude);
}

// The whole number v against the range of k in its size, and its own list
// of values where it has one.
std::optional<EntryRefusal> check_whole(const DDVarType& type, LONG k, long long v) {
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
    const int bits = 8 * std::clamp<int>(type.size().value_or(4), 1, 8);
    const std::string what = described(k, type.size());
    if (k == kind::integer) {
        const long long high = static_cast<long long>((1ULL << (bits - 1)) - 1);
        if (v > high) return past(true, what, std::to_string(high));
        if (v < -high - 1) return past(false, what, std::to_string(-high - 1));
        return std::nullopt;
    }
    const unsigned long long high = bits == 64 ? std::numeric_limits<unsigned long long>::max() : (1ULL << bits) - 1;
    if (v < 0) return past(false, what, "0");
    if (static_cast<unsigned long long>(v) > high) return past(true, what, std::to_string(high));
    return std::nullopt;
}

Taken take_whole(const DDVarType& type, LONG k, const Entry& entry) {
    const std::string what = described(k, type.size());
    const std::optional<long long> v = entry.number.empty() ? whole_of(entry.value.get()) : whole_written(entry.number);
    if (!v) return mismatch("a whole number", what);
    if (auto refused = check_whole(type, k, *v)) return *refused;
    if (k == kind::integer || k == kind::unsigned_integer)
        if (auto refused = Floats<double>{what}.limits(type, static_cast<double>(*v))) return *refused;
    if (!entry.number.empty()) {
        // Whole values are held as I4 at most.
        constexpr long long most = std::numeric_limits<LONG>::max();
        if (*v > most) return past(true, "the whole numbers the host holds", std::to_string(most));
        return com::Variant::i4(static_cast<LONG>(*v));
    }
    return entry.value;
}

}  // namespace

std::variant<com::Variant, EntryRefusal> take_entry(const Entry& entry) {
    if (entry.number.empty()) return entry.value;
    return Floats<double>{described(kind::floating, 8)}.take(nullptr, entry);
}

std::variant<com::Variant, EntryRefusal> take_entry(const DDVarType& type, const Entry& entry) {
    if (!type.kind()) return take_entry(entry);
    const LONG k = *type.kind();
    const std::optional<SHORT> size = type.size();
    switch (k) {
        case kind::floating:
            if (size == 8) return Floats<double>{described(k, size)}.take(&type, entry);
            return Floats<float>{described(k, size)}.take(&type, entry);
        case kind::integer:
        case kind::unsigned_integer:
        case kind::enumerated:
        case kind::bit_enumerated:
        case kind::index:
        case kind::date: return take_whole(type, k, entry);
        case kind::ascii:
        case kind::packed_ascii: {
            if (!entry.number.empty() || entry.value.type() != VT_BSTR) return mismatch("a text", described(k, size));
            const std::size_t length = SysStringLen(entry.value.get().bstrVal);
            if (size && length > static_cast<std::size_t>(*size))
                return EntryRefusal{DISP_E_OVERFLOW,
                                    "longer than " + plural(*size, "character") + " for " + described(k, std::nullopt)};
            return entry.value;
        }
        default: return take_entry(entry);
    }
}

}  // namespace refkit
