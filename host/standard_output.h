// Standard output as ddhost writes it: std::cout through stdio, as before,
// keeping the reason of the first write that failed, whenever it failed
// (while a command wrote, or when the rest was flushed at the end), so that
// every command reports a failed write the same way.
#pragma once

#include <optional>
#include <streambuf>

namespace host {

class StandardOutput {
public:
    // std::cout writes through this object until it is destroyed.
    StandardOutput();
    ~StandardOutput();
    StandardOutput(const StandardOutput&) = delete;
    StandardOutput& operator=(const StandardOutput&) = delete;

    // Flushes std::cout and stdout; nothing when everything was written,
    // else the errno of the first write that failed.
    std::optional<int> flush();

private:
    class Buffer : public std::streambuf {
    public:
        std::optional<int> error;

    protected:
        int_type overflow(int_type c) override;
        std::streamsize xsputn(const char* s, std::streamsize n) override;
        int sync() override;

    private:
        void failed();
    };

    Buffer buffer_;
    std::streambuf* previous_;
};

}  // namespace host
