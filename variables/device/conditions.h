// The access levels that the totalizers, the status input, the supervision
// and the version information test, from the device model. Each is read anew
// at every call.
#pragma once

#include "hart/device_model.h"

namespace device {

using device_model::administrator_access;
using device_model::service_access;

}  // namespace device
