// The three totalizers (n = 1, 2, 3), the inventory counters and the settings
// of all totalizers.
#pragma once

#include "frame/variable.h"

namespace device {

template <int N>
void VarAttrs_TOTASSIGN(frame::Variable& v);
template <int N>
void VarValidity_TOTASSIGN(frame::Variable& v);
template <int N>
void VarAttrs_TOTUNITVOL(frame::Variable& v);
template <int N>
void VarValidity_TOTUNITVOL(frame::Variable& v);
template <int N>
void VarAttrs_TOTMODE(frame::Variable& v);
template <int N>
void VarValidity_TOTMODE(frame::Variable& v);
template <int N>
void VarAttrs_TOTRST(frame::Variable& v);
template <int N>
void VarValidity_TOTRST(frame::Variable& v);
template <int N>
void VarAttrs_TOTSUM(frame::Variable& v);
template <int N>
void VarValidity_TOTSUM(frame::Variable& v);
template <int N>
void VarAttrs_TOTOVERFLOW(frame::Variable& v);
template <int N>
void VarValidity_TOTOVERFLOW(frame::Variable& v);

void VarAttrs_TOTSUMINVENT(frame::Variable& v);
void VarValidity_TOTSUMINVENT(frame::Variable& v);
void VarAttrs_TOTOVERFLOWINVENT(frame::Variable& v);
void VarValidity_TOTOVERFLOWINVENT(frame::Variable& v);
void VarAttrs_TOTALLRST(frame::Variable& v);
void VarValidity_TOTALLRST(frame::Variable& v);
void VarAttrs_TOTALLFAILSAFEMODE(frame::Variable& v);
void VarValidity_TOTALLFAILSAFEMODE(frame::Variable& v);

}  // namespace device
