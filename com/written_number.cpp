#include "com/written_number.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace com {

namespace {

constexpr std::string_view decimal_digits = "0123456789";
constexpr std::string_view hexadecimal_digits = "0123456789abcdefABCDEF";

// The leading run of text made of the characters of set.
std::string_view run_of(std::string_view text, std::string_view set) {
    return text.substr(0, std::min(text.find_first_not_of(set), text.size()));
}

bool same_letters(std::string_view text, std::string_view lower) {
    return text.size() == lower.size() && std::equal(text.begin(), text.end(), lower.begin(), [](char a, char b) {
               return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
           });
}

// "inf", "infinity", "nan" or "nan(chars)", letter case aside.
bool not_finite(std::string_view text) {
    if (same_letters(text, "inf") || same_letters(text, "infinity") || same_letters(text, "nan")) return true;
    if (text.size() < 5 || !same_letters(text.substr(0, 4), "nan(") || text.back() != ')') return false;
    const std::string_view chars = text.substr(4, text.size() - 5);
    return std::all_of(chars.begin(), chars.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
    });
}

// Whether a decimal number that is not 0 (or a whole one in decimal) is at
// least 1 in magnitude, however long its digits and its exponent.
bool at_least_one(const WrittenNumber& n) {
    if (n.form == WrittenNumber::Form::whole) return true;
    long long exponent = 0;
    const auto r = std::from_chars(n.exponent.data(), n.exponent.data() + n.exponent.size(), exponent);
    const bool huge = r.ec == std::errc::result_out_of_range;
    const std::size_t first = n.integral.find_first_not_of('0');
    if (first != std::string_view::npos) {
        // A digit before the point: at least 1 unless a negative exponent
        // takes away as many places as the digits have.
        const auto places = static_cast<long long>(n.integral.size() - first);
        return !n.exponent_negative || (!huge && exponent < places);
    }
    // Only a fraction: below 1 unless a positive exponent lifts its first
    // digit before the point.
    const auto zeros = static_cast<long long>(std::min(n.fraction.find_first_not_of('0'), n.fraction.size()));
    return !n.exponent_negative && (huge || exponent > zeros);
}

template <class T>
RealReading<T> rounded(const WrittenNumber& n) {
    using Status = typename RealReading<T>::Status;
    RealReading<T> out;
    const bool hex = n.form == WrittenNumber::Form::whole && n.base == 16;
    // A hexadecimal whole number is read from its digits, which carry no
    // sign of their own; anything else from the text as written.
    const std::string_view source = hex ? n.digits : n.text;
    const auto r = std::from_chars(source.data(), source.data() + source.size(), out.value,
                                   hex ? std::chars_format::hex : std::chars_format::general);
    if (r.ec == std::errc::result_out_of_range) {
        out.status = at_least_one(n) ? Status::overflow : Status::underflow;
        out.value = out.status == Status::overflow ? std::numeric_limits<T>::infinity() : T(0);
    } else if (!std::isfinite(out.value)) {
        out.status = n.form == WrittenNumber::Form::not_finite ? Status::not_finite : Status::overflow;
    }
    // from_chars gave the sign of a decimal number that it could read.
    if (n.negative && (hex || r.ec == std::errc::result_out_of_range)) out.value = -out.value;
    return out;
}

}  // namespace

std::optional<WrittenNumber> written_number(std::string_view text) {
    WrittenNumber n;
    n.text = text;
    if (!text.empty() && text.front() == '-') {
        n.negative = true;
        text.remove_prefix(1);
    }
    if (not_finite(text)) {
        n.form = WrittenNumber::Form::not_finite;
        return n;
    }
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        const std::string_view digits = text.substr(2);
        if (run_of(digits, hexadecimal_digits).size() != digits.size()) return std::nullopt;
        n.digits = digits;
        n.base = 16;
        return n;
    }
    n.integral = run_of(text, decimal_digits);
    text.remove_prefix(n.integral.size());
    if (text.empty()) {
        if (n.integral.empty()) return std::nullopt;
        n.digits = n.integral;
        n.integral = {};
        return n;
    }
    n.form = WrittenNumber::Form::decimal;
    if (text.front() == '.') {
        n.fraction = run_of(text.substr(1), decimal_digits);
        text.remove_prefix(1 + n.fraction.size());
    }
    if (n.integral.empty() && n.fraction.empty()) return std::nullopt;
    if (!text.empty() && (text.front() == 'e' || text.front() == 'E')) {
        text.remove_prefix(1);
        if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
            n.exponent_negative = text.front() == '-';
            text.remove_prefix(1);
        }
        n.exponent = run_of(text, decimal_digits);
        if (n.exponent.empty()) return std::nullopt;
        text.remove_prefix(n.exponent.size());
    }
    if (!text.empty()) return std::nullopt;
    return n;
}

std::optional<long long> whole_value(const WrittenNumber& n) {
    if (n.form != WrittenNumber::Form::whole) return std::nullopt;
    unsigned long long magnitude = 0;
    const auto r = std::from_chars(n.digits.data(), n.digits.data() + n.digits.size(), magnitude, n.base);
    if (r.ec != std::errc() || r.ptr != n.digits.data() + n.digits.size()) return std::nullopt;
    constexpr auto most = static_cast<unsigned long long>(std::numeric_limits<long long>::max());
    if (magnitude <= most) return n.negative ? -static_cast<long long>(magnitude) : static_cast<long long>(magnitude);
    if (n.negative && magnitude == most + 1) return std::numeric_limits<long long>::min();
    return std::nullopt;
}

RealReading<float> read_float(const WrittenNumber& number) {
    return rounded<float>(number);
}
RealReading<double> read_double(const WrittenNumber& number) {
    return rounded<double>(number);
}

}  // namespace com
