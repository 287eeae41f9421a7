// The merge of every subsystem's tables: the dispatchers' hash tables, and
// what registration takes from the tables (each kind's order, each
// variable's owner). Checked as it compiles: every catalogued variable has
// its row in exactly one table and every row is catalogued, and each table
// lists its variables in the order they register.
#include "frame/lookup.h"

#include <tuple>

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

using catalogue::Subsystem;

// The positions of the catalogued variables, by name.
struct Catalogued {
    Name name;
};
constexpr auto catalogue_positions = [] {
    std::array<Catalogued, catalogue::variables.size()> rows{};
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = {catalogue::variables[i]};
    return name_table(rows);
}();

// Whether a table lists its variables in the order they register (a row
// that is not catalogued is left to the check of names_listed below).
template <std::size_t N>
constexpr bool in_registration_order(const std::array<VariableEntry, N>& rows) {
    std::size_t next = 0;  // the first position that the next row may have
    for (const VariableEntry& row : rows) {
        const std::size_t at = catalogue_positions.index(row.name);
        if (at == catalogue::variables.size()) continue;
        if (at < next) return false;
        next = at + 1;
    }
    return true;
}

// A subsystem's variables: its tables merged, each in registration order.
template <std::size_t... N>
constexpr auto subsystem(const std::array<VariableEntry, N>&... tables) {
    if (!(in_registration_order(tables) && ...)) throw "a table lists its variables out of registration order";
    return name_table(tables...);
}

// The variables of each subsystem, in the order of catalogue::Subsystem.
constexpr auto subsystems = std::tuple{
    subsystem(hart::parameters::variables, hart::identity::variables, hart::status::variables),
    subsystem(channels::variables),
    subsystem(device::variables),
    subsystem(display::variables),
    subsystem(current_outputs::variables),
    subsystem(pulse_outputs::variables),
    subsystem(switching_outputs::variables),
};
static_assert(std::tuple_size_v<decltype(subsystems)> == std::size_t(Subsystem::switching_outputs) + 1);

constexpr auto variables = std::apply([](const auto&... s) { return name_table(s.entries...); }, subsystems);
constexpr auto commands = name_table(hart::commands::commands);
constexpr auto arrays = name_table(hart::parameters::arrays, hart::device_variables::arrays);
constexpr auto collections = name_table(hart::device_variables::collections);
constexpr auto menus = name_table(menus::menus);
constexpr auto methods = name_table(methods::methods);

// The merge of all variables stopped on a name found in two tables; each
// catalogued variable has its row, and no row is left out of the catalogue.
static_assert(names_listed(variables, catalogue::variables));

// The subsystem whose tables hold each catalogued variable: exactly one.
constexpr auto owners = std::apply(
    [](const auto&... s) {
        std::array<Subsystem, catalogue::variables.size()> found{};
        for (std::size_t i = 0; i < found.size(); ++i) {
            std::size_t holders = 0, k = 0;
            for (const bool holds : {s.index(catalogue::variables[i]) < s.entries.size()...}) {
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

// Each kind's names, in the order of its entries.
template <class E, std::size_t N>
constexpr std::array<Name, N> names_of(const NameTable<E, N>& table) {
    std::array<Name, N> names{};
    for (std::size_t i = 0; i < N; ++i) names[i] = table.entries[i].name;
    return names;
}
constexpr auto command_names = names_of(commands);
constexpr auto array_names = names_of(arrays);
constexpr auto collection_names = names_of(collections);
constexpr auto menu_names = names_of(menus);
constexpr auto method_names = names_of(methods);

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

std::span<const Subsystem> catalogue::variable_owners() { return owners; }
std::span<const Name> catalogue::commands() { return command_names; }
std::span<const Name> catalogue::arrays() { return array_names; }
std::span<const Name> catalogue::collections() { return collection_names; }
std::span<const Name> catalogue::menus() { return menu_names; }
std::span<const Name> catalogue::methods() { return method_names; }

}  // namespace frame
