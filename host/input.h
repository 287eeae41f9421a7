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
    std::string written_name;  // NAME as written (UTF-8), as a message echoes it
};

// NAME=VALUE in the forms of parse_value. what names the form ("--set",
// "set", "device"), where the place of a script line ("script FILE line N";
// empty on the command line). Throws BadInput for a malformed one; its
// message shows the value only where it cannot be an access code.
Assignment parse_assignment(std::string_view text, std::string_view what, const std::string& where);

// Each assignment's name must be a registered variable; the first that is
// not is refused with its origin and the names close to it.
void check_variables(const refkit::DDItemRegistry& registry, const std::vector<Assignment>& assignments);

// Where a piece of a run's input stands: on the command line, what names it
// ("--answer #3", "--abort-after") and where is empty; in a script, where is
// the line ("script FILE line 4") and what the line's form ("answer").
struct Place {
    std::string what, where;
    // The place as a message names it: "--answer #3", "script FILE line 4".
    std::string origin() const { return where.empty() ? what : where; }
    // Bad input saying that text, as written there, is malformed and why:
    // "[WHERE: ]malformed WHAT 'TEXT': WHY", the text in its printable form.
    BadInput malformed(std::string_view text, const std::string& why) const;
};

// What a run is given: the operator's answers and the device's replies in
// the order they are taken, the abort point, the language of the prompts,
// the device's values where they differ from the host's.
struct RunInput {
    struct Answer {
        refkit::Answer answer;
        std::string text;    // as written
        std::string origin;  // "--answer #2", "script FILE line 4"
    };
    struct Reply {
        std::optional<SHORT> command;  // none: the reply to every send without one
        refkit::Reply reply;
        std::string text;    // CMD:REPLY as a message names it
        std::string origin;  // "--reply #1", "script FILE line 5"
    };
    struct AbortPoint {
        long after = 0;      // the run counts as aborted after its n-th interaction
        std::string origin;  // "--abort-after", "script FILE line 6"
    };
    std::vector<Answer> answers;
    std::vector<Reply> replies;
    std::optional<AbortPoint> abort_after;
    std::optional<std::u16string> language;
    std::string language_origin;  // the script line that gave it ("script FILE line 7"); empty for --lang
    std::vector<Assignment> values, device;
};

// An operator's answer: ok, abort, or a value in the forms of --set, where
// a number without a type (number_form) is kept as written, to be read for
// the type of the variable prompted for. Throws BadInput (place.malformed)
// with the reason for anything else.
RunInput::Answer parse_answer(std::string_view text, const Place& place);
// A reply, written as text: command CMD (a whole number from 0 to 32767, or
// "all"), SPEC a comma-separated list of ok, none, abort, result=N,
// response=N, status=N, each at most once and none of them contradicting
// another (ok and none; none and response= or status=, which only a reply
// carries). Throws BadInput (place.malformed) naming the entry at fault.
RunInput::Reply parse_reply(std::string_view command, std::string_view spec, std::string_view text, const Place& place);
// The largest abort point taken.
inline constexpr long max_abort_after = 1000000;
// N of --abort-after and a script's abort after, 1 to max_abort_after.
// Throws BadInput (place.malformed) with the bounds for anything else.
RunInput::AbortPoint parse_abort_after(std::string_view text, const Place& place);
// A language tag: two small letters.
bool language_tag(std::string_view text);

}  // namespace host
