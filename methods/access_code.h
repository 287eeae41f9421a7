// The access-code method: the post-edit action of the code field
// HMIACCESSCODE_LOCAL. It sets the access state that the entered code gives
// (the service code, a setting of this component, gives 2; the customer's
// own code 1; any other code 0), writes the code to the device, reads the
// device's access state back and empties the field. (The single transfers of
// the access code and the access state are parameter transfers.)
#pragma once

#include "frame/method.h"
#include "kit/kit.h"

namespace methods {

void MethodBody_set_locking_state_offline(IKernel* kernel, IComponentModel* model, BSTR name, IDDItem* obj,
                                          bool inAbort);
// No label, help or class: the object is left as it came.
void MethodAttrs_set_locking_state_offline(frame::Method& m);

}  // namespace methods
