// Writes com/format_characters.h: the code points of general category Cf
// (the format characters) as ranges, read from ICU's character database, so
// that builds without ICU escape the same characters as builds with it.
//
//   format_characters OUTPUT
//
// The build's target format_characters_table runs it on the source tree.
#include <unicode/uchar.h>

#include <cstdio>
#include <utility>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: format_characters OUTPUT\n");
        return 2;
    }
    std::vector<std::pair<UChar32, UChar32>> ranges;
    for (UChar32 c = 0; c <= 0x10FFFF; ++c) {
        if (u_charType(c) != U_FORMAT_CHAR) continue;
        if (!ranges.empty() && ranges.back().second == c - 1) ranges.back().second = c;
        else ranges.emplace_back(c, c);
    }
    std::FILE* out = std::fopen(argv[1], "w");
    if (!out) {
        std::perror(argv[1]);
        return 1;
    }
    std::fprintf(out,
                 "// The format characters (general category Cf) of Unicode %s, as ranges of\n"
                 "// code points, first and last, in order. Written by tools/format_characters.cpp\n"
                 "// from ICU's character database: do not edit, run it again.\n"
                 "#pragma once\n"
                 "\n"
                 "#include <array>\n"
                 "\n"
                 "namespace com {\n"
                 "\n"
                 "struct CodePointRange {\n"
                 "    char32_t first;\n"
                 "    char32_t last;\n"
                 "};\n"
                 "\n"
                 "inline constexpr std::array<CodePointRange, %zu> format_characters{{\n",
                 U_UNICODE_VERSION, ranges.size());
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
