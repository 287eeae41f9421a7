/*
 * Reads the host's built menu back into comparable records, parses and evaluates the written form
 * of a block condition, and works out from a menu's table what the host should list for given
 * variable values. The written form is comparisons on " = " or " <> " joined by " and ", with
 * those groups joined by " or " and optionally parenthesised. condition_values picks values per
 * variable, grid combines them into rows, and expected walks the table's nodes for one row. Both
 * expected and evaluate reparse the condition text on every call.
 */
#include "tests/description/menus_support.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace menus_testing {

// Entries are taken in list order. An item without a reference is named "(none)" and keeps kind
// -1, so it still compares equal only to another such item.
std::vector<Listed> listed(const refkit::DDMenu& menu) {
    std::vector<Listed> out;
    for (const auto& entry : menu.items().list().entries()) {
        const auto* item = refkit::impl<refkit::DDMenuItem>(entry.get());
        Listed l;
        if (const refkit::DDReference* r = item->reference()) {
            l.name = r->name().value;
            l.kind = r->kind();
        } else {
            l.name = u"(none)";
        }
        l.qualifiers = item->qualifiers();
        out.push_back(std::move(l));
    }
    return out;
}

namespace {

// Always returns at least one part: empty text gives one empty part, and a trailing separator
// gives a trailing empty part. For example, "A = 1 or B = 2" gives "A = 1" and "B = 2".
std::vector<std::u16string_view> split(std::u16string_view text, std::u16string_view separator) {
    std::vector<std::u16string_view> parts;
    for (;;) {
        const auto at = text.find(separator);
        parts.push_back(text.substr(0, at));
        if (at == std::u16string_view::npos) return parts;
        text.remove_prefix(at + separator.size());
    }
}

// Accepts decimal digits only, so a sign or space throws. An empty string gives 0.
int number(std::u16string_view digits) {
    int n = 0;
    for (char16_t ch : digits) {
        if (ch < u'0' || ch > u'9') throw std::runtime_error("not a number");
        n = n * 10 + (ch - u'0');
    }
    return n;
}

}  // namespace

std::vector<std::vector<Comparison>> parse_condition(std::u16string_view text) {
    std::vector<std::vector<Comparison>> terms;
    for (std::u16string_view term : split(text, u" or ")) {
        // Only one pair of outer parentheses is removed, and only when the term starts with "(".
        // "(A = 1 and B = 2)" becomes "A = 1 and B = 2".
        if (term.starts_with(u"(")) {
            if (!term.ends_with(u")")) throw std::runtime_error("unbalanced");
            term = term.substr(1, term.size() - 2);
        }
        std::vector<Comparison> group;
        for (std::u16string_view c : split(term, u" and ")) {
            // " = " is tried before " <> ". The offsets 3 and 4 skip the operator with its spaces,
            // so "X <> 2" gives variable "X", equal false, constant 2.
            const auto eq = c.find(u" = "), ne = c.find(u" <> ");
            if (eq != std::u16string_view::npos)
                group.push_back({std::u16string(c.substr(0, eq)), true, number(c.substr(eq + 3))});
            else if (ne != std::u16string_view::npos)
                group.push_back({std::u16string(c.substr(0, ne)), false, number(c.substr(ne + 4))});
            else
                throw std::runtime_error("no comparison");
        }
        terms.push_back(std::move(group));
    }
    return terms;
}

// True when any group has all its comparisons hold. Each comparison's value is looked up before
// the && is applied, so every variable named must be in values, or at throws std::out_of_range.
// With A=0 and B=3, "A = 1 or B <> 2" is true through its second group.
bool evaluate(std::u16string_view text, const Values& values) {
    bool any = false;
    for (const auto& group : parse_condition(text)) {
        bool all = true;
        for (const Comparison& c : group) {
            const int v = values.at(c.variable);
            all = all && ((v == c.constant) == c.equal);
        }
        any = any || all;
    }
    return any;
}

// Only open nodes carry conditions. The std::set sorts and deduplicates the constants. The first
// of 0, 1, 99 that is not a constant is appended, so constants {0, 1} give 0, 1, 99. If all three
// are constants, nothing is appended.
std::map<std::u16string, std::vector<int>> condition_values(const menus::Menu& menu) {
    std::map<std::u16string, std::set<int>> constants;
    for (const menus::Node& n : menu.nodes)
        if (n.op == menus::Node::Op::open)
            for (const auto& group : parse_condition(n.test->text()))
                for (const Comparison& c : group) constants[c.variable].insert(c.constant);
    std::map<std::u16string, std::vector<int>> out;
    for (const auto& [variable, set] : constants) {
        std::vector<int> values(set.begin(), set.end());
        for (int other : {0, 1, 99})
            if (!set.contains(other)) {
                values.push_back(other);
                break;
            }
        out[variable] = values;
    }
    return out;
}

// Cartesian product, seeded with one empty row, so an empty map yields a single empty Values.
// Choices of sizes 3 and 2 give 6 rows, with the later variable in map order varying fastest.
std::vector<Values> grid(const std::map<std::u16string, std::vector<int>>& values) {
    std::vector<Values> rows{Values{}};
    for (const auto& [variable, choices] : values) {
        std::vector<Values> next;
        for (const Values& row : rows)
            for (int v : choices) {
                Values r = row;
                r[variable] = v;
                next.push_back(std::move(r));
            }
        rows = std::move(next);
    }
    return rows;
}

Expected expected(const menus::Menu& menu, const Values& values) {
    Expected out;
    // Counts the blocks enclosing the current node from the outermost closed one inward. While it
    // is above zero, nested opens are neither evaluated nor recorded, and only add depth for their
    // closes to remove.
    int closed = 0;
    for (std::size_t i = 0; i < menu.nodes.size(); ++i) {
        const menus::Node& n = menu.nodes[i];
        switch (n.op) {
        case menus::Node::Op::open:
            if (closed > 0) {
                ++closed;
                break;
            }
            // Operands are counted only for blocks actually evaluated, which is every comparison
            // of each group, matching evaluate's lookups.
            for (const auto& group : parse_condition(n.test->text())) out.reads += static_cast<int>(group.size());
            if (evaluate(n.test->text(), values)) {
                out.open.push_back(i);
            } else {
                out.closed.push_back(i);
                ++closed;
            }
            break;
        case menus::Node::Op::close:
            // A close outside any closed block changes nothing.
            if (closed > 0) --closed;
            break;
        case menus::Node::Op::item: {
            menus::Item item = n.item;
            std::u16string name;
            // An item counts only outside closed blocks and only when as_listed keeps it. Its node
            // index is what gets recorded.
            if (closed == 0 && menus::as_listed(menu, item, name)) out.items.push_back(i);
            break;
        }
        }
    }
    return out;
}

// Linear search by exact name; nullptr when no definition matches.
const menus::Menu* definition(std::u16string_view name) {
    for (const menus::Menu* m : menus::definitions)
        if (m->name == name) return m;
    return nullptr;
}

}  // namespace menus_testing
