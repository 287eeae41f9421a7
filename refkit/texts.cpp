#include "refkit/texts.h"

#include <optional>

namespace refkit {

namespace {

// Whether a multi-language text has a section tag ("|xx|") at position i.
bool tag_at(std::u16string_view text, std::size_t i) {
    auto lower = [](char16_t c) { return c >= u'a' && c <= u'z'; };
    return i + 3 < text.size() && text[i] == u'|' && lower(text[i + 1]) && lower(text[i + 2]) && text[i + 3] == u'|';
}

}  // namespace

std::u16string language_section(std::u16string_view text, std::u16string_view language) {
    std::optional<std::u16string_view> english, wanted;
    std::size_t start = 0;
    std::u16string_view tag = u"en";  // the leading untagged section
    auto close = [&](std::size_t end) {
        if (start == 0 && end == 0) return;  // no untagged text before the first tag
        const std::u16string_view section = text.substr(start, end - start);
        if (tag == language && !wanted) wanted = section;
        if (tag == u"en" && !english) english = section;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!tag_at(text, i)) continue;
        close(i);
        tag = text.substr(i + 1, 2);
        start = i + 4;
        i += 3;
    }
    close(text.size());
    if (wanted) return std::u16string(*wanted);
    if (english) return std::u16string(*english);
    return std::u16string(text);
}

}  // namespace refkit
