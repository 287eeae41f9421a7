// The 21 HART commands as data: the 13 standard commands (one transaction 0
// each) and the eight parameter-table commands 174 to 181, which read or
// write the element of a parameter array that the current value of its index
// variable selects.
#pragma once

#include <array>

#include "frame/builders.h"
#include "hart/command_builder.h"
#include "hart/parameter_arrays.h"

namespace hart {

// Response codes, with their type and text.
namespace response {
// Code 0 is the only entry typed kit::ResponseType::success, and it heads every code list below.
inline constexpr ResponseCode success{
    0,
    kit::ResponseType::success,
    {u"No specific error", u"|fr|Pas d'erreur spécifique", u"|de|Kein spez.Fehler", u"|kt|tokuteino era-ha arimasenn"}};
inline constexpr ResponseCode invalid_selection{
    2,
    kit::ResponseType::type3,
    {u"Invalid selection", u"|fr|Mauvaise sélection", u"|de|Ungültige Wahl", u"|kt|mukouna senntakudesu"}};
inline constexpr ResponseCode too_high{
    3,
    kit::ResponseType::type3,
    {u"Value was too high", u"|fr|Val trop haute", u"|de|Wert war zu hoch", u"|kt|suutiga takasugimasu"}};
inline constexpr ResponseCode too_low{
    4,
    kit::ResponseType::type3,
    {u"Value was too low", u"|fr|Val trop basse", u"|de|Wert w.z.niedrig", u"|kt|suutiga hikusugimasu"}};
inline constexpr ResponseCode too_few_bytes{
    5,
    kit::ResponseType::type6,
    {u"Too few data bytes received", u"|fr|Trop peu d'octets reçus", u"|de|Zu wenig Datenbytes empfang",
     u"|kt|tadasiku tuusinnsaremasenndesita"}};
// Shares value 6 with invalid_value_selection but has another type and text. Standard commands
// list this one and parameter-table commands list the other, so no list holds both.
inline constexpr ResponseCode device_specific{6,
                                              kit::ResponseType::type6,
                                              {u"Field device specific error", u"|fr|Erreur spécifique instrument",
                                               u"|de|Feldgeräte-spez.Fehler", u"|kt|fwi-rudodebaisu era-"}};
// The device's own code 6 of the parameter-table commands, in English only.
inline constexpr ResponseCode invalid_value_selection{6, kit::ResponseType::type3, {u"INVALID VALUE SELECTION"}};
// Code 7 appears in the write lists, in command 6 and command 38, and in the parameter-table write
// list.
inline constexpr ResponseCode write_protected{7,
                                              kit::ResponseType::type4,
                                              {u"In write protect mode", u"|fr|En mode protection d'écriture",
                                               u"|de|Schreibschutz aktiv", u"|kt|kakikomikinnsi mo-do"}};
// Shares value 8 with update_in_progress. Command 2 lists this one and command 48 lists the other,
// so each list carries a single meaning for 8.
inline constexpr ResponseCode update_failed{
    8,
    kit::ResponseType::type2,
    {u"Update fail", u"|fr|La mise à jour a échoué", u"|de|Fehlerbehebung", u"|kt|altupude-toni siltupaisimasita"}};
inline constexpr ResponseCode update_in_progress{8,
                                                 kit::ResponseType::type2,
                                                 {u"Update In progress", u"|fr|Mise à jour en cours",
                                                  u"|de|Aktualis.in Arbeit", u"|kt|altupude-to ziltukoutyuudesu"}};
// Code 16 appears in every standard command's list and in neither parameter-table list.
inline constexpr ResponseCode access_restricted{
    16,
    kit::ResponseType::type4,
    {u"Access restricted", u"|fr|Accès limité", u"|de|Zugriff eingeschr", u"|kt|siyouseigennsareteimasu"}};
}  // namespace response

// The standard commands. Replies list what follows response_code and device_status.
namespace standard {

// Shared by commands 0, 12, 13, 15 and 16.
inline constexpr ResponseCode read_codes[] = {response::success, response::device_specific,
                                              response::access_restricted};
// Shared by commands 17, 18 and 19. Unlike read_codes, it adds too_few_bytes, since these requests
// carry data, and write_protected.
inline constexpr ResponseCode write_codes[] = {response::success, response::too_few_bytes, response::device_specific,
                                               response::write_protected, response::access_restricted};

// Shared by the replies of commands 0 and 11. The leading constant is a kind 0 item with no mask
// or flags. The two masked items use disjoint masks: 0xF8 keeps a byte's top five bits and 0x07
// its low three.
inline constexpr DataItem identity_reply[] = {
    constant_item(254),
    variable_item(u"manufacturer_id"),
    variable_item(u"device_type"),
    variable_item(u"request_preambles"),
    variable_item(u"universal_revision"),
    variable_item(u"transmitter_revision"),
    variable_item(u"software_revision"),
    variable_item(u"hardware_revision", 0xF8),
    variable_item(u"physical_signaling_code", 0x07),
    variable_item(u"device_flags"),
    variable_item(u"device_id"),
};

// Command 0.
inline constexpr Transaction read_unique_identifier_transactions[] = {{0, {}, identity_reply}};
// Transaction 0 has an empty request, so the reply is identity_reply after the two leading items.
inline constexpr Command read_unique_identifier{0, kit::HartOperation::read, read_unique_identifier_transactions,
                                                read_codes};

// Command 2: the members of the primary variable, dynamic_variables[1].
inline constexpr DataItem pv_current_reply[] = {
    member_item(u"dynamic_variables", ArrayIndex::fixed(1), u"ANALOG_VALUE", {universal_source, 694, 94}),
    member_item(u"dynamic_variables", ArrayIndex::fixed(1), u"PERCENT_RANGE", {universal_source, 694, 131}),
};
// Both items use ArrayIndex::fixed(1). As member items, they are resolved from the kernel at every
// build, not when these constants are made.
inline constexpr Transaction read_pv_current_and_percent_range_transactions[] = {{0, {}, pv_current_reply}};
inline constexpr ResponseCode read_pv_current_and_percent_range_codes[] = {
    response::success, response::device_specific, response::update_failed, response::access_restricted};
inline constexpr Command read_pv_current_and_percent_range{2, kit::HartOperation::read,
                                                           read_pv_current_and_percent_range_transactions,
                                                           read_pv_current_and_percent_range_codes};

// Command 6.
inline constexpr DataItem polling_address[] = {variable_item(u"polling_address")};
// One single-item list serves as both request and reply, so the reply carries the same
// polling_address variable that was sent.
inline constexpr Transaction write_polling_address_transactions[] = {{0, polling_address, polling_address}};
// Unlike the shared write_codes, it adds invalid_selection.
inline constexpr ResponseCode write_polling_address_codes[] = {response::success,         response::invalid_selection,
                                                               response::too_few_bytes,   response::device_specific,
                                                               response::write_protected, response::access_restricted};
inline constexpr Command write_polling_address{6, kit::HartOperation::write, write_polling_address_transactions,
                                               write_polling_address_codes};

// Command 11.
inline constexpr DataItem tag[] = {variable_item(u"tag")};
// The request is the tag alone; the reply is the full identity_reply that command 0 returns.
inline constexpr Transaction read_unique_identifier_with_tag_transactions[] = {{0, tag, identity_reply}};
inline constexpr ResponseCode read_unique_identifier_with_tag_codes[] = {
    response::success, response::too_few_bytes, response::device_specific, response::access_restricted};
// Its operation is kit::HartOperation::command, not read, although its reply matches command 0's.
inline constexpr Command read_unique_identifier_with_tag{11, kit::HartOperation::command,
                                                         read_unique_identifier_with_tag_transactions,
                                                         read_unique_identifier_with_tag_codes};

// Commands 12 and 17.
inline constexpr DataItem message[] = {variable_item(u"message")};
// Command 12 reads message with an empty request.
inline constexpr Transaction read_message_transactions[] = {{0, {}, message}};
inline constexpr Command read_message{12, kit::HartOperation::read, read_message_transactions, read_codes};
// Command 17 sends message and gets the same item back in its reply.
inline constexpr Transaction write_message_transactions[] = {{0, message, message}};
inline constexpr Command write_message{17, kit::HartOperation::write, write_message_transactions, write_codes};

// Commands 13 and 18.
inline constexpr DataItem tag_descriptor_date[] = {variable_item(u"tag"), variable_item(u"descriptor"),
                                                   variable_item(u"date")};
// The three items keep their written order in both the request and the reply of command 18.
inline constexpr Transaction read_tag_descriptor_date_transactions[] = {{0, {}, tag_descriptor_date}};
inline constexpr Command read_tag_descriptor_date{13, kit::HartOperation::read, read_tag_descriptor_date_transactions,
                                                  read_codes};
inline constexpr Transaction write_tag_descriptor_date_transactions[] = {{0, tag_descriptor_date, tag_descriptor_date}};
inline constexpr Command write_tag_descriptor_date{18, kit::HartOperation::write,
                                                   write_tag_descriptor_date_transactions, write_codes};

// Command 15.
inline constexpr DataItem pv_output_info_reply[] = {
    variable_item(u"ALARMSELECTCODEDUMMY"), variable_item(u"transfer_function"),
    info(variable_item(u"dummy_unit")),     variable_item(u"UPPERRANGEVALDUMMY"),
    variable_item(u"LOWERRANGEVALDUMMY"),   variable_item(u"CURROUTPTIMECONST1"),
    variable_item(u"write_protect"),        variable_item(u"private_label_distributor"),
};
// The reply's third item, dummy_unit, carries the info flag; the other seven are plain variables.
inline constexpr Transaction read_pv_output_info_transactions[] = {{0, {}, pv_output_info_reply}};
inline constexpr Command read_pv_output_info{15, kit::HartOperation::read, read_pv_output_info_transactions,
                                             read_codes};

// Commands 16 and 19.
inline constexpr DataItem final_assembly_number[] = {variable_item(u"final_assembly_number")};
inline constexpr Transaction read_final_assembly_number_transactions[] = {{0, {}, final_assembly_number}};
inline constexpr Command read_final_assembly_number{16, kit::HartOperation::read,
                                                    read_final_assembly_number_transactions, read_codes};
// As in commands 6, 17 and 18, the request list doubles as the reply list.
inline constexpr Transaction write_final_assembly_number_transactions[] = {
    {0, final_assembly_number, final_assembly_number}};
inline constexpr Command write_final_assembly_number{19, kit::HartOperation::write,
                                                     write_final_assembly_number_transactions, write_codes};

// Command 38: nothing but the two leading reply items.
inline constexpr Transaction reset_configuration_change_flag_transactions[] = {{0, {}, {}}};
// It lists write_protected although command 38 is typed command, not write.
inline constexpr ResponseCode reset_configuration_change_flag_codes[] = {
    response::success, response::device_specific, response::write_protected, response::access_restricted};
// Both item lists are empty, so the reply holds only response_code and device_status.
inline constexpr Command reset_configuration_change_flag{38, kit::HartOperation::command,
                                                         reset_configuration_change_flag_transactions,
                                                         reset_configuration_change_flag_codes};

// Command 48: the 25 transmitter-specific status bytes.
inline constexpr DataItem additional_status_reply[] = {
    variable_item(u"xmtr_specific_status_0"),  variable_item(u"xmtr_specific_status_1"),
    variable_item(u"xmtr_specific_status_2"),  variable_item(u"xmtr_specific_status_3"),
    variable_item(u"xmtr_specific_status_4"),  variable_item(u"xmtr_specific_status_5"),
    variable_item(u"xmtr_specific_status_6"),  variable_item(u"xmtr_specific_status_7"),
    variable_item(u"xmtr_specific_status_8"),  variable_item(u"xmtr_specific_status_9"),
    variable_item(u"xmtr_specific_status_10"), variable_item(u"xmtr_specific_status_11"),
    variable_item(u"xmtr_specific_status_12"), variable_item(u"xmtr_specific_status_13"),
    variable_item(u"xmtr_specific_status_14"), variable_item(u"xmtr_specific_status_15"),
    variable_item(u"xmtr_specific_status_16"), variable_item(u"xmtr_specific_status_17"),
    variable_item(u"xmtr_specific_status_18"), variable_item(u"xmtr_specific_status_19"),
    variable_item(u"xmtr_specific_status_20"), variable_item(u"xmtr_specific_status_21"),
    variable_item(u"xmtr_specific_status_22"), variable_item(u"xmtr_specific_status_23"),
    variable_item(u"xmtr_specific_status_24"),
};
// The reply lists the 25 status variables 0 to 24 in order.
inline constexpr Transaction read_additional_transmitter_status_transactions[] = {{0, {}, additional_status_reply}};
inline constexpr ResponseCode read_additional_transmitter_status_codes[] = {
    response::success, response::device_specific, response::update_in_progress, response::access_restricted};
// Its code 8 is update_in_progress, not the update_failed of command 2.
inline constexpr Command read_additional_transmitter_status{48, kit::HartOperation::read,
                                                            read_additional_transmitter_status_transactions,
                                                            read_additional_transmitter_status_codes};

}  // namespace standard

// The parameter-table commands: per transaction the parameter array (its
// index variable I, its sub-index S), and the sites of the element A[I] in the
// request (write commands) and in the reply.
//   read request:  I (INFO, INDEX), S
//   write request: I (INFO, INDEX), S, dummy_unit (INFO), A[I]
//   reply:         response_code, device_status, I (INFO, INDEX), varSubIdx (INFO), dummy_unit (INFO), A[I]
struct ParameterTransaction {
    // The transaction number. Only commands 180 and 181 use numbers other than 0.
    SHORT number;
    // Gives the index variable, the sub-index and the array that the element item is built from.
    const ParameterArray& array;
    // Read rows set 0. The element item built from it is still made, but the two-item read request
    // cuts it off.
    int request_line;  // write commands only
    // The line of the element item's site in the reply.
    int reply_line;
};
struct ParameterCommand {
    SHORT number;
    LONG operation;
    // One or two rows. The builder has room for no more than two.
    std::span<const ParameterTransaction> transactions;
};

namespace parameter_commands {

// Each read row below has request_line 0, and each matching "_written" row gives both lines.
inline constexpr ParameterTransaction table_1_1[] = {{0, parameter_array(1, 1), 0, 662}};
inline constexpr ParameterTransaction table_1_1_written[] = {{0, parameter_array(1, 1), 686, 695}};
inline constexpr ParameterTransaction table_2_1[] = {{0, parameter_array(2, 1), 0, 729}};
inline constexpr ParameterTransaction table_2_1_written[] = {{0, parameter_array(2, 1), 753, 762}};
inline constexpr ParameterTransaction table_1_2[] = {{0, parameter_array(1, 2), 0, 796}};
inline constexpr ParameterTransaction table_1_2_written[] = {{0, parameter_array(1, 2), 820, 829}};
// The only tables with two transactions, numbered 1 and 2, over arrays (1,3) and (1,4), so both
// builder slots are filled.
inline constexpr ParameterTransaction tables_1_3_and_1_4[] = {{1, parameter_array(1, 3), 0, 863},
                                                              {2, parameter_array(1, 4), 0, 881}};
inline constexpr ParameterTransaction tables_1_3_and_1_4_written[] = {{1, parameter_array(1, 3), 905, 914},
                                                                      {2, parameter_array(1, 4), 925, 934}};

// Each even command number reads an array, and the next odd number writes the same array with the
// "_written" rows.
inline constexpr ParameterCommand read_member_of_array{174, kit::HartOperation::read, table_1_1};
inline constexpr ParameterCommand write_member_of_array{175, kit::HartOperation::write, table_1_1_written};
inline constexpr ParameterCommand read_member_of_array_2{176, kit::HartOperation::read, table_2_1};
inline constexpr ParameterCommand write_member_of_array_2{177, kit::HartOperation::write, table_2_1_written};
inline constexpr ParameterCommand read_member_of_array_3{178, kit::HartOperation::read, table_1_2};
inline constexpr ParameterCommand write_member_of_array_3{179, kit::HartOperation::write, table_1_2_written};
inline constexpr ParameterCommand read_member_of_array_4{180, kit::HartOperation::read, tables_1_3_and_1_4};
inline constexpr ParameterCommand write_member_of_array_4{181, kit::HartOperation::write, tables_1_3_and_1_4_written};

}  // namespace parameter_commands

namespace detail {

// The response codes of the parameter-table commands.
inline constexpr ResponseCode parameter_read_codes[] = {response::success, response::invalid_selection,
                                                        response::too_few_bytes, response::invalid_value_selection};
// Adds too_high, too_low and write_protected to the read list, in ascending code order.
inline constexpr ResponseCode parameter_write_codes[] = {
    response::success,       response::invalid_selection,       response::too_high,       response::too_low,
    response::too_few_bytes, response::invalid_value_selection, response::write_protected};

// A parameter-table command: per transaction the request and reply laid out
// at ParameterTransaction, the element resolved at every call.
inline void build_parameter_command(const frame::Target<IDDHartCommand>& target, const ParameterCommand& command) {
    // This one test picks both the request length and the code list.
    const bool write = command.operation == kit::HartOperation::write;
    // At most two transactions, each with a request of at most four items and a reply of four.
    std::array<std::array<DataItem, 4>, 2> requests{}, replies{};
    // Only the first n entries are passed on, so unused slots stay default-constructed and are
    // never read.
    std::array<Transaction, 2> transactions{};
    std::size_t n = 0;
    for (const ParameterTransaction& t : command.transactions) {
        const ParameterArray& a = t.array;
        // The same index item, flagged INFO and INDEX, opens both the request and the reply.
        const DataItem index = info_index(variable_item(a.index_variable));
        // The sub-index becomes a kind 0 constant. Its value is cast to SHORT.
        const DataItem sub_index = constant_item(static_cast<SHORT>(a.sub_index));
        const DataItem unit = info(variable_item(u"dummy_unit"));
        // ArrayIndex::of(index_variable) makes the element follow the index variable's current
        // value at every call. Only the site line differs between the request and the reply.
        auto element = [&](int line) {
            return element_item(a.array, ArrayIndex::of(a.index_variable), {device_source, line, 27});
        };
        // The request order is I, S, dummy_unit, A[I]. Reads later drop the last two items.
        requests.at(n) = {index, sub_index, unit, element(t.request_line)};
        // The reply swaps S for varSubIdx with the info flag; BuildCommand puts response_code and
        // device_status before these four.
        replies.at(n) = {index, info(variable_item(u"varSubIdx")), unit, element(t.reply_line)};
        // requests[n] and replies[n] are named slots of the arrays declared outside the loop, so
        // the spans stay valid after this iteration.
        transactions.at(n) = {t.number, std::span<const DataItem>(requests[n]).first(write ? 4 : 2), replies[n]};
        ++n;
    }
    // first(n) passes one transaction for commands 174 to 179 and two for 180 and 181.
    BuildCommand(target, {command.number, command.operation, std::span<const Transaction>(transactions).first(n),
                          write ? std::span<const ResponseCode>(parameter_write_codes)
                                : std::span<const ResponseCode>(parameter_read_codes)});
}

}  // namespace detail

// The builder of a standard command, and of a parameter-table command, over
// its constant.
template <const Command& C>
void CmdAttrs_standard(const frame::Target<IDDHartCommand>& target) {
    // Taking the constant as a reference template argument gives each command its own plain
    // function with the builder signature the table stores.
    BuildCommand(target, C);
}
// As above, one instantiation per parameter-table constant, so the table can hold it as a plain
// function.
template <const ParameterCommand& C>
void CmdAttrs_parameters(const frame::Target<IDDHartCommand>& target) {
    // The parameter-table Command is assembled on each call, because its items live on the
    // builder's stack.
    detail::build_parameter_command(target, C);
}

}  // namespace hart
