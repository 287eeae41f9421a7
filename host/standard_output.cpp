/*
 * Redirects std::cout to a stream buffer that writes straight to stdout through stdio and
 * remembers the errno of the first write that failed. The constructor swaps the buffer in, flush
 * reports the error, and the destructor puts the previous buffer back.
 */
#include "host/standard_output.h"

#include <cerrno>
#include <cstdio>
#include <iostream>

namespace host {

StandardOutput::StandardOutput() : previous_(std::cout.rdbuf(&buffer_)) {}

StandardOutput::~StandardOutput() {
    std::cout.rdbuf(previous_);
}

std::optional<int> StandardOutput::flush() {
    std::cout.flush();
    // A stream or a file left in error without a failed write here still
    // did not write it all.
    if ((!std::cout || std::ferror(stdout)) && !buffer_.error) buffer_.error = EIO;
    return buffer_.error;
}

void StandardOutput::Buffer::failed() {
    // Keeps only the first error; a failure that left errno at zero is recorded as EIO.
    if (!error) error = errno ? errno : EIO;
}

StandardOutput::Buffer::int_type StandardOutput::Buffer::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    // errno is cleared before each stdio call, so failed reads the reason of that call alone.
    errno = 0;
    if (std::fputc(traits_type::to_char_type(c), stdout) != EOF) return c;
    failed();
    return traits_type::eof();
}

std::streamsize StandardOutput::Buffer::xsputn(const char* s, std::streamsize n) {
    errno = 0;
    const std::size_t written = std::fwrite(s, 1, static_cast<std::size_t>(n), stdout);
    if (written < static_cast<std::size_t>(n)) failed();
    return static_cast<std::streamsize>(written);
}

int StandardOutput::Buffer::sync() {
    errno = 0;
    if (std::fflush(stdout) == 0) return 0;
    failed();
    return -1;
}

}  // namespace host
