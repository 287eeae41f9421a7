#include "host/text.h"

#include <cstdio>

#include "com/text.h"

namespace host {

std::u16string decode(std::string_view utf8) {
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
        if (n == 0) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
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
            i += k;
            continue;
        }
        if (c >= 0x10000) {
            c -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(c));
        }
        i += n;
    }
    return out;
}

namespace {

std::string escaped(std::u16string_view text, bool quote) {
    std::string out;
    std::u16string plain;
    auto flush = [&] {
        out += com::utf8(plain);
        plain.clear();
    };
    for (char16_t c : text) {
        char buf[8];
        const char* e = nullptr;
        if (c == u'\\')
            e = "\\\\";
        else if (c == u'"' && quote)
            e = "\\\"";
        else if (c == u'\n')
            e = "\\n";
        else if (c == u'\r')
            e = "\\r";
        else if (c == u'\t')
            e = "\\t";
        else if (c < 0x20 || c == 0x7F)
            std::snprintf(buf, sizeof buf, "\\x%02X", static_cast<unsigned>(c)), e = buf;
        else if ((c >= 0x80 && c <= 0x9F) || c == 0x2028 || c == 0x2029)
            std::snprintf(buf, sizeof buf, "\\u%04X", static_cast<unsigned>(c)), e = buf;
        if (!e) {
            plain.push_back(c);
            continue;
        }
        flush();
        out += e;
    }
    flush();
    return out;
}

}  // namespace

std::string printable(std::u16string_view text) {
    return escaped(text, false);
}

std::string printable(std::string_view utf8) {
    return escaped(decode(utf8), false);
}

std::string quoted(std::u16string_view text) {
    return "\"" + escaped(text, true) + "\"";
}

}  // namespace host
