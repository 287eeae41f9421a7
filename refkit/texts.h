// Multi-language texts as the description writes them: sections tagged with
// a two-letter language between bars ("|en|Flow|de|Durchfluss").
#pragma once

#include <string>
#include <string_view>

namespace refkit {

// The section of a multi-language text in one language ("en", "de", "fr",
// "it", "kt"): the leading untagged text or the "|en|" section is English.
// Without a section in that language, the English one; without that, the
// text whole.
std::u16string language_section(std::u16string_view text, std::u16string_view language);

}  // namespace refkit
