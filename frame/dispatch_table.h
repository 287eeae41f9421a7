// Name lookup for the dispatchers: the builder tables of all subsystems merged
// at compile time into an open-addressing hash table. A lookup hashes the
// name, probes (almost always once) and compares one candidate whole, so its
// cost follows the name's length, not its position; nothing is built at run
// time.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "frame/host.h"

namespace frame {

// A hash of a name, eight bytes at a time.
constexpr std::uint64_t name_hash(Name name) {
    std::uint64_t h = 0x9E3779B97F4A7C15ull ^ name.size();
    for (std::size_t i = 0; i < name.size(); i += 4) {
        std::uint64_t word = 0;
        for (std::size_t k = 0; k < 4 && i + k < name.size(); ++k) word |= std::uint64_t{name[i + k]} << (16 * k);
        h = (h ^ word) * 0x100000001B3ull;
        h ^= h >> 29;
    }
    return h ^ (h >> 32);
}

constexpr std::size_t table_capacity(std::size_t entries) {
    std::size_t capacity = 8;
    while (capacity < 2 * entries) capacity <<= 1;
    return capacity;
}

template <class E, std::size_t N>
struct NameTable {
    std::array<E, N> entries{};
    std::array<std::uint16_t, table_capacity(N)> slots{};  // entry index + 1, or 0 for none

    static constexpr std::size_t mask = table_capacity(N) - 1;

    // The entry of exactly that name (whole, case-sensitive), or null.
    const E* find(Name name) const {
        for (std::size_t at = name_hash(name) & mask; slots[at]; at = (at + 1) & mask) {
            const E& e = entries[slots[at] - 1];
            if (e.name.size() == name.size() &&
                std::memcmp(e.name.data(), name.data(), name.size() * sizeof(char16_t)) == 0)
                return &e;
        }
        return nullptr;
    }

    // The index of the entry of that name, or N for none; at compile time too.
    constexpr std::size_t index(Name name) const {
        for (std::size_t at = name_hash(name) & mask; slots[at]; at = (at + 1) & mask)
            if (entries[slots[at] - 1].name == name) return slots[at] - 1u;
        return N;
    }
};

// Merges the tables; a name found twice stops the compilation (frame/lookup.cpp
// checks its tables first, so that the fault is named).
template <class E, std::size_t... N>
constexpr NameTable<E, (N + ... + 0)> name_table(const std::array<E, N>&... parts) {
    NameTable<E, (N + ... + 0)> table;
    std::size_t i = 0;
    ((std::copy(parts.begin(), parts.end(), table.entries.begin() + static_cast<std::ptrdiff_t>(i)), i += parts.size()),
     ...);
    for (std::size_t k = 0; k < table.entries.size(); ++k) {
        std::size_t at = name_hash(table.entries[k].name) & table.mask;
        while (table.slots[at]) {
            if (table.entries[table.slots[at] - 1].name == table.entries[k].name) throw "a name is listed twice";
            at = (at + 1) & table.mask;
        }
        table.slots[at] = static_cast<std::uint16_t>(k + 1);
    }
    return table;
}

}  // namespace frame
