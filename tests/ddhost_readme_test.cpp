// The README as a user follows it: every ddhost command in it runs as
// written, from the top of the checkout, with the example files shipped
// beside the host, and exits as the README says; the output shown after a
// command is what it prints; a file shown is the file shipped.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "host/kinds.h"
#include "host/session.h"
#include "tests/ddhost_process.h"
#include "tests/figures.h"

namespace {

const std::string source_dir = QIR_SOURCE_DIR;

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// A fenced block of the README: its info string ("sh", "text",
// "text host/examples/trim.txt"), its lines, the line it starts on.
struct Block {
    std::string info;
    std::vector<std::string> lines;
    std::size_t at = 0;
};

std::vector<Block> blocks(const std::string& markdown) {
    std::vector<Block> out;
    const auto lines = lines_of(markdown);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].rfind("```", 0) != 0) continue;
        Block b{lines[i].substr(3), {}, i + 1};
        for (++i; i < lines.size() && lines[i].rfind("```", 0) != 0; ++i) b.lines.push_back(lines[i]);
        out.push_back(std::move(b));
    }
    return out;
}

// Whether a shell line runs ddhost (after any NAME=VALUE assignments).
bool runs_ddhost(const std::string& line) {
    static const std::regex form(R"(^\s*(?:[A-Za-z_][A-Za-z0-9_]*=\S*\s+)*ddhost(?:\s.*)?$)");
    return std::regex_match(line, form);
}

// The exit status a README line promises: "# exit status N", else 0.
int promised_status(const std::string& line) {
    static const std::regex form(R"(#.*exit status (\d))");
    std::smatch m;
    return std::regex_search(line, m, form) ? std::stoi(m[1].str()) : 0;
}

// Whether actual matches shown, where a shown line "…" stands for one or more
// lines cut.
bool matches(const std::vector<std::string>& shown, std::size_t s, const std::vector<std::string>& actual,
             std::size_t a) {
    if (s == shown.size()) return a == actual.size();
    if (shown[s] == "…") {
        for (std::size_t next = a + 1; next <= actual.size(); ++next)
            if (matches(shown, s + 1, actual, next)) return true;
        return false;
    }
    return a < actual.size() && shown[s] == actual[a] && matches(shown, s + 1, actual, a + 1);
}

TEST(DdhostReadme, EveryCommandRunsAsWrittenAndPrintsWhatIsShown) {
    const auto all = blocks(read_file(source_dir + "/README.md"));
    ASSERT_FALSE(all.empty());
    ddhost_process::Launch launch;
    launch.dir = source_dir;
    int commands = 0, outputs = 0, files = 0;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Block& b = all[i];
        if (b.info.rfind("text ", 0) == 0) {
            // A file shown whole.
            const std::string path = b.info.substr(5);
            std::string text;
            for (const auto& line : b.lines) text += line + "\n";
            EXPECT_EQ(read_file(source_dir + "/" + path), text) << "README.md line " << b.at << ": " << path;
            ++files;
            continue;
        }
        if (b.info != "sh") continue;
        std::vector<std::string> ddhost_lines;
        for (const auto& line : b.lines)
            if (runs_ddhost(line)) ddhost_lines.push_back(line);
        // One command followed by a text block: that block is its output.
        const bool shown = ddhost_lines.size() == 1 && i + 1 < all.size() && all[i + 1].info == "text";
        for (const auto& line : ddhost_lines) {
            const auto r = ddhost_process::shell(line, launch);
            ++commands;
            EXPECT_EQ(r.status, promised_status(line)) << "README.md line " << b.at << ": " << line << "\n" << r.err;
            if (!shown) continue;
            ++outputs;
            const auto expected = all[i + 1].lines;
            const auto actual = lines_of(r.out + r.err);
            EXPECT_TRUE(matches(expected, 0, actual, 0))
                << "README.md line " << all[i + 1].at << ": the output of " << line << " is\n"
                << r.out << r.err;
        }
    }
    // The README has examples of each sort, and this test found them.
    EXPECT_GE(commands, 10);
    EXPECT_GE(outputs, 5);
    EXPECT_GE(files, 1);
}

