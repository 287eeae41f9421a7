// The builders of the menus, one line per item: name and builders.
#pragma once

#include <array>

#include "frame/builders.h"

namespace menus {

inline constexpr std::array<frame::MenuEntry, 0> menus{};

}  // namespace menus
