// The compile-time checks of the menu table (menus/checks.h) against the
// names that the description registers.
#include "menus/checks.h"

#include "frame/catalogue.h"
#include "frame/table_check.h"
#include "hart/device_variables_table.h"
#include "hart/parameters_table.h"
#include "menus/menus_table.h"
#include "methods/methods_table.h"

namespace menus {

namespace {

// Every variable item and every replace edit's replacement is looked up in this index.
constexpr auto variable_index = frame::name_index(frame::catalogue::variables);
constexpr auto menu_index = frame::name_index(menus);
// menu_index must be built first. twin_count sizes the array from its names that carry the offline
// ending, and twinned strips that ending, so this index holds the online names of menus that have
// a twin.
constexpr auto twin_index = frame::name_index(twinned<twin_count(menu_index.names)>(menu_index.names));
constexpr auto method_index = frame::name_index(methods::methods);
// Merges both array tables, so an array item may name either kind.
constexpr auto array_index = frame::name_index(hart::parameters::arrays, hart::device_variables::arrays);
constexpr auto collection_index = frame::name_index(hart::device_variables::collections);

// The braces fill Registered in its field order, so these indexes must stay in this order.
constexpr frame::TableFault menu_table() {
    return menu_fault(definitions,
                      {variable_index, menu_index, twin_index, method_index, array_index, collection_index});
}
// Any fault fails the build.
static_assert(frame::tables_pass<menu_table>);

}  // namespace

}  // namespace menus
