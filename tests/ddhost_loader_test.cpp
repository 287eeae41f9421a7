// What ddhost checks of a component file before it loads it. Copies of the
// built component with one header field spoilt, or cut short, and files that
// are no component: each broken rule is one line naming the file and the
// rule, with status 2, where the system loader would have crashed or
// stopped the process. What the system loader takes, ddhost takes too.
#include <elf.h>
#include <gtest/gtest.h>
#include <link.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "host/loader.h"
#include "tests/ddhost_process.h"
#include "tests/scratch_files.h"

namespace {

using ddhost_process::ddhost;
using ddhost_process::Process;

using Header = ElfW(Ehdr);
using Segment = ElfW(Phdr);

// A component file's bytes with its ELF header and program headers read out.
struct Image {
    std::string bytes;
    Header header{};
    std::vector<Segment> segments;

    explicit Image(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (bytes.size() < sizeof header) return;
        std::memcpy(&header, bytes.data(), sizeof header);
        segments.resize(header.e_phnum);
        std::memcpy(segments.data(), bytes.data() + header.e_phoff, segments.size() * sizeof(Segment));
    }

    // The indices of the segments of a type, in header order.
    std::vector<std::size_t> of(std::uint32_t type) const {
        std::vector<std::size_t> found;
        for (std::size_t i = 0; i < segments.size(); ++i)
            if (segments[i].p_type == type) found.push_back(i);
        return found;
    }

    // Where the last segment's bytes end in the file.
    std::size_t end_of_segments() const {
        std::uint64_t end = 0;
        for (const Segment& s : segments) end = std::max<std::uint64_t>(end, s.p_offset + s.p_filesz);
        return static_cast<std::size_t>(end);
    }

