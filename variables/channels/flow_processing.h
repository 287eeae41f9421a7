// The processing of each channel's flow signal: low-flow cut-off, pressure
// shock suppression and zero-point adjustment.
#pragma once

#include "frame/variable.h"

namespace channels {

template <int N>
void VarAttrs_PROCPARAASSIGNLOWFLOW(frame::Variable& v);
template <int N>
void VarValidity_PROCPARAASSIGNLOWFLOW(frame::Variable& v);
template <int N>
void VarAttrs_PROCPARALOWFLOWCUTONVAL(frame::Variable& v);
template <int N>
void VarValidity_PROCPARALOWFLOWCUTONVAL(frame::Variable& v);
template <int N>
void VarAttrs_PROCPARALOWFLOWCUTHYST(frame::Variable& v);
template <int N>
void VarValidity_PROCPARALOWFLOWCUTHYST(frame::Variable& v);
template <int N>
void VarAttrs_PROCPARAPRESSSHOCKSUPRESSION(frame::Variable& v);
template <int N>
void VarValidity_PROCPARAPRESSSHOCKSUPRESSION(frame::Variable& v);
template <int N>
void VarAttrs_PROCPARAZEROPOINTADJ(frame::Variable& v);
template <int N>
void VarValidity_PROCPARAZEROPOINTADJ(frame::Variable& v);
template <int N>
void VarAttrs_PROCPARAZEROPOINT(frame::Variable& v);
template <int N>
void VarValidity_PROCPARAZEROPOINT(frame::Variable& v);

}  // namespace channels
