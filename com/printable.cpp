#include "com/printable.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "com/hidden_characters.h"
#include "com/text.h"

namespace com {

namespace {

// The search below needs the ranges in order, apart, each of code points.
constexpr bool ordered(const auto& ranges) {
    for (std::size_t i = 0; i < ranges.size(); ++i)
        if (ranges[i].first > ranges[i].last || ranges[i].last > 0x10FFFF ||
            (i > 0 && ranges[i - 1].last >= ranges[i].first))
            return false;
    return !ranges.empty();
}
static_assert(ordered(hidden_characters), "com/hidden_characters.h: ranges out of order; write it again");

}  // namespace

bool hidden_character(char32_t c) {
    if (c < hidden_characters.front().first) return false;
    const auto after = std::upper_bound(hidden_characters.begin(), hidden_characters.end(), c,
                                        [](char32_t x, const CodePointRange& r) { return x < r.first; });
    return c <= std::prev(after)->last;
}

namespace {

// The bytes of c in UTF-8 (a lone surrogate as U+FFFD, three bytes).
std::size_t utf8_size(char32_t c) {
    return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
}

// The characters that do not show as themselves, besides the four written
// as \\ \n \r \t.
bool hidden(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029 || (c >= 0xD800 && c <= 0xDFFF) ||
           hidden_character(c);
}

// Writes the escape of c to buf and gives its length; 0 where c stands for
// itself.
std::size_t escape(char32_t c, bool quote, char (&buf)[16]) {
    const char* named = c == u'\\'           ? "\\\\"
                        : c == u'"' && quote ? "\\\""
                        : c == u'\n'         ? "\\n"
                        : c == u'\r'         ? "\\r"
                        : c == u'\t'         ? "\\t"
                                             : nullptr;
    if (named) {
        buf[0] = named[0];
        buf[1] = named[1];
        return 2;
    }
    if (!hidden(c)) return 0;
    const auto code = static_cast<unsigned>(c);
    const int n = c < 0x20 || c == 0x7F ? std::snprintf(buf, sizeof buf, "\\x%02X", code)
                  : c < 0x10000         ? std::snprintf(buf, sizeof buf, "\\u%04X", code)
                                        : std::snprintf(buf, sizeof buf, "\\U%08X", code);
    return static_cast<std::size_t>(n);
}

std::size_t utf8_size(std::u16string_view text) {
    std::size_t bytes = 0;
    for (std::size_t i = 0; i < text.size();) {
        const CodePoint p = code_point_at(text, i);
        bytes += utf8_size(p.c);
        i += p.units;
    }
    return bytes;
}

// The printable form of a whole text: each escape, the rest as UTF-8.
std::string form(std::u16string_view text, bool quote) {
    std::string out;
    std::size_t plain = 0;  // where the characters that stand for themselves began
    for (std::size_t i = 0; i < text.size();) {
        const CodePoint p = code_point_at(text, i);
        char buf[16];
        if (const std::size_t escaped = escape(p.c, quote, buf)) {
            out += utf8(text.substr(plain, i - plain));
            out.append(buf, escaped);
            plain = i + p.units;
        }
        i += p.units;
    }
    return out + utf8(text.substr(plain));
}

}  // namespace

Printable printable(std::u16string_view text, bool quote, std::optional<std::size_t> bound,
                    std::optional<std::size_t> bytes) {
    // The bytes of the whole form, and the characters whose form fits the bound.
    std::size_t size = 0, fits = 0, fits_size = 0;
    for (std::size_t i = 0; i < text.size();) {
        const CodePoint p = code_point_at(text, i);
        char buf[16];
        const std::size_t escaped = escape(p.c, quote, buf);
        size += escaped ? escaped : utf8_size(p.c);
        i += p.units;
        if (bound && size <= *bound) {
            fits = i;
            fits_size = size;
        }
    }
    if (bound && size > *bound) {
        const std::string ellipsis = "\xE2\x80\xA6";  // …
        std::string note = " (" + std::to_string(bytes ? *bytes : utf8_size(text)) + " bytes)";
        if (fits_size + ellipsis.size() + note.size() < size)
            return {form(text.substr(0, fits), quote) + ellipsis, std::move(note)};
    }
    return {form(text, quote), {}};
}

std::string quoted(std::u16string_view text, std::optional<std::size_t> bound) {
    const Printable p = printable(text, true, bound);
    return "\"" + p.shown + "\"" + p.length;
}

}  // namespace com
