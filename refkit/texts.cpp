#include "refkit/texts.h"

#include <optional>

namespace refkit {

namespace {

// Whether text holds a language tag ("|en|") at position i.
bool tag_at(std::u16string_view text, std::size_t i) {
    auto letter = [](char16_t c) { return c >= u'a' && c <= u'z'; };
    return i + 3 < text.size() && text[i] == u'|' && letter(text[i + 1]) && letter(text[i + 2]) && text[i + 3] == u'|';
}

}  // namespace

std::vector<Section> sections(std::u16string_view text) {
    std::vector<Section> out;
    std::u16string_view tag = u"en";  // the untagged first section's
    std::size_t start = 0;
    for (std::size_t i = 0;; ++i) {
        const bool end_of_text = i == text.size();
        if (!end_of_text && !tag_at(text, i)) continue;
        // A section ends here; a tag at the very start has none before it.
        if (i > 0) out.push_back({tag, text.substr(start, i - start)});
        if (end_of_text) break;
        tag = text.substr(i + 1, 2);
        start = i + 4;
        i += 3;
    }
    return out;
}

std::u16string_view language_section(std::u16string_view text, std::u16string_view language, Fallback fallback) {
    std::optional<std::u16string_view> first, english;
    for (const Section& section : sections(text)) {
        if (section.language == language) return section.text;
        if (!first) first = section.text;
        if (section.language == u"en" && !english) english = section.text;
    }
    const std::optional<std::u16string_view>& fallen = fallback == Fallback::first_section ? first : english;
    return fallen ? *fallen : text;
}

}  // namespace refkit
