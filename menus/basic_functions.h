// The basic functions: the HART settings, the process and system parameters
// of the channels that are on, and the sensor data of both channels; the
// offline twins have no zero-point adjustment, show the HART tag and qualify
// the pipe, liquid and sensor values.
#pragma once

#include "frame/texts.h"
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
    variable(twin<N>({u"PROCPARAASSIGNLOWFLOW1", u"PROCPARAASSIGNLOWFLOW2"})),
    variable(twin<N>({u"PROCPARALOWFLOWCUTONVAL1", u"PROCPARALOWFLOWCUTONVAL2"})),
    variable(twin<N>({u"PROCPARALOWFLOWCUTHYST1", u"PROCPARALOWFLOWCUTHYST2"})),
    variable(twin<N>({u"PROCPARAPRESSSHOCKSUPRESSION1", u"PROCPARAPRESSSHOCKSUPRESSION2"})),
};
// clang-format on
template <int N>
inline constexpr Menu procParaBlock5x_Menu{twin<N>({u"procParaBlock51_Menu", u"procParaBlock52_Menu"}),
                                           frame::texts::configuration, procParaBlock5x_Menu_items<N>};

// clang-format off
template <int N>
inline constexpr Node procParaBlock10x_Menu_items[] = {
    variable(twin<N>({u"PROCPARAZEROPOINTADJ1", u"PROCPARAZEROPOINTADJ2"})),
    variable(twin<N>({u"PROCPARAZEROPOINT1", u"PROCPARAZEROPOINT2"})),
};
// clang-format on
template <int N>
inline constexpr Menu procParaBlock10x_Menu{twin<N>({u"procParaBlock101_Menu", u"procParaBlock102_Menu"}),
                                            u"|en|ADJUSTMENT|de|ABGLEICH|fr|REGLAGE|it|CALIBRAZIONE",
                                            procParaBlock10x_Menu_items<N>};

// clang-format off
template <int N>
inline constexpr Node procParaBlock13x_Menu_items[] = {
    variable(twin<N>({u"PROCPARAPIPESTANDARD1", u"PROCPARAPIPESTANDARD2"})),
    variable(twin<N>({u"PROCPARAPIPENOMINALSIZE1", u"PROCPARAPIPENOMINALSIZE2"})),
    variable(twin<N>({u"PROCPARAPIPEMATERIAL1", u"PROCPARAPIPEMATERIAL2"})),
    variable(twin<N>({u"PROCPARAREFTHICKNESS1", u"PROCPARAREFTHICKNESS2"})),
    variable(twin<N>({u"PROCPARAPIPESOUNDVELOCITY1", u"PROCPARAPIPESOUNDVELOCITY2"})),
    variable(twin<N>({u"PROCPARAMEASVALSOUNDVELOCITYPIPE1", u"PROCPARAMEASVALSOUNDVELOCITYPIPE2"})),
    variable(twin<N>({u"PROCPARASTORESOUNDVELOCITYPIPE1", u"PROCPARASTORESOUNDVELOCITYPIPE2"})),
    variable(twin<N>({u"PROCPARAPIPESOUNDVELOCITYLONG1", u"PROCPARAPIPESOUNDVELOCITYLONG2"})),
    variable(twin<N>({u"PROCPARAPIPECIRCUMFERENCE1", u"PROCPARAPIPECIRCUMFERENCE2"})),
    variable(twin<N>({u"PROCPARAPIPEDIAMETER1", u"PROCPARAPIPEDIAMETER2"})),
    variable(twin<N>({u"PROCPARAMEASVALWALLTHICKNESS1", u"PROCPARAMEASVALWALLTHICKNESS2"})),
    variable(twin<N>({u"PROCPARASTOREWALLTHICKNESS1", u"PROCPARASTOREWALLTHICKNESS2"})),
    variable(twin<N>({u"PROCPARAWALLTHICKNESS1", u"PROCPARAWALLTHICKNESS2"})),
    variable(twin<N>({u"PROCPARALINERMATERIAL1", u"PROCPARALINERMATERIAL2"})),
    variable(twin<N>({u"PROCPARALINERSOUNDVELOCITY1", u"PROCPARALINERSOUNDVELOCITY2"})),
    variable(twin<N>({u"PROCPARALINERTHICKNESS1", u"PROCPARALINERTHICKNESS2"})),
};
// clang-format on
template <int N>
inline constexpr Menu procParaBlock13x_Menu{twin<N>({u"procParaBlock131_Menu", u"procParaBlock132_Menu"}),
                                            u"|en|PIPE DATA|de|ROHRDATEN|fr|PIPE DATA|it|PIPE DATA",
                                            procParaBlock13x_Menu_items<N>};

