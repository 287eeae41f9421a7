// `ddhost run NAME`: one method run against the reference kit's simulated
// device and operator, printed as a dialogue a user can follow (or as the
// call trace), with the device's replies and the operator's answers taken
// from options and script files.
#pragma once

#include <ostream>
#include <string_view>

#include "host/input.h"
#include "host/session.h"

namespace host {

// The most answers, replies and abort points that a refused run names as
// left unused; the rest it counts.
inline constexpr std::size_t max_unused_shown = 5;

// Runs the method named given (UTF-8, as the command line gives it) in the
// session with what input gives it (the host's values already set), and
// prints the dialogue with its outcome line and the changed values (or,
// with trace, the masked call trace) on out. Returns 0 when the body
// returned success (completed or aborted). Throws BadInput for
// an unknown method, for a value answered at a prompt that asks for ok or
// abort, for a value that the variable prompted for cannot hold (the run
// stops at that prompt), or for answers, replies or an abort point that the
// run left unused (then nothing is printed; the line names the first few
// and counts the rest, and says how the run ended and after which prompt),
// ComponentError naming the file and the method when the body failed (after
// the output).
int run_method(Session& session, std::string_view given, const RunInput& input, bool trace, std::ostream& out);

}  // namespace host
