// The current span, measuring mode and failsafe mode of each current output.
#pragma once

#include "frame/variable.h"

namespace current_outputs {

template <int N>
void VarAttrs_CURROUTPSPAN(frame::Variable& v);
template <int N>
void VarValidity_CURROUTPSPAN(frame::Variable& v);

template <int N>
void VarAttrs_CURROUTPMEASURINGMODE(frame::Variable& v);
template <int N>
void VarValidity_CURROUTPMEASURINGMODE(frame::Variable& v);

template <int N>
void VarAttrs_CURROUTPFAILSAFEMODE(frame::Variable& v);
template <int N>
void VarValidity_CURROUTPFAILSAFEMODE(frame::Variable& v);

}  // namespace current_outputs
