/*
 * Turns the host's value texts into variants: the keywords empty and null, a double-quoted text, a
 * TYPE:value form, and then untyped numbers. Every number is first read by com::written_number.
 * whole checks the form and the range for an integer type, and real turns the status of rounding
 * to a floating type into a value or a refusal. Each refusal writes its reason through note, only
 * when the caller passed why.
 */
#include "host/values.h"

#include <cstdint>
#include <type_traits>

#include "com/text.h"
#include "com/written_number.h"

namespace host {

namespace {

void note(std::string* why, std::string reason) {
    if (why) *why = std::move(reason);
}

std::optional<com::Variant> refuse(std::string* why, std::string reason) {
    note(why, std::move(reason));
    return std::nullopt;
}

// A whole number of the range [low, high], as stored in type.
std::optional<long long> whole(std::string_view s, long long low, long long high, const char* type, std::string* why) {
    const auto number = com::written_number(s);
    if (!number || number->form != com::WrittenNumber::Form::whole) {
        note(why, std::string("not a whole number for ") + type);
        return std::nullopt;
    }
    const auto v = com::whole_value(*number);
    if (!v || *v < low || *v > high) {
        note(why, "out of the range of " + std::string(type) + " (" + std::to_string(low) + " to " +
                      std::to_string(high) + ")");
        return std::nullopt;
    }
    return v;
}

// A finite real number of type T, any number of the one grammar rounded to
// it; one that overflows or underflows T is refused like infinity.
template <class T>
std::optional<T> real(std::string_view s, const char* type, std::string* why) {
    const auto number = com::written_number(s);
    if (!number) {
        note(why, std::string("not a number for ") + type);
        return std::nullopt;
    }
    const auto read = com::read_real<T>(*number);
    using Status = typename com::RealReading<T>::Status;
    // Overflow and underflow give the same range reason; infinity and NaN as written give the
    // not-finite one.
    switch (read.status) {
        case Status::exact_or_rounded: return read.value;
        case Status::overflow:
        case Status::underflow: note(why, std::string("out of the range of ") + type); break;
        case Status::not_finite: note(why, std::string("not a finite number for ") + type); break;
    }
    return std::nullopt;
}

}  // namespace

std::optional<long long> parse_whole(std::string_view text) {
    const auto number = com::written_number(text);
    return number ? com::whole_value(*number) : std::nullopt;
}

std::optional<long long> parse_whole(std::string_view text, long long low, long long high) {
    const auto v = parse_whole(text);
    // Out of range gives nothing, the same as a malformed text, so callers cannot tell the two
    // apart.
    return v && *v >= low && *v <= high ? v : std::nullopt;
}

NumberForm number_form(std::string_view text) {
    const auto number = com::written_number(text);
    if (!number) return NumberForm::none;
    return number->form == com::WrittenNumber::Form::not_finite ? NumberForm::not_finite : NumberForm::number;
}

std::optional<com::Variant> parse_value(std::string_view text, std::string* why) {
    if (text == "empty") return com::Variant();
    if (text == "null") return com::Variant::null();
    // At least two characters are required, so a lone quote is not taken as an empty text.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
        return com::Variant::text(com::utf16(text.substr(1, text.size() - 2)));
    // The text is split at the first colon, so "BSTR:a:b" stores the text a:b; a colon form with
    // an unknown type is refused rather than read as a number.
    const auto colon = text.find(':');
    if (colon != std::string_view::npos) {
        const std::string_view type = text.substr(0, colon), value = text.substr(colon + 1);
        if (type == "BSTR") return com::Variant::text(com::utf16(value));
        if (type == "I2") {
            if (auto i = whole(value, -32768, 32767, "I2", why)) return com::Variant::i2(static_cast<SHORT>(*i));
            return std::nullopt;
        }
        if (type == "I4") {
            if (auto i = whole(value, INT32_MIN, INT32_MAX, "I4", why)) return com::Variant::i4(static_cast<LONG>(*i));
            return std::nullopt;
        }
        if (type == "UI1") {
            if (auto i = whole(value, 0, 255, "UI1", why)) return com::Variant::ui1(static_cast<BYTE>(*i));
            return std::nullopt;
        }
        if (type == "R8") {
            if (auto d = real<double>(value, "R8", why)) return com::Variant::r8(*d);
            return std::nullopt;
        }
        if (type == "R4") {
            if (auto f = real<float>(value, "R4", why)) return com::Variant::r4(*f);
            return std::nullopt;
        }
        if (type == "BOOL") {
            if (value == "true" || value == "false") return com::Variant::boolean(value == "true");
            return refuse(why, "BOOL takes true or false");
        }
        return refuse(why, "unknown type (I2, I4, R4, R8, UI1, BOOL, BSTR)");
    }
    // A whole number is stored as I2, or as I4 when it does not fit.
    if (const auto number = com::written_number(text); number && number->form == com::WrittenNumber::Form::whole) {
        // Checking against the I4 range first gives the I4 reason for a whole number too big for
        // either type, as 5000000000 is; 40000 then becomes I4 and -5 becomes I2.
        const auto i = whole(text, INT32_MIN, INT32_MAX, "I4", why);
        if (!i) return std::nullopt;
        if (*i >= -32768 && *i <= 32767) return com::Variant::i2(static_cast<SHORT>(*i));
        return com::Variant::i4(static_cast<LONG>(*i));
    }
    if (auto d = real<double>(text, "R8", why)) return com::Variant::r8(*d);
    // Only a text that is no number at all gets not_a_value in place of real's reason; the range
    // and not-finite reasons stand.
    if (why && why->rfind("not a number", 0) == 0) *why = not_a_value;
    return std::nullopt;
}

}  // namespace host