// clang-format off
template <int N>
inline constexpr Node procParaBlock30x_Menu_items[] = {
    variable(twin<N>({u"PROCPARALIQUID1", u"PROCPARALIQUID2"})),
    variable(twin<N>({u"PROCPARAACTUALTEMPERATURE1", u"PROCPARAACTUALTEMPERATURE2"})),
    variable(twin<N>({u"PROCPARADISPSOUNDVELOCITYLIQUID1", u"PROCPARADISPSOUNDVELOCITYLIQUID2"})),
    variable(twin<N>({u"PROCPARASTORESOUNDVELOCITYLIQUID1", u"PROCPARASTORESOUNDVELOCITYLIQUID2"})),
    variable(twin<N>({u"PROCPARAACTUALSOUNDVELOCITYLIQUID1", u"PROCPARAACTUALSOUNDVELOCITYLIQUID2"})),
    variable(twin<N>({u"PROCPARAACTUALVISCOSITY1", u"PROCPARAACTUALVISCOSITY2"})),
    variable(twin<N>({u"PROCPARAMINSOUNDVELOCITY1", u"PROCPARAMINSOUNDVELOCITY2"})),
    variable(twin<N>({u"PROCPARAMAXSOUNDVELOCITY1", u"PROCPARAMAXSOUNDVELOCITY2"})),
};
// clang-format on
template <int N>
inline constexpr Menu procParaBlock30x_Menu{twin<N>({u"procParaBlock301_Menu", u"procParaBlock302_Menu"}),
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
inline constexpr Menu ProcessGroup_Menu{
    twin<N>({u"ProcessGroup1_Menu", u"ProcessGroup2_Menu"}),
    twin<N>({u"|en|PROCESS.PARA.CH1|de|PROZESSPARAM. K1|fr|PARA.PROCESS.CH1|it|DATIPROCESSO CH1",
             u"|en|PROCESS.PARA.CH2|de|PROZESSPARAM. K2|fr|PARA.PROCESS.CH2|it|DATIPROCESSO CH2"}),
    ProcessGroup_Menu_items<N>};

inline constexpr Menu BasicFctMenu_Menu_OFFLINE = offline<BasicFctMenu_Menu>();

inline constexpr Menu HartGroup_Menu_OFFLINE = offline<HartGroup_Menu>();

inline constexpr Edit commBlock5_Menu_OFFLINE_edits[] = {replace(u"COMMHARTTAGNAME", u"tag"),
                                                         leave_out(u"COMMHARTBUSADDRESS")};
inline constexpr Menu commBlock5_Menu_OFFLINE = offline<commBlock5_Menu>(commBlock5_Menu_OFFLINE_edits);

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

template <int N>
inline constexpr Menu procParaBlock5x_Menu_OFFLINE = offline<procParaBlock5x_Menu<N>>();

inline constexpr Edit procParaBlock13x_Menu_OFFLINE_edits[] = {qualify_every_item};
template <int N>
inline constexpr Menu procParaBlock13x_Menu_OFFLINE =
    offline<procParaBlock13x_Menu<N>>(procParaBlock13x_Menu_OFFLINE_edits);

inline constexpr Edit procParaBlock30x_Menu_OFFLINE_edits[] = {qualify_every_item};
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
    variable(twin<N>({u"SYSPARAINSTALLEDDIRECTION1", u"SYSPARAINSTALLEDDIRECTION2"})),
    variable(twin<N>({u"SYSPARAFLOWDAMPING1", u"SYSPARAFLOWDAMPING2"})),
    variable(twin<N>({u"SYSPARAPOSITIVEZERORETURN1", u"SYSPARAPOSITIVEZERORETURN2"})),
};
// clang-format on
template <int N>
inline constexpr Menu sysParaBlock5x_Menu{twin<N>({u"sysParaBlock51_Menu", u"sysParaBlock52_Menu"}),
                                          frame::texts::configuration, sysParaBlock5x_Menu_items<N>};

// clang-format off
template <int N>
inline constexpr Node sensParaBlock5x_Menu_items[] = {
    variable(twin<N>({u"SENSSONICPARAMEASUREMENT1", u"SENSSONICPARAMEASUREMENT2"})),
    variable(twin<N>({u"SENSSONICPARASENSORTYPE1", u"SENSSONICPARASENSORTYPE2"})),
    variable(twin<N>({u"SENSSONICPARASENSORCONFIG1", u"SENSSONICPARASENSORCONFIG2"})),
    variable(twin<N>({u"SENSSONICPARASENSORCABLE1", u"SENSSONICPARASENSORCABLE2"})),
    variable(twin<N>({u"SENSSONICPARASENSORPOSITION1", u"SENSSONICPARASENSORPOSITION2"})),
    variable(twin<N>({u"SENSSONICPARAWIRELENGTH1", u"SENSSONICPARAWIRELENGTH2"})),
    variable(twin<N>({u"SENSSONICPARASENSORSPACING1", u"SENSSONICPARASENSORSPACING2"})),
    variable(twin<N>({u"SENSSONICPARAARCLENGTH1", u"SENSSONICPARAARCLENGTH2"})),
    variable(twin<N>({u"SENSSONICPARAPATHLENGTH1", u"SENSSONICPARAPATHLENGTH2"})),
    variable(twin<N>({u"SENSSONICPARADELTASENSPOS1", u"SENSSONICPARADELTASENSPOS2"})),
};
// clang-format on
template <int N>
inline constexpr Menu sensParaBlock5x_Menu{
    twin<N>({u"sensParaBlock51_Menu", u"sensParaBlock52_Menu"}),
    u"|en|SENSOR PARAMETER|de|AUFNEHMER PARAM.|fr|PARAMETRE CAPT.|it|PARAMET. SENSORE", sensParaBlock5x_Menu_items<N>};

