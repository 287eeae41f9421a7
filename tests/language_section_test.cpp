// The parser of multi-language texts that the reference kit's method context
// and the host's tree share.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "com/text.h"
#include "refkit/texts.h"

namespace {

using refkit::Fallback;
using refkit::language_section;

// Each text asked for one language, with the section it shows under each
// fallback: the method context falls back to English, the tree to the first
// section.
TEST(LanguageSection, PicksTheSectionOrFallsBack) {
    const struct {
        std::u16string_view text, language, first_section, english;
    } cases[] = {
        // Untagged first sections, which count as English.
        {u"Enter|fr|Saisir|de|Eingeben", u"en", u"Enter", u"Enter"},
        {u"Enter|fr|Saisir|de|Eingeben", u"de", u"Eingeben", u"Eingeben"},
        {u"Enter|fr|Saisir|de|Eingeben", u"fr", u"Saisir", u"Saisir"},
        {u"Enter|fr|Saisir|de|Eingeben", u"it", u"Enter", u"Enter"},
        {u"Online|fr|Exploitation|de|Online|kt|onnrainn", u"en", u"Online", u"Online"},
        {u"Online|fr|Exploitation|de|Online|kt|onnrainn", u"kt", u"onnrainn", u"onnrainn"},
        {u"Communication|de|Kommunikation", u"it", u"Communication", u"Communication"},
        {u"Flow|en|Flow rate", u"en", u"Flow", u"Flow"},
        // Every section tagged.
        {u"|en|TIME CONSTANT|de|ZEITKONSTANTE", u"en", u"TIME CONSTANT", u"TIME CONSTANT"},
        {u"|en|TIME CONSTANT|de|ZEITKONSTANTE", u"it", u"TIME CONSTANT", u"TIME CONSTANT"},
        {u"|en|TIME CONSTANT|de|ZEITKONSTANTE|fr|CONSTANTE TEMPS", u"de", u"ZEITKONSTANTE", u"ZEITKONSTANTE"},
        {u"|en|TIME CONSTANT|de|ZEITKONSTANTE|fr|CONSTANTE TEMPS", u"fr", u"CONSTANTE TEMPS", u"CONSTANTE TEMPS"},
        {u"|en|s", u"de", u"s", u"s"},
        {u"|de|eins|de|zwei", u"de", u"eins", u"eins"},
        // The language missing: the two fallbacks part where English is not first, or missing too.
        {u"|de|Durchfluss|en|Flow", u"it", u"Durchfluss", u"Flow"},
        {u"|fr|Debit|de|Durchfluss", u"it", u"Debit", u"|fr|Debit|de|Durchfluss"},
        {u"|de|nur deutsch", u"en", u"nur deutsch", u"|de|nur deutsch"},
        {u"|de|nur deutsch", u"de", u"nur deutsch", u"nur deutsch"},
        // Texts without tags, the empty one among them.
        {u"INVALID VALUE SELECTION", u"de", u"INVALID VALUE SELECTION", u"INVALID VALUE SELECTION"},
        {u"Revision #'s", u"de", u"Revision #'s", u"Revision #'s"},
        {u"", u"en", u"", u""},
        // Empty sections are sections.
        {u"|en||de|Durchfluss", u"en", u"", u""},
        {u"|en||de|Durchfluss", u"it", u"", u""},
        {u"|en||de|Durchfluss", u"de", u"Durchfluss", u"Durchfluss"},
        {u"Flow|de||fr|Debit", u"de", u"", u""},
        {u"|de|nur deutsch|fr|", u"fr", u"", u""},
        // A tag at the very end opens an empty last section.
        {u"x|de|", u"de", u"", u""},
        {u"Flow|de|", u"fr", u"Flow", u"Flow"},
        {u"|de|", u"de", u"", u""},
        {u"|de|", u"en", u"", u"|de|"},
        // A bar that opens no tag is text.
        {u"a|b|c", u"en", u"a|b|c", u"a|b|c"},
        {u"x|DE|y", u"de", u"x|DE|y", u"x|DE|y"},
        {u"x|d1|y", u"it", u"x|d1|y", u"x|d1|y"},
        {u"rate|de", u"de", u"rate|de", u"rate|de"},
        {u"|en|4|20 mA|de|4-20 mA", u"en", u"4|20 mA", u"4|20 mA"},
        {u"||de|x", u"en", u"|", u"|"},
        {u"||de|x", u"de", u"x", u"x"},
        {u"|en|a|de|", u"de", u"", u""},
    };
    for (const auto& c : cases) {
        const std::string asked = com::utf8(c.text) + " in " + com::utf8(c.language);
        for (const auto& [fallback, expected] :
             {std::pair{Fallback::first_section, c.first_section}, std::pair{Fallback::english, c.english}}) {
            const std::u16string_view section = language_section(c.text, c.language, fallback);
            EXPECT_EQ(section, expected) << asked;
            // The section is a view into the text.
            EXPECT_TRUE(std::less_equal<>{}(c.text.data(), section.data()) &&
                        std::less_equal<>{}(section.data() + section.size(), c.text.data() + c.text.size()))
                << asked;
        }
    }
}

// The sections one by one, with their tags: what the host lists the
// languages of the description's texts from.
TEST(LanguageSection, SectionsInOrderWithTheirTags) {
    const struct {
        std::u16string_view text;
        std::vector<std::pair<std::u16string_view, std::u16string_view>> sections;
    } cases[] = {
        {u"Online|fr|Exploitation|kt|onnrainn", {{u"en", u"Online"}, {u"fr", u"Exploitation"}, {u"kt", u"onnrainn"}}},
        {u"|de|nur deutsch|fr|", {{u"de", u"nur deutsch"}, {u"fr", u""}}},
        {u"a|b|c", {{u"en", u"a|b|c"}}},
        {u"||de|x", {{u"en", u"|"}, {u"de", u"x"}}},
        {u"|de|", {{u"de", u""}}},
        {u"", {}},
    };
    for (const auto& c : cases) {
        const auto found = refkit::sections(c.text);
        ASSERT_EQ(found.size(), c.sections.size()) << com::utf8(c.text);
        for (std::size_t i = 0; i < found.size(); ++i) {
            EXPECT_EQ(found[i].language, c.sections[i].first) << com::utf8(c.text);
            EXPECT_EQ(found[i].text, c.sections[i].second) << com::utf8(c.text);
        }
    }
}

}  // namespace
