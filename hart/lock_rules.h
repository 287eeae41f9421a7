// The description's lock rules: read always, write by the device's access
// state (device_model.h), read anew on every call. Builders name them as
// their handling form: v.handling(device_model::LockRule).
#pragma once

#include "frame/variable.h"
#include "hart/device_model.h"

namespace device_model {

inline const frame::Handling LockRule = frame::Handling::write_while(unlocked);                 // any access
inline const frame::Handling ServiceLockRule = frame::Handling::write_while(service_access);    // service only
inline const frame::Handling CustomerLockRule = frame::Handling::write_while(customer_access);  // customer only

}  // namespace device_model
