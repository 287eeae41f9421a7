/*
 * Turns script files into a RunInput. read_script_file checks a file against the size bound, both
 * alone and together with the run's earlier scripts (their byte total is passed in as before). It
 * then reads the file whole and hands the text to read_script. That function splits the text into
 * lines, cuts comments outside a quoted value and dispatches each line on its first word. Answers,
 * replies and assignments are appended in order, while a later abort or language line replaces an
 * earlier one.
 */
#include "host/script.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <system_error>

#include "com/text.h"
#include "host/text.h"
#include "host/work.h"

namespace host {

namespace {

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Where line's value starts, if its form has one that may be a quoted text:
// an answer's value, or a set or device line's value after its '='.
std::size_t value_start(std::string_view line) {
    constexpr auto none = std::string_view::npos;
    const auto first = line.find_first_not_of(" \t");
    const auto gap = line.find_first_of(" \t", first);
    if (first == none || gap == none) return none;
    const std::string_view word = line.substr(first, gap - first);
    // For answer the value is the first non-blank after the word; for set x="a" it starts right
    // after '=', so a quote after a blank there does not count as quoting.
    if (word == "answer") return line.find_first_not_of(" \t", gap);
    if (word == "set" || word == "device") {
        const auto eq = line.find('=', gap);
        return eq == none ? none : eq + 1;
    }
    return none;
}

// The line without its comment, which starts at the first '#' outside a
// quoted text. A quoted text is a value written in quotes ("a#b"), from the
// quote that starts the value to the next one: a backslash escapes nothing,
// as in the value forms of --set. Nothing when that quote is not closed.
std::optional<std::string_view> uncommented(std::string_view line) {
    std::size_t from = 0;
    const auto start = value_start(line);
    // Only a quote that opens the value before any '#' protects it. In answer "a#b" # note the
    // quote at 7 closes at 11, so the cut falls at the '#' at 13.
    if (start < line.size() && line[start] == '"' && start < line.find('#')) {
        const auto close = line.find('"', start + 1);
        if (close == std::string_view::npos) return std::nullopt;
        from = close + 1;
    }
    return line.substr(0, line.find('#', from));
}

}  // namespace

std::uintmax_t read_script_file(const std::string& path, RunInput& input, std::uintmax_t before) {
    const std::string shown = printable(std::string_view(path));
    auto refuse = [&](const std::string& why) { throw BadInput{"cannot read script " + shown + ": " + why}; };
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (ec) refuse(ec.message());
    if (!std::filesystem::is_regular_file(status)) {
        const char* what = std::filesystem::is_directory(status) ? "it is a directory" : "not a regular file";
        refuse(what);
    }
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec) refuse(ec.message());
    const std::string bound = std::to_string(max_script_size) + " bytes";
    if (size > max_script_size) refuse("larger than " + bound + " (" + std::to_string(size) + ")");
    // With the 1048576-byte bound and 700000 bytes in earlier scripts, a 400000-byte file is
    // refused here even though it fits alone.
    if (size > max_script_size - before)
        refuse("the run's scripts hold more than " + bound + " together (" + std::to_string(before + size) +
               " with this one)");
    std::ifstream in(path, std::ios::binary);
    if (!in) refuse("it cannot be opened");
    // One byte more than the size found, to see a file that grew.
    std::string text(static_cast<std::size_t>(size) + 1, '\0');
    // gcount gives what was really read: a file that shrank is taken short, while one that grew
    // fills the extra byte and is refused.
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (in.bad()) refuse("read error");
    text.resize(static_cast<std::size_t>(in.gcount()));
    // The bytes are counted before the growth check, so a refused read still counts.
    work().script_bytes += text.size();
    if (text.size() > size) refuse("it changed while it was read");
    read_script(text, shown, input);
    // Returns the bytes actually read, for the caller to add to before for the next script.
    return text.size();
}

void read_script(std::string_view text, const std::string& name, RunInput& input) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    int number = 0;
    while (!text.empty()) {
        ++number;
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line without '\n' is still read, and a final '\n' adds no empty line.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        const std::string where = "script " + name + " line " + std::to_string(number);
        auto bad = [&](const std::string& what) { return BadInput{where + ": " + what}; };
        const auto kept = uncommented(line);
        if (!kept) throw bad("the quoted value has no closing quote");
        // Comments are cut before trimming, so a comment-only line is skipped as blank, though it
        // still counts in the line numbers.
        line = trim(*kept);
        if (line.empty()) continue;
        const auto space = line.find_first_of(" \t");
        const std::string_view word = line.substr(0, space);
        const std::string_view rest = space == std::string_view::npos ? std::string_view() : trim(line.substr(space));
        if (word == "answer") {
            input.answers.push_back(parse_answer(rest, {"answer", where}));
            ++work().answers_taken;
        } else if (word == "reply") {
            const Place place{"reply", where};
            // CMD is the first word of rest and REPLY is all that follows, trimmed; a line without
            // a REPLY part is refused.
            const auto gap = rest.find_first_of(" \t");
            if (gap == std::string_view::npos) throw place.malformed(rest, "expected reply CMD REPLY (see --help)");
            input.replies.push_back(parse_reply(rest.substr(0, gap), trim(rest.substr(gap)), rest, place));
        } else if (word == "device" || word == "set") {
            (word == "device" ? input.device : input.values).push_back(parse_assignment(rest, word, where));
        } else if (word == "abort") {
            // The next word must be exactly after, which rest.substr(5) then drops: "after 3"
            // leaves "3" once trimmed.
            if (rest.substr(0, rest.find_first_of(" \t")) != "after")
                throw bad("expected abort after N" +
                          (rest.empty() ? std::string() : ", not " + host::word("abort " + std::string(rest))));
            input.abort_after = parse_abort_after(trim(rest.substr(5)), {"abort after", where});
        } else if (word == "language") {
            if (!language_tag(rest))
                throw Place{"language", where}.malformed(rest, "expected a tag of two small letters");
            input.language = com::utf16(rest);
            input.language_origin = where;
        } else {
            throw bad("unknown word " + host::word(word));
        }
    }
}

}  // namespace host
