// Planted tables under the compile-time table checks: CASE 0 is sound and
// compiles; each other case plants one fault, which must stop the compiler
// with the fault, the item and its menu or table in its first lines (the
// expectations are in CMakeLists.txt beside this file).
#include <array>

#include "frame/table_check.h"
#include "menus/checks.h"

namespace planted {

using frame::Name;

struct Row {
    Name name;
};

// The variables: a catalogue and two tables.
inline constexpr auto catalogue = std::to_array<Name>({
    u"FLOWA", u"FLOWB", u"FLOWC", u"UNITA",
#if CASE == 3
    u"FLOWD",  // catalogued, without a row
#endif
});
inline constexpr auto flow_rows = std::to_array<Row>({
#if CASE == 4
    {u"FLOWB"}, {u"FLOWA"},  // out of registration order
#else
    {u"FLOWA"}, {u"FLOWB"},
#endif
    {u"FLOWC"},
#if CASE == 2
    {u"FLOWX"},  // a row that is not catalogued
#endif
});
inline constexpr auto unit_rows = std::to_array<Row>({{u"UNITA"}});
inline constexpr auto variable_tables = std::to_array<frame::RowTable<Row>>({
    {u"planted/flow_table.h", flow_rows},
    {u"planted/unit_table.h", unit_rows},
});
inline constexpr auto catalogued = frame::name_index(catalogue);
constexpr frame::TableFault variable_rows() { return frame::row_fault(catalogued, variable_tables); }
static_assert(frame::tables_pass<variable_rows>);

// The methods: a kind whose names are listed once.
inline constexpr auto methods = std::to_array<Name>({
    u"planted_method",
#if CASE == 5
    u"planted_method",  // twice
#endif
});
constexpr frame::TableFault method_names() { return frame::listed_twice(u"planted/methods_table.h", methods); }
static_assert(frame::tables_pass<method_names>);

// A menu of those items.
inline constexpr menus::Node flow_items[] = {
    menus::variable(u"FLOWA"),
#if CASE == 1
    menus::variable(u"FLOWY"),  // not registered
#endif
    menus::method(u"planted_method"),
};
inline constexpr menus::Menu flow_menu{u"planted_Menu", u"|en|FLOW", flow_items};
inline constexpr auto definitions = std::to_array<const menus::Menu*>({&flow_menu});
inline constexpr auto menu_index = frame::name_index(std::to_array<Name>({u"planted_Menu"}));
inline constexpr auto method_index = frame::name_index(methods);
constexpr frame::TableFault menu_table() {
    return menus::menu_fault(definitions, {catalogued, menu_index, {}, method_index, {}, {}});
}
static_assert(frame::tables_pass<menu_table>);

}  // namespace planted
