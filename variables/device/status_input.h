// The status input: the module in I/O slot 4 and its seven variables.
#pragma once

#include "frame/variable.h"

namespace device {

void VarAttrs_STATEINPASSIGN(frame::Variable& v);
void VarValidity_STATEINPASSIGN(frame::Variable& v);
void VarAttrs_STATEINPACTIVELEVEL(frame::Variable& v);
void VarValidity_STATEINPACTIVELEVEL(frame::Variable& v);
void VarAttrs_STATEINPMINPULSEWIDTH(frame::Variable& v);
void VarValidity_STATEINPMINPULSEWIDTH(frame::Variable& v);
void VarAttrs_STATEINPNOMINALSTATE(frame::Variable& v);
void VarValidity_STATEINPNOMINALSTATE(frame::Variable& v);
void VarAttrs_STATEINPSIM(frame::Variable& v);
void VarValidity_STATEINPSIM(frame::Variable& v);
void VarAttrs_STATEINPSIMVAL(frame::Variable& v);
void VarValidity_STATEINPSIMVAL(frame::Variable& v);
void VarAttrs_STATEINPTERMINALNO(frame::Variable& v);
void VarValidity_STATEINPTERMINALNO(frame::Variable& v);

}  // namespace device
