// Writes com/hidden_characters.h: the code points that a text may hold
// without their showing as themselves, besides the controls and the line and
// paragraph separators: the format characters (general category Cf) and the
// default-ignorable code points (assigned or not), as ranges, read from ICU's
// character database with the Unicode version it holds, so that builds
// without ICU escape the same characters as builds with it.
//
//   hidden_characters OUTPUT
//
// The build's target hidden_characters_table runs it on the source tree.
#include <unicode/uchar.h>
#include <unicode/uversion.h>

#include <cstdio>
#include <utility>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: hidden_characters OUTPUT\n");
        return 2;
    }
    std::vector<std::pair<UChar32, UChar32>> ranges;
    for (UChar32 c = 0; c <= 0x10FFFF; ++c) {
        if (u_charType(c) != U_FORMAT_CHAR && !u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT)) continue;
        if (!ranges.empty() && ranges.back().second == c - 1) ranges.back().second = c;
        else ranges.emplace_back(c, c);
    }
    UVersionInfo unicode;
    u_getUnicodeVersion(unicode);
    char version[U_MAX_VERSION_STRING_LENGTH];
    u_versionToString(unicode, version);
    std::FILE* out = std::fopen(argv[1], "w");
    if (!out) {
        std::perror(argv[1]);
        return 1;
    }
    std::fprintf(out,
                 "// The format characters (general category Cf) and the default-ignorable\n"
                 "// code points (Default_Ignorable_Code_Point, assigned or not) of Unicode\n"
                 "// %s, as ranges of code points, first and last, in order. Written by\n"
                 "// tools/hidden_characters.cpp from ICU's character database: do not edit,\n"
                 "// run it again.\n"
                 "#pragma once\n"
                 "\n"
                 "#include <array>\n"
                 "#include <string_view>\n"
                 "\n"
                 "namespace com {\n"
                 "\n"
                 "struct CodePointRange {\n"
                 "    char32_t first;\n"
                 "    char32_t last;\n"
                 "};\n"
                 "\n"
                 "// The Unicode version of ICU's database that the table was written from.\n"
                 "inline constexpr std::string_view hidden_characters_unicode = \"%s\";\n"
                 "\n"
                 "inline constexpr std::array<CodePointRange, %zu> hidden_characters{{\n",
                 version, version, ranges.size());
    for (const auto& [first, last] : ranges)
        std::fprintf(out, "    {0x%04X, 0x%04X},\n", static_cast<unsigned>(first), static_cast<unsigned>(last));
    std::fprintf(out,
                 "}};\n"
                 "\n"
                 "}  // namespace com\n");
    if (std::fclose(out) != 0) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
