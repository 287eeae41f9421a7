// The one index of names: a list of names with an open-addressing hash table
// over it, made at compile time. The dispatchers find an item's builder
// through it at run time (frame/dispatch_table.h), and the compile-time checks
// of the tables find names through it as they compile (frame/table_check.h),
// so that a check's cost grows with the tables, not with their product.
//
// A lookup hashes the name once (every character counts, four at a time),
// probes the slots from the hash's home, and compares the whole name only
// where a slot holds a name of the same hash tag: its cost follows neither
// the name's position in its list nor, beyond its hash, its length. Both
// sides run the same code; at run time a name's characters are read eight
// bytes at a load and compared with memcmp, which gives the same results.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <tuple>
#include <type_traits>

namespace frame {

using Name = std::u16string_view;

// An entry's name: a row's, or the name itself.
template <class E>
constexpr Name name_of(const E& e) {
    if constexpr (requires { e.name; })
        return e.name;
    else
        return e;
}

// The names of lists (rows or names) joined, in their order.
template <class... Lists>
constexpr auto names_of(const Lists&... lists) {
    std::array<Name, (std::tuple_size_v<Lists> + ... + 0)> names{};
    std::size_t i = 0;
    ((std::for_each(lists.begin(), lists.end(), [&](const auto& e) { names[i++] = name_of(e); })), ...);
    return names;
}

namespace detail {

// Four characters from p, the first in the low bits: one load on a
// little-endian machine.
constexpr std::uint64_t four_characters(const char16_t* p) {
    if constexpr (std::endian::native == std::endian::little) {
        if (!std::is_constant_evaluated()) {
            std::uint64_t word;
            std::memcpy(&word, p, sizeof word);
            return word;
        }
    }
    return std::uint64_t{p[0]} | std::uint64_t{p[1]} << 16 | std::uint64_t{p[2]} << 32 | std::uint64_t{p[3]} << 48;
}

inline constexpr std::uint64_t word_factor = 0xFF51AFD7ED558CCDull;
inline constexpr std::uint64_t mix_factor = 0xC4CEB9FE1A85EC53ull;

}  // namespace detail

// A name's hash. Each four characters are multiplied apart, so that at run
// time the words' products overlap and only a rotation and an exclusive or
// per word stand in line; a last multiplication and fold bring every
// character into every bit that picks a slot.
constexpr std::uint32_t name_hash(Name name) {
    const char16_t* p = name.data();
    const char16_t* const end = p + name.size();
    std::uint64_t h = 0x9E3779B97F4A7C15ull ^ name.size();
    for (; end - p >= 4; p += 4) h = (h << 27 | h >> 37) ^ detail::four_characters(p) * detail::word_factor;
    std::uint64_t rest = 0;
    for (int shift = 0; p != end; ++p, shift += 16) rest |= std::uint64_t{*p} << shift;
    h = ((h << 27 | h >> 37) ^ rest * detail::word_factor) * detail::mix_factor;
    return static_cast<std::uint32_t>(h ^ h >> 32);
}

// Whether two names are the same, character by character (case-sensitive).
constexpr bool same_name(Name a, Name b) {
    if (a.size() != b.size()) return false;
    if (!std::is_constant_evaluated())
        return a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(char16_t)) == 0;
    const char16_t* p = a.data();
    const char16_t* q = b.data();
    for (const char16_t* end = p + a.size(); p != end; ++p, ++q)
        if (*p != *q) return false;
    return true;
}

// An index's slots: at least twice its names, a power of two.
constexpr std::size_t index_slots(std::size_t names) {
    std::size_t slots = 8;
    while (slots < 2 * names) slots <<= 1;
    return slots;
}

namespace detail {

// A slot holds a name's position + 1 in its low bits (0: empty) and its
// hash's tag, the hash's upper bits, above them.
inline constexpr std::uint32_t position_bits = 0xFFFF;

constexpr std::uint32_t slot_value(std::uint32_t hash, std::size_t position) {
    return (hash & ~position_bits) | static_cast<std::uint32_t>(position + 1);
}

// The probe: the slot that holds the name, or the empty slot where the
// search for it ends (where it goes).
constexpr std::size_t probe(const std::uint32_t* slots, std::size_t mask, const Name* names, std::uint32_t hash,
                            Name name) {
    std::size_t at = hash & mask;
    for (std::uint32_t s = slots[at]; s != 0; s = slots[at = (at + 1) & mask])
        if ((s ^ hash) <= position_bits && same_name(names[(s & position_bits) - 1], name)) break;
    return at;
}

}  // namespace detail

// An index read: a name's position in the list, with one hash and a probe or
// two, never by reading the whole list. Taken only of an index that outlives
// it (NameIndex::view).
class NameView {
public:
    constexpr NameView() = default;
    constexpr NameView(std::span<const Name> names, std::span<const std::uint32_t> slots, Name twice)
        : names_(names), slots_(slots), twice_(twice) {}

    // The name's position in the list, or the list's size for none.
    constexpr std::size_t position(Name name) const {
        if (slots_.empty()) return names_.size();
        const std::uint32_t s =
            slots_[detail::probe(slots_.data(), slots_.size() - 1, names_.data(), name_hash(name), name)];
        return s != 0 ? (s & detail::position_bits) - 1u : names_.size();
    }
    constexpr bool holds(Name name) const { return position(name) < names_.size(); }

    // The first name that the list holds a second time, or none (empty).
    constexpr Name twice() const { return twice_; }

    // The names, in the list's order.
    constexpr std::span<const Name> names() const { return names_; }

private:
    std::span<const Name> names_;
    std::span<const std::uint32_t> slots_;
    Name twice_;
};

// The index of N names, which it holds in their order. It is read through a
// view, which points into it: a view of a temporary index would outlive the
// index, so it does not compile (keep the index in a constant first).
template <std::size_t N>
struct NameIndex {
    static_assert(N < detail::position_bits, "an index holds fewer than 65535 names");
    std::array<Name, N> names{};
    std::array<std::uint32_t, index_slots(N)> slots{};
    Name twice{};

    constexpr NameView view() const& { return {names, slots, twice}; }
    NameView view() const&& = delete;
    constexpr operator NameView() const& { return view(); }
    operator NameView() const&& = delete;
};

// The index of the names of lists (rows or names), in their order.
template <class... Lists>
constexpr auto name_index(const Lists&... lists) {
    constexpr std::size_t N = (std::tuple_size_v<Lists> + ... + 0), mask = index_slots(N) - 1;
    NameIndex<N> index{names_of(lists...)};
    for (std::size_t i = 0; i < N; ++i) {
        const Name name = index.names[i];
        const std::uint32_t hash = name_hash(name);
        const std::size_t at = detail::probe(index.slots.data(), mask, index.names.data(), hash, name);
        if (index.slots[at] == 0)
            index.slots[at] = detail::slot_value(hash, i);
        else if (index.twice.empty())
            index.twice = name;
    }
    return index;
}

}  // namespace frame
