// The simulation, actual current and adjustment of each current output.
#pragma once

#include "frame/variable.h"

namespace current_outputs {

template <int N>
void VarAttrs_CURROUTPSIMMODE(frame::Variable& v);
template <int N>
void VarValidity_CURROUTPSIMMODE(frame::Variable& v);

template <int N>
void VarAttrs_CURROUTPSIMVAL(frame::Variable& v);
template <int N>
void VarValidity_CURROUTPSIMVAL(frame::Variable& v);

template <int N>
void VarAttrs_CURROUTPNOMINALCURR(frame::Variable& v);
template <int N>
void VarValidity_CURROUTPNOMINALCURR(frame::Variable& v);

template <int N>
void VarAttrs_CURROUTPADJSEL(frame::Variable& v);
template <int N>
void VarValidity_CURROUTPADJSEL(frame::Variable& v);

template <int N>
void VarAttrs_CURROUTPADJVAL(frame::Variable& v);
template <int N>
void VarValidity_CURROUTPADJVAL(frame::Variable& v);

}  // namespace current_outputs
