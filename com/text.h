// Conversions between UTF-16 texts and UTF-8 for printing.
#pragma once

#include <string>
#include <string_view>

namespace com {

// Unpaired surrogates become U+FFFD.
std::string utf8(std::u16string_view text);
// Every ill-formed part (a stray or truncated sequence, an overlong form, a
// surrogate, a code point above U+10FFFF) becomes one U+FFFD; the bytes after
// it are decoded afresh.
std::u16string utf16(std::string_view text);

}  // namespace com
