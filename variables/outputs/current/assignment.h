// The assignment and the terminal number of each current output.
#pragma once

#include "frame/variable.h"

namespace current_outputs {

template <int N>
void VarAttrs_CURROUTPASSIGN(frame::Variable& v);
template <int N>
void VarValidity_CURROUTPASSIGN(frame::Variable& v);

template <int N>
void VarAttrs_CURROUTPTERMINALNO(frame::Variable& v);
template <int N>
void VarValidity_CURROUTPTERMINALNO(frame::Variable& v);

}  // namespace current_outputs
