// The builders of the pulse/frequency outputs, one line per item: name and builders.
#pragma once

#include <array>

#include "frame/builders.h"

namespace pulse_outputs {

inline constexpr std::array<frame::VariableEntry, 0> variables{};

}  // namespace pulse_outputs
