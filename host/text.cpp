#include "host/text.h"

#include <cstdio>

#include "com/text.h"

namespace host {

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
    return escaped(com::utf16(utf8), false);
}

std::string quoted(std::u16string_view text) {
    return "\"" + escaped(text, true) + "\"";
}

std::string word(std::string_view utf8) {
    return "'" + printable(utf8) + "'";
}

std::string hresult(HRESULT hr) {
    char code[16];
    std::snprintf(code, sizeof code, "0x%08X", static_cast<unsigned>(hr));
    return code;
}

}  // namespace host
