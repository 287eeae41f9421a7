// The access states that the totalizers, the status input, the supervision
// and the version information test. Each is read anew at every call.
#pragma once

#include "hart/device_model.h"

namespace device {

// Service access exactly (not administrator), and administrator access.
inline constexpr auto service_access = device_model::access_state == device_model::Access::service;
inline constexpr auto administrator_access = device_model::access_state == device_model::Access::administrator;

}  // namespace device
