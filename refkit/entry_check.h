// What a variable's type can hold: the check that an operator's entry at a
// prompt for a value passes before the host takes it, as a host's entry
// dialog checks it against the type that the component computed.
#pragma once

#include <optional>
#include <string>

#include "com/com.h"

namespace refkit {

class DDVarType;

// Why an entry was refused: DISP_E_TYPEMISMATCH for a value of the wrong
// kind (a text for a number, a number for a text, a fraction for a whole
// number), DISP_E_OVERFLOW for one outside the type's range; the reason in
// words, with the bound ("out of the range of a float of 4 bytes (...)").
struct EntryRefusal {
    HRESULT hr = S_OK;
    std::string reason;
};

// Whether type can hold value:
// - a float (kind 0) a finite number (I2, I4, UI1, R4, R8) of single
//   precision, or of double precision where its size is 8;
// - an integer (2) a whole number (I2, I4, UI1) within the signed range of its
//   size; an unsigned integer (3), a bit enumeration (5) and a date (11) one
//   within the unsigned range of their size (a type without a size as one
//   of 4 bytes);
// - an enumeration (4) the value of one of its entries, an index (6) one of
//   its index values (either within its size where it has none);
// - the number kinds also within their minimum and maximum (pair 0), where
//   the type has them;
// - an ASCII (7) or packed ASCII (8) text a text of at most its size in
//   characters.
// A type without a kind holds anything. Nothing when value fits.
std::optional<EntryRefusal> check_entry(const DDVarType& type, const VARIANT& value);

}  // namespace refkit
