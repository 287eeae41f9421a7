// The liquid of each channel: which liquid, its temperature, sound velocity
// and viscosity, the sound-velocity limits, and the measured sound velocity
// with its store question.
#pragma once

#include "frame/variable.h"

namespace channels {

template <int N>
void VarAttrs_PROCPARALIQUID(frame::Variable& v);
template <int N>
void VarValidity_PROCPARALIQUID(frame::Variable& v);
template <int N>
void VarAttrs_PROCPARAACTUALTEMPERATURE(frame::Variable& v);
template <int N>
void VarValidity_PROCPARAACTUALTEMPERATURE(frame::Variable& v);
template <int N>
void VarAttrs_PROCPARADISPSOUNDVELOCITYLIQUID(frame::Variable& v);
template <int N>
void VarValidity_PROCPARADISPSOUNDVELOCITYLIQUID(frame::Variable& v);
template <int N>
void VarAttrs_PROCPARASTORESOUNDVELOCITYLIQUID(frame::Variable& v);
template <int N>
void VarValidity_PROCPARASTORESOUNDVELOCITYLIQUID(frame::Variable& v);
template <int N>
void VarAttrs_PROCPARAACTUALSOUNDVELOCITYLIQUID(frame::Variable& v);
template <int N>
void VarValidity_PROCPARAACTUALSOUNDVELOCITYLIQUID(frame::Variable& v);
template <int N>
void VarAttrs_PROCPARAACTUALVISCOSITY(frame::Variable& v);
template <int N>
void VarValidity_PROCPARAACTUALVISCOSITY(frame::Variable& v);
template <int N>
void VarAttrs_PROCPARAMINSOUNDVELOCITY(frame::Variable& v);
template <int N>
void VarValidity_PROCPARAMINSOUNDVELOCITY(frame::Variable& v);
template <int N>
void VarAttrs_PROCPARAMAXSOUNDVELOCITY(frame::Variable& v);
template <int N>
void VarValidity_PROCPARAMAXSOUNDVELOCITY(frame::Variable& v);

}  // namespace channels
