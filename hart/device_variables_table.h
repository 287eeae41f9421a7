// The builders of the HART arrays and collections of the device variables, one line per item: name and builders.
#pragma once

#include <array>

#include "frame/builders.h"

namespace hart::device_variables {

inline constexpr std::array<frame::ArrayEntry, 0> arrays{};
inline constexpr std::array<frame::CollectionEntry, 0> collections{};

}  // namespace hart::device_variables
