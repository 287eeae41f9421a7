// The one index of names: a list of names with an open-addressing hash table
// over it, made at compile time. The dispatchers find an item's builder
// through it at run time (frame/dispatch_table.h), and the compile-time checks
// of the tables find names through it as they compile (frame/table_check.h),
// so that a check's cost grows with the tables, not with their product.
//
// A lookup hashes the name once, reads at most the two slots where the name
// can stand (cuckoo hashing) and compares the whole name only where a slot
// holds a name of the same hash tag: its cost follows neither the name's
// position in its list nor the names placed before it. Both sides run the
// same code; at run time four characters are read at one load and names are
// compared with memcmp, which gives the same results.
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
#include <utility>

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

// A name's hash: every character counts, four at a time (the last four of a
// longer name overlap the four before them, so no character is read alone).
// Each four are multiplied apart, so that at run time the products overlap
// and only a rotation and an exclusive or per four characters stand in line;
// a fold and a last multiplication, of which the hash is the upper half,
// bring every character into the bits that pick a slot.
constexpr std::uint32_t name_hash(Name name) {
    const std::size_t n = name.size();
    const char16_t* p = name.data();
    std::uint64_t h = 0x9E3779B97F4A7C15ull ^ n, last = 0;
    if (n >= 4) {
        const char16_t* const last_four = p + (n - 4);
        for (; p < last_four; p += 4) h = (h << 27 | h >> 37) ^ detail::four_characters(p) * detail::word_factor;
        last = detail::four_characters(last_four);
    } else {
        for (std::size_t i = 0; i < n; ++i) last |= std::uint64_t{p[i]} << (16 * i);
    }
    h = (h << 27 | h >> 37) ^ last * detail::word_factor;
    h = (h ^ h >> 32) * detail::mix_factor;
    return static_cast<std::uint32_t>(h >> 32);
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

// An index's slots: at least four times its names, a power of two. So few
// are taken that every name finds one of its two slots (below) at the first
// or one of the next few turns of the hash.
constexpr std::size_t index_slots(std::size_t names) {
    std::size_t slots = 8;
    while (slots < 4 * names) slots <<= 1;
    return slots;
}

namespace detail {

// A slot holds a name's position + 1 in its low bits (0: empty) and its
// hash's tag, the hash's upper bits, above them.
inline constexpr std::uint32_t position_bits = 0xFFFF;

constexpr std::uint32_t slot_value(std::uint32_t hash, std::size_t position) {
    return (hash & ~position_bits) | static_cast<std::uint32_t>(position + 1);
}

// A name has two slots: its home, picked by the hash turned as its index
// says, and the other, the home moved by a step that the tag gives (odd, so
// never the home itself). Either is found from the other and the tag.
constexpr std::size_t home_slot(std::uint32_t hash, unsigned turn, std::size_t mask) {
    return std::rotr(hash, static_cast<int>(turn)) & mask;
}
constexpr std::size_t other_slot(std::size_t at, std::uint32_t tagged, std::size_t mask) {
    return (at ^ ((tagged >> 16) * 0x9E3779B1u >> 16 | 1u)) & mask;
}

// The probe: the name's position, from whichever of its two slots holds it
// (a slot of its tag, and then the whole name compared), or `none`. Two
// slots at most, whichever the name.
constexpr std::size_t probe(const std::uint32_t* slots, std::size_t mask, unsigned turn, const Name* names,
                            std::uint32_t hash, Name name, std::size_t none) {
    std::size_t at = home_slot(hash, turn, mask);
    for (int tried = 0; tried < 2; ++tried, at = other_slot(at, hash, mask)) {
        const std::uint32_t s = slots[at];
        if (s != 0 && (s ^ hash) <= position_bits && same_name(names[(s & position_bits) - 1], name))
            return (s & position_bits) - 1u;
    }
    return none;
}

// Places the name at `position` into a free one of its two slots, or into its
// other slot, moving the name that held it on to that name's other slot, and
// so on; false when the moves go round (the index is then made again at the
// next turn of the hash).
constexpr bool place(std::uint32_t* slots, std::size_t mask, unsigned turn, std::uint32_t hash, std::size_t position) {
    std::uint32_t moving = slot_value(hash, position);
    std::size_t at = home_slot(hash, turn, mask);
    if (slots[at] != 0) at = other_slot(at, hash, mask);
    for (int moves = 0; moves < 64; ++moves) {
        if (slots[at] == 0) {
            slots[at] = moving;
            return true;
        }
        std::swap(moving, slots[at]);
        at = other_slot(at, moving, mask);
    }
    return false;
}

// The turns of the hash that an index tries in turn.
inline constexpr unsigned index_turns = 8;

}  // namespace detail

// An index read: a name's position in the list, with one hash and two slots
// at most, never by reading the whole list. Taken only of an index that
// outlives it (NameIndex::view).
class NameView {
public:
    constexpr NameView() = default;
    constexpr NameView(std::span<const Name> names, std::span<const std::uint32_t> slots, unsigned turn, Name twice)
        : names_(names), slots_(slots), turn_(turn), twice_(twice) {}

    // The name's position in the list, or the list's size for none.
    constexpr std::size_t position(Name name) const {
        if (slots_.empty()) return names_.size();
        return detail::probe(slots_.data(), slots_.size() - 1, turn_, names_.data(), name_hash(name), name,
                             names_.size());
    }
    constexpr bool holds(Name name) const { return position(name) < names_.size(); }

    // The first name that the list holds a second time, or none (empty).
    constexpr Name twice() const { return twice_; }

    // The names, in the list's order.
    constexpr std::span<const Name> names() const { return names_; }

private:
    std::span<const Name> names_;
    std::span<const std::uint32_t> slots_;
    unsigned turn_ = 0;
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
    unsigned turn = 0;  // how far the hash is turned to pick a name's home slot
    Name twice{};

    constexpr NameView view() const& { return {names, slots, turn, twice}; }
    NameView view() const&& = delete;
    constexpr operator NameView() const& { return view(); }
    operator NameView() const&& = delete;
};

// The index of the names of lists (rows or names), in their order: at the
// first turn of the hash under which every name finds a slot.
template <class... Lists>
constexpr auto name_index(const Lists&... lists) {
    constexpr std::size_t N = (std::tuple_size_v<Lists> + ... + 0), mask = index_slots(N) - 1;
    NameIndex<N> index{names_of(lists...)};
    const auto places_every_name = [&] {
        index.slots = {};
        index.twice = {};
        for (std::size_t i = 0; i < N; ++i) {
            const Name name = index.names[i];
            const std::uint32_t hash = name_hash(name);
            if (detail::probe(index.slots.data(), mask, index.turn, index.names.data(), hash, name, N) < N) {
                if (index.twice.empty()) index.twice = name;
            } else if (!detail::place(index.slots.data(), mask, index.turn, hash, i)) {
                return false;
            }
        }
        return true;
    };
    while (!places_every_name())
        // A turn fails for about one list in a thousand, eight in a row not in
        // practice; a larger index_slots would place the names.
        if (++index.turn == detail::index_turns) throw "no turn of the hash places every name of the index";
    return index;
}

}  // namespace frame
