// The printable form of a text: what every output writes where it shows a
// text that it was given, on one line, each character as it reads and none
// hidden. A backslash and every character that does not show as itself are
// written as escapes, everything else as UTF-8:
//   \\ \n \r \t             and \" where the form is quoted;
//   \xNN                    the other C0 controls and DEL;
//   \uNNNN                  the C1 controls, the line and paragraph separators
//                           (U+2028, U+2029), a lone surrogate, and the hidden
//                           characters of the BMP: the format characters
//                           (general category Cf: U+00AD, U+0600-U+0605,
//                           U+061C, U+200B-U+200F, U+202A-U+202E, U+FEFF, ...)
//                           and the default-ignorable code points, assigned or
//                           not (U+034F, the Hangul fillers U+115F, U+1160,
//                           U+3164, U+FFA0, U+17B4, U+17B5, U+180B-U+180F,
//                           U+2060-U+206F, the variation selectors
//                           U+FE00-U+FE0F, U+FFF0-U+FFF8, ...);
//   \UNNNNNNNN              the hidden characters beyond the BMP: U+110BD,
//                           U+1D173-U+1D17A, the tags and variation selectors
//                           U+E0000-U+E0FFF, ...
// The hidden characters are those of com/hidden_characters.h, written from
// ICU's character database.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace com {

// The most bytes of a text's printable form that an echo of input shows
// where it cuts the form.
inline constexpr std::size_t max_shown = 256;

// Whether the code point c is a hidden character: a format character
// (general category Cf) or a default-ignorable code point.
bool hidden_character(char32_t c);

// A text's printable form: the shown part, and for a cut text the note of its
// length, " (N bytes)", which a quoted form puts after its closing quote.
struct Printable {
    std::string shown;
    std::string length;
};

// quote: a double quote is escaped too. bound: the most bytes shown of a cut
// form; a text whose form is longer is cut, showing as much of it as fits,
// whole characters and escapes, then "…" and the note, wherever that is
// shorter than the whole form (a form a few bytes over the bound shows
// whole). bytes: the length of the text as the note gives it, where the text
// was given as UTF-8 (invalid bytes each as one); else the length of its
// UTF-8 form.
Printable printable(std::u16string_view text, bool quote, std::optional<std::size_t> bound,
                    std::optional<std::size_t> bytes = std::nullopt);

// The text in double quotes, cut at bound where one is given: "ABC…" (131000
// bytes).
std::string quoted(std::u16string_view text, std::optional<std::size_t> bound);

}  // namespace com
