// The builders of the switching outputs, one line per item: name and builders.
#pragma once

#include <array>

#include "frame/builders.h"

namespace switching_outputs {

inline constexpr std::array<frame::VariableEntry, 0> variables{};

}  // namespace switching_outputs
