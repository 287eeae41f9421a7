// The builders of the HART commands, one line per item: name and builders.
#pragma once

#include <array>

#include "frame/builders.h"

namespace hart::commands {

inline constexpr std::array<frame::CommandEntry, 0> commands{};

}  // namespace hart::commands
