// Every multi-language text that the component hands the kit is written in
// the description's languages: a section tagged otherwise ("|dx|" for "|de|")
// would leave that language's readers with the fallback. The texts are taken
// from the trace of every Init member and every Compute member of every item
// and of every method body (run as far as it goes and in abort), under a grid
// of values; each is split as the kit splits it (refkit/texts.h).
#include <optional>
#include <set>

#include "tests/description/methods_support.h"

namespace {

using testing_support::Lines;

// The languages of the description's texts: English, German, French, Italian
// and the transliteration of the HART standard texts.
const std::set<std::u16string_view> languages = {u"en", u"de", u"fr", u"it", u"kt"};

// The texts quoted in a trace line, as refkit::quote writes them.
std::vector<std::string> quoted(const std::string& line) {
    std::vector<std::string> texts;
    for (std::size_t i = line.find('"'); i != std::string::npos; i = line.find('"', i + 1)) {
        std::string text;
        for (++i; i < line.size() && line[i] != '"'; ++i) {
            if (line[i] == '\\' && i + 1 < line.size()) {
                const char c = line[++i];
                text += c == 'n' ? '\n' : c == 'r' ? '\r' : c;
            } else {
                text += line[i];
            }
        }
        texts.push_back(std::move(text));
    }
    return texts;
}

class LanguageKeys : public methods_tests::Methods {
protected:
    // Each text of the trace with a section in a language the description
    // lacks, by the item and member that handed it over.
    void check(const Lines& trace, const std::string& member) {
        for (const std::string& line : trace)
            for (const std::string& text : quoted(line)) {
                const std::u16string wide = com::utf16(text);
                for (const refkit::Section& s : refkit::sections(wide))
                    if (!languages.contains(s.language))
                        faults_.insert(member + ": the key |" + com::utf8(s.language) + "| in \"" + text + "\"");
            }
    }
    std::string faults() const {
        std::string out;
        for (const std::string& fault : faults_) out += fault + "\n";
        return out;
    }

private:
    std::set<std::string> faults_;
};

TEST_F(LanguageKeys, EveryTextHandedToTheKitIsInTheDescriptionsLanguages) {
    // The Init members, on a session of their own with the trace on.
    {
        host::Session fresh(host::Component::default_path());
        fresh.kit().trace().clear();
        fresh.kit().trace().start();
        ASSERT_EQ(fresh.init_all(), S_OK);
        fresh.kit().trace().stop();
        check(fresh.kit().trace().lines(), "the Init members");
    }

    std::vector<std::pair<LONG, std::u16string>> items;
    for (const auto& item : kit().registry().items()) {
        const refkit::DDReference* r = item->owner().reference();
        items.emplace_back(r->kind(), r->name().value);
    }
    ASSERT_FALSE(items.empty());

    // No values, then every variable at one value of the grid: the access
    // states, the modes, the module codes, a value no table holds.
    const std::vector<std::optional<int>> grid = {std::nullopt, 0, 1, 2, 3, 4, 5, 68, 72, 76, 96, 255, -1};
    for (const std::optional<int>& value : grid) {
        if (value)
            for (auto name : frame::catalogue::variables) set(name, *value);
        for (const auto& [kind, name] : items) {
            std::vector<host::Kind> kinds;
            switch (kind) {
            case 0: kinds = {host::Kind::var, host::Kind::var_validity, host::Kind::var_type}; break;
            case 1: kinds = {host::Kind::command}; break;
            case 2: kinds = {host::Kind::menu}; break;
            case 4: kinds = {host::Kind::method, host::Kind::method_validity}; break;
            case 5: kinds = {host::Kind::relation}; break;
            case 8: kinds = {host::Kind::array}; break;
            case 9: kinds = {host::Kind::collection}; break;
            }
            for (host::Kind k : kinds)
                check(session().compute(k, name).trace, std::string(host::kind_name(k)) + " " + com::utf8(name));
            // The method bodies, with the device holding the same values, run as far as they
            // go and in abort.
            if (kind != 4) continue;
            check(run(name).trace, "the body of method " + com::utf8(name));
            check(run(name, true).trace, "the body of method " + com::utf8(name) + " in abort");
        }
    }

    EXPECT_EQ(faults(), "") << "texts with a language the description lacks (it has en, de, fr, it and kt)";
}

}  // namespace
