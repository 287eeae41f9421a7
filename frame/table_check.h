// The compile-time checks of the tables, and the one way they report. A
// check is a constexpr function that returns the first fault it finds: what
// is wrong, the item, and where the item stands (its table's file, or the menu
// or relation and its file).
//
//   static_assert(frame::tables_pass<some_check>);
//
// stops the build on a fault, and the compiler's first lines name all three:
//
//   In instantiation of 'struct frame::TableCheck<frame::Shown{"a menu names a variable that is not registered"},
//                        frame::Shown{"HMIPRIVATECODEX"}, frame::Shown{"hmiBlock12_Menu (menus/display.h)"}>':
//     required from 'constexpr const bool frame::tables_pass<...>'
//     required from here
//   error: static assertion failed: a compile-time check of the tables failed: ...
//
// The texts travel as template arguments, which GCC prints whole (MinGW's
// too). A check finds names through the index of a kind's names
// (frame/name_index.h), never by reading a whole list for each item, so that
// its cost grows with the tables, not with their product: the component
// compiles within a quarter of GCC's default budget of constexpr operations
// (-fconstexpr-ops-limit in CMakeLists.txt). Also here: the checks that serve
// several tables, for a name listed twice, for names that must be registered
// and for the variables' rows against the catalogue.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <source_location>
#include <span>
#include <string_view>

#include "frame/name_index.h"

namespace frame {

// What a check found; no fault (an empty text) when the tables are sound.
struct TableFault {
    std::string_view fault;   // what is wrong
    Name item;                // the item it is wrong with
    Name where;               // the table's file, or the menu or relation it stands in
    std::string_view file{};  // the file of that menu or relation

    constexpr explicit operator bool() const { return !fault.empty(); }
};

// A text as a template argument: up to 119 characters of it (names are
// ASCII; anything else shows as ?), joined from the texts given.
struct Shown {
    char text[120]{};
};

template <class... Texts>
consteval Shown shown(Texts... texts) {
    Shown s;
    std::size_t n = 0;
    const auto add = [&](const auto& text) {
        for (std::size_t i = 0; i < text.size() && n + 1 < sizeof s.text; ++i)
            s.text[n++] = text[i] > 0 && text[i] < 0x7F ? static_cast<char>(text[i]) : '?';
    };
    (add(texts), ...);
    return s;
}

// Where a fault stands, as shown: the menu or relation with its file in
// brackets, or the file alone.
consteval Shown shown_where(const TableFault& f) {
    if (f.file.empty()) return shown(f.where);
    if (f.where.empty()) return shown(f.file);
    return shown(f.where, std::string_view(" ("), f.file, std::string_view(")"));
}

// A source file's path from the top of the checkout (menus/roots.h), as the
// checks name files, for the path that the compiler gives a source location:
// this header's own path tells what stands before the checkout's folders.
constexpr std::string_view source_file(const char* path) {
    constexpr std::string_view self = "frame/table_check.h";
    const std::string_view here = std::source_location::current().file_name();
    const std::string_view file = path;
    if (!here.ends_with(self)) return file;
    const std::string_view top = here.substr(0, here.size() - self.size());
    return file.starts_with(top) ? file.substr(top.size()) : file;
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
    TableCheck<shown(fault_of<check>.fault), shown(fault_of<check>.item), shown_where(fault_of<check>)>::passed;

// The first fault of several checks' results.
constexpr TableFault first_of(std::initializer_list<TableFault> faults) {
    for (const TableFault& f : faults)
        if (f) return f;
    return {};
}

// A name that the lists of one kind hold twice.
template <class... Lists>
constexpr TableFault listed_twice(Name where, const Lists&... lists) {
    if (const Name twice = name_index(lists...).twice; !twice.empty())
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
    const NameView catalogued = catalogue.view();
    if (const Name twice = catalogued.twice(); !twice.empty())
        return {"the catalogue lists a variable twice", twice, catalogue_file};

    std::array<bool, M> has_row{};
    for (const RowTable<Entry>& table : tables) {
        std::size_t next = 0;  // the first position that the next row may have
        for (const Entry& row : table.rows) {
            const std::size_t at = catalogued.position(row.name);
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
