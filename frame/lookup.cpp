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
    sorted_table(hart::parameters::variables, hart::identity::variables, hart::status::variables, channels::variables,
                 device::variables, display::variables, current_outputs::variables, pulse_outputs::variables,
                 switching_outputs::variables);
constexpr auto commands = sorted_table(hart::commands::commands);
constexpr auto arrays = sorted_table(hart::parameters::arrays, hart::device_variables::arrays);
constexpr auto collections = sorted_table(hart::device_variables::collections);
constexpr auto menus = sorted_table(menus::menus);
constexpr auto methods = sorted_table(methods::methods);

static_assert(names_unique(variables) && names_listed(variables, catalogue::variables));
static_assert(names_unique(commands) && names_listed(commands, catalogue::commands));
static_assert(names_unique(arrays) && names_listed(arrays, catalogue::arrays));
static_assert(names_unique(collections) && names_listed(collections, catalogue::collections));
static_assert(names_unique(menus) && names_listed(menus, catalogue::menus));
static_assert(names_unique(methods) && names_listed(methods, catalogue::methods));

// The relation table by name.
struct RelationIndex {
    Name name;
    const catalogue::Relation* row;
};
constexpr auto relation_index = [] {
    std::array<RelationIndex, catalogue::relations.size()> index{};
    for (std::size_t i = 0; i < index.size(); ++i) index[i] = {catalogue::relations[i].name, &catalogue::relations[i]};
    std::sort(index.begin(), index.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    return index;
}();
static_assert(names_unique(relation_index));

}  // namespace

const VariableEntry* find_variable(Name name) { return find_entry(variables, name); }
const CommandEntry* find_command(Name name) { return find_entry(commands, name); }
const ArrayEntry* find_array(Name name) { return find_entry(arrays, name); }
const CollectionEntry* find_collection(Name name) { return find_entry(collections, name); }
const MenuEntry* find_menu(Name name) { return find_entry(menus, name); }
const MethodEntry* find_method(Name name) { return find_entry(methods, name); }
const catalogue::Relation* find_relation(Name name) {
    const RelationIndex* r = find_entry(relation_index, name);
    return r ? r->row : nullptr;
}

}  // namespace frame
