// The calibration data of each channel's sensors: calibration factor, zero
// point, Reynolds number, correction factor and the deviations of spacing,
// arc length and path length.
#pragma once

#include "frame/variable.h"

namespace channels {

template <int N>
void VarAttrs_SENSSONICPARACALIBRATIONFACTOR(frame::Variable& v);
template <int N>
void VarValidity_SENSSONICPARACALIBRATIONFACTOR(frame::Variable& v);
template <int N>
void VarAttrs_SENSSONICPARAZEROPOINT(frame::Variable& v);
template <int N>
void VarValidity_SENSSONICPARAZEROPOINT(frame::Variable& v);
template <int N>
void VarAttrs_SENSSONICPARAREYNOLDSNUMBER(frame::Variable& v);
template <int N>
void VarValidity_SENSSONICPARAREYNOLDSNUMBER(frame::Variable& v);
template <int N>
void VarAttrs_SENSSONICPARACORRFACTOR(frame::Variable& v);
template <int N>
void VarValidity_SENSSONICPARACORRFACTOR(frame::Variable& v);
template <int N>
void VarAttrs_SENSSONICPARADEVSENSORSPACING(frame::Variable& v);
template <int N>
void VarValidity_SENSSONICPARADEVSENSORSPACING(frame::Variable& v);
template <int N>
void VarAttrs_SENSSONICPARADEVARCLENGTH(frame::Variable& v);
template <int N>
void VarValidity_SENSSONICPARADEVARCLENGTH(frame::Variable& v);
template <int N>
void VarAttrs_SENSSONICPARADEVPATHLENGTH(frame::Variable& v);
template <int N>
void VarValidity_SENSSONICPARADEVPATHLENGTH(frame::Variable& v);

}  // namespace channels
