// The one way the tests run the ddhost program: as a process of its own,
// with exactly the arguments given (or a command line through the shell),
// its two output streams apart, its exit status and how long it took.
#pragma once

#include <string>
#include <vector>

namespace ddhost_process {

struct Process {
    int status = -1;  // the exit status; -1 when it did not exit (a signal)
    std::string out, err;
    double seconds = 0;
};

struct Launch {
    std::vector<std::string> env;  // NAME=VALUE, added to the environment
    std::string out_file;          // standard output to this file instead (e.g. /dev/full)
    std::string dir;               // the working directory, if not this one
};

// The directory of the built programs and the component.
std::string bin_dir();

// ddhost with exactly these arguments.
Process ddhost(const std::vector<std::string>& args, const Launch& launch = {});

// The blank-separated words of text (no quoting), for arguments written on one line.
std::vector<std::string> words(const std::string& text);

// A command line run by /bin/sh -c, with bin_dir() first on PATH, so that it
// runs ddhost as a user types it.
Process shell(const std::string& command, const Launch& launch = {});

// The arguments as a message shows them.
std::string shown(const std::vector<std::string>& args);

}  // namespace ddhost_process
