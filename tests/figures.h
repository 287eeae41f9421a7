// The figures that tests hold (totals, counts, first and last names), each
// with what it is and where it lives, compared all at once: a change that
// moves several of them fails once, with one table of every figure that
// differs, the value expected and the value found, and what to update. A
// check that shows a difference only (of lists, traces, rows) names the row
// to update through `update`.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace figures {

struct Figure {
    std::string what;      // what the figure counts or names
    std::string expected;  // as the test holds it
    std::string found;     // as the description gives it
    std::string where;     // where the figure lives: what a change that moves it updates
};

inline std::string text(std::integral auto value) {
    return std::to_string(value);
}
inline std::string text(std::u16string_view name) {
    std::string out;
    for (char16_t c : name) out += c < 0x80 ? static_cast<char>(c) : '?';
    return out;
}
inline std::string text(const char16_t* name) {
    return text(std::u16string_view(name));
}
template <typename T>
std::string text(const std::optional<T>& value) {
    return value ? text(*value) : "(none)";
}

// A figure whose expected and found values are numbers or names.
template <typename Expected, typename Found>
Figure figure(std::string what, const Expected& expected, const Found& found, std::string where) {
    return {std::move(what), text(expected), text(found), std::move(where)};
}

// Success when every figure is as expected; otherwise one table of those that differ.
// `held_in` is the test file that holds the expected values.
inline testing::AssertionResult agree(std::span<const Figure> figures, std::string_view held_in) {
    std::vector<const Figure*> differing;
    for (const Figure& f : figures)
        if (f.expected != f.found) differing.push_back(&f);
    if (differing.empty()) return testing::AssertionSuccess();

    std::size_t what = 6, expected = 8, found = 5;
    for (const Figure* f : differing) {
        what = std::max(what, f->what.size());
        expected = std::max(expected, f->expected.size());
        found = std::max(found, f->found.size());
    }
    auto row = [&](std::string_view a, std::string_view b, std::string_view c, std::string_view d) {
        std::string line = "  " + std::string(a);
        line.resize(2 + what + 2, ' ');
        line += b;
        line.resize(2 + what + 2 + expected + 2, ' ');
        line += c;
        line.resize(2 + what + 2 + expected + 2 + found + 2, ' ');
        return line + std::string(d) + "\n";
    };
    std::string table = row("figure", "expected", "found", "where it lives (update it there)");
    for (const Figure* f : differing) table += row(f->what, f->expected, f->found, f->where);
    return testing::AssertionFailure() << differing.size() << " of " << figures.size() << " figures differ from those "
                                       << held_in << " holds; update them there and where they live:\n"
                                       << table;
}

// What a check that shows only a difference (a list, a trace, a row of a table of
// expectations) adds to it: the row or list of the test that holds the expected side,
// the test file it is in, and what it follows in the description. A correct change that
// moves the difference is taken by updating that row.
inline std::string update(std::string_view row, std::string_view held_in, std::string_view follows = {}) {
    std::string out = "if the change is meant, update " + std::string(row) + " in " + std::string(held_in);
    if (!follows.empty()) out += " (it follows " + std::string(follows) + ")";
    return out;
}

}  // namespace figures
