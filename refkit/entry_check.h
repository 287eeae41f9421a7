// What a variable's type can hold: how an operator's entry at a prompt for a
// value, and a value that a method assigns, is read for the type of the
// variable and checked against it before the host takes it, as a host's
// entry dialog reads and checks an entry against the type that the
// component computed. One check for both: an assignment is read as an entry.
#pragma once

#include <optional>
#include <string>
#include <variant>

#include "com/ptr.h"

namespace refkit {

class DDVarType;

// An operator's entry: a value of the type it was given in (R4 1.5, the
// text "abc"), or a number as written, which has no type of its own until
// the prompt reads it for the variable's, in the one grammar of the input
// (com/written_number.h): a whole number, decimal or 0x hexadecimal ("30",
// "-0x1E", "1000000000000000000000"), or a decimal number ("4.000000001",
// "5e9"); the 0x digits carry no sign of their own ("0x-5" is none).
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
//   as written is taken as I4, and refused beyond it (the range of whole
//   values the host holds, -2147483648 to 2147483647, the bound crossed
//   named), however many its digits; a typed one keeps its type;
// - an enumeration (4) takes the value of one of its entries, an index (6)
//   one of its index values (either within its size where it has none);
// - the number kinds are also held within their minimum and maximum (pair
//   0), where the type has them, compared at the type's precision (a
//   float's limits rounded to it as its entries are);
// - an ASCII (7) or packed ASCII (8) text takes a text of at most its size
//   in characters (code points: a character beyond the BMP is one), each
//   one that its kind encodes: ASCII U+0000 to U+007F, packed ASCII the 64
//   characters of HART's 6-bit code, U+0020 to U+005F (no lower-case
//   letters); the first other one is named (character 2, U+00E9).
// A type without a kind, or of another kind, takes any value as it is, and
// a number as written as a float of 8 bytes takes it.
std::variant<com::Variant, EntryRefusal> take_entry(const DDVarType& type, const Entry& entry);
// The same where no type is known: as a type without a kind takes it.
std::variant<com::Variant, EntryRefusal> take_entry(const Entry& entry);

// The value that type takes of a value that a method assigns (AssignInteger
// and AssignBoolean give I2, AssignLong I4, AssignFloat R4, AssignVariable
// the source's value), or why it refuses it: read as an entry of that
// value, except that a float holding a whole number is that whole number to
// a type of whole numbers (kinds 2 to 6 and 11), so that AssignFloat of 4
// into an integer takes 4 and of 1.5 is refused as no whole number. The
// value taken keeps the subtype it was given where that holds it exactly
// (AssignLong of 16777217 into a float of 4 bytes is I4 16777216, of 1234
// I4 1234), else it is in the type's own (R4 or R8). A type without a kind
// takes the value as it is.
std::variant<com::Variant, EntryRefusal> take_assigned(const DDVarType& type, const com::Variant& value);

// What type holds, in words, for a message that names it: "an enumeration
// of the values 0, 1", "a float of 4 bytes from -1e+21 to 1e+21", "an
// integer of 2 bytes of at most 10", "an ASCII text of 3 characters", "any
// value" (a type without a kind).
std::string holds(const DDVarType& type);

}  // namespace refkit
