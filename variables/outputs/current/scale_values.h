// The values of the assigned quantity at the two ends of each current
// output's range (0/4 mA and 20 mA), with the quantity's unit.
#pragma once

#include "frame/variable.h"

namespace current_outputs {

template <int N>
void VarAttrs_CURROUTPASSIGNEDVAL04MA(frame::Variable& v);
template <int N>
void VarValidity_CURROUTPASSIGNEDVAL04MA(frame::Variable& v);

template <int N>
void VarAttrs_CURROUTPASSIGNEDVAL20MA(frame::Variable& v);
template <int N>
void VarValidity_CURROUTPASSIGNEDVAL20MA(frame::Variable& v);

}  // namespace current_outputs
