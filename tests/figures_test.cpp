// The description's figures as its tables give them: how many items of each
// kind, each subsystem's share of the variables, the first and last names of
// each list, the offline twins' block among the menus, the references of the
// refresh relations and the sizes and ends of the parameter tables. A change
// that moves them (a variable, a menu, a method added) builds, and this test
// names every figure it moved, with the value it now has and what to update.
#include "tests/figures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <set>
#include <span>
#include <vector>

#include "frame/catalogue.h"
#include "frame/relation_table.h"
#include "hart/parameter_arrays.h"

namespace {

namespace cat = frame::catalogue;
using cat::Name;
using cat::Subsystem;
using figures::figure;

std::size_t owned_by(Subsystem subsystem) {
    const auto owners = cat::variable_owners();
    return static_cast<std::size_t>(std::count(owners.begin(), owners.end(), subsystem));
}

// References from the relations' trigger and refresh lists, and the variables they reach.
struct RelationReferences {
    std::size_t triggers = 0, refresh = 0, distinct = 0;
};
RelationReferences relation_references() {
    RelationReferences r;
    std::set<Name> distinct;
    for (const cat::Relation& relation : cat::relations) {
        for (Name n : relation.triggers) ++r.triggers, distinct.insert(n);
        for (Name n : relation.refresh) ++r.refresh, distinct.insert(n);
    }
    r.distinct = distinct.size();
    return r;
}

// The block of offline twins among the menus: its first and last positions (1-based), the
// number of twins anywhere, and the first and last positions of the menus they are twins of.
struct TwinBlock {
    std::size_t first = 0, last = 0, twins = 0, first_online = 0, last_online = 0;
};
TwinBlock twin_block() {
    constexpr Name ending = u"_OFFLINE";
    TwinBlock b;
    const auto menus = cat::menus();
    for (std::size_t i = 0; i < menus.size(); ++i) {
        if (!menus[i].ends_with(ending)) continue;
        ++b.twins;
        if (b.first == 0) b.first = i + 1;
        b.last = i + 1;
        const auto online = std::find(menus.begin(), menus.end(), menus[i].substr(0, menus[i].size() - ending.size()));
        if (online == menus.end()) continue;
        const auto position = static_cast<std::size_t>(online - menus.begin()) + 1;
        b.first_online = b.first_online == 0 ? position : std::min(b.first_online, position);
        b.last_online = std::max(b.last_online, position);
    }
    return b;
}

TEST(Figures, OfTheTables) {
    constexpr const char* parameters = "hart/parameter_tables.h";

    const RelationReferences refs = relation_references();
    const TwinBlock twins = twin_block();
    // The variables that the subsystems' shares below count, summed as the table is made
    // (a braced list is evaluated in order): a subsystem added to frame/catalogue.h owns
    // variables that no share counts until its own share is listed.
    std::size_t shared = 0;
    auto share = [&](Subsystem subsystem) {
        const std::size_t n = owned_by(subsystem);
        shared += n;
        return n;
    };

    std::vector<figures::Figure> table = {
        // How many items of each kind.
        figure("variables", 480, cat::variables.size(),
               "frame/catalogue.h; README.md: its opening, `ddhost items --count`"),
        figure("relations", 75, cat::relations.size(),
               "frame/relation_table.h; README.md: its opening, `ddhost items --count`"),
        figure("methods", 30, cat::methods().size(),
               "methods/methods_table.h; README.md: its opening, `ddhost items --count`"),
        figure("commands", 21, cat::commands().size(),
               "hart/commands_table.h; README.md: its opening, `ddhost items --count`"),
        figure(
            "arrays", 8, cat::arrays().size(),
            "hart/parameters_table.h, hart/device_variables_table.h; README.md: its opening, `ddhost items --count`"),
        figure("collections", 18, cat::collections().size(),
               "hart/device_variables_table.h; README.md: its opening, `ddhost items --count`"),
        figure("menus", 251, cat::menus().size(),
               "menus/menus_table.h; README.md: its opening, `ddhost items --count`"),

        // Each subsystem's share of the variables (the subsystem sweeps count them too).
        figure("variables of hart", 94, share(Subsystem::hart),
               "hart/*_table.h; hart_orders in tests/description/template_order_test.cpp"),
        figure("variables of channels", 143, share(Subsystem::channels),
               "variables/channels/channels_table.h; families() in channels_sweep_test.cpp"),
        figure("variables of device", 89, share(Subsystem::device),
               "variables/device/device_table.h; expectations() in device_sweep_test.cpp"),
        figure("variables of display", 31, share(Subsystem::display),
               "variables/display/display_table.h; the table of display_sweep_test.cpp"),
        figure("variables of current outputs", 39, share(Subsystem::current_outputs),
               "variables/outputs/current/current_outputs_table.h; current_outputs_sweep_test.cpp"),
        figure("variables of pulse outputs", 42, share(Subsystem::pulse_outputs),
               "variables/outputs/pulse/pulse_outputs_table.h; pulse_outputs_sweep_test.cpp"),
        figure("variables of switching outputs", 42, share(Subsystem::switching_outputs),
               "variables/outputs/switching/switching_outputs_table.h; switching_outputs_sweep_test.cpp"),
        figure("variables of a subsystem without a share here", 0, cat::variables.size() - shared,
               "list the new subsystem's share in this table (Subsystem in frame/catalogue.h)"),

        // The ends of the lists.
        figure("first variable", u"company_identification_code", cat::variables.front(), "frame/catalogue.h"),
        figure("last variable", u"__QIR__InterfaceVersion", cat::variables.back(), "frame/catalogue.h"),
        figure("first relation", u"SYSUNITVOLFLOW_Refresh", cat::relations.front().name, "frame/relation_table.h"),
        figure("last relation", u"SUPERVISIONSIMMEASVARCH2_Refresh", cat::relations.back().name,
               "frame/relation_table.h"),
        figure("first menu", u"flow_root_hart", cat::menus().front(), "menus/menus_table.h"),
        figure("last menu", u"menu_Simulation_Output_CH_3", cat::menus().back(), "menus/menus_table.h"),

        // The offline twins: one block after the online menus they are twins of
        // (CatalogueLists.OfflineMenusAreTwins names a menu out of place).
        figure("offline twins", 112, twins.twins, "the twins' definitions in menus/*.h; menus/menus_table.h"),
        figure("position of the first twin", 128, twins.first, "menus/menus_table.h"),
        figure("position of the last twin", 239, twins.last, "menus/menus_table.h"),
        figure("position of the first menu with a twin", 9, twins.first_online, "menus/menus_table.h"),
        figure("position of the last menu with a twin", 124, twins.last_online, "menus/menus_table.h"),

        // The refresh relations' references.
        figure("trigger references of the relations", 97, refs.triggers, "frame/relation_table.h"),
        figure("refresh references of the relations", 247, refs.refresh, "frame/relation_table.h"),
        figure("variables the relations name", 156, refs.distinct, "frame/relation_table.h"),

    };

    // The parameter tables: sizes, and first and last rows.
    struct ParameterTable {
        Name array;
        std::size_t rows;
        int first_index;
        Name first;
        int last_index;
        Name last;
    };
    const ParameterTable parameter_tables[] = {
        {u"arrVarParams1SubIdx1", 209, 618, u"MEASVARVOLFLOW", 8045, u"COMMHARTDEVICEID"},
        {u"arrVarParams2SubIdx1", 164, 8292, u"PROCPARAASSIGNLOWFLOW1", 14448, u"SERVICESONICSTATEAMP2"},
        {u"arrVarParams1SubIdx2", 7, 2, u"HWBLOCKTABLEENTRY2", 10129, u"VERSIONINFOSUBINPOUTPPRODID2"},
        {u"arrVarParams1SubIdx3", 7, 2, u"HWBLOCKTABLEENTRY3", 10129, u"VERSIONINFOSUBINPOUTPPRODID3"},
        {u"arrVarParams1SubIdx4", 7, 2, u"HWBLOCKTABLEENTRY4", 10129, u"VERSIONINFOSUBINPOUTPPRODID4"},
    };
    table.push_back(figure("parameter arrays", std::size(parameter_tables), hart::parameter_arrays.size(),
                           "hart/parameter_arrays.h"));
    for (const ParameterTable& x : parameter_tables) {
        const std::string of = " of " + figures::text(x.array);
        const auto it = std::find_if(hart::parameter_arrays.begin(), hart::parameter_arrays.end(),
                                     [&](const hart::ParameterArray& a) { return a.array == x.array; });
        if (it == hart::parameter_arrays.end() || it->elements.empty()) {
            table.push_back(figure("rows" + of, x.rows, 0, "hart/parameter_arrays.h, hart/parameter_tables.h"));
            continue;
        }
        const auto& rows = it->elements;
        table.push_back(figure("rows" + of, x.rows, rows.size(), parameters));
        table.push_back(figure("parameter of the first row" + of, x.first_index, rows.front().index, parameters));
        table.push_back(figure("variable of the first row" + of, x.first, rows.front().variable, parameters));
        table.push_back(figure("parameter of the last row" + of, x.last_index, rows.back().index, parameters));
        table.push_back(figure("variable of the last row" + of, x.last, rows.back().variable, parameters));
    }
    EXPECT_TRUE(figures::agree(table, "tests/figures_test.cpp"));
}

}  // namespace
