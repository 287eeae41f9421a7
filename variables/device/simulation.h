// The simulation of the failsafe mode and of a measured value per channel
// (n = 1 for channel 1, 2 for channel 2).
#pragma once

#include "frame/variable.h"

namespace device {

void VarAttrs_SUPERVISIONSIMFAILSAFEMODE(frame::Variable& v);
void VarValidity_SUPERVISIONSIMFAILSAFEMODE(frame::Variable& v);
template <int N>
void VarAttrs_SUPERVISIONSIMMEASVAR(frame::Variable& v);
template <int N>
void VarValidity_SUPERVISIONSIMMEASVAR(frame::Variable& v);
template <int N>
void VarAttrs_SUPERVISIONSIMVAL(frame::Variable& v);
template <int N>
void VarValidity_SUPERVISIONSIMVAL(frame::Variable& v);

}  // namespace device
