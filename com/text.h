// Conversions between UTF-16 texts and UTF-8 for printing.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace com {

// The code point at text[i] and its length in UTF-16 units: a surrogate pair
// is one code point, a lone surrogate stands for itself.
struct CodePoint {
    char32_t c;
    std::size_t units;
};
CodePoint code_point_at(std::u16string_view text, std::size_t i);

// Unpaired surrogates become U+FFFD.
std::string utf8(std::u16string_view text);
// Every ill-formed part (a stray or truncated sequence, an overlong form, a
// surrogate, a code point above U+10FFFF) becomes one U+FFFD; the bytes after
// it are decoded afresh.
std::u16string utf16(std::string_view text);

}  // namespace com
