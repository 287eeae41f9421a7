// The basic functions: the HART settings, the process and system parameters
// of the channels that are on, and the sensor data of both channels; the
// offline twins have no zero-point adjustment, show the HART tag and qualify
// the pipe, liquid and sensor values.
#pragma once

#include "frame/texts.h"
#include "menus/channels.h"
#include "menus/conditions.h"
#include "menus/labels.h"
#include "menus/menu_builder.h"

namespace menus {

namespace c = conditions;

// clang-format off
inline constexpr Node BasicFctMenu_Menu_items[] = {
    menu(u"HartGroup_Menu"),
    If<c::channel_on<1>>, menu(u"ProcessGroup1_Menu"), End,
    If<c::channel_on<2>>, menu(u"ProcessGroup2_Menu"), End,
    If<c::channel_on<1>>, menu(u"SystemGroupCh1_Menu"), End,
    If<c::channel_on<2>>, menu(u"SystemGroupCh2_Menu"), End,
    menu(u"SensorGroupCh1_Menu"),
    menu(u"SensorGroupCh2_Menu"),
};
// clang-format on
inline constexpr Menu BasicFctMenu_Menu{u"BasicFctMenu_Menu",
                                        u"|en|BASIC FUNCTION|de|GRUNDFUNKTION|fr|FONCT. DE BASE|it|FUNZIONI BASE",
                                        BasicFctMenu_Menu_items};

// clang-format off
inline constexpr Node HartGroup_Menu_items[] = {
    menu(u"commBlock5_Menu"),
    menu(u"commBlock14_Menu"),
};
// clang-format on
inline constexpr Menu HartGroup_Menu{u"HartGroup_Menu", u"|en|HART", HartGroup_Menu_items};

// clang-format off
inline constexpr Node commBlock5_Menu_items[] = {
    variable(u"COMMHARTTAGNAME"),
    variable(u"descriptor"),
    variable(u"COMMHARTBUSADDRESS"),
    variable(u"COMMHARTPROTOCOL"),
    variable(u"COMMHARTWRITEPROTECT"),
};
// clang-format on
inline constexpr Menu commBlock5_Menu{u"commBlock5_Menu", frame::texts::configuration, commBlock5_Menu_items};

// clang-format off
inline constexpr Node commBlock14_Menu_items[] = {
    variable(u"COMMHARTMANUFACTID"),
    variable(u"COMMHARTDEVICEID"),
};
// clang-format on
inline constexpr Menu commBlock14_Menu{u"commBlock14_Menu", labels::information, commBlock14_Menu_items};

// Measuring channel N (1, 2): its process, system and sensor parameter
// blocks and their groups.
// clang-format off
template <int N>
inline constexpr Node procParaBlock5x_Menu_items[] = {
    variable(numbered<u"PROCPARAASSIGNLOWFLOW", N>),
    variable(numbered<u"PROCPARALOWFLOWCUTONVAL", N>),
    variable(numbered<u"PROCPARALOWFLOWCUTHYST", N>),
    variable(numbered<u"PROCPARAPRESSSHOCKSUPRESSION", N>),
};
// clang-format on
template <int N>
inline constexpr Menu procParaBlock5x_Menu{numbered<u"procParaBlock5", N, u"_Menu">, frame::texts::configuration,
                                           procParaBlock5x_Menu_items<N>};

// clang-format off
template <int N>
inline constexpr Node procParaBlock10x_Menu_items[] = {
    variable(numbered<u"PROCPARAZEROPOINTADJ", N>),
    variable(numbered<u"PROCPARAZEROPOINT", N>),
};
// clang-format on
template <int N>
inline constexpr Menu procParaBlock10x_Menu{numbered<u"procParaBlock10", N, u"_Menu">,
                                            u"|en|ADJUSTMENT|de|ABGLEICH|fr|REGLAGE|it|CALIBRAZIONE",
                                            procParaBlock10x_Menu_items<N>};

// clang-format off
template <int N>
inline constexpr Node procParaBlock13x_Menu_items[] = {
    variable(numbered<u"PROCPARAPIPESTANDARD", N>),
    variable(numbered<u"PROCPARAPIPENOMINALSIZE", N>),
    variable(numbered<u"PROCPARAPIPEMATERIAL", N>),
    variable(numbered<u"PROCPARAREFTHICKNESS", N>),
    variable(numbered<u"PROCPARAPIPESOUNDVELOCITY", N>),
    variable(numbered<u"PROCPARAMEASVALSOUNDVELOCITYPIPE", N>),
    variable(numbered<u"PROCPARASTORESOUNDVELOCITYPIPE", N>),
    variable(numbered<u"PROCPARAPIPESOUNDVELOCITYLONG", N>),
    variable(numbered<u"PROCPARAPIPECIRCUMFERENCE", N>),
    variable(numbered<u"PROCPARAPIPEDIAMETER", N>),
    variable(numbered<u"PROCPARAMEASVALWALLTHICKNESS", N>),
    variable(numbered<u"PROCPARASTOREWALLTHICKNESS", N>),
    variable(numbered<u"PROCPARAWALLTHICKNESS", N>),
    variable(numbered<u"PROCPARALINERMATERIAL", N>),
    variable(numbered<u"PROCPARALINERSOUNDVELOCITY", N>),
    variable(numbered<u"PROCPARALINERTHICKNESS", N>),
};
// clang-format on
template <int N>
inline constexpr Menu procParaBlock13x_Menu{numbered<u"procParaBlock13", N, u"_Menu">,
                                            u"|en|PIPE DATA|de|ROHRDATEN|fr|PIPE DATA|it|PIPE DATA",
                                            procParaBlock13x_Menu_items<N>};

// clang-format off
template <int N>
inline constexpr Node procParaBlock30x_Menu_items[] = {
    variable(numbered<u"PROCPARALIQUID", N>),
    variable(numbered<u"PROCPARAACTUALTEMPERATURE", N>),
    variable(numbered<u"PROCPARADISPSOUNDVELOCITYLIQUID", N>),
    variable(numbered<u"PROCPARASTORESOUNDVELOCITYLIQUID", N>),
    variable(numbered<u"PROCPARAACTUALSOUNDVELOCITYLIQUID", N>),
    variable(numbered<u"PROCPARAACTUALVISCOSITY", N>),
    variable(numbered<u"PROCPARAMINSOUNDVELOCITY", N>),
    variable(numbered<u"PROCPARAMAXSOUNDVELOCITY", N>),
};
// clang-format on
template <int N>
inline constexpr Menu procParaBlock30x_Menu{numbered<u"procParaBlock30", N, u"_Menu">,
                                            u"|en|LIQUID DATA|de|FLÜSSIGKEI.DATEN|fr|LIQUID DATA|it|DATI LIQUIDO",
                                            procParaBlock30x_Menu_items<N>};

// clang-format off
template <int N>
inline constexpr Node ProcessGroup_Menu_items[] = {
    If<c::channel_on<N>>,
        menu(procParaBlock5x_Menu<N>.name),
        menu(procParaBlock10x_Menu<N>.name),
        menu(procParaBlock13x_Menu<N>.name),
        menu(procParaBlock30x_Menu<N>.name),
    End,
};
// clang-format on
template <int N>
inline constexpr Menu ProcessGroup_Menu{numbered<u"ProcessGroup", N, u"_Menu">, ChannelMenus<N>::process_group,
                                        ProcessGroup_Menu_items<N>};

// The twin takes the online items unchanged, including the channel conditions around them. A twin
// may list only menus that have a twin of their own (menus/checks.h). So HartGroup_Menu, both
// process groups, and the system and sensor groups of both channels each need the twin defined
// below, or the compile-time check fails.
inline constexpr Menu BasicFctMenu_Menu_OFFLINE = offline<BasicFctMenu_Menu>();

// Lists commBlock5_Menu and commBlock14_Menu again, so both of those need twins as well.
inline constexpr Menu HartGroup_Menu_OFFLINE = offline<HartGroup_Menu>();

// Each edit must name an item that the online commBlock5 lists, or the menu checks fail. The
// replacement "tag" must itself be a registered variable. A left-out item is also skipped when the
// twin's items are checked for registration.
inline constexpr Edit commBlock5_Menu_OFFLINE_edits[] = {replace(u"COMMHARTTAGNAME", u"tag"),
                                                         leave_out(u"COMMHARTBUSADDRESS")};
// With these edits the twin shows the HART tag in place of the tag-name variable and drops the bus
// address: five items online, four offline.
inline constexpr Menu commBlock5_Menu_OFFLINE = offline<commBlock5_Menu>(commBlock5_Menu_OFFLINE_edits);

// Without edits the manufacturer and device IDs appear offline just as online.
inline constexpr Menu commBlock14_Menu_OFFLINE = offline<commBlock14_Menu>();

// Written with the online names, which the twin maps to their twins.
// clang-format off
inline constexpr Node ProcessGroup1_Menu_OFFLINE_items[] = {
    If<c::channel_on<1>>, menu(u"procParaBlock51_Menu"), End,
    If<c::channel_on<1>>, menu(u"procParaBlock131_Menu"), End,
    If<c::channel_on<1>>, menu(u"procParaBlock301_Menu"), End,
};
// clang-format on
inline constexpr Menu ProcessGroup1_Menu_OFFLINE =
    offline_with_table<ProcessGroup_Menu<1>>(ProcessGroup1_Menu_OFFLINE_items);

// The twin of block 5 for channel N. For N = 1 its online name is procParaBlock51_Menu, which
// ProcessGroup1's offline table lists. The zero-point block procParaBlock10x gets no twin, so
// neither offline process table may list it.
template <int N>
inline constexpr Menu procParaBlock5x_Menu_OFFLINE = offline<procParaBlock5x_Menu<N>>();

// Not a template: the edit names no single item, so this one array serves the pipe-data twins of
// both channels.
inline constexpr Edit procParaBlock13x_Menu_OFFLINE_edits[] = {qualify_every_item};
// Every one of the sixteen pipe items is qualified, but the twin keeps the online list and order.
template <int N>
inline constexpr Menu procParaBlock13x_Menu_OFFLINE =
    offline<procParaBlock13x_Menu<N>>(procParaBlock13x_Menu_OFFLINE_edits);

// Shared by both channels in the same way, qualifying all eight liquid items.
inline constexpr Edit procParaBlock30x_Menu_OFFLINE_edits[] = {qualify_every_item};
// For N = 2 this is the twin of procParaBlock302_Menu, which ProcessGroup2's offline table lists
// in the same condition block as the pipe-data twin.
template <int N>
inline constexpr Menu procParaBlock30x_Menu_OFFLINE =
    offline<procParaBlock30x_Menu<N>>(procParaBlock30x_Menu_OFFLINE_edits);

// Written with the online names, which the twin maps to their twins.
// clang-format off
inline constexpr Node ProcessGroup2_Menu_OFFLINE_items[] = {
    If<c::channel_on<2>>, menu(u"procParaBlock52_Menu"), End,
    If<c::channel_on<2>>,
        menu(u"procParaBlock132_Menu"),
        menu(u"procParaBlock302_Menu"),
    End,
};
// clang-format on
inline constexpr Menu ProcessGroup2_Menu_OFFLINE =
    offline_with_table<ProcessGroup_Menu<2>>(ProcessGroup2_Menu_OFFLINE_items);

// clang-format off
template <int N>
inline constexpr Node sysParaBlock5x_Menu_items[] = {
    variable(numbered<u"SYSPARAINSTALLEDDIRECTION", N>),
    variable(numbered<u"SYSPARAFLOWDAMPING", N>),
    variable(numbered<u"SYSPARAPOSITIVEZERORETURN", N>),
};
// clang-format on
template <int N>
inline constexpr Menu sysParaBlock5x_Menu{numbered<u"sysParaBlock5", N, u"_Menu">, frame::texts::configuration,
                                          sysParaBlock5x_Menu_items<N>};

// clang-format off
template <int N>
inline constexpr Node sensParaBlock5x_Menu_items[] = {
    variable(numbered<u"SENSSONICPARAMEASUREMENT", N>),
    variable(numbered<u"SENSSONICPARASENSORTYPE", N>),
    variable(numbered<u"SENSSONICPARASENSORCONFIG", N>),
    variable(numbered<u"SENSSONICPARASENSORCABLE", N>),
    variable(numbered<u"SENSSONICPARASENSORPOSITION", N>),
    variable(numbered<u"SENSSONICPARAWIRELENGTH", N>),
    variable(numbered<u"SENSSONICPARASENSORSPACING", N>),
    variable(numbered<u"SENSSONICPARAARCLENGTH", N>),
    variable(numbered<u"SENSSONICPARAPATHLENGTH", N>),
    variable(numbered<u"SENSSONICPARADELTASENSPOS", N>),
};
// clang-format on
template <int N>
inline constexpr Menu sensParaBlock5x_Menu{
    numbered<u"sensParaBlock5", N, u"_Menu">,
    u"|en|SENSOR PARAMETER|de|AUFNEHMER PARAM.|fr|PARAMETRE CAPT.|it|PARAMET. SENSORE", sensParaBlock5x_Menu_items<N>};

// clang-format off
template <int N>
inline constexpr Node sensParaBlock15x_Menu_items[] = {
    variable(numbered<u"SENSSONICPARACALIBRATIONFACTOR", N>),
    variable(numbered<u"SENSSONICPARAZEROPOINT", N>),
    variable(numbered<u"SENSSONICPARAREYNOLDSNUMBER", N>),
    variable(numbered<u"SENSSONICPARACORRFACTOR", N>),
    variable(numbered<u"SENSSONICPARADEVSENSORSPACING", N>),
    variable(numbered<u"SENSSONICPARADEVARCLENGTH", N>),
    variable(numbered<u"SENSSONICPARADEVPATHLENGTH", N>),
};
// clang-format on
template <int N>
inline constexpr Menu sensParaBlock15x_Menu{numbered<u"sensParaBlock15", N, u"_Menu">,
                                            ChannelMenus<N>::calibration_block, sensParaBlock15x_Menu_items<N>};

// clang-format off
template <int N>
inline constexpr Node SystemGroupCh_Menu_items[] = {
    If<c::channel_on<N>>, menu(sysParaBlock5x_Menu<N>.name), End,
};
// clang-format on
template <int N>
inline constexpr Menu SystemGroupCh_Menu{numbered<u"SystemGroupCh", N, u"_Menu">, ChannelMenus<N>::system_group,
                                         SystemGroupCh_Menu_items<N>};

// Keeps the online list, so offline it still shows block 5 only while channel N is on. The twin of
// sysParaBlock5x below has to exist for this twin to pass the checks.
template <int N>
inline constexpr Menu SystemGroupCh_Menu_OFFLINE = offline<SystemGroupCh_Menu<N>>();

// No edits: the installation direction, damping and positive zero return appear offline unchanged.
template <int N>
inline constexpr Menu sysParaBlock5x_Menu_OFFLINE = offline<sysParaBlock5x_Menu<N>>();

// clang-format off
template <int N>
inline constexpr Node SensorGroupCh_Menu_items[] = {
    menu(sensParaBlock5x_Menu<N>.name),
    If<c::calibrated_mode<N>>, menu(sensParaBlock15x_Menu<N>.name), End,
};
// clang-format on
template <int N>
inline constexpr Menu SensorGroupCh_Menu{numbered<u"SensorGroupCh", N, u"_Menu">, ChannelMenus<N>::sensor_group,
                                         SensorGroupCh_Menu_items<N>};

// Keeps the online list: the sensor parameters always, the calibration block only in calibrated
// mode. Both sensor blocks therefore need twins.
template <int N>
inline constexpr Menu SensorGroupCh_Menu_OFFLINE = offline<SensorGroupCh_Menu<N>>();

// Shared by both channels like the process blocks' edits; all ten sensor parameters are qualified.
inline constexpr Edit sensParaBlock5x_Menu_OFFLINE_edits[] = {qualify_every_item};
// The channel number reaches the twin only through the online menu's template argument. For N = 1
// and N = 2 the twins are of sensParaBlock51_Menu and sensParaBlock52_Menu.
template <int N>
inline constexpr Menu sensParaBlock5x_Menu_OFFLINE =
    offline<sensParaBlock5x_Menu<N>>(sensParaBlock5x_Menu_OFFLINE_edits);

// The same shared qualifying edit, applied to the seven calibration items.
inline constexpr Edit sensParaBlock15x_Menu_OFFLINE_edits[] = {qualify_every_item};
// The twin of the calibration block, whose online menu takes its label from
// ChannelMenus<N>::calibration_block.
template <int N>
inline constexpr Menu sensParaBlock15x_Menu_OFFLINE =
    offline<sensParaBlock15x_Menu<N>>(sensParaBlock15x_Menu_OFFLINE_edits);

}  // namespace menus
