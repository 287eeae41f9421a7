// A number as the input writes it: the one grammar that every reading of
// digits takes, in the host's options, values, replies and scripts and in the
// reference kit's entries and assignments.
//
//   number      = ["-"] (whole | decimal | not-finite)
//   whole       = digit {digit} | ("0x" | "0X") hexdigit {hexdigit}
//   decimal     = mantissa [("e" | "E") ["+" | "-"] digit {digit}]
//   mantissa    = digit {digit} ["." {digit}] | "." digit {digit}
//   not-finite  = "inf" | "infinity" | "nan" ["(" {letter | digit | "_"} ")"],
//                 letter case aside
// A text of decimal digits alone is whole.
//
// So "30", "-0x1E", "007", "4.5", "5.", ".5", "-1e-3", "2E+9" are numbers;
// "+5", " 5", "5 ", "--5", "-", "0x", "0x-5", "-0x-5", "1e", "0x1p3", "0x1.8",
// "1_000" are none. Digits have no bound on their count: how far a number
// reaches is for its reader to say. A whole number is also a decimal number
// to a reader of real numbers ("16777217" at a float's precision).
#pragma once

#include <optional>
#include <string_view>
#include <type_traits>

namespace com {

struct WrittenNumber {
    enum class Form { whole, decimal, not_finite };
    Form form = Form::whole;
    bool negative = false;
    // The number as written, its minus included.
    std::string_view text;
    // A whole number: its digits after any 0x, and their base (10 or 16).
    std::string_view digits;
    int base = 10;
    // A decimal number: the digits before and after its point (either may be
    // empty, not both), and its exponent's sign and digits (none: empty).
    std::string_view integral, fraction;
    bool exponent_negative = false;
    std::string_view exponent;
};

// The parts of text if it is a number in the grammar above; nothing else.
std::optional<WrittenNumber> written_number(std::string_view text);

// The value of a whole number; nothing past the range of long long.
std::optional<long long> whole_value(const WrittenNumber& number);

// A number read as a real number of precision T (float or double), rounded
// once from all its digits, to nearest with ties to even.
template <class T>
struct RealReading {
    enum class Status {
        exact_or_rounded,  // value holds it
        overflow,          // its magnitude is past T's largest
        underflow,         // it is not 0, and rounds to 0 in T
        not_finite,        // written as infinite or NaN
    };
    Status status = Status::exact_or_rounded;
    T value = 0;
};
RealReading<float> read_float(const WrittenNumber& number);
RealReading<double> read_double(const WrittenNumber& number);
// The reading at T's precision: read_float or read_double.
template <class T>
RealReading<T> read_real(const WrittenNumber& number) {
    static_assert(std::is_same_v<T, float> || std::is_same_v<T, double>, "a real number is read as float or double");
    if constexpr (std::is_same_v<T, float>)
        return read_float(number);
    else
        return read_double(number);
}

}  // namespace com
