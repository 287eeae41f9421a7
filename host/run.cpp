#include "host/run.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <ostream>
#include <set>

#include "com/text.h"
#include "host/text.h"

namespace host {

const char* const run_usage = R"(
Running a method:
  run NAME              run the method's body against the reference kit's
                        simulated device and operator and print the dialogue:
                        each prompt whole, the answer, each send with its
                        command, index and reply, each assignment, an abort
                        and the abort methods run, then the variables whose
                        values changed. Exit status 0 when the body returned
                        success, 1 when it failed, 2 for bad input.
  --answer ok|abort|VALUE
                        the operator's answer to the next prompt (repeatable,
                        in order); VALUE in the forms of --set is entered at
                        a prompt for a value. Unanswered prompts are
                        acknowledged, a value prompt keeps its value.
  --reply CMD:REPLY     the device's reply to the next send of command CMD
                        (repeatable, in order per command); CMD "all" sets
                        the reply to every send without one. REPLY is a
                        comma-separated list of: ok, none (no reply), abort
                        (the run counts as aborted after it), result=N,
                        response=N (response code), status=N (device status
                        byte). Unscripted sends succeed.
  --abort-after N       the run counts as aborted after its N-th interaction
                        (a send, a prompt or a response display)
  --script FILE         read answers, replies and values from FILE
                        (repeatable), one per line; # starts a comment:
                          answer ok|abort|VALUE
                          reply CMD REPLY
                          device NAME=VALUE   the device's value, where it
                                              differs from the host's
                          set NAME=VALUE      the host's value before the run
                          abort after N
                          language xx
  --trace               print the call trace of the run instead
The device starts with the host's values. Access codes print as ****.
)";

namespace {

// The variables whose values no output shows.
const std::set<std::u16string> hidden = {u"HMIACCESSCODE_LOCAL", u"HMIACCESSCODE", u"HMIPRIVATECODE"};

bool whole_number(std::string_view s, long long& out) {
    int base = 10;
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        s.remove_prefix(2);
        base = 16;
    }
    auto r = std::from_chars(s.data(), s.data() + s.size(), out, base);
    return !s.empty() && r.ec == std::errc() && r.ptr == s.data() + s.size();
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

std::optional<std::pair<std::string, com::Variant>> assignment(std::string_view text) {
    const auto eq = text.find('=');
    if (eq == std::string_view::npos || eq == 0) return std::nullopt;
    auto value = parse_value(text.substr(eq + 1));
    if (!value) return std::nullopt;
    return std::make_pair(std::string(text.substr(0, eq)), std::move(*value));
}

bool language_code(std::string_view s) {
    return s.size() == 2 && s[0] >= 'a' && s[0] <= 'z' && s[1] >= 'a' && s[1] <= 'z';
}

std::string describe_error(HRESULT hr) {
    char code[32];
    std::snprintf(code, sizeof code, "0x%08X", static_cast<unsigned>(hr));
    std::string text = code;
    com::Ptr<IErrorInfo> info;
    if (GetErrorInfo(0, info.put()) == S_OK && info) {
        com::Bstr source, description;
        info->GetSource(source.put());
        info->GetDescription(description.put());
        text += " " + com::utf8(source.str()) + ": " + com::utf8(description.str());
    }
    return text;
}

// A trace line with the values of the hidden variables replaced by ****:
// the value after `("NAME", ` up to the closing parenthesis, and the result
// after `("NAME") -> `.
std::string masked(std::string line) {
    for (const auto& name : hidden) {
        const std::string quoted = "(\"" + com::utf8(name) + "\"";
        for (std::size_t at = line.find(quoted); at != std::string::npos; at = line.find(quoted, at + 1)) {
            const std::size_t after = at + quoted.size();
            if (line.compare(after, 2, ", ") == 0) {
                const std::size_t close = line.find(')', after);
                if (close != std::string::npos) line.replace(after + 2, close - after - 2, "****");
            } else if (line.compare(after, 5, ") -> ") == 0) {
                line.replace(after + 5, std::string::npos, "****");
            }
        }
    }
    return line;
}

}  // namespace

