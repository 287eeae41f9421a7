// The access state and the access codes: the state that gates writing
// throughout the description, the code entry field, the device's access code
// and the customer's own code.
#pragma once

#include "frame/variable.h"

namespace display {

void VarAttrs_HMISTATELOCKING(frame::Variable& v);
void VarValidity_HMISTATELOCKING(frame::Variable& v);
void VarAttrs_HMIACCESSCODE(frame::Variable& v);
void VarValidity_HMIACCESSCODE(frame::Variable& v);
void VarAttrs_HMIACCESSCODE_LOCAL(frame::Variable& v);
void VarValidity_HMIACCESSCODE_LOCAL(frame::Variable& v);
void VarAttrs_HMIPRIVATECODE(frame::Variable& v);
void VarValidity_HMIPRIVATECODE(frame::Variable& v);

}  // namespace display
