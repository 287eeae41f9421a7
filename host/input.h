// What the host is given, wherever it comes from (the command line or a
// script), and how bad input is refused.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "com/ptr.h"
#include "refkit/kit.h"

namespace host {

// Bad input of any kind: ddhost prints the message on one line and exits
// with status 2.
struct BadInput {
    std::string message;
};

// A variable's value given as NAME=VALUE, and where: "--set 'NAME=VALUE'"
// or "script FILE line N" (an access code's value as ****).
struct Assignment {
    std::u16string name;
    com::Variant value;
    std::string origin;
};

// NAME=VALUE in the forms of parse_value. what names the form ("--set",
// "set", "device"), where the place of a script line ("script FILE line N";
// empty on the command line). Throws BadInput for a malformed one; its
// message shows the value only where it cannot be an access code.
Assignment parse_assignment(std::string_view text, std::string_view what, const std::string& where);

// Each assignment's name must be a registered variable; the first that is
// not is refused with its origin and the names close to it.
void check_variables(const refkit::DDItemRegistry& registry, const std::vector<Assignment>& assignments);

// What a run is given: the operator's answers and the device's replies in
// the order they are taken, the abort point, the language of the prompts,
// the device's values where they differ from the host's.
struct RunInput {
    struct Answer {
        refkit::Answer answer;
        std::string origin;  // "--answer #2", "script FILE line 4"
    };
    struct Reply {
        std::optional<SHORT> command;  // none: the reply to every send without one
        refkit::Reply reply;
        std::string text;    // CMD:REPLY as a message names it
        std::string origin;  // "--reply", "script FILE line 5"
    };
    std::vector<Answer> answers;
    std::vector<Reply> replies;
    std::optional<long> abort_after;
    std::optional<std::u16string> language;
    std::vector<Assignment> values, device;
};

// An operator's answer: ok, abort, or a value in the forms of --set.
std::optional<refkit::Answer> parse_answer(std::string_view text);
// A reply: command CMD (a whole number or "all"), SPEC a comma-separated
// list of ok, none, abort, result=N, response=N, status=N.
std::optional<RunInput::Reply> parse_reply(std::string_view command, std::string_view spec);
// N of --abort-after and a script's abort after, 1 to 1000000.
std::optional<long> parse_abort_after(std::string_view text);
// A language tag: two small letters.
bool language_tag(std::string_view text);

}  // namespace host
