// The builders of the methods, one line per item: name and builders.
#pragma once

#include <array>

#include "frame/builders.h"

namespace methods {

inline constexpr std::array<frame::MethodEntry, 0> methods{};

}  // namespace methods
