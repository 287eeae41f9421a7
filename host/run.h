// `ddhost run NAME`: one method run against the reference kit's simulated
// device and operator, printed as a dialogue a user can follow (or as the
// call trace), with the device's replies and the operator's answers taken
// from options and a script file.
#pragma once

#include <deque>
#include <istream>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/session.h"

namespace host {

// Bad input to `run` (an option, a script line, an unknown method): ddhost
// prints the message on one line and exits with status 2.
struct RunUsage {
    std::string message;
};

// What the options and the script say about one run.
struct RunOptions {
    std::deque<refkit::Answer> answers;
    // Replies by command; the default reply under no command.
    std::vector<std::pair<std::optional<SHORT>, refkit::Reply>> replies;
    std::vector<std::pair<std::string, com::Variant>> device, values;
    long abort_after = 0;
    std::u16string language = u"en";
    std::vector<std::string> scripts;
    bool trace = false;
};

// The part of `ddhost --help` about run and its script.
extern const char* const run_usage;

// Takes the run option at argv[i] (and its argument), if it is one; false
// for any other word. Throws RunUsage for a malformed one.
bool parse_run_option(int argc, char** argv, int& i, RunOptions& options);

// An operator's answer: ok, abort, or a value in the forms of --set.
std::optional<refkit::Answer> parse_answer(std::string_view text);
// A reply: CMD:SPEC (or, in a script, CMD SPEC), CMD a command number or
// "all"; SPEC a comma-separated list of ok, none, abort, result=N,
// response=N, status=N.
std::optional<std::pair<std::optional<SHORT>, refkit::Reply>> parse_reply(std::string_view command,
                                                                          std::string_view spec);

// Reads a script into options; a malformed line throws RunUsage naming the
// script and the line's number.
void read_script(std::istream& in, const std::string& name, RunOptions& options);

// Runs the method named by words[1] in the session and prints the dialogue
// (or the trace) on out, a failure on err. Returns the exit status: 0 when
// the body returned success, 1 when it failed. Throws RunUsage for bad input.
int run_method(Session& session, const std::vector<std::string>& words, RunOptions options, std::ostream& out,
               std::ostream& err);

}  // namespace host
