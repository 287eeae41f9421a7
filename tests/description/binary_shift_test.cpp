// The bit shifts and the NaN test.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "frame/binary_shift.h"

namespace {

using com::Variant;
using frame::BinaryShift::LShift;
using frame::BinaryShift::RShift;

// Selects which shift function a case calls: RShift for right, LShift for left.
enum class Fn { right, left };

// One case: a variant, a count, and the variant the shift must give, which has the same subtype.
struct Shift {
    const char* name;
    Fn fn;
    Variant value;
    LONG count;
    Variant expected;
};

// Each shift works on the raw bits of the value's own width (8, 16 or 32) and never sign-extends.
// For example, Integer -1 is the 16-bit pattern of all ones, so >> 1 clears the top bit and gives
// 32767. Byte 200 << 1 gives 400 mod 256 = 144. A count at or past the width gives 0. A negative
// count shifts the other way. A count of 0 returns strings, doubles and empty values unchanged.
TEST(BinaryShift, ShiftsTheBitPatternOfItsOwnSubtype) {
    const Shift cases[] = {
        {"Integer -1 >> 1", Fn::right, Variant::i2(-1), 1, Variant::i2(32767)},
        {"Integer 3 >> 1", Fn::right, Variant::i2(3), 1, Variant::i2(1)},
        {"Integer -32768 >> 15", Fn::right, Variant::i2(-32768), 15, Variant::i2(1)},
        {"Long min >> 31", Fn::right, Variant::i4(std::numeric_limits<LONG>::min()), 31, Variant::i4(1)},
        {"Byte 255 >> 4", Fn::right, Variant::ui1(255), 4, Variant::ui1(15)},
        {"Integer 1 << 15", Fn::left, Variant::i2(1), 15, Variant::i2(-32768)},
        {"Integer 16384 << 1", Fn::left, Variant::i2(16384), 1, Variant::i2(-32768)},
        {"Byte 200 << 1", Fn::left, Variant::ui1(200), 1, Variant::ui1(144)},
        {"Long 3 << 31", Fn::left, Variant::i4(3), 31, Variant::i4(std::numeric_limits<LONG>::min())},
        {"Byte >> 8", Fn::right, Variant::ui1(255), 8, Variant::ui1(0)},
        {"Byte << 9", Fn::left, Variant::ui1(1), 9, Variant::ui1(0)},
        {"Integer >> 16", Fn::right, Variant::i2(-1), 16, Variant::i2(0)},
        {"Integer << 16", Fn::left, Variant::i2(1), 16, Variant::i2(0)},
        {"Long >> 32", Fn::right, Variant::i4(-1), 32, Variant::i4(0)},
        {"Long << 40", Fn::left, Variant::i4(1), 40, Variant::i4(0)},
        {"Integer 1 >> -3", Fn::right, Variant::i2(1), -3, Variant::i2(8)},
        {"Integer 8 << -3", Fn::left, Variant::i2(8), -3, Variant::i2(1)},
        {"string << 0", Fn::left, Variant::text(u"abc"), 0, Variant::text(u"abc")},
        {"double >> 0", Fn::right, Variant::r8(2.5), 0, Variant::r8(2.5)},
        {"empty >> 0", Fn::right, Variant(), 0, Variant()},
    };
    // The value goes in by its raw variant, so the shift sees only its subtype and bits.
    for (const Shift& c : cases) {
        const Variant got = c.fn == Fn::right ? RShift(c.value.get(), c.count) : LShift(c.value.get(), c.count);
        // The subtype is checked first, because the switch below reads the union member that the
        // subtype selects.
        ASSERT_EQ(got.type(), c.expected.type()) << c.name;
        switch (got.type()) {
        case VT_UI1: EXPECT_EQ(got.get().bVal, c.expected.get().bVal) << c.name; break;
        case VT_I2: EXPECT_EQ(got.get().iVal, c.expected.get().iVal) << c.name; break;
        case VT_I4: EXPECT_EQ(got.get().lVal, c.expected.get().lVal) << c.name; break;
        case VT_R8: EXPECT_EQ(got.get().dblVal, c.expected.get().dblVal) << c.name; break;
        case VT_BSTR: EXPECT_EQ(com::str(got.get().bstrVal), com::str(c.expected.get().bstrVal)) << c.name; break;
        // VT_EMPTY has no payload to compare, so a matching subtype is enough.
        default: break;
        }
    }
}

// A nonzero count refuses any subtype but Byte, Integer and Long. With a negative count the error
// names the function that does the work: RShift with -1 reports BinaryShift.LShift.
TEST(BinaryShift, RefusesOtherSubtypesNamingTheWorkingFunction) {
    struct Refusal {
        const char* name;
        Fn fn;
        Variant value;
        LONG count;
        HRESULT code;
        std::u16string source;
        std::u16string description;
    };
    // The two minimum-count cases expect an overflow, because negating LONG's minimum has no LONG
    // result.
    const Refusal cases[] = {
        {"string >> 1", Fn::right, Variant::text(u"abc"), 1, E_INVALIDARG, u"BinaryShift.RShift", u"wrong data type"},
        {"double << 1", Fn::left, Variant::r8(2.5), 1, E_INVALIDARG, u"BinaryShift.LShift", u"wrong data type"},
        {"empty >> 1", Fn::right, Variant(), 1, E_INVALIDARG, u"BinaryShift.RShift", u"wrong data type"},
        {"double >> -1", Fn::right, Variant::r8(2.5), -1, E_INVALIDARG, u"BinaryShift.LShift", u"wrong data type"},
        {"bool << -2", Fn::left, Variant::boolean(true), -2, E_INVALIDARG, u"BinaryShift.RShift", u"wrong data type"},
        // No positive counterpart: an overflow, no recursion.
        {"Integer >> min", Fn::right, Variant::i2(1), std::numeric_limits<LONG>::min(), DISP_E_OVERFLOW,
         u"BinaryShift.LShift", u"overflow"},
        {"Integer << min", Fn::left, Variant::i2(1), std::numeric_limits<LONG>::min(), DISP_E_OVERFLOW,
         u"BinaryShift.RShift", u"overflow"},
    };
    for (const Refusal& c : cases) {
        try {
            // Only the exception matters here; the result is dropped, and returning at all counts
            // as a failure.
            c.fn == Fn::right ? RShift(c.value.get(), c.count) : LShift(c.value.get(), c.count);
            ADD_FAILURE() << c.name << " was not refused";
        } catch (const com::Error& e) {
            EXPECT_EQ(e.code(), c.code) << c.name;
            EXPECT_EQ(e.source(), c.source) << c.name;
            EXPECT_EQ(e.description(), c.description) << c.name;
        }
    }
    // Pins E_INVALIDARG to its value as a signed 32-bit HRESULT.
    EXPECT_EQ(E_INVALIDARG, static_cast<HRESULT>(-2147024809));
}

// Under IEEE 754, NaN and both infinities are the only doubles whose exponent bits are all ones.
// Zero, the largest finite value and the smallest denormal are not.
TEST(IsNaNOrInf, TrueOnlyForAnAllOnesExponent) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Both signs of NaN and of infinity are included, so the check must ignore the sign bit.
    const std::pair<double, bool> cases[] = {{nan, true},
                                             {-nan, true},
                                             {std::numeric_limits<double>::infinity(), true},
                                             {-std::numeric_limits<double>::infinity(), true},
                                             {0.0, false},
                                             {-0.0, false},
                                             {std::numeric_limits<double>::max(), false},
                                             {std::numeric_limits<double>::denorm_min(), false},
                                             {1.0, false}};
    for (const auto& [x, expected] : cases) EXPECT_EQ(frame::IsNaNOrInf(x), expected) << x;
}

}  // namespace
