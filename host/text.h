// Texts shown to a user: escapes that keep every echoed text on one line,
// in the order it is read, and a bound on its length.
// (Texts from the command line are decoded by com::utf16.)
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "com/com.h"
#include "com/printable.h"

namespace host {

// The most bytes of a text's printable form that a line shows.
inline constexpr std::size_t max_shown = com::max_shown;

// A text as one line of a message, in the printable form of com/printable.h:
// backslashes, control characters, the line and paragraph separators and the
// format characters written as escapes (\\, \n, \r, \t, \xNN, \uNNNN,
// \UNNNNNNNN), everything else as UTF-8. A text whose printable form is
// longer than max_shown bytes shows as much of it as fits, "…" and the
// length of the text in bytes (of its UTF-8 form): ABC… (131000 bytes).
std::string printable(std::u16string_view text);
// The same for a command-line argument, decoded first.
std::string printable(std::string_view utf8);

// A text in double quotes, as printable writes it, with \" for a quote; the
// length of a cut text follows the closing quote: "ABC…" (131000 bytes).
std::string quoted(std::u16string_view text);

// A word or name of the input as a message echoes it: printable, in single
// quotes, the length of a cut one after them: 'ABC…' (131000 bytes).
std::string word(std::string_view utf8);
std::string word(std::u16string_view text);

// An HRESULT as every output of the host writes it: "0x80004005".
std::string hresult(HRESULT hr);

}  // namespace host