// clang-format off
template <int N>
inline constexpr Node sensParaBlock15x_Menu_items[] = {
    variable(twin<N>({u"SENSSONICPARACALIBRATIONFACTOR1", u"SENSSONICPARACALIBRATIONFACTOR2"})),
    variable(twin<N>({u"SENSSONICPARAZEROPOINT1", u"SENSSONICPARAZEROPOINT2"})),
    variable(twin<N>({u"SENSSONICPARAREYNOLDSNUMBER1", u"SENSSONICPARAREYNOLDSNUMBER2"})),
    variable(twin<N>({u"SENSSONICPARACORRFACTOR1", u"SENSSONICPARACORRFACTOR2"})),
    variable(twin<N>({u"SENSSONICPARADEVSENSORSPACING1", u"SENSSONICPARADEVSENSORSPACING2"})),
    variable(twin<N>({u"SENSSONICPARADEVARCLENGTH1", u"SENSSONICPARADEVARCLENGTH2"})),
    variable(twin<N>({u"SENSSONICPARADEVPATHLENGTH1", u"SENSSONICPARADEVPATHLENGTH2"})),
};
// clang-format on
template <int N>
inline constexpr Menu sensParaBlock15x_Menu{
    twin<N>({u"sensParaBlock151_Menu", u"sensParaBlock152_Menu"}),
    twin<N>({u"|en|CALIBR.DATA  CH1|de|KALIBR.DATEN  K1|fr|DONNEES ETAL.CH1|it|DATICALIBRAZ.CH1",
             u"|en|CALIBR.DATA  CH2|de|KALIBR.DATEN  K2|fr|DONNEES ETAL.CH2|it|DATICALIBRAZ.CH2"}),
    sensParaBlock15x_Menu_items<N>};

// clang-format off
template <int N>
inline constexpr Node SystemGroupCh_Menu_items[] = {
    If<c::channel_on<N>>, menu(sysParaBlock5x_Menu<N>.name), End,
};
// clang-format on
template <int N>
inline constexpr Menu SystemGroupCh_Menu{
    twin<N>({u"SystemGroupCh1_Menu", u"SystemGroupCh2_Menu"}),
    twin<N>({u"|en|SYSTEM PARA. CH1|de|SYSTEMPARAM.  K1|fr|SYSTEM PARA. CH1|it|PARAM.SISTEMaCH1",
             u"|en|SYSTEM PARA. CH2|de|SYSTEMPARAM.  K2|fr|SYSTEM PARA. CH2|it|PARAM.SISTEMaCH2"}),
    SystemGroupCh_Menu_items<N>};

template <int N>
inline constexpr Menu SystemGroupCh_Menu_OFFLINE = offline<SystemGroupCh_Menu<N>>();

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
inline constexpr Menu SensorGroupCh_Menu{
    twin<N>({u"SensorGroupCh1_Menu", u"SensorGroupCh2_Menu"}),
    twin<N>({u"|en|SENSOR DATA  CH1|de|AUFNEHM.DATEN K1|fr|DONNEES CAPT.CH1|it|DATI SENSORE CH1",
             u"|en|SENSOR DATA  CH2|de|AUFNEHM.DATEN K2|fr|DONNEES CAPT.CH2|it|DATI SENSORE CH2"}),
    SensorGroupCh_Menu_items<N>};

template <int N>
inline constexpr Menu SensorGroupCh_Menu_OFFLINE = offline<SensorGroupCh_Menu<N>>();

inline constexpr Edit sensParaBlock5x_Menu_OFFLINE_edits[] = {qualify_every_item};
template <int N>
inline constexpr Menu sensParaBlock5x_Menu_OFFLINE =
    offline<sensParaBlock5x_Menu<N>>(sensParaBlock5x_Menu_OFFLINE_edits);

inline constexpr Edit sensParaBlock15x_Menu_OFFLINE_edits[] = {qualify_every_item};
template <int N>
inline constexpr Menu sensParaBlock15x_Menu_OFFLINE =
    offline<sensParaBlock15x_Menu<N>>(sensParaBlock15x_Menu_OFFLINE_edits);

}  // namespace menus
