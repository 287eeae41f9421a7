// Logical shifts of the bit patterns of 8-, 16- and 32-bit integers held in
// variants (Byte, Integer, Long), and a test for NaN or infinity. Nothing else
// in the component calls them.
//
// A positive count shifts in the function's own direction, a negative one in
// the other (that function then does the work and names itself in a refusal),
// zero returns a copy of any value. A count of the width or more gives 0 of the
// value's own subtype. Any other subtype with a count that is not zero is
// refused: com::Error E_INVALIDARG, source "BinaryShift.RShift" or
// "BinaryShift.LShift", description "wrong data type". A count of -2147483648,
// which has no positive counterpart, is refused with DISP_E_OVERFLOW,
// "overflow".
#pragma once

#include "com/ptr.h"

namespace frame::BinaryShift {

com::Variant RShift(const VARIANT& value, LONG count);
com::Variant LShift(const VARIANT& value, LONG count);

}  // namespace frame::BinaryShift

namespace frame {

// True for a NaN of any sign or payload and for both infinities.
bool IsNaNOrInf(double x);

}  // namespace frame
