// The device's system units: the six unit selectors, the text of the user's
// own volume unit and that unit's factor.
#pragma once

#include "frame/variable.h"

namespace channels {

void VarAttrs_SYSUNITVOLFLOW(frame::Variable& v);
void VarValidity_SYSUNITVOLFLOW(frame::Variable& v);
void VarAttrs_SYSUNITVOL(frame::Variable& v);
void VarValidity_SYSUNITVOL(frame::Variable& v);
void VarAttrs_SYSUNITFLOWSPEED(frame::Variable& v);
void VarValidity_SYSUNITFLOWSPEED(frame::Variable& v);
void VarAttrs_SYSUNITNOMINALDIAMETER(frame::Variable& v);
void VarValidity_SYSUNITNOMINALDIAMETER(frame::Variable& v);
void VarAttrs_SYSUNITTEMPERATURE(frame::Variable& v);
void VarValidity_SYSUNITTEMPERATURE(frame::Variable& v);
void VarAttrs_SYSUNITCINVISCOSITY(frame::Variable& v);
void VarValidity_SYSUNITCINVISCOSITY(frame::Variable& v);
void VarAttrs_SYSUNITARBITRARYVOL(frame::Variable& v);
void VarValidity_SYSUNITARBITRARYVOL(frame::Variable& v);
void VarAttrs_SYSUNITARBITRARYVOLFACTOR(frame::Variable& v);
void VarValidity_SYSUNITARBITRARYVOLFACTOR(frame::Variable& v);

}  // namespace channels