std::optional<refkit::Answer> parse_answer(std::string_view text) {
    if (text == "ok") return refkit::Answer::ok();
    if (text == "abort") return refkit::Answer::abort();
    auto value = parse_value(text);
    if (!value) return std::nullopt;
    return refkit::Answer::entry(std::move(*value));
}

std::optional<std::pair<std::optional<SHORT>, refkit::Reply>> parse_reply(std::string_view command,
                                                                          std::string_view spec) {
    std::optional<SHORT> number;
    if (command != "all") {
        long long n = 0;
        if (!whole_number(command, n) || n < 0 || n > 32767) return std::nullopt;
        number = static_cast<SHORT>(n);
    }
    refkit::Reply reply;
    if (spec.empty()) return std::nullopt;
    while (!spec.empty()) {
        const auto comma = spec.find(',');
        const std::string_view item = spec.substr(0, comma);
        spec = comma == std::string_view::npos ? std::string_view() : spec.substr(comma + 1);
        if (comma != std::string_view::npos && spec.empty()) return std::nullopt;
        const auto eq = item.find('=');
        long long n = 0;
        if (item == "ok") {
            reply.answered = true;
        } else if (item == "none") {
            reply.answered = false;
        } else if (item == "abort") {
            reply.abort = true;
        } else if (eq != std::string_view::npos && whole_number(item.substr(eq + 1), n)) {
            const std::string_view key = item.substr(0, eq);
            if (key == "result" && n >= INT32_MIN && n <= INT32_MAX) {
                reply.result = static_cast<LONG>(n);
            } else if (key == "response" && n >= 0 && n <= 255) {
                reply.response_code = static_cast<BYTE>(n);
            } else if (key == "status" && n >= 0 && n <= 255) {
                reply.device_status = static_cast<BYTE>(n);
            } else {
                return std::nullopt;
            }
        } else {
            return std::nullopt;
        }
    }
    return std::make_pair(number, reply);
}

bool parse_run_option(int argc, char** argv, int& i, RunOptions& o) {
    const std::string a = argv[i];
    auto argument = [&](const char* what) -> std::string {
        if (++i >= argc) throw RunUsage{a + " needs " + what};
        return argv[i];
    };
    if (a == "--answer") {
        const std::string text = argument("ok, abort or a value");
        auto answer = parse_answer(text);
        if (!answer) throw RunUsage{"malformed --answer: expected ok, abort or a value"};
        o.answers.push_back(std::move(*answer));
    } else if (a == "--reply") {
        const std::string text = argument("CMD:REPLY");
        const auto colon = text.find(':');
        auto reply = colon == std::string::npos ? std::nullopt
                                                : parse_reply(std::string_view(text).substr(0, colon),
                                                              std::string_view(text).substr(colon + 1));
        if (!reply) throw RunUsage{"malformed --reply '" + printable(text) + "': expected CMD:REPLY (see --help)"};
        o.replies.push_back(std::move(*reply));
    } else if (a == "--abort-after") {
        const std::string text = argument("a number");
        long long n = 0;
        if (!whole_number(text, n) || n < 1 || n > 1000000)
            throw RunUsage{"malformed --abort-after '" + printable(text) + "'"};
        o.abort_after = static_cast<long>(n);
    } else if (a == "--script") {
        o.scripts.push_back(argument("a file"));
    } else if (a == "--trace") {
        o.trace = true;
    } else {
        return false;
    }
    return true;
}

