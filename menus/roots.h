// The top of the menu tree: the online and offline roots, the hot-key and
// status menus, the group selection with its twin, the device data; and the
// menus that the host opens for its standard functions (printing, trend,
// simulation, connection) or by name (diagnosis, header, reset).
#pragma once

#include "frame/texts.h"
#include "menus/channels.h"
#include "menus/conditions.h"
#include "menus/current_outputs.h"
#include "menus/labels.h"
#include "menus/menu_builder.h"

namespace menus {

namespace c = conditions;

// The two roots differ only in their labels and in the sites of their member
// items' diagnostics.
// clang-format off
constexpr auto root_items(hart::SourceSite first, hart::SourceSite second) {
    // std::to_array<Node> works out the array's size from the braced list, so adding or removing
    // an item never means editing a count. The If, the menu and the End are three nodes, plus six
    // single items, so each root gets a std::array<Node, 9>. MainMenu4Line_Menu is listed only
    // while c::table_complete holds; DeviceData_Menu and flow_root_hart are listed without a
    // condition. The two dynamic_variables members, at indices 1 and 2, each take their own site
    // parameter, while the two trailing variables take none. Both callers are constant
    // initialisers of inline constexpr variables, so every Node expression here must be usable in
    // a constant expression.
    return std::to_array<Node>({
        If<c::table_complete>, menu(u"MainMenu4Line_Menu"), End,
        menu(u"DeviceData_Menu"),
        menu(u"flow_root_hart"),
        array_member(u"dynamic_variables", 1, u"DIGITAL_VALUE", first, q01),
        array_member(u"dynamic_variables", 2, u"DIGITAL_VALUE", second, q01),
        variable(u"CURROUTPNOMINALCURR1", q01),
        variable(u"FREQOUTPNOMINALVAL1", q01),
    });
}
// clang-format on

inline constexpr auto root_menu_items = root_items({hart::device_source, 10549, 32}, {hart::device_source, 10550, 40});
// The online root uses root_menu_items, the items built with the first pair of sites. Its label
// comes from Label::joined over four pieces. The first piece has no language tag, and the other
// three open with |fr|, |de| and |kt|. hot_key builds its label the same way, while the offline
// root uses a single tagged literal. Through MainMenu4Line_Menu this root leads to
// GroupSelect_Menu1 and, a second time, to DeviceData_Menu, which the root also lists directly.
// Every Menu in these files is built from the same three parts: name, label and items.
inline constexpr Menu root_menu{
    u"root_menu", Label::joined(u"Online", u"|fr|Exploitation", u"|de|Online", u"|kt|onnrainn"), root_menu_items};

// The offline root calls the same function, so its nodes match the online root's except for the
// two sites. It therefore opens MainMenu4Line_Menu, which reaches GroupSelect_Menu1 and not
// GroupSelect_Menu1_OFFLINE, and the same flow_root_hart and DeviceData_Menu. In this file, the
// group selection named GroupSelect_Menu1_OFFLINE is reached only from OfflineMenuDTM and
// menu_Print_Offline, which name it by string. Because the items are an inline constexpr variable
// in a header, every translation unit that includes roots.h refers to the same object.
inline constexpr auto offline_root_menu_items =
    root_items({hart::device_source, 10529, 40}, {hart::device_source, 10530, 40});
// The offline root's label is one literal with only an English text, unlike the four-piece
// Label::joined label of root_menu. Its name, offline_root_menu, is distinct from the name
// OfflineMenuDTM gives its own offline menu. OfflineMenuDTM holds GroupSelect_Menu1_OFFLINE and
// DeviceData_Menu rather than the nine root items. So the two offline entry points in this file
// show different item lists: this one repeats the online root's items with other sites, and the
// other goes straight to the offline group selection.
inline constexpr Menu offline_root_menu{u"offline_root_menu", u"|en|Offline", offline_root_menu_items};

// clang-format off
inline constexpr Node MainMenu4Line_Menu_items[] = {menu(u"GroupSelect_Menu1"), menu(u"DeviceData_Menu")};
// clang-format on
inline constexpr Menu MainMenu4Line_Menu{u"MainMenu4Line_Menu", no_label, MainMenu4Line_Menu_items};

// clang-format off
inline constexpr Node GroupSelect_Menu1_items[] = {
    menu(u"MeasVarMenu_Menu"),
    menu(u"DisplayMenu_Menu"),
    menu(u"TotalizerMenu_Menu"),
    menu(u"OutputMenu_Menu"),
    If<c::status_input_fitted>, menu(u"InputMenu_Menu"), End,
    menu(u"BasicFctMenu_Menu"),
    menu(u"SupervisionMenu_Menu"),
    If<c::service_or_administrator>, menu(u"ServiceMenu_Menu"), End,
};
// clang-format on
inline constexpr Menu GroupSelect_Menu1{
    u"GroupSelect_Menu1", u"|en|Group Select|de|Gruppenwahl|fr|Fonctions|it|Selez. Gruppo", GroupSelect_Menu1_items};

// clang-format off
inline constexpr Node DeviceData_Menu_items[] = {
    variable(u"tag", q0),
    variable(u"descriptor", q0),
    variable(u"message", q0),
    variable(u"date", q0),
};
// clang-format on
inline constexpr Menu DeviceData_Menu{u"DeviceData_Menu", u"|en|Device Data|de|Geraete Daten", DeviceData_Menu_items};

// clang-format off
inline constexpr Node flow_root_hart_items[] = {variable(u"polling_address"), variable(u"request_preambles", q0)};
// clang-format on
inline constexpr Menu flow_root_hart{u"flow_root_hart", u"|en|HART output|de|HART Ausgang", flow_root_hart_items};

// clang-format off
inline constexpr Node hot_key_items[] = {
    menu(u"flow_root_status"),
    variable(u"TOTASSIGN1"),
    variable(u"CURROUTPASSIGN1"),
    variable(u"PULSEFREQOUTPOPERATIONMODE1"),
    variable(u"FREQOUTPASSIGN1"),
    variable(u"PULSEOUTPASSIGN1"),
    variable(u"STATEOUTPASSIGN1"),
    variable(u"STATERELOUTPASSIGN1"),
    variable(u"STATEINPASSIGN"),
    variable(u"write_protect", q01),
};
// clang-format on
inline constexpr Menu hot_key{
    u"hot_key", Label::joined(u"Hot key", u"|fr|Touche rapide", u"|de|Blitztaste", u"|kt|holtutoki-"), hot_key_items};

// clang-format off
inline constexpr Node flow_root_status_items[] = {
    variable(u"xmtr_specific_status_0", q01),  variable(u"xmtr_specific_status_1", q01),
    variable(u"xmtr_specific_status_2", q01),  variable(u"xmtr_specific_status_3", q01),
    variable(u"xmtr_specific_status_4", q01),  variable(u"xmtr_specific_status_5", q01),
    variable(u"xmtr_specific_status_6", q01),  variable(u"xmtr_specific_status_7", q01),
    variable(u"xmtr_specific_status_8", q01),  variable(u"xmtr_specific_status_9", q01),
    variable(u"xmtr_specific_status_10", q01), variable(u"xmtr_specific_status_11", q01),
    variable(u"xmtr_specific_status_12", q01), variable(u"xmtr_specific_status_13", q01),
    variable(u"xmtr_specific_status_14", q01), variable(u"xmtr_specific_status_15", q01),
    variable(u"xmtr_specific_status_16", q01), variable(u"xmtr_specific_status_17", q01),
    variable(u"xmtr_specific_status_18", q01), variable(u"xmtr_specific_status_19", q01),
    variable(u"xmtr_specific_status_20", q01), variable(u"xmtr_specific_status_21", q01),
    variable(u"xmtr_specific_status_22", q01), variable(u"xmtr_specific_status_23", q01),
    variable(u"xmtr_specific_status_24", q01),
};
// clang-format on
inline constexpr Menu flow_root_status{u"flow_root_status", frame::texts::actual_system_condition,
                                       flow_root_status_items};

// clang-format off
inline constexpr Node flow_root_device_revisions_items[] = {
    variable(u"universal_revision", q0),
    variable(u"transmitter_revision", q0),
    variable(u"software_revision", q0),
};
// clang-format on
inline constexpr Menu flow_root_device_revisions{u"flow_root_device_revisions", u"Revision #'s",
                                                 flow_root_device_revisions_items};

// clang-format off
inline constexpr Node OfflineMenuDTM_items[] = {menu(u"GroupSelect_Menu1_OFFLINE"), menu(u"DeviceData_Menu")};
// clang-format on
inline constexpr Menu OfflineMenuDTM{u"OfflineMenuDTM", u"Offline", OfflineMenuDTM_items};

// The offline group selection is built by offline<> from GroupSelect_Menu1 with no edit list.
// OfflineMenuDTM and menu_Print_Offline name it by the string GroupSelect_Menu1_OFFLINE. The
// online list it comes from puts InputMenu_Menu under If<c::status_input_fitted> and
// ServiceMenu_Menu under If<c::service_or_administrator>. ServiceMenu_Menu then repeats that
// access test around its own blocks, so the service blocks sit behind the same condition twice.
// The other six group menus are listed without a condition.
inline constexpr Menu GroupSelect_Menu1_OFFLINE = offline<GroupSelect_Menu1>();

// The host's standard functions.

// clang-format off
inline constexpr Node menu_Print_Online_items[] = {menu(u"GroupSelect_Menu1"), menu(u"DeviceData_Menu")};
// clang-format on
inline constexpr Menu menu_Print_Online{u"menu_Print_Online", no_label, menu_Print_Online_items};

// clang-format off
inline constexpr Node menu_Print_Offline_items[] = {menu(u"GroupSelect_Menu1_OFFLINE"), menu(u"DeviceData_Menu")};
// clang-format on
inline constexpr Menu menu_Print_Offline{u"menu_Print_Offline", no_label, menu_Print_Offline_items};

// clang-format off
inline constexpr Node menuObserveTrend_items[] = {
    variable(u"MEASVARVOLFLOW"),
    variable(u"MEASVARSOUNDVELOCITY"),
    variable(u"MEASVARFLOWVELOCITY"),
    variable(u"MEASVARSIGNALSTRENGTH"),
    variable(u"MEASVARVOLFLOWCH2"),
    variable(u"MEASVARSOUNDVELOCITYCH2"),
    variable(u"MEASVARFLOWVELOCITYCH2"),
    variable(u"MEASVARSIGNALSTRENGTHCH2"),
    variable(u"MEASVARVOLFLOWAVG"),
    variable(u"MEASVARVOLFLOWSUM"),
    variable(u"MEASVARVOLFLOWDIFF"),
    variable(u"MEASVARSOUNDVELOCITYAVG"),
    variable(u"MEASVARFLOWVELOCITYAVG"),
    variable(u"TOTSUM1", q1),
    variable(u"TOTSUM2", q1),
    variable(u"TOTSUM3", q1),
    variable(u"CURROUTPNOMINALCURR1"),
    variable(u"CURROUTPNOMINALCURR2"),
    variable(u"CURROUTPNOMINALCURR3"),
};
// clang-format on
inline constexpr Menu menuObserveTrend{u"menuObserveTrend", u"Observe", menuObserveTrend_items};

// Outputs 2 and 3: the assignment is read only while the output's module test holds.
// clang-format off
inline constexpr Node menu_Simulation_items[] = {
    variable(u"SUPERVISIONSIMFAILSAFEMODE"),
    If<c::channel_on<1>>, menu(u"menu_Simulation_Input_CH_1"), End,
    If<c::channel_on<2>>, menu(u"menu_Simulation_Input_CH_2"), End,
    If<c::current_output_assigned<1>>, menu(u"menu_Simulation_Output_CH_1"), End,
    If<c::current_output_fitted<2>>,
        If<c::current_output_assigned<2>>, menu(u"menu_Simulation_Output_CH_2"), End,
    End,
    If<c::current_output_fitted<3>>,
        If<c::current_output_assigned<3>>, menu(u"menu_Simulation_Output_CH_3"), End,
    End,
};
// clang-format on
inline constexpr Menu menu_Simulation{u"menu_Simulation", u"Simulation", menu_Simulation_items};

// The simulation of channel N's measured variable (1, 2).
// clang-format off
template <int N>
inline constexpr Node menu_Simulation_Input_CH_items[] = {
    variable(channels::Channel<N>::simulated_quantity.name),
    variable(channels::Channel<N>::simulated_value),
};
// clang-format on
template <int N>
inline constexpr Menu menu_Simulation_Input_CH{numbered<u"menu_Simulation_Input_CH_", N>,
                                               ChannelMenus<N>::simulation_label, menu_Simulation_Input_CH_items<N>};

// The simulation of current output N (1 to 3).
// clang-format off
template <int N>
inline constexpr Node menu_Simulation_Output_CH_items[] = {
    variable(current_outputs::Output<N>::simulation_mode.name),
    variable(numbered<u"CURROUTPSIMVAL", N>),
};
// clang-format on
template <int N>
inline constexpr Menu menu_Simulation_Output_CH{numbered<u"menu_Simulation_Output_CH_", N>,
                                                CurrentOutputMenus<N>::label, menu_Simulation_Output_CH_items<N>};

// The members of DTMData: the tag and the polling address, as the host resolves them.
// clang-format off
inline constexpr Node connection_menu_items[] = {
    collection_member(u"DTMData", u"TAG"),
    collection_member(u"DTMData", u"ADDRESSNr", q1),
    variable(u"__QIR__DynAvailTime"),
    variable(u"__QIR__StaticAvailTime"),
    variable(u"__QIR__RefreshOnConnect"),
};
// clang-format on
inline constexpr Menu connection_menu{u"__QIR__connection_menu", u"Communication|de|Kommunikation",
                                      connection_menu_items};

// clang-format off
inline constexpr Node menu_Diagnosis_items[] = {
    method(u"__QIR__ResetCCFMethod"),
    variable(u"device_status"),
    variable(u"xmtr_specific_status_0"),
    variable(u"xmtr_specific_status_1"),
    variable(u"xmtr_specific_status_2"),
    variable(u"xmtr_specific_status_3"),
    variable(u"xmtr_specific_status_4"),
    variable(u"xmtr_specific_status_5"),
    variable(u"xmtr_specific_status_6"),
    variable(u"xmtr_specific_status_7"),
    variable(u"xmtr_specific_status_8"),
    variable(u"xmtr_specific_status_9"),
    variable(u"xmtr_specific_status_10"),
    variable(u"xmtr_specific_status_11"),
    variable(u"xmtr_specific_status_12"),
    variable(u"xmtr_specific_status_13"),
    variable(u"xmtr_specific_status_14"),
    variable(u"xmtr_specific_status_15"),
    variable(u"xmtr_specific_status_16"),
};
// clang-format on
inline constexpr Menu menu_Diagnosis{u"menu_Diagnosis", u"Diagnosis", menu_Diagnosis_items};

// clang-format off
inline constexpr Node menu_Header_items[] = {
    variable(u"device_type"),
    variable(u"software_revision"),
    variable(u"tag"),
    variable(u"MEASVARVOLFLOW"),
    variable(u"CURROUTPNOMINALCURR1"),
    variable(u"header_status"),
    variable(u"write_protect"),
};
// clang-format on
inline constexpr Menu menu_Header{u"menu_Header", u"Header", menu_Header_items};

// clang-format off
inline constexpr Node menu_Reset_items[] = {variable(u"SUPERVISIONRST")};
// clang-format on
inline constexpr Menu menu_Reset{u"menu_Reset", u"Reset", menu_Reset_items};

}  // namespace menus
