#include "host/text.h"

#include <cstdio>

#include "com/text.h"

namespace host {

namespace {

std::string quoted(const com::Printable& p, const char* quote) {
    return quote + p.shown + quote + p.length;
}

}  // namespace

std::string printable(std::u16string_view text) {
    const com::Printable p = com::printable(text, false, max_shown);
    return p.shown + p.length;
}

std::string printable(std::string_view utf8) {
    const com::Printable p = com::printable(com::utf16(utf8), false, max_shown, utf8.size());
    return p.shown + p.length;
}

std::string quoted(std::u16string_view text) {
    return com::quoted(text, max_shown);
}

std::string word(std::string_view utf8) {
    return quoted(com::printable(com::utf16(utf8), false, max_shown, utf8.size()), "'");
}

std::string word(std::u16string_view text) {
    return quoted(com::printable(text, false, max_shown), "'");
}

std::string hresult(HRESULT hr) {
    char code[16];
    std::snprintf(code, sizeof code, "0x%08X", static_cast<unsigned>(hr));
    return code;
}

}  // namespace host
