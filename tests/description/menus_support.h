// Helpers of the menu tests: what the host's menu object holds after a build,
// the written form of a block condition read back and evaluated on a set of
// values, and the items a menu's table lists for those values.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "menus/menus_table.h"
#include "refkit/menus.h"
#include "tests/description/fixture.h"

namespace menus_testing {

// One item of the host's menu object.
struct Listed {
    std::u16string name;  // the reference's name ("(none)" without a reference)
    LONG kind = -1;
    std::vector<LONG> qualifiers;  // in the order they were set
    bool operator==(const Listed&) const = default;
};
std::vector<Listed> listed(const refkit::DDMenu& menu);

using Values = std::map<std::u16string, int, std::less<>>;

// One comparison of a condition's written form.
struct Comparison {
    std::u16string variable;
    bool equal;  // = (true) or <> (false)
    int constant;
};
// The condition as written: comparisons joined by and, those groups by or.
std::vector<std::vector<Comparison>> parse_condition(std::u16string_view text);
bool evaluate(std::u16string_view text, const Values& values);

// The variables a menu's conditions read, each with the constants it is
// compared with and one more value that matches none of them.
std::map<std::u16string, std::vector<int>> condition_values(const menus::Menu& menu);
// Every combination of those values.
std::vector<Values> grid(const std::map<std::u16string, std::vector<int>>& values);

// What the table lists for the values: the node index of each item in
// order, the blocks found open and closed (node indices), and the number of
// operands read.
struct Expected {
    std::vector<std::size_t> items;
    std::vector<std::size_t> open, closed;
    int reads = 0;
};
Expected expected(const menus::Menu& menu, const Values& values);

// A menu's table by name.
const menus::Menu* definition(std::u16string_view name);

}  // namespace menus_testing
