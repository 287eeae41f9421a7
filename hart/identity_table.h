// The HART identity, common-table and bus-setting variables, one row per
// item: its name, its validity rule and the builder of its other steps.
#pragma once

#include <array>

#include "frame/builders.h"
#include "hart/bus_settings.h"
#include "hart/common_tables.h"
#include "hart/identity.h"

namespace hart::identity {

// Thirty-three rows, the length fixed by std::to_array from the list itself. Each row pairs a
// registered name with the VarAttrs_ builder of the same suffix and takes its validity step as the
// first template argument: frame::always_valid for ALARMSELECTCODEDUMMY and the six COMMHART rows,
// frame::no_validity for the other twenty-six. So LOWERRANGEVALDUMMY and UPPERRANGEVALDUMMY differ
// from the placeholder beside them. The groups run four common tables, twenty identity and
// universal variables, three placeholders, then six device parameters. Being constexpr, the table
// is built at compile time.
inline constexpr auto variables = std::to_array<frame::VariableEntry>({
    // Common tables
    frame::variable<frame::no_validity, VarAttrs_company_identification_code>(u"company_identification_code"),
    frame::variable<frame::no_validity, VarAttrs_write_protect_code>(u"write_protect_code"),
    frame::variable<frame::no_validity, VarAttrs_flag_assignment>(u"flag_assignment"),
    frame::variable<frame::no_validity, VarAttrs_physical_signaling_codes>(u"physical_signaling_codes"),
    // Identity and universal variables
    frame::variable<frame::no_validity, VarAttrs_transfer_function>(u"transfer_function"),
    frame::variable<frame::no_validity, VarAttrs_flow_percent_range>(u"flow_percent_range"),
    frame::variable<frame::no_validity, VarAttrs_manufacturer_id>(u"manufacturer_id"),
    frame::variable<frame::no_validity, VarAttrs_device_type>(u"device_type"),
    frame::variable<frame::no_validity, VarAttrs_request_preambles>(u"request_preambles"),
    frame::variable<frame::no_validity, VarAttrs_universal_revision>(u"universal_revision"),
    frame::variable<frame::no_validity, VarAttrs_transmitter_revision>(u"transmitter_revision"),
    frame::variable<frame::no_validity, VarAttrs_software_revision>(u"software_revision"),
    frame::variable<frame::no_validity, VarAttrs_hardware_revision>(u"hardware_revision"),
    frame::variable<frame::no_validity, VarAttrs_physical_signaling_code>(u"physical_signaling_code"),
    frame::variable<frame::no_validity, VarAttrs_device_flags>(u"device_flags"),
    frame::variable<frame::no_validity, VarAttrs_device_id>(u"device_id"),
    frame::variable<frame::no_validity, VarAttrs_polling_address>(u"polling_address"),
    frame::variable<frame::no_validity, VarAttrs_tag>(u"tag"),
    frame::variable<frame::no_validity, VarAttrs_message>(u"message"),
    frame::variable<frame::no_validity, VarAttrs_descriptor>(u"descriptor"),
    frame::variable<frame::no_validity, VarAttrs_date>(u"date"),
    frame::variable<frame::no_validity, VarAttrs_write_protect>(u"write_protect"),
    frame::variable<frame::no_validity, VarAttrs_private_label_distributor>(u"private_label_distributor"),
    frame::variable<frame::no_validity, VarAttrs_final_assembly_number>(u"final_assembly_number"),
    // Placeholders of command 15's reply
    frame::variable<frame::always_valid, VarAttrs_ALARMSELECTCODEDUMMY>(u"ALARMSELECTCODEDUMMY"),
    frame::variable<frame::no_validity, VarAttrs_LOWERRANGEVALDUMMY>(u"LOWERRANGEVALDUMMY"),
    frame::variable<frame::no_validity, VarAttrs_UPPERRANGEVALDUMMY>(u"UPPERRANGEVALDUMMY"),
    // The device's own HART parameters
    frame::variable<frame::always_valid, VarAttrs_COMMHARTTAGNAME>(u"COMMHARTTAGNAME"),
    frame::variable<frame::always_valid, VarAttrs_COMMHARTBUSADDRESS>(u"COMMHARTBUSADDRESS"),
    frame::variable<frame::always_valid, VarAttrs_COMMHARTPROTOCOL>(u"COMMHARTPROTOCOL"),
    frame::variable<frame::always_valid, VarAttrs_COMMHARTWRITEPROTECT>(u"COMMHARTWRITEPROTECT"),
    frame::variable<frame::always_valid, VarAttrs_COMMHARTMANUFACTID>(u"COMMHARTMANUFACTID"),
    frame::variable<frame::always_valid, VarAttrs_COMMHARTDEVICEID>(u"COMMHARTDEVICEID"),
});

}  // namespace hart::identity
