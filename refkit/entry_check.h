// What a variable's type can hold: how an operator's entry at a prompt for a
// value is read for the type of the variable prompted for and checked
// against it before the host takes it, as a host's entry dialog reads and
// checks it against the type that the component computed.
#pragma once

#include <optional>
#include <string>
#include <variant>

#include "com/ptr.h"

namespace refkit {

class DDVarType;

// An operator's entry: a value of the type it was given in (R4 1.5, the
// text "abc"), or a number as written, which has no type of its own until
// the prompt reads it for the variable's: a whole number, decimal or 0x
// hexadecimal ("30", "-0x1E", "1000000000000000000000"), or a decimal
// number ("4.000000001", "5e9").
struct Entry {
    com::Variant value;  // where number is empty
    std::string number;
};

// Why an entry was refused: DISP_E_TYPEMISMATCH for a value of the wrong
// kind (a text for a number, a number for a text, a fraction for a whole
// number), DISP_E_OVERFLOW for one that the type cannot hold; the reason in
// words, quoting the bound that the entry crossed ("above its maximum
// 1e+21", "below the smallest value of an integer of 1 byte (-128)").
struct EntryRefusal {
    HRESULT hr = S_OK;
    std::string reason;
};

// The value that type takes of entry, as the type holds it, or why it
// refuses it:
// - a float (kind 0) takes a finite number (I2, I4, UI1, R4, R8, or a
//   number as written) rounded to its precision, to nearest: single (R4),
//   or double (R8) where its size is 8. A number past the largest of that
//   precision, or a non-zero one that rounds to 0, is refused;
// - an integer (2) takes a whole number (I2, I4, UI1, or a whole number as
//   written) within the signed range of its size; an unsigned integer (3),
//   a bit enumeration (5) and a date (11) one within the unsigned range of
//   their size (a type without a size as one of 4 bytes). A whole number
//   as written is taken as I4, and refused beyond it, the largest whole
//   value the host holds; a typed one keeps its type;
// - an enumeration (4) takes the value of one of its entries, an index (6)
//   one of its index values (either within its size where it has none);
// - the number kinds are also held within their minimum and maximum (pair
//   0), where the type has them, compared at the type's precision (a
//   float's limits rounded to it as its entries are);
// - an ASCII (7) or packed ASCII (8) text takes a text of at most its size
//   in characters.
// A type without a kind, or of another kind, takes any value as it is, and
// a number as written as a float of 8 bytes takes it.
std::variant<com::Variant, EntryRefusal> take_entry(const DDVarType& type, const Entry& entry);
// The same where no type is known: as a type without a kind takes it.
std::variant<com::Variant, EntryRefusal> take_entry(const Entry& entry);

}  // namespace refkit
