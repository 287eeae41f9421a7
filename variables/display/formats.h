// How a display line presents its quantity: the number format of every line
// and the display mode of the lines that can show bar graphs.
#pragma once

#include "frame/variable.h"
#include "variables/display/lines.h"

namespace display {

template <Line L>
void VarAttrs_HMIFORMAT(frame::Variable& v);
template <Line L>
void VarValidity_HMIFORMAT(frame::Variable& v);

template <Line L>
    requires(!is_main_line<L>)
void VarAttrs_HMIDISPLAYMODE(frame::Variable& v);
template <Line L>
    requires(!is_main_line<L>)
void VarValidity_HMIDISPLAYMODE(frame::Variable& v);

}  // namespace display
