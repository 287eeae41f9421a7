// The builders of the display, operation and access, one line per item: name and builders.
#pragma once

#include <array>

#include "frame/builders.h"

namespace display {

inline constexpr std::array<frame::VariableEntry, 0> variables{};

}  // namespace display
