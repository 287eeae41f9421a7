#include "host/text.h"

#include <cstdio>
#include <optional>

#include "com/text.h"

namespace host {

namespace {

// The UTF-16 units of the character at text[i]: 2 for a surrogate pair.
std::size_t units_at(std::u16string_view text, std::size_t i) {
    return text[i] >= 0xD800 && text[i] <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
                   text[i + 1] <= 0xDFFF
               ? 2
               : 1;
}

// The invisible characters that change the order or the joining of what a
// line shows: zero-width spaces and joiners, directional marks, embeddings,
// overrides and isolates, the byte-order mark.
bool format_character(char16_t c) {
    return (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) || (c >= 0x2060 && c <= 0x2064) ||
           (c >= 0x2066 && c <= 0x2069) || c == 0xFEFF;
}

// The escape of c, or empty where c stands for itself.
std::string escape(char16_t c, bool quote) {
    char buf[8];
    if (c == u'\\') return "\\\\";
    if (c == u'"' && quote) return "\\\"";
    if (c == u'\n') return "\\n";
    if (c == u'\r') return "\\r";
    if (c == u'\t') return "\\t";
    if (c < 0x20 || c == 0x7F) {
        std::snprintf(buf, sizeof buf, "\\x%02X", static_cast<unsigned>(c));
        return buf;
    }
    if ((c >= 0x80 && c <= 0x9F) || c == 0x2028 || c == 0x2029 || format_character(c)) {
        std::snprintf(buf, sizeof buf, "\\u%04X", static_cast<unsigned>(c));
        return buf;
    }
    return {};
}

// The bytes of the UTF-8 form of the character that starts with c and is
// units UTF-16 units long (a lone surrogate becomes U+FFFD, three bytes).
std::size_t utf8_size(char16_t c, std::size_t units) {
    return units == 2 ? 4 : c < 0x80 ? 1 : c < 0x800 ? 2 : 3;
}

std::size_t utf8_size(std::u16string_view text) {
    std::size_t bytes = 0;
    for (std::size_t i = 0; i < text.size(); i += units_at(text, i)) bytes += utf8_size(text[i], units_at(text, i));
    return bytes;
}

// A text's printable form: the shown part, and for a cut text the note of
// its length (" (N bytes)"), which a quoted form puts after its quote.
struct Form {
    std::string shown;
    std::string length;
};

// bytes: the length of the text as given, where it was given as UTF-8.
Form form(std::u16string_view text, bool quote, std::optional<std::size_t> bytes = std::nullopt) {
    Form out;
    std::u16string plain;
    std::size_t size = 0;
    auto flush = [&] {
        out.shown += com::utf8(plain);
        plain.clear();
    };
    for (std::size_t i = 0; i < text.size();) {
        const char16_t c = text[i];
        const std::size_t units = units_at(text, i);
        const std::string e = escape(c, quote);
        const std::size_t piece = e.empty() ? utf8_size(c, units) : e.size();
        if (size + piece > max_shown) {
            flush();
            out.shown += "\xE2\x80\xA6";  // …
            out.length = " (" + std::to_string(bytes ? *bytes : utf8_size(text)) + " bytes)";
            return out;
        }
        size += piece;
        if (e.empty()) {
            plain.append(text.substr(i, units));
        } else {
            flush();
            out.shown += e;
        }
        i += units;
    }
    flush();
    return out;
}

std::string quoted(const Form& f, const char* quote) {
    return quote + f.shown + quote + f.length;
}

}  // namespace

std::string printable(std::u16string_view text) {
    const Form f = form(text, false);
    return f.shown + f.length;
}

std::string printable(std::string_view utf8) {
    const Form f = form(com::utf16(utf8), false, utf8.size());
    return f.shown + f.length;
}

std::string quoted(std::u16string_view text) {
    return quoted(form(text, true), "\"");
}

std::string word(std::string_view utf8) {
    return quoted(form(com::utf16(utf8), false, utf8.size()), "'");
}

std::string word(std::u16string_view text) {
    return quoted(form(text, false), "'");
}

std::string hresult(HRESULT hr) {
    char code[16];
    std::snprintf(code, sizeof code, "0x%08X", static_cast<unsigned>(hr));
    return code;
}

}  // namespace host
