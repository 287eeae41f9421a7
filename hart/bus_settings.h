// The device's own parameters for its HART interface: tag name, bus address,
// protocol and write protection switches, manufacturer and device ids as texts.
#pragma once

#include "frame/variable.h"

namespace hart::identity {

void VarAttrs_COMMHARTTAGNAME(frame::Variable& v);
void VarValidity_COMMHARTTAGNAME(frame::Variable& v);
void VarAttrs_COMMHARTBUSADDRESS(frame::Variable& v);
void VarValidity_COMMHARTBUSADDRESS(frame::Variable& v);
void VarAttrs_COMMHARTPROTOCOL(frame::Variable& v);
void VarValidity_COMMHARTPROTOCOL(frame::Variable& v);
void VarAttrs_COMMHARTWRITEPROTECT(frame::Variable& v);
void VarValidity_COMMHARTWRITEPROTECT(frame::Variable& v);
void VarAttrs_COMMHARTMANUFACTID(frame::Variable& v);
void VarValidity_COMMHARTMANUFACTID(frame::Variable& v);
void VarAttrs_COMMHARTDEVICEID(frame::Variable& v);
void VarValidity_COMMHARTDEVICEID(frame::Variable& v);

}  // namespace hart::identity