    // The bytes with the headers changed by spoil, written back in their
    // places; spoil may also cut the bytes.
    std::string spoilt(const std::function<void(Image&)>& spoil) const {
        Image copy = *this;
        spoil(copy);
        std::memcpy(copy.bytes.data(), &copy.header, sizeof header);
        const std::size_t table = segments.size() * sizeof(Segment);
        if (header.e_phoff + table <= copy.bytes.size())
            std::memcpy(copy.bytes.data() + header.e_phoff, copy.segments.data(), table);
        return copy.bytes;
    }
};

std::string hex(std::uint64_t n) {
    std::ostringstream out;
    out << "0x" << std::hex << n;
    return out.str();
}

// Each row is a file and the rule it breaks, as the line says it after
// "cannot load: ", or nothing for a file that loads.
TEST(DdhostLoader, EachBrokenRuleIsOneLineNamingTheFile) {
    const Image component(host::Component::default_path());
    const auto loads = component.of(PT_LOAD);
    const auto dynamic = component.of(PT_DYNAMIC);
    const auto notes = component.of(PT_NOTE);
    const auto stacks = component.of(PT_GNU_STACK);
    ASSERT_GE(loads.size(), 3u);
    ASSERT_EQ(dynamic.size(), 1u);
    ASSERT_FALSE(notes.empty());
    ASSERT_FALSE(stacks.empty());
    const std::size_t first = loads.front(), second = loads[1], third = loads[2], last = loads.back();
    const std::size_t dyn = dynamic[0], note = notes[0], stack = stacks[0];
    const Segment& last_load = component.segments[last];
    const std::uint64_t page = last_load.p_align;
    ASSERT_GT(page, 1u);
    // The last segment in the file is the last loadable one.
    const std::size_t end = component.end_of_segments();
    ASSERT_EQ(last_load.p_offset + last_load.p_filesz, end);
    ASSERT_GT(component.header.e_shoff, end);  // section headers follow it
    constexpr std::uint64_t top = std::numeric_limits<ElfW(Addr)>::max();
    const std::string outside = "is not inside one loadable segment at that segment's offset-to-address shift";

    const ScratchFiles files("ddhost_loader_");
    std::filesystem::create_directories(files.path("a_directory.so"));
    auto copy = [&](const std::string& name, const std::function<void(Image&)>& spoil) {
        return files.write(name, component.spoilt(spoil));
    };
    struct Row {
        std::string path;
        std::string says;  // empty: the file loads
    };
    const std::vector<Row> rows = {
        // Files that are no component of this machine.
        {files.path("a_directory.so"), "not a regular file"},
        {files.write("empty.so", ""), "too short for an ELF file"},
        {files.write("text.so", "not a library\n"), "too short for an ELF file"},
        {files.write("cut_10.so", component.bytes.substr(0, 10)), "too short for an ELF file"},
        // A position-independent executable passes the check; the system
        // loader refuses it, and the line gives its reason.
        {"/bin/ls", "/bin/ls: cannot dynamically load position-independent executable"},
        {copy("class32.so", [](Image& c) { c.header.e_ident[EI_CLASS] = ELFCLASS32; }),
         "an ELF file of another class (32/64 bits)"},
        {copy("machine.so", [](Image& c) { c.header.e_machine = EM_ARM; }), "an ELF file for another machine"},
        // Headers, segments or the file cut short.
        {copy("phoff.so", [](Image& c) { c.header.e_phoff = 0x7FFFFFF0; }),
         "the program headers reach past the end of the file"},
        {files.write("cut_64.so", component.bytes.substr(0, 64)), "the program headers reach past the end of the file"},
        {files.write("cut_4096.so", component.bytes.substr(0, 4096)),
         "loadable segment " + std::to_string(first) + " reaches past the end of the file"},
        {files.write("cut_inside_last.so", component.bytes.substr(0, end - 1)),
         "loadable segment " + std::to_string(last) + " reaches past the end of the file"},
        {copy("offset_wraps.so", [&](Image& c) { c.segments[last].p_offset = top - 0xF; }),
         "loadable segment " + std::to_string(last) + " reaches past the end of the file"},
        // Cut after the last segment, section headers and symbols are gone
        // and the section header table lies past the end: the system loader
        // reads neither.
        {files.write("cut_after_last.so", component.bytes.substr(0, end)), ""},
        // A segment on its own.
        {copy("memsz.so", [&](Image& c) { c.segments[last].p_memsz = c.segments[last].p_filesz - 1; }),
         "loadable segment " + std::to_string(last) + " is larger in the file than in memory"},
        {copy("address_wraps.so",
              [&](Image& c) { c.segments[last].p_vaddr = (top & ~(page - 1)) | (last_load.p_offset & (page - 1)); }),
         "loadable segment " + std::to_string(last) + " reaches past the end of the address space"},
        {copy("align_3.so", [&](Image& c) { c.segments[dyn].p_align = 3; }),
         "dynamic segment " + std::to_string(dyn) + " has an alignment (0x3) that is not a power of two"},
        {copy("dynamic_plus_1.so", [&](Image& c) { c.segments[dyn].p_vaddr += 1; }),
         "dynamic segment " + std::to_string(dyn) + " has an address and an offset that differ modulo its alignment (" +
             hex(component.segments[dyn].p_align) + ")"},
        // The loadable segments together.
        {copy("second_load_at_0.so", [&](Image& c) { c.segments[second].p_vaddr = 0; }),
         "loadable segments " + std::to_string(first) + " and " + std::to_string(second) + " overlap"},
        {copy("first_load_up.so", [&](Image& c) { c.segments[first].p_vaddr += 0x1000; }),
         "loadable segments " + std::to_string(first) + " and " + std::to_string(second) + " overlap"},
        {copy("third_load_at_0.so", [&](Image& c) { c.segments[third].p_vaddr %= c.segments[third].p_align; }),
         "loadable segment " + std::to_string(third) + " lies below loadable segment " + std::to_string(second) +
             ": loadable segments go in ascending order of address"},
        // The segments that the loaded image holds.
        {copy("note_is_dynamic.so", [&](Image& c) { c.segments[note].p_type = PT_DYNAMIC; }),
         "more than one dynamic segment: segments " + std::to_string(std::min(dyn, note)) + " and " +
             std::to_string(std::max(dyn, note))},
        {copy("last_load_up.so", [&](Image& c) { c.segments[last].p_vaddr += 0x1000; }),
         "dynamic segment " + std::to_string(dyn) + " " + outside},
        {copy("dynamic_at_2_40.so", [&](Image& c) { c.segments[dyn].p_vaddr = std::uint64_t{1} << 40; }),
         "dynamic segment " + std::to_string(dyn) + " " + outside},
        {copy("dynamic_plus_8.so", [&](Image& c) { c.segments[dyn].p_vaddr += 8; }),
         "dynamic segment " + std::to_string(dyn) + " " + outside},
        {copy("last_load_null.so", [&](Image& c) { c.segments[last].p_type = PT_NULL; }),
         "dynamic segment " + std::to_string(dyn) + " " + outside},
        {copy("tls_outside.so",
              [&](Image& c) {
                  c.segments[stack] = c.segments[dyn];
                  c.segments[stack].p_type = PT_TLS;
                  c.segments[stack].p_vaddr = std::uint64_t{1} << 40;
              }),
         "TLS segment " + std::to_string(stack) + " " + outside},
    };
    for (const Row& row : rows) {
        const Process r = ddhost({"--component", row.path, "info"});
        if (row.says.empty()) {
            EXPECT_EQ(r.status, 0) << row.path << ": " << r.err;
            EXPECT_EQ(r.err, "") << row.path;
            EXPECT_EQ(r.out.rfind("ServerName: ", 0), 0u) << row.path << ": " << r.out.substr(0, 200);
            continue;
        }
        EXPECT_EQ(r.status, 2) << row.path << ": " << r.err;
        EXPECT_EQ(r.out, "") << row.path;
        EXPECT_EQ(r.err, "ddhost: " + row.path + ": cannot load: " + row.says + "\n");
    }
}

// The libraries of this test's own process, the system's and the project's
// (the component's runtime among them), pass the check and are refused for
// the missing export only.
TEST(DdhostLoader, SharedLibrariesPassTheCheck) {
    std::vector<std::string> libraries;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* out) {
            const std::string name = info->dlpi_name ? info->dlpi_name : "";
            if (name.find('/') != std::string::npos && std::filesystem::is_regular_file(name))
                static_cast<std::vector<std::string>*>(out)->push_back(name);
            return 0;
        },
        &libraries);
    const auto has = [&](const std::string& part) {
        return std::any_of(libraries.begin(), libraries.end(),
                           [&](const std::string& l) { return l.find(part) != std::string::npos; });
    };
    EXPECT_TRUE(has("/libc.so")) << libraries.size();
    EXPECT_TRUE(has("/libstdc++.so"));
    EXPECT_TRUE(has("/libcomrt.so"));
    for (const std::string& library : libraries) {
        const Process r = ddhost({"--component", library, "info"});
        EXPECT_EQ(r.status, 2) << library;
        EXPECT_EQ(r.err, "ddhost: " + library + ": no export DllGetClassObject\n");
    }
}

}  // namespace
