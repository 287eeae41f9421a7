// The command line of ddhost: the command, its words and every option,
// each checked once, wherever it stands.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/input.h"

namespace host {

struct Options {
    std::optional<std::string> component;
    std::vector<Assignment> values;  // --set, in order
    bool count = false;
    bool unchecked = false;
    std::optional<std::string> language;  // --lang
    std::vector<std::string> words;       // the command and its arguments
    // run only: what the command line gives the run, the scripts, --trace.
    RunInput run;
    std::vector<std::string> scripts;
    bool trace = false;
    bool help = false;
};

// Parses the arguments (argv[1] on). Throws BadInput for anything malformed,
// unknown, missing or out of place: an option that goes with other commands
// than the one given, a run option (--answer, --reply, --abort-after,
// --script, --trace) outside run.
Options parse_options(int argc, char** argv);

// What the values and the run are given: the command line's, then each
// script's (read here; a script that cannot be read or has a malformed line
// throws BadInput). The command line wins where both give one thing (a
// variable's value, the abort point, the language, the reply to every
// send); answers and replies to a command queue up, the command line's
// first.
RunInput run_input(const Options& o);

// What `ddhost --help` prints.
std::string usage();

}  // namespace host
