// The host kit's reserved variables (__QIR__…) and the two header variables
// that sum up the device's condition for the host's header.
#pragma once

#include "frame/variable.h"

namespace hart {

void VarAttrs___QIR__PatchRev(frame::Variable& v);
void VarAttrs___QIR__LASTCOMMUNICATIONSTATUS(frame::Variable& v);
void VarAttrs___QIR__DynAvailTime(frame::Variable& v);
void VarAttrs___QIR__StaticAvailTime(frame::Variable& v);
void VarAttrs___QIR__RefreshOnConnect(frame::Variable& v);
void VarAttrs___QIR__InterfaceVersion(frame::Variable& v);
void VarAttrs_header_status(frame::Variable& v);
void VarAttrs_header_state(frame::Variable& v);

}  // namespace hart
