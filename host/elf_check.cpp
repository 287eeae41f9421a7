/*
 * Checks a shared object's ELF header and program headers against the layout rules and returns the
 * first rule broken, as words for a message. elf_fault opens the file without blocking and
 * requires a regular file. It then reads the header and checks it with header_fault, reads the
 * program header table, checks each non-null segment alone with own_fault, and checks all of them
 * together with shared_fault. Every step returns at the first fault, so later checks rely on what
 * earlier ones proved: shared_fault's subtractions assume own_fault has bounded each segment's
 * address and size. File owns one descriptor, closes it on destruction, and reads at absolute
 * offsets.
 */
#include "host/elf_check.h"

#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <vector>

namespace host {

namespace {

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
// A negative value makes header_fault skip the machine comparison.
constexpr int own_machine = -1;  // not checked
#endif

using Header = ElfW(Ehdr);
using Segment = ElfW(Phdr);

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
    // Reads exactly size bytes at offset at, looping because pread may return fewer. A return of 0
    // (end of file) or an error gives false, and out may then be partly written.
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

// Whether [offset, offset + size) lies inside [0, limit), without overflow.
bool inside(std::uint64_t offset, std::uint64_t size, std::uint64_t limit) {
    // Testing offset <= limit first keeps limit - offset from wrapping, and offset + size is never
    // formed. For example, offset 0xFFFFFFFFFFFFFFF0 with size 0x20 and limit 0x1000 fails the
    // first test instead of wrapping to a small sum. An empty range at offset == limit counts as
    // inside.
    return offset <= limit && size <= limit - offset;
}

// The segments that the system loader or the unwinder reads in the mapped
// image, by the names that messages give them.
struct Held {
    std::uint32_t type;
    const char* name;
};
// shared_fault requires every segment of one of these types to lie inside a loadable segment.
// PT_LOAD itself is not listed.
constexpr Held held_types[] = {
    {PT_DYNAMIC, "dynamic"},
    {PT_NOTE, "note"},
    {PT_TLS, "TLS"},
    {PT_PHDR, "program-header"},
    {PT_GNU_PROPERTY, "GNU-property"},
    {PT_GNU_EH_FRAME, "exception-frame"},
    {PT_GNU_RELRO, "RELRO"},
};

// Linear search. Returns null for any type not in held_types, PT_LOAD included.
const Held* held(const Segment& s) {
    for (const Held& h : held_types)
        if (h.type == s.p_type) return &h;
    return nullptr;
}

// "loadable segment 3", "dynamic segment 4", "segment 7".
std::string named(const std::vector<Segment>& segments, std::size_t i) {
    const Segment& s = segments[i];
    const std::string number = "segment " + std::to_string(i);
    if (s.p_type == PT_LOAD) return "loadable " + number;
    if (const Held* h = held(s)) return std::string(h->name) + " " + number;
    return number;
}

std::string hex(std::uint64_t n) {
    char buffer[24];
    // 24 bytes hold "0x", up to 16 hex digits and the terminator.
    std::snprintf(buffer, sizeof buffer, "0x%llx", static_cast<unsigned long long>(n));
    return buffer;
}

// The rule that a segment breaks on its own, if any.
std::optional<std::string> own_fault(const std::vector<Segment>& segments, std::size_t i, std::uint64_t file_size) {
    const Segment& s = segments[i];
    const std::string name = named(segments, i);
    if (!inside(s.p_offset, s.p_filesz, file_size)) return name + " reaches past the end of the file";
    if (s.p_filesz > s.p_memsz) return name + " is larger in the file than in memory";
    constexpr std::uint64_t address_space = std::numeric_limits<ElfW(Addr)>::max();
    // The end address must fit in ElfW(Addr). On a 32-bit build, vaddr 0xFFFFF000 with memsz
    // 0x2000 fails here.
    if (s.p_vaddr > address_space - s.p_memsz) return name + " reaches past the end of the address space";
    const std::uint64_t align = s.p_align;
    // align & (align - 1) clears the lowest set bit, so the result is zero only for powers of two:
    // 0x1000 gives 0, but 0x1800 gives 0x1000. Alignments 0 and 1 skip both tests.
    if (align > 1 && (align & (align - 1)) != 0)
        return name + " has an alignment (" + hex(align) + ") that is not a power of two";
    // With align 0x1000, vaddr 0x3010 and offset 0x2010 both leave 0x10 and pass; offset 0x2000
    // would fail.
    if (align > 1 && s.p_vaddr % align != s.p_offset % align)
        return name + " has an address and an offset that differ modulo its alignment (" + hex(align) + ")";
    return std::nullopt;
}

// Whether a loadable segment holds a segment, in the file and in memory, at
// its own offset-to-address shift. Of a TLS segment, the loadable segment
// holds the initial image only; the rest is each thread's own.
bool holds(const Segment& load, const Segment& s) {
    // Rejecting a segment that starts below the loadable one first keeps the subtractions below
    // from wrapping.
    if (s.p_vaddr < load.p_vaddr || s.p_offset < load.p_offset) return false;
    const std::uint64_t at = s.p_vaddr - load.p_vaddr;
    // The shift must match. Load at offset 0x1000 and vaddr 0x11000, segment at offset 0x1200 and
    // vaddr 0x11200: both differences are 0x200.
    if (s.p_offset - load.p_offset != at) return false;
    // A TLS segment's memory size beyond its file size need not lie in the loadable segment's
    // memory.
    const std::uint64_t in_memory = s.p_type == PT_TLS ? s.p_filesz : s.p_memsz;
    return inside(at, s.p_filesz, load.p_filesz) && inside(at, in_memory, load.p_memsz);
}

// The rule that the segments break together, if any.
std::optional<std::string> shared_fault(const std::vector<Segment>& segments) {
    std::vector<std::size_t> loads;
    std::vector<std::size_t> dynamic;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        if (segments[i].p_type == PT_LOAD) loads.push_back(i);
        if (segments[i].p_type == PT_DYNAMIC) dynamic.push_back(i);
    }
    if (loads.empty()) return "no loadable segment";
    // Each loadable segment is compared only with the one before it. Ascending order plus starting
    // at or after the predecessor's end keeps it clear of every earlier one. A zero-size loadable
    // segment may share its address with the next.
    for (std::size_t k = 1; k < loads.size(); ++k) {
        const Segment& before = segments[loads[k - 1]];
        const Segment& s = segments[loads[k]];
        if (s.p_vaddr < before.p_vaddr)
            return named(segments, loads[k]) + " lies below " + named(segments, loads[k - 1]) +
                   ": loadable segments go in ascending order of address";
        // This cannot wrap because the order test passed. Before at 0x1000 with memsz 0x2000 and s
        // at 0x2800: 0x1800 < 0x2000, so they overlap.
        if (s.p_vaddr - before.p_vaddr < before.p_memsz)
            return "loadable segments " + std::to_string(loads[k - 1]) + " and " + std::to_string(loads[k]) +
                   " overlap";
    }
    if (dynamic.size() > 1)
        return "more than one dynamic segment: segments " + std::to_string(dynamic[0]) + " and " +
               std::to_string(dynamic[1]);
    for (std::size_t i = 0; i < segments.size(); ++i) {
        if (!held(segments[i])) continue;
        bool inside_one = false;
        // Once one loadable segment holds it, || skips holds for the rest.
        for (std::size_t l : loads) inside_one = inside_one || holds(segments[l], segments[i]);
        if (!inside_one)
            return named(segments, i) + " is not inside one loadable segment at that segment's offset-to-address shift";
    }
    return std::nullopt;
}

// The rule that the ELF header breaks, if any.
std::optional<std::string> header_fault(const Header& header, std::uint64_t file_size) {
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0) return "not an ELF file";
    // The class follows this program's pointer size, and the byte order its compile-time
    // endianness.
    constexpr unsigned char own_class = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    constexpr unsigned char own_order = ELFDATA2LSB;
#else
    constexpr unsigned char own_order = ELFDATA2MSB;
#endif
    if (header.e_ident[EI_CLASS] != own_class) return "an ELF file of another class (32/64 bits)";
    if (header.e_ident[EI_DATA] != own_order) return "an ELF file of another byte order";
    if (header.e_ident[EI_VERSION] != EV_CURRENT || header.e_version != EV_CURRENT) return "unknown ELF version";
    if (header.e_type != ET_DYN) return "not a shared object";
    if (own_machine >= 0 && header.e_machine != own_machine) return "an ELF file for another machine";
    // The entry size must equal Segment's so the table can be read straight into a vector of
    // Segment. PN_XNUM would put the real count in a section header, which is not read here, so it
    // is refused.
    if (header.e_phentsize != sizeof(Segment) || header.e_phnum == 0 || header.e_phnum == PN_XNUM)
        return "malformed program header table";
    // e_phnum is widened to 64 bits before multiplying; at most 0xFFFE entries times the entry
    // size cannot overflow.
    if (!inside(header.e_phoff, std::uint64_t{header.e_phnum} * sizeof(Segment), file_size))
        return "the program headers reach past the end of the file";
    return std::nullopt;
}

}  // namespace

