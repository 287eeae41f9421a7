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

// The most bytes of a text's printable form that a cut echo shows.
inline constexpr std::size_t max_shown = com::max_shown;

// A text as one line of a message, in the printable form of com/printable.h:
// backslashes, control characters, the line and paragraph separators and the
// hidden characters (format characters and default-ignorable code points)
// written as escapes (\\, \n, \r, \t, \xNN, \uNNNN, \UNNNNNNNN), everything
// else as UTF-8. A text whose printable form is longer than max_shown bytes
// is cut where that is shorter: as much of it as fits, "…" and the note of
// its length in bytes, ABC… (131000 bytes). The note counts a text of the
// input (a command-line argument, a script's word) in the bytes given, each
// invalid byte as one; any other text in the bytes of its UTF-8 form.
std::string printable(std::u16string_view text);
// The same for a text of the input, decoded first.
std::string printable(std::string_view utf8);

// A text in double quotes, as printable writes it, with \" for a quote; the
// note of a cut text follows the closing quote: "ABC…" (131000 bytes).
std::string quoted(std::u16string_view text);

// A word or name of the input as a message echoes it: printable, in single
// quotes, the note of a cut one after them: 'ABC…' (131000 bytes).
std::string word(std::string_view utf8);
std::string word(std::u16string_view text);

// An HRESULT as every output of the host writes it: "0x80004005".
std::string hresult(HRESULT hr);

}  // namespace host
