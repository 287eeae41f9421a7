// The merge of every subsystem's tables: the dispatchers' tables, and
// what registration takes from the tables (each kind's order, each
// variable's owner). Checked as it compiles, each fault named with its item
// and table (frame/table_check.h): every catalogued variable has its row in
// exactly one table and every row is catalogued, each table lists its
// variables in the order they register, no name of a kind is listed twice,
// and the relations, the arrays' elements and the collections' members name
// registered variables.
#include "frame/lookup.h"

#include <tuple>

#include "frame/catalogue.h"
#include "frame/dispatch_table.h"
#include "frame/table_check.h"
#include "hart/commands_table.h"
#include "hart/device_variables_table.h"
#include "hart/identity_table.h"
#include "hart/parameters_table.h"
#include "hart/status_table.h"
#include "menus/menus_table.h"
#include "methods/methods_table.h"
#include "variables/channels/channels_table.h"
#include "variables/device/device_table.h"
#include "variables/display/display_table.h"
#include "variables/outputs/current/current_outputs_table.h"
#include "variables/outputs/pulse/pulse_outputs_table.h"
#include "variables/outputs/switching/switching_outputs_table.h"

namespace frame {

namespace {

using catalogue::Subsystem;

// The variables' tables, each with its file.
constexpr auto variable_tables = std::to_array<RowTable<VariableEntry>>({
    {u"hart/parameters_table.h", hart::parameters::variables},
    {u"hart/identity_table.h", hart::identity::variables},
    {u"hart/status_table.h", hart::status::variables},
    {u"variables/channels/channels_table.h", channels::variables},
    {u"variables/device/device_table.h", device::variables},
    {u"variables/display/display_table.h", display::variables},
    {u"variables/outputs/current/current_outputs_table.h", current_outputs::variables},
    {u"variables/outputs/pulse/pulse_outputs_table.h", pulse_outputs::variables},
    {u"variables/outputs/switching/switching_outputs_table.h", switching_outputs::variables},
});
// The catalogue, indexed for the checks.
constexpr auto catalogued = name_index(catalogue::variables);

constexpr TableFault variable_rows() { return row_fault(catalogued, variable_tables); }
static_assert(tables_pass<variable_rows>);

// The names that the relations, the arrays' elements and the collections'
// members refer to: registered variables.
constexpr TableFault relation_lists() { return catalogue::relation_fault(catalogue::relations, catalogued); }
static_assert(tables_pass<relation_lists>);
constexpr TableFault parameter_elements() { return hart::element_fault(hart::parameter_arrays, catalogued); }
static_assert(tables_pass<parameter_elements>);
constexpr TableFault device_variable_references() {
    return hart::reference_fault(hart::device_variable_table, hart::detail::loop_warning_variables, catalogued);
}
static_assert(tables_pass<device_variable_references>);

// Each other kind's names: the merges below stop, unnamed, on a name listed
// twice, so these are checked first.
constexpr TableFault names_listed_once() {
    return first_of({
        listed_twice(u"hart/commands_table.h", hart::commands::commands),
        listed_twice(u"hart/parameters_table.h, hart/device_variables_table.h", hart::parameters::arrays,
                     hart::device_variables::arrays),
        listed_twice(u"hart/device_variables_table.h", hart::device_variables::collections),
        listed_twice(u"menus/menus_table.h", menus::menus),
        listed_twice(u"methods/methods_table.h", methods::methods),
        listed_twice(u"frame/relation_table.h", catalogue::relations),
    });
}
static_assert(tables_pass<names_listed_once>);

// The variables of each subsystem, in the order of catalogue::Subsystem.
constexpr auto subsystems = std::tuple{
    name_table(hart::parameters::variables, hart::identity::variables, hart::status::variables),
    name_table(channels::variables),
    name_table(device::variables),
    name_table(display::variables),
    name_table(current_outputs::variables),
    name_table(pulse_outputs::variables),
    name_table(switching_outputs::variables),
};
static_assert(std::tuple_size_v<decltype(subsystems)> == std::size_t(Subsystem::switching_outputs) + 1);

constexpr auto variables = std::apply([](const auto&... s) { return name_table(s.entries...); }, subsystems);
constexpr auto commands = name_table(hart::commands::commands);
constexpr auto arrays = name_table(hart::parameters::arrays, hart::device_variables::arrays);
constexpr auto collections = name_table(hart::device_variables::collections);
constexpr auto menus = name_table(menus::menus);
constexpr auto methods = name_table(methods::methods);

// The subsystem whose tables hold each catalogued variable: exactly one, as
// checked above.
constexpr auto owners = std::apply(
    [](const auto&... s) {
        std::array<Subsystem, catalogue::variables.size()> found{};
        for (std::size_t i = 0; i < found.size(); ++i) {
            std::size_t holders = 0, k = 0;
            for (const bool holds : {s.index.view().holds(catalogue::variables[i])...}) {
                if (holds) {
                    found[i] = static_cast<Subsystem>(k);
                    ++holders;
                }
                ++k;
            }
            if (holders != 1) throw "a catalogued variable is not in exactly one subsystem's table";
        }
        return found;
    },
    subsystems);

// The relations by name.
constexpr auto relation_index = name_index(catalogue::relations);

}  // namespace

const VariableEntry* find_variable(Name name) { return variables.find(name); }
const CommandEntry* find_command(Name name) { return commands.find(name); }
const ArrayEntry* find_array(Name name) { return arrays.find(name); }
const CollectionEntry* find_collection(Name name) { return collections.find(name); }
const MenuEntry* find_menu(Name name) { return menus.find(name); }
const MethodEntry* find_method(Name name) { return methods.find(name); }
const catalogue::Relation* find_relation(Name name) {
    const std::size_t at = relation_index.view().position(name);
    return at < catalogue::relations.size() ? &catalogue::relations[at] : nullptr;
}

std::span<const Subsystem> catalogue::variable_owners() { return owners; }
// Each kind's names, in the order of its entries: its index's list.
std::span<const Name> catalogue::commands() { return frame::commands.index.names; }
std::span<const Name> catalogue::arrays() { return frame::arrays.index.names; }
std::span<const Name> catalogue::collections() { return frame::collections.index.names; }
std::span<const Name> catalogue::menus() { return frame::menus.index.names; }
std::span<const Name> catalogue::methods() { return frame::methods.index.names; }

}  // namespace frame
