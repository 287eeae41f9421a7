// The builders of the device parameter arrays and their index variables, one line per item: name and builders.
#pragma once

#include <array>

#include "frame/builders.h"

namespace hart::parameters {

inline constexpr std::array<frame::VariableEntry, 0> variables{};
inline constexpr std::array<frame::ArrayEntry, 0> arrays{};

}  // namespace hart::parameters
