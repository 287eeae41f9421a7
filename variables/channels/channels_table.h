// The builders of the measuring channels and units, one line per item: name and builders.
#pragma once

#include <array>

#include "frame/builders.h"

namespace channels {

inline constexpr std::array<frame::VariableEntry, 0> variables{};

}  // namespace channels
