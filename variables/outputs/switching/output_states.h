// The states a switching output reports as its actual state and takes as its
// simulated state.
#pragma once

#include "frame/variable.h"

namespace switching_outputs {

// StatusOutputStateCode (0 non-conductive, 1 conductive; limit 1) for a status
// output, RelayContactStateCode (make and break contact, closed or open;
// limit 3) for a relay output.
const frame::Enumeration& output_states(bool relay);

}  // namespace switching_outputs
