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

constexpr auto menu_names = frame::names_of(menus);
constexpr auto method_names = frame::names_of(methods::methods);
constexpr auto array_names = frame::names_of(hart::parameters::arrays, hart::device_variables::arrays);
constexpr auto collection_names = frame::names_of(hart::device_variables::collections);

constexpr frame::TableFault menu_table() {
    return menu_fault(definitions, {frame::catalogue::variables, menu_names, method_names, array_names,
                                    collection_names});
}
static_assert(frame::tables_pass<menu_table>);

}  // namespace

}  // namespace menus
