// Readable descriptions of the state that the host holds for an item.
#pragma once

#include <string>
#include <string_view>

#include "com/ptr.h"
#include "refkit/values.h"

namespace host {

// The state of a kit object of any item kind (variable, command, menu,
// method, array, collection, refresh relation), several lines. Its texts
// print whole, but a text that is the value of a variable in values (the
// user's own volume unit text, as a unit or an enumeration entry) is cut as
// every echo of the input is, and the item's name as the command gave it
// (name, UTF-8) says its length as given.
std::string show(IUnknown* object, const refkit::Values& values, std::string_view name);

}  // namespace host
