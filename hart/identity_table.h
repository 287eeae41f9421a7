// The builders of the HART identity, common-table and bus-setting variables, one line per item: name and builders.
#pragma once

#include <array>

#include "frame/builders.h"

namespace hart::identity {

inline constexpr std::array<frame::VariableEntry, 0> variables{};

}  // namespace hart::identity
