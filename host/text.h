// Texts from the command line and texts shown to a user: strict UTF-8
// decoding, and escapes that keep every echoed text on one line.
#pragma once

#include <string>
#include <string_view>

namespace host {

// Decodes UTF-8 as a user typed it. Every ill-formed part (a stray or
// truncated sequence, an overlong form, a surrogate, a code point above
// U+10FFFF) becomes one U+FFFD; the bytes after it are decoded afresh.
std::u16string decode(std::string_view utf8);

// A text as one line of a message: backslashes and control characters (C0,
// DEL, C1, and the line and paragraph separators) written as escapes (\\, \n,
// \r, \t, \xNN, \uNNNN), everything else as UTF-8.
std::string printable(std::u16string_view text);
// The same for a command-line argument, decoded first.
std::string printable(std::string_view utf8);

// A text in double quotes, as printable writes it, with \" for a quote.
std::string quoted(std::u16string_view text);

}  // namespace host
