// The installation values of each channel's sensors: position, wire length,
// spacing, arc length, path length and position difference. All read only.
#pragma once

#include "frame/variable.h"

namespace channels {

template <int N>
void VarAttrs_SENSSONICPARASENSORPOSITION(frame::Variable& v);
template <int N>
void VarValidity_SENSSONICPARASENSORPOSITION(frame::Variable& v);
template <int N>
void VarAttrs_SENSSONICPARAWIRELENGTH(frame::Variable& v);
template <int N>
void VarValidity_SENSSONICPARAWIRELENGTH(frame::Variable& v);
template <int N>
void VarAttrs_SENSSONICPARASENSORSPACING(frame::Variable& v);
template <int N>
void VarValidity_SENSSONICPARASENSORSPACING(frame::Variable& v);
template <int N>
void VarAttrs_SENSSONICPARAARCLENGTH(frame::Variable& v);
template <int N>
void VarValidity_SENSSONICPARAARCLENGTH(frame::Variable& v);
template <int N>
void VarAttrs_SENSSONICPARAPATHLENGTH(frame::Variable& v);
template <int N>
void VarValidity_SENSSONICPARAPATHLENGTH(frame::Variable& v);
template <int N>
void VarAttrs_SENSSONICPARADELTASENSPOS(frame::Variable& v);
template <int N>
void VarValidity_SENSSONICPARADELTASENSPOS(frame::Variable& v);

}  // namespace channels
