// The HART commands, one row per item: its name and the builder over its
// constant (hart/commands.h).
#pragma once

#include <array>

#include "frame/builders.h"
#include "hart/commands.h"

namespace hart::commands {

// std::to_array deduces 21 rows: the 13 standard commands first, then the 8 parameter-table
// commands in pairs. The standard rows are not sorted by number; write_message (17) follows
// read_final_assembly_number (16). Each row names its constant and holds only the builder's
// function. The command itself is assembled when the builder runs, so the element and member items
// read the kernel then.
inline constexpr auto commands = std::to_array<frame::CommandEntry>({
    {u"read_unique_identifier", CmdAttrs_standard<standard::read_unique_identifier>},
    {u"read_pv_current_and_percent_range", CmdAttrs_standard<standard::read_pv_current_and_percent_range>},
    {u"write_polling_address", CmdAttrs_standard<standard::write_polling_address>},
    {u"read_unique_identifier_with_tag", CmdAttrs_standard<standard::read_unique_identifier_with_tag>},
    {u"read_message", CmdAttrs_standard<standard::read_message>},
    {u"read_tag_descriptor_date", CmdAttrs_standard<standard::read_tag_descriptor_date>},
    {u"read_pv_output_info", CmdAttrs_standard<standard::read_pv_output_info>},
    {u"read_final_assembly_number", CmdAttrs_standard<standard::read_final_assembly_number>},
    {u"write_message", CmdAttrs_standard<standard::write_message>},
    {u"write_tag_descriptor_date", CmdAttrs_standard<standard::write_tag_descriptor_date>},
    {u"write_final_assembly_number", CmdAttrs_standard<standard::write_final_assembly_number>},
    {u"reset_configuration_change_flag", CmdAttrs_standard<standard::reset_configuration_change_flag>},
    {u"read_additional_transmitter_status", CmdAttrs_standard<standard::read_additional_transmitter_status>},
    {u"read_member_of_array", CmdAttrs_parameters<parameter_commands::read_member_of_array>},
    {u"write_member_of_array", CmdAttrs_parameters<parameter_commands::write_member_of_array>},
    {u"read_member_of_array_2", CmdAttrs_parameters<parameter_commands::read_member_of_array_2>},
    {u"write_member_of_array_2", CmdAttrs_parameters<parameter_commands::write_member_of_array_2>},
    {u"read_member_of_array_3", CmdAttrs_parameters<parameter_commands::read_member_of_array_3>},
    {u"write_member_of_array_3", CmdAttrs_parameters<parameter_commands::write_member_of_array_3>},
    {u"read_member_of_array_4", CmdAttrs_parameters<parameter_commands::read_member_of_array_4>},
    {u"write_member_of_array_4", CmdAttrs_parameters<parameter_commands::write_member_of_array_4>},
});

}  // namespace hart::commands
