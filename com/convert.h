// A variant's value as text, as automation converts a value to a string: a
// string as it is, Empty as "", whole numbers in decimal, floating values in
// the shortest form that reads back ("0.5", "1E+21"), Booleans as "True" and
// "False". Null, objects and other subtypes cannot be converted: com::Error
// DISP_E_TYPEMISMATCH.
#pragma once

#include <string>

#include "com/com.h"

namespace com {

std::u16string text_of(const VARIANT& value);

}  // namespace com
