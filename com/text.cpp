/*
 * Converts between UTF-16 and UTF-8, one code point at a time. code_point_at reads one code point,
 * joining a valid high-low surrogate pair and returning any other unit alone. utf8 walks the text
 * with it and writes one to four bytes per code point, turning lone surrogates into U+FFFD. utf16
 * checks each lead byte and the range of its second byte, so ill-formed input becomes U+FFFD and
 * decoding resumes at the first byte that did not fit.
 */
#include "com/text.h"

namespace com {

// i must be below text.size().
CodePoint code_point_at(std::u16string_view text, std::size_t i) {
    const char16_t high = text[i];
    // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600 over 2 units. A high surrogate at
    // the end, or one followed by a non-low unit, comes back alone with units 1.
    if (high >= 0xD800 && high <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF)
        return {0x10000 + ((char32_t(high) - 0xD800) << 10) + (text[i + 1] - 0xDC00), 2};
    return {high, 1};
}

std::string utf8(std::u16string_view text) {
    std::string out;
    // Each UTF-16 unit yields at least one byte, so the input length is a lower bound.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const CodePoint p = code_point_at(text, i);
        i += p.units;
        const char32_t c = p.c >= 0xD800 && p.c <= 0xDFFF ? char32_t{0xFFFD} : p.c;
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            // U+00E9 gives 0xC3 0xA9.
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

std::u16string utf16(std::string_view utf8) {
    std::u16string out;
    out.reserve(utf8.size());
    const std::size_t size = utf8.size();
    std::size_t i = 0;
    auto byte = [&](std::size_t at) { return static_cast<unsigned char>(utf8[at]); };
    while (i < size) {
        const unsigned char b = byte(i);
        if (b < 0x80) {
            out.push_back(b);
            ++i;
            continue;
        }
        // The length of the sequence and the range its second byte must lie
        // in, which excludes overlong forms, surrogates and values above
        // U+10FFFF.
        std::size_t n = 0;
        // E0 needs A0..BF (no overlong 3-byte form), ED stops at 9F (no surrogate), F0 needs
        // 90..BF (no overlong 4-byte form), and F4 stops at 8F (nothing above U+10FFFF).
        unsigned char low = 0x80, high = 0xBF;
        if (b >= 0xC2 && b <= 0xDF)
            n = 2;
        else if (b == 0xE0)
            n = 3, low = 0xA0;
        else if (b >= 0xE1 && b <= 0xEC)
            n = 3;
        else if (b == 0xED)
            n = 3, high = 0x9F;
        else if (b >= 0xEE && b <= 0xEF)
            n = 3;
        else if (b == 0xF0)
            n = 4, low = 0x90;
        else if (b >= 0xF1 && b <= 0xF3)
            n = 4;
        else if (b == 0xF4)
            n = 4, high = 0x8F;
        // C0, C1, F5..FF and a stray continuation byte 80..BF each give one U+FFFD.
        if (n == 0) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // Keeps the payload bits of the lead byte: 5, 4 or 3 of them.
        char32_t c = b & (n == 2 ? 0x1F : n == 3 ? 0x0F : 0x07);
        std::size_t k = 1;
        for (; k < n && i + k < size; ++k) {
            const unsigned char t = byte(i + k);
            if (t < (k == 1 ? low : 0x80) || t > (k == 1 ? high : 0xBF)) break;
            c = (c << 6) | (t & 0x3F);
        }
        if (k < n) {
            // The well-formed start of a sequence that breaks off: one
            // replacement for all of it.
            out.push_back(0xFFFD);
            // Skips only the bytes that were accepted: E2 82 41 gives U+FFFD for E2 82, then
            // decodes 41 as 'A'.
            i += k;
            continue;
        }
        if (c >= 0x10000) {
            c -= 0x10000;
            // U+1F600 is 0xF600 after the subtraction, which splits into D83D DE00.
            out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(c));
        }
        i += n;
    }
    return out;
}

}  // namespace com
