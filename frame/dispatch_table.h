// Name lookup for the dispatchers: the builder tables of all subsystems merged
// at compile time into one list of entries, with the index of their names
// beside it (frame/name_index.h). A lookup hashes the name, probes (almost
// always once) and compares one candidate whole, so its cost follows neither
// the name's position nor its kind; nothing is built at run time.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

#include "frame/name_index.h"

namespace frame {

template <class E, std::size_t N>
struct NameTable {
    std::array<E, N> entries{};
    NameIndex<N> index{};  // of the entries' names, in their order

    // The entry of exactly that name (whole, case-sensitive), or null.
    const E* find(Name name) const {
        const std::size_t at = index.view().position(name);
        return at < N ? &entries[at] : nullptr;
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
    table.index = name_index(table.entries);
    if (!table.index.twice.empty()) throw "a name is listed twice";
    return table;
}

}  // namespace frame
