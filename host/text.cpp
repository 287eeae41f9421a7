#include "host/text.h"

#include <cstdio>
#include <optional>

#include "com/text.h"

namespace host {

namespace {

// Every echo: the printable form cut at max_shown, its note after the
// closing quote; bytes: the length of a text of the input as given.
std::string echo(std::u16string_view text, const char* quote, std::optional<std::size_t> bytes = std::nullopt) {
    const com::Printable p = com::printable(text, *quote == '"', max_shown, bytes);
    return quote + p.shown + quote + p.length;
}

}  // namespace

std::string printable(std::u16string_view text) {
    return echo(text, "");
}

std::string printable(std::string_view utf8) {
    return echo(com::utf16(utf8), "", utf8.size());
}

std::string quoted(std::u16string_view text) {
    return echo(text, "\"");
}

std::string word(std::string_view utf8) {
    return echo(com::utf16(utf8), "'", utf8.size());
}

std::string word(std::u16string_view text) {
    return echo(text, "'");
}

std::string hresult(HRESULT hr) {
    char code[16];
    std::snprintf(code, sizeof code, "0x%08X", static_cast<unsigned>(hr));
    return code;
}

}  // namespace host
