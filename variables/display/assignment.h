// What each display line shows: the assignment of the six display lines,
// whose choices follow the channels, the I/O modules, the totalizers and the
// access state at the time of each call.
#pragma once

#include "frame/variable.h"
#include "variables/display/lines.h"

namespace display {

template <Line L>
void VarAttrs_HMIASSIGNLINE(frame::Variable& v);
template <Line L>
void VarValidity_HMIASSIGNLINE(frame::Variable& v);

}  // namespace display
