// Every variable of the HART layer, under a grid of current values, against
// the rules that no attribute builder breaks: validity first, clearing before
// setting, a new type object before any other type call, no object leaked
// (the fixture counts live kit objects at teardown).
#include <algorithm>
#include <span>

#include "frame/catalogue.h"
#include "tests/description/fixture.h"
#include "tests/description/template_order.h"
#include "tests/description/trace_lines.h"
#include "tests/figures.h"

namespace {

using testing_support::Description;
using testing_support::find_line;
using testing_support::Lines;

// The HART layer's variables whose builders this suite owns: the
// transaction outcome, the status bytes, the flags, the I/O module table,
// OFFVALUE, dummy_unit and the kit and header variables.
bool owned(std::u16string_view name) {
    for (std::u16string_view n : {u"response_code", u"comm_status", u"device_status", u"OFFVALUE", u"dummy_unit"})
        if (name == n) return true;
    for (std::u16string_view prefix : {u"xmtr_specific_status_", u"is_", u"HWBLOCKTABLEENTRY", u"__QIR__", u"header_"})
        if (name.starts_with(prefix)) return true;
    return false;
}

// The template's rules; the HART variables keep orders of their own.
std::string broken_rule(const Lines& t) {
    return testing_support::broken_template_rule(t, false);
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
            if (frame::catalogue::variable_owners()[i] != frame::catalogue::Subsystem::hart) continue;
            const std::u16string_view name = names[i];
            const bool mine = owned(name);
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
    const figures::Figure figures[] = {
        figures::figure("HART variables that owned() names (status bytes, flags, module table, kit and header "
                        "variables)",
                        55, owned_count, "hart/*_table.h; owned() in tests/description/hart_layer_sweep_test.cpp"),
    };
    EXPECT_TRUE(figures::agree(figures, "HartLayerSweep (tests/description/hart_layer_sweep_test.cpp)"));
}

}  // namespace
