// The one comparison of variant values that every condition of the
// description uses.
//
// Both sides are taken as numbers: Empty counts as 0, a Boolean as -1 (true)
// or 0, every integer and floating subtype by its value, and a string that
// reads as a decimal number (blanks around it allowed) by that number. A
// by-reference variant is compared by what it refers to. Null, a string that
// is no number, an object, an array or any other subtype cannot be compared:
// the comparison fails with DISP_E_TYPEMISMATCH. A NaN compares unordered.
#pragma once

#include "com/com.h"

namespace com {

enum class Order { less, equal, greater, unordered };

HRESULT compare(const VARIANT& lhs, const VARIANT& rhs, Order* result);

// As above; a comparison that cannot be made throws com::Error.
Order compare(const VARIANT& lhs, const VARIANT& rhs);

}  // namespace com
