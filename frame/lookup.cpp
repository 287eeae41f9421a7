#include "frame/lookup.h"

#include "frame/catalogue.h"
#include "frame/dispatch_table.h"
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

constexpr auto variables =
    name_table(hart::parameters::variables, hart::identity::variables, hart::status::variables, channels::variables,
                 device::variables, display::variables, current_outputs::variables, pulse_outputs::variables,
                 switching_outputs::variables);
constexpr auto commands = name_table(hart::commands::commands);
constexpr auto arrays = name_table(hart::parameters::arrays, hart::device_variables::arrays);
constexpr auto collections = name_table(hart::device_variables::collections);
constexpr auto menus = name_table(menus::menus);
constexpr auto methods = name_table(methods::methods);

static_assert(names_listed(variables, catalogue::variables));
static_assert(names_listed(commands, catalogue::commands));
static_assert(names_listed(arrays, catalogue::arrays));
static_assert(names_listed(collections, catalogue::collections));
static_assert(names_listed(menus, catalogue::menus));
static_assert(names_listed(methods, catalogue::methods));

// The relation table by name.
struct RelationIndex {
    Name name;
    const catalogue::Relation* row;
};
constexpr auto relation_rows = [] {
    std::array<RelationIndex, catalogue::relations.size()> rows{};
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = {catalogue::relations[i].name, &catalogue::relations[i]};
    return rows;
}();
constexpr auto relation_index = name_table(relation_rows);

}  // namespace

const VariableEntry* find_variable(Name name) { return variables.find(name); }
const CommandEntry* find_command(Name name) { return commands.find(name); }
const ArrayEntry* find_array(Name name) { return arrays.find(name); }
const CollectionEntry* find_collection(Name name) { return collections.find(name); }
const MenuEntry* find_menu(Name name) { return menus.find(name); }
const MethodEntry* find_method(Name name) { return methods.find(name); }
const catalogue::Relation* find_relation(Name name) {
    const RelationIndex* r = relation_index.find(name);
    return r ? r->row : nullptr;
}

}  // namespace frame
