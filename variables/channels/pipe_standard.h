// The pipe standard of each channel and the nominal sizes that it defines.
#pragma once

#include "frame/variable.h"

namespace channels {

template <int N>
void VarAttrs_PROCPARAPIPESTANDARD(frame::Variable& v);
template <int N>
void VarValidity_PROCPARAPIPESTANDARD(frame::Variable& v);
template <int N>
void VarAttrs_PROCPARAPIPENOMINALSIZE(frame::Variable& v);
template <int N>
void VarValidity_PROCPARAPIPENOMINALSIZE(frame::Variable& v);

}  // namespace channels
