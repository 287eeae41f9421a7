// A text of the HART standard descriptions: the English section (untagged),
// then the "|fr|", "|de|" and "|kt|" sections, each kept with its tag and
// joined at run time with nothing between them. A device text that has only
// one section is written as the first part alone.
#pragma once

#include <string>
#include <string_view>

namespace hart {

struct JoinedText {
    std::u16string_view english;
    std::u16string_view french{};
    std::u16string_view german{};
    std::u16string_view japanese{};

    std::u16string joined() const {
        std::u16string text;
        text.reserve(english.size() + french.size() + german.size() + japanese.size());
        text.append(english).append(french).append(german).append(japanese);
        return text;
    }
};

}  // namespace hart
