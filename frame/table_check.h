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
// too). Also here: the checks that serve several tables, for a name listed
// twice and for the variables' rows against the catalogue.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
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

// A name that the lists of one kind hold twice.
template <class... Lists>
constexpr TableFault listed_twice(Name where, const Lists&... lists) {
    auto names = names_of(lists...);
    std::sort(names.begin(), names.end());
    const auto twice = std::adjacent_find(names.begin(), names.end());
    if (twice != names.end()) return {"a name is listed twice", *twice, where};
    return {};
}

// A table of variable rows, with its file.
template <class Entry>
struct RowTable {
    Name file;
    std::span<const Entry> rows;
};

inline constexpr Name catalogue_file = u"frame/catalogue.h";

// The rows against the catalogue: each catalogued variable has exactly one
// row, each row's variable is catalogued, and each table lists its rows in
// registration order.
template <std::size_t M, class Entry, std::size_t T>
constexpr TableFault row_fault(const std::array<Name, M>& catalogue, const std::array<RowTable<Entry>, T>& tables) {
    std::array<std::pair<Name, std::size_t>, M> by_name{};
    for (std::size_t i = 0; i < M; ++i) by_name[i] = {catalogue[i], i};
    std::sort(by_name.begin(), by_name.end());
    for (std::size_t i = 1; i < M; ++i)
        if (by_name[i].first == by_name[i - 1].first)
            return {"the catalogue lists a variable twice", by_name[i].first, catalogue_file};

    std::array<bool, M> has_row{};
    for (const RowTable<Entry>& table : tables) {
        std::size_t next = 0;  // the first position that the next row may have
        for (const Entry& row : table.rows) {
            const auto found = std::lower_bound(by_name.begin(), by_name.end(), std::pair{row.name, std::size_t{0}});
            if (found == by_name.end() || found->first != row.name)
                return {"a row names a variable that the catalogue does not list", row.name, table.file};
            const std::size_t at = found->second;
            if (has_row[at]) return {"a variable has a second row", row.name, table.file};
            if (at < next)
                return {"a row is out of registration order: it registers before the row above it", row.name,
                        table.file};
            has_row[at] = true;
            next = at + 1;
        }
    }
    for (std::size_t i = 0; i < M; ++i)
        if (!has_row[i]) return {"a catalogued variable has no row", catalogue[i], catalogue_file};
    return {};
}

}  // namespace frame
