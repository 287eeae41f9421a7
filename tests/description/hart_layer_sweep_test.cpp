// Every variable of the HART layer, under a grid of current values, against
// the rules that no attribute builder breaks: validity first, clearing before
// setting, a new type object before any other type call, no object leaked
// (the fixture counts live kit objects at teardown).
#include <algorithm>
#include <span>

#include "frame/catalogue.h"
#include "tests/description/fixture.h"

namespace {

using testing_support::Description;
using testing_support::Lines;

// Catalogue positions (1-based) of the HART layer's variables, and of those
// among them whose builders this suite owns: the transaction outcome, the
// status bytes, the flags, the I/O module table, OFFVALUE, dummy_unit and the
// kit and header variables.
constexpr std::pair<int, int> layer[] = {{1, 86}, {473, 480}};
constexpr std::pair<int, int> owned[] = {{7, 9}, {28, 66}, {70, 73}, {80, 80}, {473, 480}};

bool within(int position, std::span<const std::pair<int, int>> ranges) {
    return std::any_of(ranges.begin(), ranges.end(),
                       [&](const auto& r) { return position >= r.first && position <= r.second; });
}

std::size_t find_line(const Lines& t, const std::string& text, std::size_t from = 0) {
    for (std::size_t i = from; i < t.size(); ++i)
        if (t[i].find(text) != std::string::npos) return i;
    return t.size();
}

// The rules of one attribute-builder trace; returns the first broken rule.
std::string broken_rule(const Lines& t) {
    // Validity: SetValidity(true) is the first call wherever there is one.
    if (find_line(t, "IDDVariable.SetValidity(") < t.size() && t.front() != "Obj: IDDVariable.SetValidity(true)")
        return "validity is not first";

    // Class flags: one clearing of 0 to 12 in rising order, at once followed
    // by the setting calls, and nothing set to true before it.
    const std::size_t clear = find_line(t, "IDDVarClassFlags.SetFlag(0, false)");
    if (clear == t.size()) return "class flags not cleared";
    for (int n = 0; n <= 12; ++n) {
        const std::size_t i = clear + static_cast<std::size_t>(n);
        if (i >= t.size() || !t[i].ends_with("IDDVarClassFlags.SetFlag(" + std::to_string(n) + ", false)"))
            return "class-flag clearing incomplete at " + std::to_string(n);
    }
    if (find_line(t, "IDDVarClassFlags.SetFlag(0, false)", clear + 1) < t.size()) return "class flags cleared twice";
    for (std::size_t i = 0; i < clear; ++i)
        if (t[i].find("IDDVarClassFlags.SetFlag(") != std::string::npos) return "class flag set before clearing";
    if (clear + 14 >= t.size() || t[clear + 13].find("IDDVariable.ClassFlags") == std::string::npos ||
        !t[clear + 14].ends_with(", true)"))
        return "class-flag clearing not followed at once by a flag";

    // Handling: write and read withdrawn, then the grants; no grant before.
    const std::size_t withdraw = find_line(t, "Obj: IDDVariable.SetHandling(0, false)");
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (!t[i].starts_with("Obj: IDDVariable.SetHandling(") || !t[i].ends_with(", true)")) continue;
        if (withdraw == t.size() || i < withdraw) return "handling granted before clearing";
    }
    if (withdraw < t.size()) {
        if (withdraw + 1 >= t.size() || t[withdraw + 1] != "Obj: IDDVariable.SetHandling(1, false)")
            return "handling clearing incomplete";
        if (find_line(t, "Obj: IDDVariable.SetHandling(0, false)", withdraw + 1) < t.size())
            return "handling cleared twice";
    }

    // A new type object comes before every other call on the variable's type.
    const std::size_t created = find_line(t, "new DDVarType -> ");
    if (created < t.size()) {
        if (find_line(t, "new DDVarType -> ", created + 1) < t.size()) return "two new type objects";
        if (created + 1 >= t.size() || !t[created + 1].starts_with("Obj: IDDVariable.SetVarType("))
            return "new type object not handed over at once";
        for (std::size_t i = 0; i < created; ++i)
            if (t[i].starts_with("Obj: IDDVariable.VarType") || t[i].find("IDDVarType.Set") != std::string::npos)
                return "type call before the new type object";
    }
    return {};
}

class HartLayerSweep : public Description {};

TEST_F(HartLayerSweep, EveryVariableUnderAGridOfValues) {
    const std::vector<com::Variant> grid = {com::Variant(),        com::Variant::i2(0), com::Variant::i2(1),
                                            com::Variant::i2(2),   com::Variant::i2(3), com::Variant::i2(5),
                                            com::Variant::i2(255), com::Variant::i2(-1)};
    const auto& names = frame::catalogue::variables;

    std::size_t owned_count = 0;
    // Each row gives every variable a value of the grid: all the same value,
    // then the grid shifted along the catalogue so that neighbours differ.
    for (std::size_t row = 0; row < 2 * grid.size(); ++row) {
        for (std::size_t i = 0; i < names.size(); ++i) {
            const std::size_t pick = row < grid.size() ? row : (i + row) % grid.size();
            set(names[i], grid[pick]);
        }
        for (std::size_t i = 0; i < names.size(); ++i) {
            const int position = static_cast<int>(i) + 1;
            if (!within(position, layer)) continue;
            const bool mine = within(position, owned);
            const std::u16string_view name = names[i];
            SCOPED_TRACE(com::utf8(name) + " in row " + std::to_string(row));

            const Lines attrs = trace(host::Kind::var, name);
            if (attrs.empty()) {
                EXPECT_FALSE(mine) << "no builder";
                continue;
            }
            if (row == 0 && mine) ++owned_count;
            EXPECT_EQ(broken_rule(attrs), "");
            EXPECT_EQ(broken_rule(trace(host::Kind::var_type, name)), "");

            // Validity: first wherever set; the owned variables leave the
            // host's validity as it is.
            auto* obj = refkit::impl<refkit::DDVariable>(kit().registry().find(name, 0)->object());
            const bool held = row % 2 == 0;
            obj->set_validity(held);
            const auto validity = compute(host::Kind::var_validity, name);
            const Lines& v = validity.trace;
            if (find_line(v, "IDDVariable.SetValidity(") < v.size()) {
                EXPECT_EQ(v.front(), "Obj: IDDVariable.SetValidity(true)");
                EXPECT_FALSE(mine) << "validity set";
            }
            if (mine) {
                EXPECT_EQ(v.size(), 1u);
                EXPECT_EQ(validity.validity, held);
                EXPECT_EQ(find_line(attrs, "SetValidity"), attrs.size()) << "validity set";
            }
        }
    }
    EXPECT_EQ(owned_count, 55u);
}

}  // namespace
