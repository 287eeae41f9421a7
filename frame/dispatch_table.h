// Name lookup for the dispatchers: the builder tables of all subsystems merged
// and sorted by name at compile time, searched by halving. The cost does not
// depend on a name's position; nothing is built at run time.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

#include "frame/host.h"

namespace frame {

template <class E, std::size_t... N>
constexpr std::array<E, (N + ... + 0)> sorted_table(const std::array<E, N>&... parts) {
    std::array<E, (N + ... + 0)> all{};
    std::size_t i = 0;
    ((std::copy(parts.begin(), parts.end(), all.begin() + static_cast<std::ptrdiff_t>(i)), i += parts.size()), ...);
    std::sort(all.begin(), all.end(), [](const E& a, const E& b) { return a.name < b.name; });
    return all;
}

// The entry of exactly that name (whole, case-sensitive), or null.
template <class E, std::size_t N>
constexpr const E* find_entry(const std::array<E, N>& table, Name name) {
    auto it = std::lower_bound(table.begin(), table.end(), name, [](const E& e, Name n) { return e.name < n; });
    return it != table.end() && it->name == name ? &*it : nullptr;
}

template <class E, std::size_t N>
constexpr bool names_unique(const std::array<E, N>& sorted) {
    for (std::size_t i = 1; i < N; ++i)
        if (sorted[i - 1].name == sorted[i].name) return false;
    return true;
}

// Whether every entry names an item of the catalogue list.
template <class E, std::size_t N, std::size_t M>
constexpr bool names_listed(const std::array<E, N>& table, const std::array<Name, M>& catalogue) {
    for (const E& e : table)
        if (std::find(catalogue.begin(), catalogue.end(), e.name) == catalogue.end()) return false;
    return true;
}

}  // namespace frame
