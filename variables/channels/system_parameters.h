// The system parameters of each channel: flow damping, installation direction
// of the sensor and positive zero return.
#pragma once

#include "frame/variable.h"

namespace channels {

template <int N>
void VarAttrs_SYSPARAFLOWDAMPING(frame::Variable& v);
template <int N>
void VarValidity_SYSPARAFLOWDAMPING(frame::Variable& v);
template <int N>
void VarAttrs_SYSPARAINSTALLEDDIRECTION(frame::Variable& v);
template <int N>
void VarValidity_SYSPARAINSTALLEDDIRECTION(frame::Variable& v);
template <int N>
void VarAttrs_SYSPARAPOSITIVEZERORETURN(frame::Variable& v);
template <int N>
void VarValidity_SYSPARAPOSITIVEZERORETURN(frame::Variable& v);

}  // namespace channels
