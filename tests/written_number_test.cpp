// The one grammar of written numbers (com/written_number.h): what is a
// number and what is not, the value of a whole number, and the reading of
// any number at single and double precision.
#include "com/written_number.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace {

using Form = com::WrittenNumber::Form;

const std::string zeros(1000, '0');

// Each text: a number of its form or none, and the value of a whole one
// (nothing past long long).
TEST(WrittenNumber, WhatIsANumber) {
    constexpr long long most = std::numeric_limits<long long>::max(), least = std::numeric_limits<long long>::min();
    const struct {
        std::string text;
        std::optional<Form> form;
        std::optional<long long> whole = std::nullopt;
    } cases[] = {
        // Whole numbers: decimal or 0x hexadecimal, one minus before them.
        {"30", Form::whole, 30},
        {"-3", Form::whole, -3},
        {"-0", Form::whole, 0},
        {"007", Form::whole, 7},
        {"0x1E", Form::whole, 30},
        {"-0X1e", Form::whole, -30},
        {"0x007", Form::whole, 7},
        {"9223372036854775807", Form::whole, most},
        {"-9223372036854775808", Form::whole, least},
        {"0x7FFFFFFFFFFFFFFF", Form::whole, most},
        {"-0x8000000000000000", Form::whole, least},
        {"9223372036854775808", Form::whole},
        {"-9223372036854775809", Form::whole},
        {"0x10000000000000000", Form::whole},
        {zeros + "1", Form::whole, 1},
        {"-0x" + zeros + "F", Form::whole, -15},
        {"1" + zeros, Form::whole},
        {"-1" + zeros, Form::whole},
        // Decimal numbers: a point, an exponent or both.
        {"4.5", Form::decimal},
        {"5.", Form::decimal},
        {".5", Form::decimal},
        {"-.5", Form::decimal},
        {"00.5", Form::decimal},
        {"1e3", Form::decimal},
        {"1E+3", Form::decimal},
        {"-2.5e-1", Form::decimal},
        {"1e99999999999999999999", Form::decimal},
        {"0." + zeros + "1", Form::decimal},
        // Infinite and NaN as written, letter case aside.
        {"inf", Form::not_finite},
        {"-INF", Form::not_finite},
        {"Infinity", Form::not_finite},
        {"nan", Form::not_finite},
        {"NaN(1_a)", Form::not_finite},
        {"nan()", Form::not_finite},
        // None: a sign of the digits' own, a sign other than one minus,
        // spaces, missing digits, hexadecimal fractions and exponents, other
        // digits.
        {"0x-5", std::nullopt},
        {"-0x-5", std::nullopt},
        {"0x+5", std::nullopt},
        {"--5", std::nullopt},
        {"+5", std::nullopt},
        {"-+5", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"0x", std::nullopt},
        {"-0x", std::nullopt},
        {".", std::nullopt},
        {"-.", std::nullopt},
        {"1e", std::nullopt},
        {"1e+", std::nullopt},
        {"e5", std::nullopt},
        {".e5", std::nullopt},
        {" 5", std::nullopt},
        {"5 ", std::nullopt},
        {"5\t", std::nullopt},
        {std::string("5\0", 2), std::nullopt},
        {"0x1p3", std::nullopt},
        {"0x1.8", std::nullopt},
        {"0x1G", std::nullopt},
        {"1_000", std::nullopt},
        {"1,5", std::nullopt},
        {"0b101", std::nullopt},
        {"5e3.5", std::nullopt},
        {"1.2.3", std::nullopt},
        {"inff", std::nullopt},
        {"infin", std::nullopt},
        {"+inf", std::nullopt},
        {"nan(", std::nullopt},
        {"nan(a b)", std::nullopt},
        {"\xD9\xA1", std::nullopt},      // ARABIC-INDIC DIGIT ONE
        {"\xEF\xBC\x95", std::nullopt},  // FULLWIDTH DIGIT FIVE
    };
    for (const auto& c : cases) {
        const auto n = com::written_number(c.text);
        const std::string shown = c.text.size() > 40 ? c.text.substr(0, 40) + "…" : c.text;
        ASSERT_EQ(n.has_value(), c.form.has_value()) << "'" << shown << "'";
        if (!n) continue;
        EXPECT_EQ(n->form, *c.form) << shown;
        EXPECT_EQ(n->negative, c.text.front() == '-') << shown;
        EXPECT_EQ(com::whole_value(*n), c.whole) << shown;
        // Where it is not hexadecimal, the standard's reader of real numbers
        // takes the same texts, each whole.
        if (n->base == 16 && n->form == Form::whole) continue;
        double ignored = 0;
        const auto r = std::from_chars(c.text.data(), c.text.data() + c.text.size(), ignored);
        EXPECT_TRUE(r.ec != std::errc::invalid_argument && r.ptr == c.text.data() + c.text.size()) << shown;
    }
    // And none of the texts that are none.
    for (const auto& c : cases) {
        if (c.form) continue;
        double ignored = 0;
        const auto r = std::from_chars(c.text.data(), c.text.data() + c.text.size(), ignored);
        EXPECT_FALSE(r.ec != std::errc::invalid_argument && r.ptr == c.text.data() + c.text.size()) << c.text;
    }
}

