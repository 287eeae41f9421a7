// The check of a shared object's file before the system loader maps it (off
// Windows): what the ELF rules require of its header and program headers,
// which the system loader trusts without checking.
#pragma once

#include <optional>
#include <string>

namespace host {

// The first rule that the file at path breaks, as words for a message
// ("loadable segments 2 and 3 overlap"); nothing when its layout is sound.
// The rules, in the order they are checked:
// - a regular file that holds an ELF header of a shared object of this
//   machine's class, byte order, version and machine;
// - a program header table of entries of this class's size, inside the file;
// - each segment but a null one: inside the file (its offset and file size),
//   no larger in the file than in memory, its address and memory size
//   within the address space, its alignment 0, 1 or a power of two with
//   address and offset congruent modulo it;
// - at least one loadable segment; the loadable segments in ascending order
//   of address, none overlapping the one before it;
// - at most one dynamic segment;
// - each segment that the system loader or the unwinder reads in the mapped
//   image (dynamic, note, TLS, program-header, GNU-property,
//   exception-frame, RELRO) inside one loadable segment, in the file and in
//   memory, at that loadable segment's offset-to-address shift (of a TLS
//   segment, its initial image: the rest is each thread's own).
// Section headers and symbol tables are not read: the system loader does not
// use them, and a file cut after its last segment loads. Nothing here reads
// code or data: a file whose layout passes and whose contents are corrupted,
// or whose headers keep these rules but describe another image than the one
// in the file, may still crash the process that loads it.
std::optional<std::string> elf_fault(const std::string& path);

}  // namespace host
