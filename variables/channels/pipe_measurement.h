// The measurement of the pipe itself: its longitudinal sound velocity
// (mode 4) and its wall thickness (mode 5), with their store questions.
#pragma once

#include "frame/variable.h"

namespace channels {

template <int N>
void VarAttrs_PROCPARAREFTHICKNESS(frame::Variable& v);
template <int N>
void VarValidity_PROCPARAREFTHICKNESS(frame::Variable& v);
template <int N>
void VarAttrs_PROCPARAMEASVALSOUNDVELOCITYPIPE(frame::Variable& v);
template <int N>
void VarValidity_PROCPARAMEASVALSOUNDVELOCITYPIPE(frame::Variable& v);
template <int N>
void VarAttrs_PROCPARASTORESOUNDVELOCITYPIPE(frame::Variable& v);
template <int N>
void VarValidity_PROCPARASTORESOUNDVELOCITYPIPE(frame::Variable& v);
template <int N>
void VarAttrs_PROCPARAPIPESOUNDVELOCITYLONG(frame::Variable& v);
template <int N>
void VarValidity_PROCPARAPIPESOUNDVELOCITYLONG(frame::Variable& v);
template <int N>
void VarAttrs_PROCPARAMEASVALWALLTHICKNESS(frame::Variable& v);
template <int N>
void VarValidity_PROCPARAMEASVALWALLTHICKNESS(frame::Variable& v);
template <int N>
void VarAttrs_PROCPARASTOREWALLTHICKNESS(frame::Variable& v);
template <int N>
void VarValidity_PROCPARASTOREWALLTHICKNESS(frame::Variable& v);

}  // namespace channels
