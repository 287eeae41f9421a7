// Readable descriptions of the state that the host holds for an item.
#pragma once

#include <string>

#include "com/ptr.h"

namespace host {

// The state of a kit object of any item kind (variable, command, menu,
// method, array, collection, refresh relation), several lines.
std::string show(IUnknown* object);

}  // namespace host