// The README's folder table names every folder at the top of the checkout,
// but those that .gitignore leaves out (/build/) and git's own.
TEST(DdhostReadme, TheFolderTableNamesEveryFolder) {
    std::string table;
    for (const auto& line : lines_of(read_file(source_dir + "/README.md")))
        if (line.rfind("| `", 0) == 0) table += line + "\n";
    ASSERT_NE(table.find("`host/`"), std::string::npos);
    std::vector<std::string> ignored = {".git"};
    for (const auto& line : lines_of(read_file(source_dir + "/.gitignore")))
        if (line.size() > 2 && line.front() == '/' && line.back() == '/')
            ignored.push_back(line.substr(1, line.size() - 2));
    int folders = 0;
    for (const auto& entry : std::filesystem::directory_iterator(source_dir)) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_directory() || std::find(ignored.begin(), ignored.end(), name) != ignored.end()) continue;
        ++folders;
        EXPECT_NE(table.find("`" + name + "/"), std::string::npos) << "README.md's folder table lacks " << name << "/";
    }
    EXPECT_GE(folders, 10);
}

// The opening sentence counts the items of each kind that the component
// registers: "(480 variables, 21 HART commands, …, 8 arrays)", each count
// followed by its kind's noun (`host::item_kinds`), in plural and with any
// words before it. Every kind that `ddhost items` lists is counted there once.
TEST(DdhostReadme, TheOpeningCountsAreTheRegisteredItems) {
    const std::string readme = read_file(source_dir + "/README.md");
    std::string text = readme;
    std::replace(text.begin(), text.end(), '\n', ' ');
    static const std::regex list(R"(\((\d+ [A-Za-z ]+(?:, \d+ [A-Za-z ]+)+)\))");
    std::smatch found;
    ASSERT_TRUE(std::regex_search(text, found, list))
        << "README.md: no opening list of counts \"(N variables, N HART commands, …)\" found";
    const auto at = static_cast<std::size_t>(found.position(1));
    const std::string where =
        "README.md line " +
        std::to_string(1 + std::count(readme.begin(), readme.begin() + static_cast<std::ptrdiff_t>(at), '\n')) +
        ", its opening sentence";

    // The counts as the README gives them, by item kind.
    std::map<LONG, long> given;
    std::string unknown;
    static const std::regex entry(R"((\d+) ([A-Za-z ]+))");
    const std::string counts = found[1].str();
    for (std::sregex_iterator e(counts.begin(), counts.end(), entry), end; e != end; ++e) {
        const std::string words = (*e)[2].str();
        const host::ItemKindName* kind = nullptr;
        for (const auto& k : host::item_kinds)
            if (k.listed && (words == std::string(k.noun) + "s" || words.ends_with(" " + std::string(k.noun) + "s")))
                kind = &k;
        if (!kind) {
            unknown += " \"" + (*e)[0].str() + "\"";
            continue;
        }
        EXPECT_FALSE(given.count(kind->kind)) << where << ": counts " << kind->noun << "s twice";
        given[kind->kind] = std::stol((*e)[1].str());
    }
    EXPECT_EQ(unknown, "") << where << ": counts that name no item kind of host/kinds.h";

    host::Session session(host::Component::default_path());
    ASSERT_EQ(session.init_all(), S_OK);
    std::map<LONG, long> registered;
    for (const auto& item : session.kit().registry().items()) ++registered[item->owner().reference()->kind()];

    std::vector<figures::Figure> table;
    for (const auto& k : host::item_kinds) {
        if (!k.listed) continue;
        const std::string what = std::string(k.noun) + "s registered";
        if (!given.count(k.kind)) {
            table.push_back({what, "(not counted)", std::to_string(registered[k.kind]), where + ": count them"});
            continue;
        }
        table.push_back(figures::figure(what, given[k.kind], registered[k.kind], where));
    }
    EXPECT_TRUE(figures::agree(table, "README.md's opening sentence"));
}

}  // namespace
