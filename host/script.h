// The script of `ddhost run --script FILE`: answers, replies and values, one
// per line, read within bounds.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "host/input.h"

namespace host {

// The most bytes that the script files of one run hold together.
inline constexpr std::uintmax_t max_script_size = 1 << 20;

// Reads the script file at path into input and returns its size. The file
// must be a regular file that reads whole, of at most max_script_size bytes
// with the earlier scripts of the run (before, their bytes); anything else
// is refused (BadInput) with the reason.
std::uintmax_t read_script_file(const std::string& path, RunInput& input, std::uintmax_t before = 0);

// Reads a script's text into input, line by line; a leading byte-order mark
// is skipped. A malformed line is refused (BadInput) naming the script (as
// name) and the line's number.
void read_script(std::string_view text, const std::string& name, RunInput& input);

}  // namespace host
