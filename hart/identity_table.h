// The builders of the HART identity, common-table and bus-setting variables, one line per item: name and builders.
#pragma once

#include <array>

#include "frame/builders.h"
#include "hart/bus_settings.h"
#include "hart/common_tables.h"
#include "hart/identity.h"

namespace hart::identity {

inline constexpr std::array<frame::VariableEntry, 33> variables{{
    {u"company_identification_code", VarAttrs_company_identification_code, VarValidity_company_identification_code},
    {u"write_protect_code", VarAttrs_write_protect_code, VarValidity_write_protect_code},
    {u"flag_assignment", VarAttrs_flag_assignment, VarValidity_flag_assignment},
    {u"physical_signaling_codes", VarAttrs_physical_signaling_codes, VarValidity_physical_signaling_codes},
    {u"transfer_function", VarAttrs_transfer_function, VarValidity_transfer_function},
    {u"flow_percent_range", VarAttrs_flow_percent_range, VarValidity_flow_percent_range},
    {u"manufacturer_id", VarAttrs_manufacturer_id, VarValidity_manufacturer_id},
    {u"device_type", VarAttrs_device_type, VarValidity_device_type},
    {u"request_preambles", VarAttrs_request_preambles, VarValidity_request_preambles},
    {u"universal_revision", VarAttrs_universal_revision, VarValidity_universal_revision},
    {u"transmitter_revision", VarAttrs_transmitter_revision, VarValidity_transmitter_revision},
    {u"software_revision", VarAttrs_software_revision, VarValidity_software_revision},
    {u"hardware_revision", VarAttrs_hardware_revision, VarValidity_hardware_revision},
    {u"physical_signaling_code", VarAttrs_physical_signaling_code, VarValidity_physical_signaling_code},
    {u"device_flags", VarAttrs_device_flags, VarValidity_device_flags},
    {u"device_id", VarAttrs_device_id, VarValidity_device_id},
    {u"polling_address", VarAttrs_polling_address, VarValidity_polling_address},
    {u"tag", VarAttrs_tag, VarValidity_tag},
    {u"message", VarAttrs_message, VarValidity_message},
    {u"descriptor", VarAttrs_descriptor, VarValidity_descriptor},
    {u"date", VarAttrs_date, VarValidity_date},
    {u"write_protect", VarAttrs_write_protect, VarValidity_write_protect},
    {u"final_assembly_number", VarAttrs_final_assembly_number, VarValidity_final_assembly_number},
    {u"private_label_distributor", VarAttrs_private_label_distributor, VarValidity_private_label_distributor},
    {u"ALARMSELECTCODEDUMMY", VarAttrs_ALARMSELECTCODEDUMMY, VarValidity_ALARMSELECTCODEDUMMY},
    {u"LOWERRANGEVALDUMMY", VarAttrs_LOWERRANGEVALDUMMY, VarValidity_LOWERRANGEVALDUMMY},
    {u"UPPERRANGEVALDUMMY", VarAttrs_UPPERRANGEVALDUMMY, VarValidity_UPPERRANGEVALDUMMY},
    {u"COMMHARTTAGNAME", VarAttrs_COMMHARTTAGNAME, VarValidity_COMMHARTTAGNAME},
    {u"COMMHARTBUSADDRESS", VarAttrs_COMMHARTBUSADDRESS, VarValidity_COMMHARTBUSADDRESS},
    {u"COMMHARTPROTOCOL", VarAttrs_COMMHARTPROTOCOL, VarValidity_COMMHARTPROTOCOL},
    {u"COMMHARTWRITEPROTECT", VarAttrs_COMMHARTWRITEPROTECT, VarValidity_COMMHARTWRITEPROTECT},
    {u"COMMHARTMANUFACTID", VarAttrs_COMMHARTMANUFACTID, VarValidity_COMMHARTMANUFACTID},
    {u"COMMHARTDEVICEID", VarAttrs_COMMHARTDEVICEID, VarValidity_COMMHARTDEVICEID},
}};

}  // namespace hart::identity
