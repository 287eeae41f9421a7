// The work that reading the host's input takes, counted where it is done, so
// that a test bounds a run's work by what it read, held and compared, and
// not by the time a machine took.
#pragma once

#include <cstdint>

namespace host {

struct Work {
    // Bytes read from script files.
    std::uintmax_t script_bytes = 0;
    // Answers taken into a holder: each one a script line gives, each one
    // copied into the run's input and into the operator's queue, and each
    // one counted into the list of those a run left unused.
    std::uintmax_t answers_taken = 0;
    // Registered names that a name not registered was held against, each
    // time it was (for the close names, for the names containing it).
    std::uintmax_t names_compared = 0;
    // Pairs of characters compared in doing so (the cells of an edit
    // distance, the characters of a prefix or of a search for a part).
    std::uintmax_t characters_compared = 0;
};

// The work done on this thread since it started or the last reset.
Work& work();

}  // namespace host
