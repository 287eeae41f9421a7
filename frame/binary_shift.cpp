/*
 * Shifts the bit pattern of a Byte, Integer or Long variant and tests a double for NaN or
 * infinity. RShift and LShift both hand their arguments to run, which turns a negative count into
 * a positive one in the other direction and copies the value on a zero count. It then shifts the
 * value's bits as an unsigned type of the same width, so the shift is logical, and casts the
 * result back to the variant's own subtype.
 */
#include "frame/binary_shift.h"

#include <cstdint>
#include <cstring>
#include <limits>

namespace frame::BinaryShift {

namespace {

enum class ShiftDirection { right, left };

constexpr std::u16string_view source(ShiftDirection d) {
    return d == ShiftDirection::right ? u"BinaryShift.RShift" : u"BinaryShift.LShift";
}

template <class Unsigned>
Unsigned shift(Unsigned bits, LONG count, ShiftDirection d, int width) {
    // A count of the width or more gives 0 outright; a 32-bit shift by 32 or more would be
    // undefined in C++.
    if (count >= width) return 0;
    return d == ShiftDirection::right ? static_cast<Unsigned>(bits >> count) : static_cast<Unsigned>(bits << count);
}

com::Variant run(const VARIANT& value, LONG count, ShiftDirection d) {
    if (count < 0) {
        const ShiftDirection other = d == ShiftDirection::right ? ShiftDirection::left : ShiftDirection::right;
        // The negation at the next step cannot represent -LONG_MIN, so that count is refused here,
        // under the name of the direction that would have done the work.
        if (count == std::numeric_limits<LONG>::min())
            throw com::Error(DISP_E_OVERFLOW, std::u16string(source(other)), u"overflow");
        return run(value, -count, other);
    }
    // The zero count is checked before the subtype, so a zero shift of a string or any other
    // subtype returns a copy instead of throwing.
    if (count == 0) return com::Variant(value);
    switch (value.vt) {
    case VT_UI1:
        return com::Variant::ui1(shift<std::uint8_t>(value.bVal, count, d, 8));
    case VT_I2:
        return com::Variant::i2(
            static_cast<SHORT>(shift<std::uint16_t>(static_cast<std::uint16_t>(value.iVal), count, d, 16)));
    case VT_I4:
        return com::Variant::i4(
            static_cast<LONG>(shift<std::uint32_t>(static_cast<std::uint32_t>(value.lVal), count, d, 32)));
    default:
        throw com::Error(E_INVALIDARG, std::u16string(source(d)), u"wrong data type");
    }
}

}  // namespace

com::Variant RShift(const VARIANT& value, LONG count) { return run(value, count, ShiftDirection::right); }
com::Variant LShift(const VARIANT& value, LONG count) { return run(value, count, ShiftDirection::left); }

}  // namespace frame::BinaryShift

namespace frame {

bool IsNaNOrInf(double x) {
    std::uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    const auto high = static_cast<std::uint32_t>(bits >> 32);
    // The exponent field lies wholly in the high word; all eleven bits set marks NaN or infinity,
    // whatever the sign and the mantissa.
    return (high & 0x7FF00000u) == 0x7FF00000u;
}

}  // namespace frame
