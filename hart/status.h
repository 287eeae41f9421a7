// The outcome of every HART transaction: the field device status byte
// (device_status), the communication error byte (comm_status) and the
// command-specific response code (response_code).
#pragma once

#include "frame/variable.h"

namespace hart {

void VarAttrs_device_status(frame::Variable& v);
void VarAttrs_comm_status(frame::Variable& v);
void VarAttrs_response_code(frame::Variable& v);

// The validity builder of the HART-layer variables that have no validity
// rule: it sets nothing, so the validity the host holds stands.
void VarValidity_unchanged(frame::Variable& v);

}  // namespace hart
