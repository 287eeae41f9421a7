// The service values of the ultrasonic measurement: five transit-time values
// and six amplifier values per channel. The two channels' values are alike,
// so each builder serves both (SERVICESONICDELTAT1 and SERVICESONICDELTAT2).
#pragma once

#include "frame/variable.h"

namespace channels {

void VarAttrs_SERVICESONICDELTAT(frame::Variable& v);
void VarAttrs_SERVICESONICACTUALTRANSITTIME(frame::Variable& v);
void VarAttrs_SERVICESONICNOMINALTRANSITTIME(frame::Variable& v);
void VarAttrs_SERVICESONICTOFMIN(frame::Variable& v);
void VarAttrs_SERVICESONICTOFMAX(frame::Variable& v);
void VarAttrs_SERVICESONICBURSTFREQ(frame::Variable& v);
void VarAttrs_SERVICESONICRECEIVEFREQ(frame::Variable& v);
void VarAttrs_SERVICESONICRESONANCEFREQ(frame::Variable& v);
void VarAttrs_SERVICESONICBURSTVOLTAGE(frame::Variable& v);
void VarAttrs_SERVICESONICGAINAMP(frame::Variable& v);
void VarAttrs_SERVICESONICSTATEAMP(frame::Variable& v);
// The validity of all 22: service access.
void VarValidity_SERVICESONIC(frame::Variable& v);

}  // namespace channels
