// The printable form against ICU's character database, over every code
// point: the committed table of hidden characters is ICU's format characters
// (general category Cf) and default-ignorable code points, so that a build
// without ICU escapes what a build with it would. The table is of one Unicode
// version, written in it; it is held against an ICU of that version. Against
// an ICU of another version the code points would differ by the versions'
// changes, not by a fault of the table: the test then says both versions and
// what to do, and is skipped.
#include <gtest/gtest.h>
#include <unicode/uchar.h>
#include <unicode/uversion.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>

#include "com/hidden_characters.h"
#include "com/printable.h"

namespace {

std::string version_text(const UVersionInfo& v) {
    char text[U_MAX_VERSION_STRING_LENGTH];
    u_versionToString(v, text);
    return text;
}

// The installed ICU's version and the Unicode version of its database.
std::string icu_version() {
    UVersionInfo v;
    u_getVersion(v);
    return version_text(v);
}

std::string icu_unicode() {
    UVersionInfo v;
    u_getUnicodeVersion(v);
    return version_text(v);
}

// Whether version a comes before b ("15.0" before "15.1").
bool older(const std::string& a, const std::string& b) {
    UVersionInfo x, y;
    u_versionFromString(x, a.c_str());
    u_versionFromString(y, b.c_str());
    return std::lexicographical_compare(std::begin(x), std::end(x), std::begin(y), std::end(y));
}

bool hidden_by_icu(UChar32 c) {
    return u_charType(c) == U_FORMAT_CHAR || u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

// Escaped: the controls, the line and paragraph separators, lone surrogates,
// the hidden characters (and the backslash); everything else as itself.
bool escaped_by_icu(UChar32 c) {
    switch (u_charType(c)) {
        case U_CONTROL_CHAR:
        case U_LINE_SEPARATOR:
        case U_PARAGRAPH_SEPARATOR:
        case U_SURROGATE: return true;
        default: return c == u'\\' || hidden_by_icu(c);
    }
}

std::u16string one(UChar32 c) {
    if (c < 0x10000) return std::u16string(1, static_cast<char16_t>(c));
    return {static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)), static_cast<char16_t>(0xDC00 + (c & 0x3FF))};
}

TEST(HiddenCharacters, EveryCodePointIsEscapedAsIcuClassifiesIt) {
    const std::string table(com::hidden_characters_unicode), icu = icu_unicode();
    const std::string versions =
        "the table of hidden characters is of Unicode " + table + ", ICU " + icu_version() + " of Unicode " + icu;
    std::printf("%s\n", versions.c_str());
    if (older(table, icu))
        GTEST_SKIP() << versions << ": write the table again with tools/hidden_characters.cpp (cmake --build "
                     << "--preset default --target hidden_characters_table) and commit it";
    if (table != icu)
        GTEST_SKIP() << versions << ": an ICU older than the table cannot hold it; it is held against ICU of Unicode "
                     << table;
    int differing = 0;
    for (UChar32 c = 0; c <= 0x10FFFF; ++c) {
        const bool icu_escapes = escaped_by_icu(c);
        const bool listed = com::hidden_character(static_cast<char32_t>(c));
        const std::string shown = com::printable(one(c), false, std::nullopt).shown;
        const bool escaped = shown.size() > 1 && shown[0] == '\\';
        if ((listed != hidden_by_icu(c) || escaped != icu_escapes) && ++differing <= 10)
            ADD_FAILURE() << "U+" << std::hex << std::uppercase << c << (escaped ? " is" : " is not")
                          << " escaped and" << (listed ? " is" : " is not") << " in the table, ICU's category "
                          << std::dec << static_cast<int>(u_charType(c)) << ", default-ignorable "
                          << (u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) ? "yes" : "no") << " ("
                          << versions << "; tools/hidden_characters.cpp writes the table from ICU)";
    }
    EXPECT_EQ(differing, 0);
}

}  // namespace
