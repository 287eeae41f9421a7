// The builders of the totalizers, supervision, status input and version information, one line per item: name and builders.
#pragma once

#include <array>

#include "frame/builders.h"

namespace device {

inline constexpr std::array<frame::VariableEntry, 0> variables{};

}  // namespace device
