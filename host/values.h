// The value forms of the host's input: variable values (--set, script set
// and device lines, the operator's answers) and the whole numbers of every
// option.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "com/ptr.h"

namespace host {

// Every number of the input is read in the one grammar of
// com/written_number.h, which the reference kit's entries take too.
//
// A whole number: an optional minus, then decimal digits or 0x (0X) and
// hexadecimal digits ("40", "-3", "0x40", "-0x1E"; not "+5", "0x-5" or
// "1e3"). Nothing for another form or a number beyond long long.
std::optional<long long> parse_whole(std::string_view text);
// The same, nothing as well outside [low, high].
std::optional<long long> parse_whole(std::string_view text, long long low, long long high);

// The value forms of --set NAME=VALUE: 30 or 0x1E (I2, or I4 when it does
// not fit), 0.5 (R8), "text" (BSTR), empty (EMPTY), null (NULL), or
// TYPE:value with TYPE one of I2, I4, R4, R8, UI1, BOOL, BSTR. I2, I4 and
// UI1 take a whole number, R4 and R8 any number (a whole number, decimal or
// hexadecimal, or a decimal number: "R8:0x10", "R4:1.5e3"), rounded to
// their precision. Texts are decoded from UTF-8 by com::utf16. A number must
// be a finite value of the type it is stored as: a whole number beyond I4
// (untyped) or beyond its given type, and a real number that overflows or
// underflows its type, are refused like a malformed text. Nothing when the
// text is refused; why (if given) then receives the reason, which never
// repeats the text.
std::optional<com::Variant> parse_value(std::string_view text, std::string* why = nullptr);
// How text reads in the untyped number forms of parse_value, whatever its
// size or precision: a number (a whole number, decimal or 0x hexadecimal, or
// a decimal number: "5000000000", "4.000000001", "1e-320"), one that is
// infinite or NaN as written ("inf", "nan"), or none. An operator's entry
// that is a number is read for the type of the variable prompted for
// (refkit/entry_check.h).
enum class NumberForm { none, number, not_finite };
NumberForm number_form(std::string_view text);
// The reason parse_value gives for a text in none of its forms.
inline constexpr std::string_view not_a_value = "not a value (see --help)";

}  // namespace host
