// The time constant of each current output.
#pragma once

#include "frame/variable.h"

namespace current_outputs {

template <int N>
void VarAttrs_CURROUTPTIMECONST(frame::Variable& v);
template <int N>
void VarValidity_CURROUTPTIMECONST(frame::Variable& v);

}  // namespace current_outputs
