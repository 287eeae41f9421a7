// Texts shown to a user: escapes that keep every echoed text on one line.
// (Texts from the command line are decoded by com::utf16.)
#pragma once

#include <string>
#include <string_view>

#include "com/com.h"

namespace host {

// A text as one line of a message: backslashes and control characters (C0,
// DEL, C1, and the line and paragraph separators) written as escapes (\\, \n,
// \r, \t, \xNN, \uNNNN), everything else as UTF-8.
std::string printable(std::u16string_view text);
// The same for a command-line argument, decoded first.
std::string printable(std::string_view utf8);

// A text in double quotes, as printable writes it, with \" for a quote.
std::string quoted(std::u16string_view text);

// A word of the input as a message echoes it: printable, in single quotes.
std::string word(std::string_view utf8);

// An HRESULT as every output of the host writes it: "0x80004005".
std::string hresult(HRESULT hr);

}  // namespace host
