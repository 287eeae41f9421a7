// The printable form against ICU's character database, over every code
// point: the committed table of format characters is ICU's general category
// Cf, so that a build without ICU escapes what a build with it would.
#include <gtest/gtest.h>
#include <unicode/uchar.h>

#include <string>

#include "com/printable.h"

namespace {

// Escaped: the controls, the format characters, the line and paragraph
// separators, lone surrogates (and the backslash); everything else as itself.
bool escaped_by_icu(UChar32 c) {
    switch (u_charType(c)) {
        case U_CONTROL_CHAR:
        case U_FORMAT_CHAR:
        case U_LINE_SEPARATOR:
        case U_PARAGRAPH_SEPARATOR:
        case U_SURROGATE: return true;
        default: return c == u'\\';
    }
}

std::u16string one(UChar32 c) {
    if (c < 0x10000) return std::u16string(1, static_cast<char16_t>(c));
    return {static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)), static_cast<char16_t>(0xDC00 + (c & 0x3FF))};
}

TEST(FormatCharacters, EveryCodePointIsEscapedAsIcuClassifiesIt) {
    int differing = 0;
    for (UChar32 c = 0; c <= 0x10FFFF; ++c) {
        const bool icu = escaped_by_icu(c);
        const bool table = com::format_character(static_cast<char32_t>(c));
        const std::string shown = com::printable(one(c), false, std::nullopt).shown;
        const bool escaped = shown.size() > 1 && shown[0] == '\\';
        if ((table != (u_charType(c) == U_FORMAT_CHAR) || escaped != icu) && ++differing <= 10)
            ADD_FAILURE() << "U+" << std::hex << std::uppercase << c << (escaped ? " is" : " is not")
                          << " escaped, ICU's category " << std::dec << static_cast<int>(u_charType(c))
                          << " (the target format_characters_table writes the table from ICU)";
    }
    EXPECT_EQ(differing, 0);
}

}  // namespace
