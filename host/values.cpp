#include "host/values.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "com/text.h"

namespace host {

namespace {

struct WholeForm {
    bool negative = false;
    std::string_view digits;
    int base = 10;
};

// The parts of a whole number's form, if text has it.
std::optional<WholeForm> whole_form(std::string_view text) {
    WholeForm f;
    if (!text.empty() && text.front() == '-') {
        f.negative = true;
        text.remove_prefix(1);
    }
    const char* allowed = "0123456789";
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        text.remove_prefix(2);
        f.base = 16;
        allowed = "0123456789abcdefABCDEF";
    }
    if (text.empty() || text.find_first_not_of(allowed) != std::string_view::npos) return std::nullopt;
    f.digits = text;
    return f;
}

// The number of a form, nothing beyond long long.
std::optional<long long> whole_value(const WholeForm& f) {
    unsigned long long magnitude = 0;
    const auto r = std::from_chars(f.digits.data(), f.digits.data() + f.digits.size(), magnitude, f.base);
    if (r.ec != std::errc() || r.ptr != f.digits.data() + f.digits.size()) return std::nullopt;
    constexpr auto most = static_cast<unsigned long long>(INT64_MAX);
    if (!f.negative) return magnitude <= most ? std::optional<long long>(static_cast<long long>(magnitude)) : std::nullopt;
    if (magnitude <= most) return -static_cast<long long>(magnitude);
    if (magnitude == most + 1) return INT64_MIN;
    return std::nullopt;
}

void note(std::string* why, std::string reason) {
    if (why) *why = std::move(reason);
}

std::optional<com::Variant> refuse(std::string* why, std::string reason) {
    note(why, std::move(reason));
    return std::nullopt;
}

// A whole number of the range [low, high], as stored in type.
std::optional<long long> whole(std::string_view s, long long low, long long high, const char* type, std::string* why) {
    const auto form = whole_form(s);
    if (!form) {
        note(why, std::string("not a whole number for ") + type);
        return std::nullopt;
    }
    const auto v = whole_value(*form);
    if (!v || *v < low || *v > high) {
        note(why, "out of the range of " + std::string(type) + " (" + std::to_string(low) + " to " +
                      std::to_string(high) + ")");
        return std::nullopt;
    }
    return v;
}

// A finite real number of type T; one that overflows or underflows T is
// refused like infinity.
template <class T>
std::optional<T> real(std::string_view s, const char* type, std::string* why) {
    T v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    std::string reason;
    if (s.empty() || r.ptr != s.data() + s.size() || r.ec == std::errc::invalid_argument)
        reason = std::string("not a number for ") + type;
    else if (r.ec == std::errc::result_out_of_range)
        reason = std::string("out of the range of ") + type;
    else if (!std::isfinite(v))
        reason = std::string("not a finite number for ") + type;
    if (reason.empty()) return v;
    note(why, std::move(reason));
    return std::nullopt;
}

}  // namespace

std::optional<long long> parse_whole(std::string_view text) {
    const auto form = whole_form(text);
    return form ? whole_value(*form) : std::nullopt;
}

std::optional<long long> parse_whole(std::string_view text, long long low, long long high) {
    const auto v = parse_whole(text);
    return v && *v >= low && *v <= high ? v : std::nullopt;
}

NumberForm number_form(std::string_view text) {
    if (whole_form(text)) return NumberForm::number;
    double v = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || r.ptr != text.data() + text.size() || r.ec == std::errc::invalid_argument)
        return NumberForm::none;
    return r.ec == std::errc::result_out_of_range || std::isfinite(v) ? NumberForm::number : NumberForm::not_finite;
}

std::optional<com::Variant> parse_value(std::string_view text, std::string* why) {
    if (text == "empty") return com::Variant();
    if (text == "null") return com::Variant::null();
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
        return com::Variant::text(com::utf16(text.substr(1, text.size() - 2)));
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
    if (whole_form(text)) {
        const auto i = whole(text, INT32_MIN, INT32_MAX, "I4", why);
        if (!i) return std::nullopt;
        if (*i >= -32768 && *i <= 32767) return com::Variant::i2(static_cast<SHORT>(*i));
        return com::Variant::i4(static_cast<LONG>(*i));
    }
    if (auto d = real<double>(text, "R8", why)) return com::Variant::r8(*d);
    if (why && why->rfind("not a number", 0) == 0) *why = not_a_value;
    return std::nullopt;
}

}  // namespace host