std::optional<std::string> elf_fault(const std::string& path) {
    File file(path);
    // errno here is the one open set.
    if (file.fd() < 0) return std::string(std::strerror(errno));
    struct stat st {};
    if (::fstat(file.fd(), &st) != 0) return std::string(std::strerror(errno));
    // Refuses pipes, devices and directories, which the non-blocking open accepted without
    // waiting.
    if (!S_ISREG(st.st_mode)) return "not a regular file";
    const auto size = static_cast<std::uint64_t>(st.st_size);
    Header header{};
    // Checking the size before reading gives a short file this message instead of a read failure.
    if (size < sizeof header || !file.read(&header, sizeof header, 0)) return "too short for an ELF file";
    if (auto fault = header_fault(header, size)) return fault;
    // header_fault has already put e_phnum above zero and the whole table inside the file.
    std::vector<Segment> segments(header.e_phnum);
    if (!file.read(segments.data(), segments.size() * sizeof(Segment), header.e_phoff))
        return "cannot read the program headers";
    for (std::size_t i = 0; i < segments.size(); ++i) {
        // The other members of a null entry mean nothing.
        if (segments[i].p_type == PT_NULL) continue;
        if (auto fault = own_fault(segments, i, size)) return fault;
    }
    // Runs only after every non-null segment has passed its own checks.
    return shared_fault(segments);
}

}  // namespace host
