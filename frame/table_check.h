// The compile-time checks of the tables, and the one way they report. A
// check is a constexpr function that returns the first fault it finds: what
// is wrong, the item, and the menu or table where the item stands.
//
//   static_assert(frame::tables_pass<some_check>);
//
// stops the build on a fault, and the compiler's first lines name all three:
//
//   In instantiation of 'struct frame::TableCheck<frame::Shown{"a menu names a variable that is not registered"},
//                        frame::Shown{"HMIPRIVATECODEX"}, frame::Shown{"hmiBlock12_Menu"}>':
//     required from 'constexpr const bool frame::tables_pass<...>'
//     required from here
//   error: static assertion failed: a compile-time check of the tables failed: ...
//
// The texts travel as template arguments, which GCC prints whole (MinGW's
// too). A check finds names through an index (NameIndex: a hash over the
// names of a kind), never by reading a whole list for each item, so that
// its cost grows with the tables, not with their product: the component
// compiles within a quarter of GCC's default budget of constexpr operations
// (-fconstexpr-ops-limit in CMakeLists.txt). Also here: the checks that serve
// several tables, for a name listed twice, for names that must be registered
// and for the variables' rows against the catalogue.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <tuple>
#include <utility>

namespace frame {

using Name = std::u16string_view;

// What a check found; no fault (an empty text) when the tables are sound.
struct TableFault {
    std::string_view fault;  // what is wrong
    Name item;               // the item it is wrong with
    Name where;              // the menu, or the table's file

    constexpr explicit operator bool() const { return !fault.empty(); }
};

// A text as a template argument: up to 119 characters of it (names are
// ASCII; anything else shows as ?).
struct Shown {
    char text[120]{};
};

template <class Text>
consteval Shown shown(Text text) {
    Shown s;
    for (std::size_t i = 0; i < text.size() && i + 1 < sizeof s.text; ++i)
        s.text[i] = text[i] > 0 && text[i] < 0x7F ? static_cast<char>(text[i]) : '?';
    return s;
}

// Instantiated with a check's fault: a fault fails here, with the three texts
// in the line that names the instantiation.
template <Shown Fault, Shown Item, Shown Where>
struct TableCheck {
    static constexpr bool passed = Fault.text[0] == 0;
    static_assert(passed,
                  "a compile-time check of the tables failed: the fault, the item, and the menu or table holding it "
                  "are the three texts of TableCheck<...> above");
};

template <auto check>
inline constexpr TableFault fault_of = check();

// Whether the check finds nothing; a fault stops the build, named.
template <auto check>
inline constexpr bool tables_pass =
    TableCheck<shown(fault_of<check>.fault), shown(fault_of<check>.item), shown(fault_of<check>.where)>::passed;

// The first fault of several checks' results.
constexpr TableFault first_of(std::initializer_list<TableFault> faults) {
    for (const TableFault& f : faults)
        if (f) return f;
    return {};
}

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

// A name's hash for the checks' indexes: its length and six of its
// characters (the first, the last two and three between), so that hashing a
// long name costs no more than a short one. Names of one hash are told apart
// whole.
constexpr std::uint32_t check_hash(Name name) {
    const std::size_t n = name.size();
    std::uint32_t h = 2166136261u ^ static_cast<std::uint32_t>(n);
    if (n == 0) return h;
    for (const std::size_t at : {std::size_t{0}, n / 3, n / 2, n - 1 - n / 3, n - (n > 1 ? 2 : 1), n - 1})
        h = (h ^ name[at]) * 16777619u;
    return h;
}

// Whether two names are the same, character by character.
constexpr bool same_name(Name a, Name b) {
    if (a.size() != b.size()) return false;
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

// A list of names with an open-addressing hash index over it: a check finds a
// name with one hash, a probe or two and one comparison of whole names, never
// by reading the whole list.
class NameView {
public:
    constexpr NameView() = default;
    constexpr NameView(std::span<const Name> names, std::span<const std::uint32_t> hashes,
                       std::span<const std::uint16_t> slots, Name twice)
        : names_(names), hashes_(hashes), slots_(slots), twice_(twice) {}

    // The name's position in the list, or the list's size for none.
    constexpr std::size_t position(Name name) const {
        if (slots_.empty()) return names_.size();
        const std::uint32_t hash = check_hash(name);
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t at = hash & mask; slots_[at]; at = (at + 1) & mask) {
            const std::size_t i = slots_[at] - 1u;
            if (hashes_[i] == hash && same_name(names_[i], name)) return i;
        }
        return names_.size();
    }
    constexpr bool holds(Name name) const { return position(name) < names_.size(); }

    // The first name that the list holds a second time, or none (empty).
    constexpr Name twice() const { return twice_; }

    // The names, in the list's order.
    constexpr std::span<const Name> names() const { return names_; }

private:
    std::span<const Name> names_;
    std::span<const std::uint32_t> hashes_;
    std::span<const std::uint16_t> slots_;  // a name's position + 1, or 0 for none
    Name twice_;
};

// The index of N names, which it holds in their order.
template <std::size_t N>
struct NameIndex {
    static_assert(N < 0xFFFF, "an index holds fewer than 65535 names");
    std::array<Name, N> names{};
    std::array<std::uint32_t, N> hashes{};
    std::array<std::uint16_t, index_slots(N)> slots{};
    Name twice{};

