// The builders of the status, kit and helper variables, one line per item: name and builders.
#pragma once

#include <array>

#include "frame/builders.h"

namespace hart::status {

inline constexpr std::array<frame::VariableEntry, 0> variables{};

}  // namespace hart::status