void read_script(std::istream& in, const std::string& name, RunOptions& o) {
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        auto bad = [&](const std::string& what) {
            return RunUsage{"script " + name + " line " + std::to_string(number) + ": " + what};
        };
        std::string_view text = line;
        if (const auto hash = text.find('#'); hash != std::string_view::npos) text = text.substr(0, hash);
        text = trim(text);
        if (text.empty()) continue;
        const auto space = text.find_first_of(" \t");
        const std::string_view word = text.substr(0, space);
        const std::string_view rest = space == std::string_view::npos ? std::string_view() : trim(text.substr(space));
        if (word == "answer") {
            auto answer = parse_answer(rest);
            if (!answer) throw bad("expected answer ok, abort or a value");
            o.answers.push_back(std::move(*answer));
        } else if (word == "reply") {
            const auto gap = rest.find_first_of(" \t");
            auto reply =
                gap == std::string_view::npos ? std::nullopt : parse_reply(rest.substr(0, gap), trim(rest.substr(gap)));
            if (!reply) throw bad("expected reply CMD REPLY (see --help)");
            o.replies.push_back(std::move(*reply));
        } else if (word == "device" || word == "set") {
            auto value = assignment(rest);
            if (!value) throw bad("expected " + std::string(word) + " NAME=VALUE");
            (word == "device" ? o.device : o.values).push_back(std::move(*value));
        } else if (word == "abort") {
            long long n = 0;
            if (rest.substr(0, 5) != "after" || !whole_number(trim(rest.substr(5)), n) || n < 1 || n > 1000000)
                throw bad("expected abort after N");
            o.abort_after = static_cast<long>(n);
        } else if (word == "language") {
            if (!language_code(rest)) throw bad("expected language and two letters");
            o.language = com::utf16(rest);
        } else {
            throw bad("unknown word '" + printable(word.substr(0, 20)) + "'");
        }
    }
}

int run_method(Session& session, const std::vector<std::string>& words, RunOptions o, std::ostream& out,
               std::ostream& err) {
    if (words.size() != 2) throw RunUsage{"run takes NAME"};
    for (const auto& file : o.scripts) {
        std::ifstream in(file);
        if (!in) throw RunUsage{"cannot read script " + file};
        read_script(in, file, o);
    }
    refkit::Kit& kit = session.kit();
    const std::u16string name = com::utf16(words[1]);
    if (auto miss = unregistered(kit.registry(), kit::ItemKind::method, name)) throw RunUsage{*miss};
    refkit::DDItem* item = kit.registry().find(name, kit::ItemKind::method);

    for (const auto& [variable, value] : o.values) kit.values().set(com::utf16(variable), value);
    refkit::MethodContexts& contexts = kit.method_contexts();
    contexts.reset();
    contexts.hide_values_of(hidden);
    refkit::MethodContextScript& script = contexts.script();
    script.language = o.language;
    script.answers = o.answers;
    script.abort_after = o.abort_after;
    for (const auto& [command, reply] : o.replies) {
        if (command)
            script.replies[*command].push_back(reply);
        else
            script.reply = reply;
    }
    for (const auto& [variable, value] : o.device) script.device[com::utf16(variable)] = value;
    contexts.seed_device();
    const std::map<std::u16string, com::Variant> before(kit.values().all().begin(), kit.values().all().end());

    refkit::Trace& t = kit.trace();
    IDDItem* obj = item;
    t.clear();
    t.clear_role("Obj");
    t.set_role(obj, "Obj");
    t.start();
    com::Bstr n(name);
    BSTR b = n.get();
    VARIANT_BOOL inAbort = VARIANT_FALSE;
    const HRESULT hr = session.model().ExecuteMethodBody(&kit.kernel(), &kit.component_model(), &b, &obj, &inAbort);
    t.stop();
    const std::string error = FAILED(hr) ? describe_error(hr) : std::string();
    t.clear_role("Obj");

    if (o.trace) {
        for (const auto& line : t.lines()) out << masked(line) << "\n";
    } else {
        for (const auto& line : contexts.dialogue()) out << line << "\n";
        std::vector<std::string> changed;
        std::set<std::u16string> names;
        for (const auto& [variable, value] : before) names.insert(variable);
        for (const auto& [variable, value] : kit.values().all()) names.insert(variable);
        const com::Variant empty;
        for (const auto& variable : names) {
            auto was = before.find(variable);
            const com::Variant& old = was == before.end() ? empty : was->second;
            const com::Variant& now = kit.values().get(variable);
            std::string a, z;
            t.format(a, old.get());
            t.format(z, now.get());
            if (a == z) continue;
            changed.push_back("  " + com::utf8(variable) + ": " + contexts.shown(variable, old.get()) + " -> " +
                              contexts.shown(variable, now.get()));
        }
        out << (changed.empty() ? "changed: nothing\n" : "changed:\n");
        for (const auto& line : changed) out << line << "\n";
    }
    if (FAILED(hr)) {
        err << "ddhost: run " << words[1] << " failed: " << error << "\n";
        return 1;
    }
    return 0;
}

}  // namespace host
