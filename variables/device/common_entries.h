// Enumerations that several of the device's variables offer alike.
#pragma once

#include "frame/texts.h"
#include "frame/variable.h"

namespace device::detail {

inline constexpr frame::EnumEntry off_on_entries[] = {{0, frame::texts::off}, {1, frame::texts::on}};
inline constexpr frame::EnumEntry no_yes_entries[] = {{0, frame::texts::no}, {1, frame::texts::yes}};

inline const frame::Enumeration& off_on() {
    static const frame::Enumeration entries = frame::Enumeration().entries(off_on_entries);
    return entries;
}

inline const frame::Enumeration& no_yes() {
    static const frame::Enumeration entries = frame::Enumeration().entries(no_yes_entries);
    return entries;
}

}  // namespace device::detail
