// The 100 % value of each display line: the volume flow that stands for
// 100 % while the line shows a volume flow as a percentage or a bar graph.
#pragma once

#include "frame/variable.h"
#include "variables/display/lines.h"

namespace display {

template <Line L>
void VarAttrs_HMIHUNDREDPERCENTVAL(frame::Variable& v);
template <Line L>
void VarValidity_HMIHUNDREDPERCENTVAL(frame::Variable& v);

}  // namespace display