    constexpr NameView view() const { return {names, hashes, slots, twice}; }
    constexpr operator NameView() const { return view(); }  // an index is read through its view
};

// The index of the names of lists (rows or names), in their order.
template <class... Lists>
constexpr auto name_index(const Lists&... lists) {
    constexpr std::size_t N = (std::tuple_size_v<Lists> + ... + 0), mask = index_slots(N) - 1;
    NameIndex<N> index{names_of(lists...)};
    for (std::size_t i = 0; i < index.names.size(); ++i) {
        const Name name = index.names[i];
        const std::uint32_t hash = index.hashes[i] = check_hash(name);
        std::size_t at = hash & mask;
        for (; index.slots[at]; at = (at + 1) & mask) {
            const std::size_t k = index.slots[at] - 1u;
            if (index.hashes[k] == hash && same_name(index.names[k], name)) break;
        }
        if (!index.slots[at])
            index.slots[at] = static_cast<std::uint16_t>(i + 1);
        else if (index.twice.empty())
            index.twice = name;
    }
    return index;
}

// A name that the lists of one kind hold twice.
template <class... Lists>
constexpr TableFault listed_twice(Name where, const Lists&... lists) {
    if (const Name twice = name_index(lists...).view().twice(); !twice.empty())
        return {"a name is listed twice", twice, where};
    return {};
}

// The first name of a list that is not registered (not in `registered`).
constexpr TableFault unregistered(std::string_view fault, std::span<const Name> names, const NameView& registered,
                                  Name where) {
    for (const Name name : names)
        if (!registered.holds(name)) return {fault, name, where};
    return {};
}

// A table of variable rows, with its file.
template <class Entry>
struct RowTable {
    Name file;
    std::span<const Entry> rows;
};

inline constexpr Name catalogue_file = u"frame/catalogue.h";

// The rows against the catalogue (indexed): each catalogued variable has
// exactly one row, each row's variable is catalogued, and each table lists
// its rows in registration order.
template <std::size_t M, class Entry, std::size_t T>
constexpr TableFault row_fault(const NameIndex<M>& catalogue, const std::array<RowTable<Entry>, T>& tables) {
    if (const Name twice = catalogue.view().twice(); !twice.empty())
        return {"the catalogue lists a variable twice", twice, catalogue_file};

    std::array<bool, M> has_row{};
    for (const RowTable<Entry>& table : tables) {
        std::size_t next = 0;  // the first position that the next row may have
        for (const Entry& row : table.rows) {
            const std::size_t at = catalogue.view().position(row.name);
            if (at == M) return {"a row names a variable that the catalogue does not list", row.name, table.file};
            if (has_row[at]) return {"a variable has a second row", row.name, table.file};
            if (at < next)
                return {"a row is out of registration order: it registers before the row above it", row.name,
                        table.file};
            has_row[at] = true;
            next = at + 1;
        }
    }
    for (std::size_t i = 0; i < M; ++i)
        if (!has_row[i]) return {"a catalogued variable has no row", catalogue.names[i], catalogue_file};
    return {};
}

}  // namespace frame
