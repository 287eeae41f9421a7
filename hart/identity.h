// The HART identity and universal variables: what commands 0, 6, 11 to 13 and
// 15 to 19 carry, the placeholders of command 15's reply and the percent of
// range of the quantity collections.
#pragma once

#include "frame/variable.h"

namespace hart::identity {

void VarAttrs_manufacturer_id(frame::Variable& v);
void VarValidity_manufacturer_id(frame::Variable& v);
void VarAttrs_device_type(frame::Variable& v);
void VarValidity_device_type(frame::Variable& v);
void VarAttrs_request_preambles(frame::Variable& v);
void VarValidity_request_preambles(frame::Variable& v);
void VarAttrs_universal_revision(frame::Variable& v);
void VarValidity_universal_revision(frame::Variable& v);
void VarAttrs_transmitter_revision(frame::Variable& v);
void VarValidity_transmitter_revision(frame::Variable& v);
void VarAttrs_software_revision(frame::Variable& v);
void VarValidity_software_revision(frame::Variable& v);
void VarAttrs_hardware_revision(frame::Variable& v);
void VarValidity_hardware_revision(frame::Variable& v);
void VarAttrs_physical_signaling_code(frame::Variable& v);
void VarValidity_physical_signaling_code(frame::Variable& v);
void VarAttrs_device_flags(frame::Variable& v);
void VarValidity_device_flags(frame::Variable& v);
void VarAttrs_device_id(frame::Variable& v);
void VarValidity_device_id(frame::Variable& v);
void VarAttrs_polling_address(frame::Variable& v);
void VarValidity_polling_address(frame::Variable& v);
void VarAttrs_tag(frame::Variable& v);
void VarValidity_tag(frame::Variable& v);
void VarAttrs_message(frame::Variable& v);
void VarValidity_message(frame::Variable& v);
void VarAttrs_descriptor(frame::Variable& v);
void VarValidity_descriptor(frame::Variable& v);
void VarAttrs_date(frame::Variable& v);
void VarValidity_date(frame::Variable& v);
void VarAttrs_write_protect(frame::Variable& v);
void VarValidity_write_protect(frame::Variable& v);
void VarAttrs_final_assembly_number(frame::Variable& v);
void VarValidity_final_assembly_number(frame::Variable& v);
void VarAttrs_transfer_function(frame::Variable& v);
void VarValidity_transfer_function(frame::Variable& v);
void VarAttrs_flow_percent_range(frame::Variable& v);
void VarValidity_flow_percent_range(frame::Variable& v);
void VarAttrs_ALARMSELECTCODEDUMMY(frame::Variable& v);
void VarValidity_ALARMSELECTCODEDUMMY(frame::Variable& v);
void VarAttrs_LOWERRANGEVALDUMMY(frame::Variable& v);
void VarValidity_LOWERRANGEVALDUMMY(frame::Variable& v);
void VarAttrs_UPPERRANGEVALDUMMY(frame::Variable& v);
void VarValidity_UPPERRANGEVALDUMMY(frame::Variable& v);

}  // namespace hart::identity