// Any number read at single and double precision: rounded once from all its
// digits, or past the largest, or rounding to 0, or not finite.
TEST(WrittenNumber, ReadAtEachPrecision) {
    using Fs = com::RealReading<float>::Status;
    using Ds = com::RealReading<double>::Status;
    constexpr float fmax = std::numeric_limits<float>::max(), finf = std::numeric_limits<float>::infinity();
    constexpr double dinf = std::numeric_limits<double>::infinity();
    const struct {
        std::string text;
        Fs fs;
        float f;
        Ds ds;
        double d;
    } cases[] = {
        {"30", Fs::exact_or_rounded, 30, Ds::exact_or_rounded, 30},
        {"-0x1E", Fs::exact_or_rounded, -30, Ds::exact_or_rounded, -30},
        {"16777217", Fs::exact_or_rounded, 16777216, Ds::exact_or_rounded, 16777217},
        {"0x1000001", Fs::exact_or_rounded, 16777216, Ds::exact_or_rounded, 16777217},
        {"4.000000001", Fs::exact_or_rounded, 4, Ds::exact_or_rounded, 4.000000001},
        {".5", Fs::exact_or_rounded, 0.5f, Ds::exact_or_rounded, 0.5},
        {"-5.", Fs::exact_or_rounded, -5, Ds::exact_or_rounded, -5},
        {"3.4028235e38", Fs::exact_or_rounded, fmax, Ds::exact_or_rounded, 3.4028235e38},
        {"3.4028236e38", Fs::overflow, finf, Ds::exact_or_rounded, 3.4028236e38},
        {"-1" + zeros, Fs::overflow, -finf, Ds::overflow, -dinf},
        {"0x1" + zeros, Fs::overflow, finf, Ds::overflow, dinf},
        {"1e99999999999999999999", Fs::overflow, finf, Ds::overflow, dinf},
        {"1e-46", Fs::underflow, 0, Ds::exact_or_rounded, 1e-46},
        {"-1e-400", Fs::underflow, -0.0f, Ds::underflow, -0.0},
        {"0." + zeros + "1", Fs::underflow, 0, Ds::underflow, 0},
        {"-0.001e-99999999999999999999", Fs::underflow, -0.0f, Ds::underflow, -0.0},
        {zeros + "1e-3", Fs::exact_or_rounded, 0.001f, Ds::exact_or_rounded, 0.001},
        {"0e99999999999999999999", Fs::exact_or_rounded, 0, Ds::exact_or_rounded, 0},
        {"-0", Fs::exact_or_rounded, -0.0f, Ds::exact_or_rounded, -0.0},
        {"-0x0", Fs::exact_or_rounded, -0.0f, Ds::exact_or_rounded, -0.0},
        {"-inf", Fs::not_finite, -finf, Ds::not_finite, -dinf},
    };
    for (const auto& c : cases) {
        const std::string shown = c.text.size() > 40 ? c.text.substr(0, 40) + "…" : c.text;
        const auto n = com::written_number(c.text);
        ASSERT_TRUE(n) << shown;
        const auto f = com::read_float(*n);
        const auto d = com::read_double(*n);
        EXPECT_EQ(f.status, c.fs) << shown;
        EXPECT_EQ(f.value, c.f) << shown;
        EXPECT_EQ(std::signbit(f.value), std::signbit(c.f)) << shown;
        EXPECT_EQ(d.status, c.ds) << shown;
        EXPECT_EQ(d.value, c.d) << shown;
        EXPECT_EQ(std::signbit(d.value), std::signbit(c.d)) << shown;
    }
    const auto nan = com::written_number("nan");
    ASSERT_TRUE(nan);
    EXPECT_EQ(com::read_double(*nan).status, Ds::not_finite);
    EXPECT_TRUE(std::isnan(com::read_float(*nan).value));
}

}  // namespace
