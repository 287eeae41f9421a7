// Planted tables under the compile-time table checks: CASE 0 is sound and
// compiles; each other case plants one fault, which must stop the compiler
// with the fault, the item and its menu or table in its first lines (the
// expectations are in CMakeLists.txt beside this file).
#include <array>

#include "frame/catalogue.h"
#include "frame/relation_table.h"
#include "frame/table_check.h"
#include "hart/device_variables.h"
#include "hart/parameter_lookup.h"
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

// A view of an index that it would outlive, which would read the index after
// its end: taking one does not compile.
inline bool method_listed(Name name) {
#if CASE == 15
    const frame::NameView listed = frame::name_index(methods).view();
#elif CASE == 16
    const frame::NameView listed = frame::name_index(methods);
#else
    static constexpr auto index = frame::name_index(methods);
    const frame::NameView listed = index;
#endif
    return listed.holds(name);
}

// A menu of those items, a root menu above it, and the twins of both.
inline constexpr menus::Node flow_items[] = {
    menus::variable(u"FLOWA"),
#if CASE == 1
    menus::variable(u"FLOWY"),  // not registered
#endif
    menus::method(u"planted_method"),
};
inline constexpr menus::Menu flow_menu{u"planted_Menu", u"|en|FLOW", flow_items};
inline constexpr menus::Node note_items[] = {menus::variable(u"UNITA")};
inline constexpr menus::Menu note_menu{u"planted_Note", u"|en|NOTE", note_items};  // online only
inline constexpr menus::Node root_items[] = {
    menus::menu(u"planted_Menu"),
#if CASE == 12
    menus::menu(u"planted_Note"),  // which the root's twin lists, and which has no twin
#endif
};
inline constexpr menus::Menu root_menu{u"planted_Root", u"|en|ROOT", root_items};
inline constexpr menus::Menu root_twin = menus::offline<root_menu>();
inline constexpr menus::Menu flow_twin = menus::offline<flow_menu>();
inline constexpr auto definitions =
    std::to_array<const menus::Menu*>({&root_menu, &flow_menu, &note_menu, &root_twin, &flow_twin});
inline constexpr auto menu_names = std::to_array<Name>(
    {u"planted_Root", u"planted_Menu", u"planted_Note", u"planted_Root_OFFLINE", u"planted_Menu_OFFLINE"});
inline constexpr auto menu_index = frame::name_index(menu_names);
inline constexpr auto twin_index = frame::name_index(menus::twinned<menus::twin_count(menu_names)>(menu_names));
inline constexpr auto method_index = frame::name_index(methods);
constexpr frame::TableFault menu_table() {
    return menus::menu_fault(definitions, {catalogued, menu_index, twin_index, method_index, {}, {}});
}
static_assert(frame::tables_pass<menu_table>);

// The tables that name variables, planted against the catalogue's variables.
inline constexpr auto registered = frame::name_index(frame::catalogue::variables);

// A relation. Its unknown refresh name shares its hash (its two slots and its tag)
// with a registered variable's, and is told apart all the same.
static_assert(frame::name_hash(u"PULSEOUTPVALAHBYOBUP") == frame::name_hash(u"PULSEOUTPVAL1"));
#define QIR_EIGHT u"TOTRST1", u"TOTRST1", u"TOTRST1", u"TOTRST1", u"TOTRST1", u"TOTRST1", u"TOTRST1", u"TOTRST1"
inline constexpr auto relations = std::to_array<frame::catalogue::Relation>({
#if CASE == 6
    {u"planted_Refresh", {u"TOTRSTX"}, {u"TOTRST1"}},  // an unknown trigger
#elif CASE == 7
    {u"planted_Refresh", {u"TOTRST1"}, {u"TOTRST1", u"PULSEOUTPVALAHBYOBUP"}},  // an unknown refresh name
#elif CASE == 8
    {u"planted_Refresh", {u"TOTRST1"}, {QIR_EIGHT, QIR_EIGHT, QIR_EIGHT, QIR_EIGHT, u"TOTRST1"}},  // one over
#else
    {u"planted_Refresh", {u"TOTRST1"}, {QIR_EIGHT, QIR_EIGHT, QIR_EIGHT, QIR_EIGHT}},  // full
#endif
});
#undef QIR_EIGHT
constexpr frame::TableFault relation_lists() { return frame::catalogue::relation_fault(relations, registered); }
static_assert(frame::tables_pass<relation_lists>);

// A device variable's collection and the loop warning list.
inline constexpr auto device_variables = std::to_array<hart::DeviceVariable>({
    {0, u"off_collection", u"OFFVALUE"},
#if CASE == 9
    {60, u"totsum_collection", u"TOTSUM9"},  // a member of an unknown variable
#else
    {60, u"totsum_collection", u"TOTSUM1"},
#endif
});
inline constexpr auto loop_warning = std::to_array<Name>({u"CURROUTPASSIGN1"});
constexpr frame::TableFault device_variable_references() {
    return hart::reference_fault(device_variables, loop_warning, registered);
}
static_assert(frame::tables_pass<device_variable_references>);

// A parameter array.
inline constexpr auto parameter_elements = std::to_array<hart::ParameterElement>({
    {618, u"MEASVARVOLFLOW"},
#if CASE == 10
    {1100, u"CURROUTPASSIGNX1"},  // an element of an unknown variable
#elif CASE == 14
    {618, u"MEASVARSOUNDVELOCITY"},  // the number of the element above
#endif
});
inline constexpr auto parameter_arrays = std::to_array<hart::ParameterArray>({
    {1, 1, u"arrVarParams1SubIdx1", u"varIdx11", u"|en|Index 11", parameter_elements},
});
constexpr frame::TableFault elements() { return hart::element_fault(parameter_arrays, registered); }
static_assert(frame::tables_pass<elements>);

// A parameter looked up by name in the device's tables.
#if CASE == 11
inline constexpr hart::Parameter access_code = hart::parameter<u"HMIACCESSCODEX">;  // listed by none
#else
inline constexpr hart::Parameter access_code = hart::parameter<u"HMIACCESSCODE">;
#endif

// A parameter looked up by a name that a constant holds, as a traits entry
// holds an instance's numbered names.
#if CASE == 13
inline constexpr frame::Name adjust_value = frame::numbered<u"CURROUTPADJVALX", 1>;  // listed by none
#else
inline constexpr frame::Name adjust_value = frame::numbered<u"CURROUTPADJVAL", 1>;
#endif
inline constexpr hart::Parameter adjusted = hart::parameter_named<adjust_value>;

}  // namespace planted
