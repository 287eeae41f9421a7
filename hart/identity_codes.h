// The device's HART identity codes: the manufacturer code (the value of the
// maker's row in the company table and of manufacturer_id's entry) and the
// device type code (device_type's entry, 0x47).
#pragma once

#include <cstdint>

namespace hart::identity {

inline constexpr std::uint8_t manufacturer_code = 77;
inline constexpr std::uint8_t device_type_code = 71;

}  // namespace hart::identity
