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
inline std::string text(bool value) {
    return value ? "true" : "false";
}
inline std::string text(std::string_view value) {
    return std::string(value);
}
inline std::string text(const std::string& value) {
    return value;
}
inline std::string text(const char* value) {
    return value;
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
template <typename T>
std::string text(const std::vector<T>& values) {
    std::string out = "{";
    for (const T& v : values) out += (out.size() > 1 ? ", " : "") + text(v);
    return out + "}";
}

// A figure whose expected and found values are numbers or names.
template <typename Expected, typename Found>
Figure figure(std::string what, const Expected& expected, const Found& found, std::string where) {
    return {std::move(what), text(expected), text(found), std::move(where)};
}

// The figures that differ, one line each under a heading, in columns.
inline std::string table_of(std::span<const Figure* const> differing) {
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
    return table;
}

// Success when every figure is as expected; otherwise one table of those that differ.
// `held_in` is the test file that holds the expected values.
inline testing::AssertionResult agree(std::span<const Figure> figures, std::string_view held_in) {
    std::vector<const Figure*> differing;
    for (const Figure& f : figures)
        if (f.expected != f.found) differing.push_back(&f);
    if (differing.empty()) return testing::AssertionSuccess();
    return testing::AssertionFailure() << differing.size() << " of " << figures.size() << " figures differ from those "
                                       << held_in << " holds; update them there and where they live:\n"
                                       << table_of(differing);
}

// The expectations of a table's rows (a sweep's expected attributes of each item),
// checked in every run of a grid: each difference is kept once, with the first run
// it was seen in and the number of runs, and `agree` reports them as one table of
// figures, each naming the row to update.
class RowChecks {
public:
    // The run that the checks that follow belong to ("row 12 of the grid").
    void run(std::string name) {
        run_ = std::move(name);
        ++runs_;
    }

    // Whether found is the row's expectation; `what` names the item and the attribute,
    // `row` the row that holds the expectation.
    template <typename Expected, typename Found>
    bool check(std::string what, const Expected& expected, const Found& found, std::string_view row) {
        Figure f = figure(std::move(what), expected, found, std::string(row));
        if (f.expected == f.found) return true;
        for (Seen& s : seen_) {
            if (s.figure.what == f.what && s.figure.expected == f.expected && s.figure.found == f.found) {
                ++s.runs;
                return false;
            }
        }
        seen_.push_back({std::move(f), run_, 1});
        return false;
    }

    // Success when no expectation differed; otherwise one table of those that did.
    testing::AssertionResult agree(std::string_view held_in) const {
        if (seen_.empty()) return testing::AssertionSuccess();
        std::vector<Figure> seen;
        for (const Seen& s : seen_) {
            Figure f = s.figure;
            f.what +=
                " (in " + std::to_string(s.runs) + " of " + std::to_string(runs_) + " runs, first " + s.first + ")";
            seen.push_back(std::move(f));
        }
        std::vector<const Figure*> differing;
        for (const Figure& f : seen) differing.push_back(&f);
        return testing::AssertionFailure() << differing.size() << " expectations differ from those " << held_in
                                           << " holds; update them there if the change is meant:\n"
                                           << table_of(differing);
    }

private:
    struct Seen {
        Figure figure;
        std::string first;
        std::size_t runs;
    };
    std::vector<Seen> seen_;
    std::string run_;
    std::size_t runs_ = 0;
};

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
