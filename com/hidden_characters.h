// The format characters (general category Cf) and the default-ignorable
// code points (Default_Ignorable_Code_Point, assigned or not) of Unicode
// 15.0, as ranges of code points, first and last, in order. Written by
// tools/hidden_characters.cpp from ICU's character database: do not edit,
// run it again.
#pragma once

#include <array>
#include <string_view>

namespace com {

struct CodePointRange {
    char32_t first;
    char32_t last;
};

// The Unicode version of ICU's database that the table was written from.
inline constexpr std::string_view hidden_characters_unicode = "15.0";

inline constexpr std::array<CodePointRange, 25> hidden_characters{{
    {0x00AD, 0x00AD},
    {0x034F, 0x034F},
    {0x0600, 0x0605},
    {0x061C, 0x061C},
    {0x06DD, 0x06DD},
    {0x070F, 0x070F},
    {0x0890, 0x0891},
    {0x08E2, 0x08E2},
    {0x115F, 0x1160},
    {0x17B4, 0x17B5},
    {0x180B, 0x180F},
    {0x200B, 0x200F},
    {0x202A, 0x202E},
    {0x2060, 0x206F},
    {0x3164, 0x3164},
    {0xFE00, 0xFE0F},
    {0xFEFF, 0xFEFF},
    {0xFFA0, 0xFFA0},
    {0xFFF0, 0xFFFB},
    {0x110BD, 0x110BD},
    {0x110CD, 0x110CD},
    {0x13430, 0x1343F},
    {0x1BCA0, 0x1BCA3},
    {0x1D173, 0x1D17A},
    {0xE0000, 0xE0FFF},
}};

}  // namespace com
