/*
 * Runs a program as a child process and collects what it prints. spawn forks, sends the child's
 * standard output to a pipe or a file and its standard error to a pipe, applies the working
 * directory, environment and PATH, then execs the program. The parent reads both pipes with poll
 * until each is closed, then waits for the child and records its exit status and elapsed seconds.
 * ddhost and shell both find the programs through bin_dir.
 */
#include "tests/ddhost_process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <sstream>

#include "host/loader.h"

namespace ddhost_process {

namespace {

Process spawn(const std::string& program, const std::vector<std::string>& args, const Launch& launch,
              const std::string& path) {
    int out[2], err[2];
    // If a pipe cannot be made, a default Process (status -1, no output) comes back and nothing
    // runs.
    if (pipe(out) != 0 || pipe(err) != 0) return {};
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        if (launch.out_file.empty()) {
            dup2(out[1], 1);
        } else {
            const int fd = open(launch.out_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            // In the child, a failed open or chdir exits with 126 and a failed execv with 127, so
            // the parent sees these as exit statuses.
            if (fd < 0) _exit(126);
            dup2(fd, 1);
            close(fd);
        }
        dup2(err[1], 2);
        close(out[0]), close(out[1]), close(err[0]), close(err[1]);
        if (!launch.dir.empty() && chdir(launch.dir.c_str()) != 0) _exit(126);
        for (const auto& e : launch.env) putenv(const_cast<char*>(e.c_str()));
        if (!path.empty()) setenv("PATH", path.c_str(), 1);
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    // The parent closes its write ends so that each read returns end of file once the child's
    // copies close.
    close(out[1]);
    close(err[1]);
    Process r;
    pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    std::string* sinks[2] = {&r.out, &r.err};
    int open_streams = 2;
    // Draining both pipes together keeps the child from blocking on a full pipe; a read of zero or
    // an error retires that stream.
    while (open_streams > 0 && poll(fds, 2, -1) > 0) {
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || !fds[i].revents) continue;
            char buf[4096];
            const ssize_t n = read(fds[i].fd, buf, sizeof buf);
            if (n > 0) {
                sinks[i]->append(buf, static_cast<std::size_t>(n));
            } else {
                close(fds[i].fd);
                fds[i].fd = -1;
                --open_streams;
            }
        }
    }
    int status = 0;
    waitpid(pid, &status, 0);
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

}  // namespace

std::string bin_dir() {
    const std::string path = host::Component::default_path();
    // For "/a/bin/c.so" this gives "/a/bin"; a path without a slash comes back whole.
    return path.substr(0, path.find_last_of('/'));
}

Process ddhost(const std::vector<std::string>& args, const Launch& launch) {
    return spawn(bin_dir() + "/ddhost", args, launch, "");
}

std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

Process shell(const std::string& command, const Launch& launch) {
    const char* path = std::getenv("PATH");
    // An unset PATH falls back to /usr/bin:/bin behind bin_dir().
    return spawn("/bin/sh", {"-c", command}, launch, bin_dir() + ":" + (path ? path : "/usr/bin:/bin"));
}

std::string shown(const std::vector<std::string>& args) {
    std::string s;
    // Joins with single spaces: {"run", "x"} gives "run x".
    for (const auto& a : args) s += (s.empty() ? "" : " ") + a;
    return s;
}

}  // namespace ddhost_process
