// The sensor selection of each measuring channel: measuring mode, sensor type,
// sensor configuration and sensor cable.
#pragma once

#include "frame/variable.h"

namespace channels {

template <int N>
void VarAttrs_SENSSONICPARAMEASUREMENT(frame::Variable& v);
template <int N>
void VarValidity_SENSSONICPARAMEASUREMENT(frame::Variable& v);
template <int N>
void VarAttrs_SENSSONICPARASENSORTYPE(frame::Variable& v);
template <int N>
void VarValidity_SENSSONICPARASENSORTYPE(frame::Variable& v);
template <int N>
void VarAttrs_SENSSONICPARASENSORCONFIG(frame::Variable& v);
template <int N>
void VarValidity_SENSSONICPARASENSORCONFIG(frame::Variable& v);
template <int N>
void VarAttrs_SENSSONICPARASENSORCABLE(frame::Variable& v);
template <int N>
void VarValidity_SENSSONICPARASENSORCABLE(frame::Variable& v);

}  // namespace channels
