// Multi-language texts as the description writes them: sections tagged with
// a two-letter language between bars ("|en|Flow|de|Durchfluss"). Text before
// the first tag is an untagged first section, which counts as English. A bar
// that does not open such a tag is part of the text.
#pragma once

#include <string_view>
#include <vector>

namespace refkit {

// What a text without a section in the language asked for shows.
enum class Fallback {
    first_section,  // its first section
    english,        // its first English section; without one, the text whole
};

// One section of a text: its language tag and its text.
struct Section {
    std::u16string_view language, text;
};

// The sections of text in order; an untagged first section is tagged "en",
// and so is a text without tags, which is one section (the empty text has
// none). The views refer into text.
std::vector<Section> sections(std::u16string_view text);

// The first section of text in language ("en", "de", "fr", "it", "kt"), else
// the fallback; a text without tags is one English section. The view refers
// into text.
std::u16string_view language_section(std::u16string_view text, std::u16string_view language, Fallback fallback);

}  // namespace refkit
