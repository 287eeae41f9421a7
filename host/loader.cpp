#include "host/loader.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <limits.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#endif

#include <cstdio>

#include "host/text.h"

namespace host {

namespace {

#ifdef _WIN32
void* open_library(const std::string& path) { return LoadLibraryA(path.c_str()); }
void* symbol(void* handle, const char* name) {
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(handle), name));
}
void close_library(void* handle) { FreeLibrary(static_cast<HMODULE>(handle)); }
std::string last_error() { return "error " + std::to_string(GetLastError()); }
constexpr const char* library_name = "QIRMVS_H7B3E0305.dll";
#else
// A path without a slash names a file in the working directory, as for the
// check before, not a library that the loader searches for.
void* open_library(const std::string& path) {
    const std::string file = path.find('/') == std::string::npos ? "./" + path : path;
    return dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
}
void* symbol(void* handle, const char* name) { return dlsym(handle, name); }
void close_library(void* handle) { dlclose(handle); }
std::string last_error() {
    const char* e = dlerror();
    return e ? e : "unknown error";
}
constexpr const char* library_name = "QIRMVS_H7B3E0305.so";
#endif

#ifndef _WIN32
// The ELF machine of this program.
#if defined(__x86_64__)
constexpr int own_machine = EM_X86_64;
#elif defined(__aarch64__)
constexpr int own_machine = EM_AARCH64;
#elif defined(__i386__)
constexpr int own_machine = EM_386;
#elif defined(__arm__)
constexpr int own_machine = EM_ARM;
#elif defined(__riscv)
constexpr int own_machine = EM_RISCV;
#elif defined(__powerpc64__)
constexpr int own_machine = EM_PPC64;
#else
constexpr int own_machine = -1;  // not checked
#endif

class File {
public:
    // Without blocking on a pipe or device, which the check then refuses.
    explicit File(const std::string& path) : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)) {}
    ~File() {
        if (fd_ >= 0) ::close(fd_);
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    int fd() const { return fd_; }
    bool read(void* out, std::size_t size, std::uint64_t at) const {
        auto* p = static_cast<char*>(out);
        while (size > 0) {
            const ssize_t n = ::pread(fd_, p, size, static_cast<off_t>(at));
            if (n <= 0) return false;
            p += n;
            at += static_cast<std::uint64_t>(n);
            size -= static_cast<std::size_t>(n);
        }
        return true;
    }

private:
    int fd_;
};

// Whether [offset, offset + size) lies inside a file of file_size bytes.
bool inside(std::uint64_t offset, std::uint64_t size, std::uint64_t file_size) {
    return offset <= file_size && size <= file_size - offset;
}

// Refuses a file that the system loader could not map safely: not an ELF
// shared object of this machine's class, byte order and machine, or with
// program headers or segments that reach past the end of the file.
void check_file(const std::string& path) {
    const std::string shown = printable(std::string_view(path));
    auto refuse = [&](const std::string& why) { throw LoadError(shown + ": cannot load: " + why); };
    File file(path);
    if (file.fd() < 0) refuse(std::strerror(errno));
    struct stat st {};
    if (::fstat(file.fd(), &st) != 0) refuse(std::strerror(errno));
    if (!S_ISREG(st.st_mode)) refuse("not a regular file");
    const auto size = static_cast<std::uint64_t>(st.st_size);
    ElfW(Ehdr) header{};
    if (size < sizeof header || !file.read(&header, sizeof header, 0)) refuse("too short for an ELF file");
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0) refuse("not an ELF file");
    constexpr unsigned char own_class = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    constexpr unsigned char own_order = ELFDATA2LSB;
#else
    constexpr unsigned char own_order = ELFDATA2MSB;
#endif
    if (header.e_ident[EI_CLASS] != own_class) refuse("an ELF file of another class (32/64 bits)");
    if (header.e_ident[EI_DATA] != own_order) refuse("an ELF file of another byte order");
    if (header.e_ident[EI_VERSION] != EV_CURRENT || header.e_version != EV_CURRENT) refuse("unknown ELF version");
    if (header.e_type != ET_DYN) refuse("not a shared object");
    if (own_machine >= 0 && header.e_machine != own_machine) refuse("an ELF file for another machine");
    if (header.e_phentsize != sizeof(ElfW(Phdr)) || header.e_phnum == 0 || header.e_phnum == PN_XNUM)
        refuse("malformed program header table");
    const std::uint64_t table = std::uint64_t{header.e_phnum} * sizeof(ElfW(Phdr));
    if (!inside(header.e_phoff, table, size)) refuse("truncated: the program headers reach past the end of the file");
    bool loadable = false;
    for (std::uint64_t i = 0; i < header.e_phnum; ++i) {
        ElfW(Phdr) segment{};
        if (!file.read(&segment, sizeof segment, header.e_phoff + i * sizeof segment))
            refuse("cannot read the program headers");
        if (!inside(segment.p_offset, segment.p_filesz, size))
            refuse("truncated: segment " + std::to_string(i) + " reaches past the end of the file");
        if (segment.p_type == PT_LOAD) {
            loadable = true;
            if (segment.p_filesz > segment.p_memsz) refuse("malformed segment " + std::to_string(i));
        }
    }
    if (!loadable) refuse("no loadable segment");
}
#endif

template <class F>
void bind(void* handle, const char* name, F& slot, const std::string& path) {
    void* p = symbol(handle, name);
    if (!p) throw LoadError(printable(std::string_view(path)) + ": no export " + name);
    slot = reinterpret_cast<F>(p);
}

}  // namespace

std::string describe_failure(HRESULT hr) {
    std::string text = hresult(hr);
    com::Ptr<IErrorInfo> info;
    if (GetErrorInfo(0, info.put()) == S_OK && info) {
        com::Bstr source, description;
        info->GetSource(source.put());
        info->GetDescription(description.put());
        text += " " + printable(source.str()) + ": " + printable(description.str());
    }
    return text;
}

Component::Component(const std::string& path) : path_(path) {
    if (path.empty()) throw LoadError("the component path is empty");
#ifndef _WIN32
    check_file(path);
#endif
    handle_ = open_library(path);
    if (!handle_) throw LoadError(printable(std::string_view(path)) + ": cannot load: " + printable(last_error()));
    try {
        bind(handle_, "DllGetClassObject", get_class_object_, path);
        bind(handle_, "DllCanUnloadNow", can_unload_now_, path);
        bind(handle_, "DllRegisterServer", register_server_, path);
        bind(handle_, "DllUnregisterServer", unregister_server_, path);
    } catch (...) {
        close_library(handle_);
        throw;
    }
}

ComponentError Component::failure(const std::string& what, const std::string& error, HRESULT hr) const {
    return ComponentError(printable(std::string_view(path_)) + ": " + what + " failed: " + error, hr);
}

void Component::fail(const char* member, const char* className, HRESULT hr) const {
    throw failure(std::string(member) + " for " + className, describe_failure(hr), hr);
}

Component::~Component() {
    // A component that still has objects alive stays loaded.
    if (can_unload_now_ && can_unload_now_() == S_OK) close_library(handle_);
}

std::string Component::default_path() {
#ifdef _WIN32
    char buffer[MAX_PATH];
    const DWORD n = GetModuleFileNameA(nullptr, buffer, MAX_PATH);
    std::string self(buffer, n);
#else
    char buffer[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    std::string self = n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : std::string();
#endif
    const auto slash = self.find_last_of("/\\");
    return (slash == std::string::npos ? std::string(".") : self.substr(0, slash)) + "/" + library_name;
}

}  // namespace host
