#include "host/script.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "com/text.h"
#include "host/text.h"

namespace host {

namespace {

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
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
    if (size > max_script_size - before)
        refuse("the run's scripts hold more than " + bound + " together (" + std::to_string(before + size) +
               " with this one)");
    std::ifstream in(path, std::ios::binary);
    if (!in) refuse("it cannot be opened");
    // One byte more than the size found, to see a file that grew.
    std::string text(static_cast<std::size_t>(size) + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (in.bad()) refuse("read error");
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > size) refuse("it changed while it was read");
    read_script(text, shown, input);
    return text.size();
}

void read_script(std::string_view text, const std::string& name, RunInput& input) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    int number = 0;
    while (!text.empty()) {
        ++number;
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        const std::string where = "script " + name + " line " + std::to_string(number);
        auto bad = [&](const std::string& what) { return BadInput{where + ": " + what}; };
        if (const auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        line = trim(line);
        if (line.empty()) continue;
        const auto space = line.find_first_of(" \t");
        const std::string_view word = line.substr(0, space);
        const std::string_view rest = space == std::string_view::npos ? std::string_view() : trim(line.substr(space));
        if (word == "answer") {
            input.answers.push_back(parse_answer(rest, {"answer", where}));
        } else if (word == "reply") {
            const Place place{"reply", where};
            const auto gap = rest.find_first_of(" \t");
            if (gap == std::string_view::npos) throw place.malformed(rest, "expected reply CMD REPLY (see --help)");
            input.replies.push_back(parse_reply(rest.substr(0, gap), trim(rest.substr(gap)), rest, place));
        } else if (word == "device" || word == "set") {
            (word == "device" ? input.device : input.values).push_back(parse_assignment(rest, word, where));
        } else if (word == "abort") {
            if (rest.substr(0, 5) != "after") throw bad("expected abort after N");
            input.abort_after = parse_abort_after(trim(rest.substr(5)), {"abort after", where});
        } else if (word == "language") {
            if (!language_tag(rest)) throw bad("expected language and two letters");
            input.language = com::utf16(rest);
        } else {
            throw bad("unknown word " + host::word(word));
        }
    }
}

}  // namespace host
