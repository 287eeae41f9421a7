// Enumerations that several of the device's variables offer alike.
#pragma once

#include "frame/texts.h"
#include "frame/variable.h"

namespace device::detail {

inline constexpr frame::EnumEntry off_on[] = {{0, frame::texts::off}, {1, frame::texts::on}};
inline constexpr frame::EnumEntry no_yes[] = {{0, frame::texts::no}, {1, frame::texts::yes}};

}  // namespace device::detail
