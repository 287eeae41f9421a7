#include "refkit/entry_check.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <type_traits>
#include <vector>

#include "com/text.h"
#include "com/written_number.h"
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
        const auto number = com::written_number(written);
        if (!number) return mismatch("a number", what);
        const auto read = com::read_real<T>(*number);
        using Status = typename com::RealReading<T>::Status;
        switch (read.status) {
            case Status::exact_or_rounded: return read.value;
            case Status::overflow: return overflow(number->negative);
            case Status::underflow: return to_zero();
            case Status::not_finite: break;
        }
        return mismatch("a finite number", what);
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

// The whole number that a whole number as written is, its magnitude held at
// the bound of long long past it (every range checked lies within long
// long's, and the host's bound is checked last: what is past long long is
// refused as the number itself would be); nothing for another form.
std::optional<long long> whole_written(std::string_view written) {
    const auto number = com::written_number(written);
    if (!number || number->form != com::WrittenNumber::Form::whole) return std::nullopt;
    if (const auto v = com::whole_value(*number)) return v;
    return number->negative ? std::numeric_limits<long long>::min() : std::numeric_limits<long long>::max();
}

// The list of values of its own that a type of kind k has: an
// enumeration's entries, an index's index values; none for the others.
std::vector<long long> own_values(const DDVarType& type, LONG k) {
    std::vector<long long> values;
    if (k == kind::enumerated)
        for (const auto& e : type.enum_values()) values.push_back(e.key);
    if (k == kind::index && type.index_values())
        for (const auto& i : type.index_values()->values())
            if (auto w = whole_of(i.get())) values.push_back(*w);
    return values;
}

// The whole number v against the range of k in its size, and its own list
// of values where it has one.
std::optional<EntryRefusal> check_whole(const DDVarType& type, LONG k, long long v) {
    const std::vector<long long> values = own_values(type, k);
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
        constexpr long long most = std::numeric_limits<LONG>::max(), least = std::numeric_limits<LONG>::min();
        if (*v > most) return past(true, "the whole numbers the host holds", std::to_string(most));
        if (*v < least) return past(false, "the whole numbers the host holds", std::to_string(least));
        return com::Variant::i4(static_cast<LONG>(*v));
    }
    return entry.value;
}

// --- Texts ---

// The characters that a text of kind k encodes: ASCII (7) every ASCII
// character, packed ASCII (8) the 64 of HART's 6-bit code.
struct Encoded {
    char32_t first, last;
};
Encoded encoded(LONG k) {
    return k == kind::packed_ascii ? Encoded{0x20, 0x5F} : Encoded{0x00, 0x7F};
}

std::string code_point(char32_t c) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(c));
    return buf;
}

// A text of at most the type's size in characters (code points: a surrogate
// pair is one, as is a lone surrogate), each one that its kind encodes.
Taken take_text(const DDVarType& type, LONG k, const Entry& entry) {
    const std::optional<SHORT> size = type.size();
    if (!entry.number.empty() || entry.value.type() != VT_BSTR) return mismatch("a text", described(k, size));
    const std::u16string_view text = com::str(entry.value.get().bstrVal);
    std::vector<char32_t> characters;
    for (std::size_t i = 0; i < text.size();) {
        const com::CodePoint p = com::code_point_at(text, i);
        characters.push_back(p.c);
        i += p.units;
    }
    if (size && characters.size() > static_cast<std::size_t>(*size))
        return EntryRefusal{DISP_E_OVERFLOW,
                            "longer than " + plural(*size, "character") + " for " + described(k, std::nullopt)};
    const Encoded set = encoded(k);
    for (std::size_t i = 0; i < characters.size(); ++i)
        if (characters[i] < set.first || characters[i] > set.last)
            return EntryRefusal{DISP_E_OVERFLOW, "character " + std::to_string(i + 1) + ", " +
                                                     code_point(characters[i]) + ", is not one that " +
                                                     described(k, std::nullopt) + " encodes (" +
                                                     code_point(set.first) + " to " + code_point(set.last) + ")"};
    return entry.value;
}

// held in the subtype of given where that holds it exactly; else held.
com::Variant in_subtype_of(const com::Variant& given, com::Variant held) {
    const std::optional<double> d = number_of(held.get());
    if (!d) return held;
    const bool whole = std::trunc(*d) == *d;
    switch (given.type()) {
        case VT_I2:
            if (whole && *d >= std::numeric_limits<SHORT>::min() && *d <= std::numeric_limits<SHORT>::max())
                return com::Variant::i2(static_cast<SHORT>(*d));
            break;
        case VT_I4:
            if (whole && *d >= std::numeric_limits<LONG>::min() && *d <= std::numeric_limits<LONG>::max())
                return com::Variant::i4(static_cast<LONG>(*d));
            break;
        case VT_UI1:
            if (whole && *d >= 0 && *d <= 255) return com::Variant::ui1(static_cast<BYTE>(*d));
            break;
        case VT_R4:
            if (static_cast<double>(static_cast<float>(*d)) == *d) return com::Variant::r4(static_cast<float>(*d));
            break;
        case VT_R8: return com::Variant::r8(*d);
        default: break;
    }
    return held;
}

}  // namespace

std::variant<com::Variant, EntryRefusal> take_entry(const Entry& entry) {
    if (entry.number.empty()) return entry.value;
    return Floats<double>{described(kind::floating, 8)}.take(nullptr, entry);
}

std::variant<com::Variant, EntryRefusal> take_assigned(const DDVarType& type, const com::Variant& value) {
    const std::optional<LONG> k = type.kind();
    const bool whole_kind = k && (*k == kind::integer || *k == kind::unsigned_integer || *k == kind::enumerated ||
                                  *k == kind::bit_enumerated || *k == kind::index || *k == kind::date);
    const VARIANT& v = value.get();
    const bool real = v.vt == VT_R4 || v.vt == VT_R8;
    const double d = v.vt == VT_R4 ? v.fltVal : v.vt == VT_R8 ? v.dblVal : 0.0;
    Taken taken;
    if (whole_kind && real && std::isfinite(d) && std::trunc(d) == d) {
        // A float that holds a whole number is that number, all its digits
        // written out.
        char digits[400];
        const auto r = std::to_chars(digits, digits + sizeof digits, d, std::chars_format::fixed);
        taken = take_entry(type, Entry{{}, std::string(digits, r.ptr)});
    } else {
        taken = take_entry(type, Entry{value, {}});
    }
    if (auto* held = std::get_if<com::Variant>(&taken)) return in_subtype_of(value, std::move(*held));
    return taken;
}

std::string holds(const DDVarType& type) {
    if (!type.kind()) return "any value";
    const LONG k = *type.kind();
    const std::string out = described(k, type.size());
    if (const auto values = own_values(type, k); !values.empty()) return out + " of the values " + listed(values);
    const bool number = k == kind::floating || k == kind::integer || k == kind::unsigned_integer;
    const auto bound = [&](const com::Variant* limit) -> std::optional<std::string> {
        const auto n = limit ? number_of(limit->get()) : std::nullopt;
        if (!number || !n) return std::nullopt;
        if (k != kind::floating) return text(*n);
        return type.size() == 8 ? text(*n) : text(nearest<float>(*n));
    };
    const auto low = bound(type.min_value()), high = bound(type.max_value());
    if (low && high) return out + " from " + *low + " to " + *high;
    if (low) return out + " of at least " + *low;
    if (high) return out + " of at most " + *high;
    return out;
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
        case kind::packed_ascii: return take_text(type, k, entry);
        default: return take_entry(entry);
    }
}

}  // namespace refkit
