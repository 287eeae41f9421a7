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

// clang-format off
inline constexpr Node ProcessGroup1_Menu_items[] = {
    If<c::channel_on<1>>,
        menu(u"procParaBlock51_Menu"),
        menu(u"procParaBlock101_Menu"),
        menu(u"procParaBlock131_Menu"),
        menu(u"procParaBlock301_Menu"),
    End,
};
// clang-format on
inline constexpr Menu ProcessGroup1_Menu{
    u"ProcessGroup1_Menu", u"|en|PROCESS.PARA.CH1|de|PROZESSPARAM. K1|fr|PARA.PROCESS.CH1|it|DATIPROCESSO CH1",
    ProcessGroup1_Menu_items};

// clang-format off
inline constexpr Node procParaBlock51_Menu_items[] = {
    variable(u"PROCPARAASSIGNLOWFLOW1"),
    variable(u"PROCPARALOWFLOWCUTONVAL1"),
    variable(u"PROCPARALOWFLOWCUTHYST1"),
    variable(u"PROCPARAPRESSSHOCKSUPRESSION1"),
};
// clang-format on
inline constexpr Menu procParaBlock51_Menu{u"procParaBlock51_Menu", frame::texts::configuration,
                                           procParaBlock51_Menu_items};

// clang-format off
inline constexpr Node procParaBlock101_Menu_items[] = {
    variable(u"PROCPARAZEROPOINTADJ1"),
    variable(u"PROCPARAZEROPOINT1"),
};
// clang-format on
inline constexpr Menu procParaBlock101_Menu{
    u"procParaBlock101_Menu", u"|en|ADJUSTMENT|de|ABGLEICH|fr|REGLAGE|it|CALIBRAZIONE", procParaBlock101_Menu_items};

// clang-format off
inline constexpr Node procParaBlock131_Menu_items[] = {
    variable(u"PROCPARAPIPESTANDARD1"),
    variable(u"PROCPARAPIPENOMINALSIZE1"),
    variable(u"PROCPARAPIPEMATERIAL1"),
    variable(u"PROCPARAREFTHICKNESS1"),
    variable(u"PROCPARAPIPESOUNDVELOCITY1"),
    variable(u"PROCPARAMEASVALSOUNDVELOCITYPIPE1"),
    variable(u"PROCPARASTORESOUNDVELOCITYPIPE1"),
    variable(u"PROCPARAPIPESOUNDVELOCITYLONG1"),
    variable(u"PROCPARAPIPECIRCUMFERENCE1"),
    variable(u"PROCPARAPIPEDIAMETER1"),
    variable(u"PROCPARAMEASVALWALLTHICKNESS1"),
    variable(u"PROCPARASTOREWALLTHICKNESS1"),
    variable(u"PROCPARAWALLTHICKNESS1"),
    variable(u"PROCPARALINERMATERIAL1"),
    variable(u"PROCPARALINERSOUNDVELOCITY1"),
    variable(u"PROCPARALINERTHICKNESS1"),
};
// clang-format on
inline constexpr Menu procParaBlock131_Menu{
    u"procParaBlock131_Menu", u"|en|PIPE DATA|de|ROHRDATEN|fr|PIPE DATA|it|PIPE DATA", procParaBlock131_Menu_items};

// clang-format off
inline constexpr Node procParaBlock301_Menu_items[] = {
    variable(u"PROCPARALIQUID1"),
    variable(u"PROCPARAACTUALTEMPERATURE1"),
    variable(u"PROCPARADISPSOUNDVELOCITYLIQUID1"),
    variable(u"PROCPARASTORESOUNDVELOCITYLIQUID1"),
    variable(u"PROCPARAACTUALSOUNDVELOCITYLIQUID1"),
    variable(u"PROCPARAACTUALVISCOSITY1"),
    variable(u"PROCPARAMINSOUNDVELOCITY1"),
    variable(u"PROCPARAMAXSOUNDVELOCITY1"),
};
// clang-format on
inline constexpr Menu procParaBlock301_Menu{u"procParaBlock301_Menu",
                                            u"|en|LIQUID DATA|de|FLÜSSIGKEI.DATEN|fr|LIQUID DATA|it|DATI LIQUIDO",
                                            procParaBlock301_Menu_items};

// clang-format off
inline constexpr Node ProcessGroup2_Menu_items[] = {
    If<c::channel_on<2>>,
        menu(u"procParaBlock52_Menu"),
        menu(u"procParaBlock102_Menu"),
        menu(u"procParaBlock132_Menu"),
        menu(u"procParaBlock302_Menu"),
    End,
};
// clang-format on
inline constexpr Menu ProcessGroup2_Menu{
    u"ProcessGroup2_Menu", u"|en|PROCESS.PARA.CH2|de|PROZESSPARAM. K2|fr|PARA.PROCESS.CH2|it|DATIPROCESSO CH2",
    ProcessGroup2_Menu_items};

// clang-format off
inline constexpr Node procParaBlock52_Menu_items[] = {
    variable(u"PROCPARAASSIGNLOWFLOW2"),
    variable(u"PROCPARALOWFLOWCUTONVAL2"),
    variable(u"PROCPARALOWFLOWCUTHYST2"),
    variable(u"PROCPARAPRESSSHOCKSUPRESSION2"),
};
// clang-format on
inline constexpr Menu procParaBlock52_Menu{u"procParaBlock52_Menu", frame::texts::configuration,
                                           procParaBlock52_Menu_items};

// clang-format off
inline constexpr Node procParaBlock102_Menu_items[] = {
    variable(u"PROCPARAZEROPOINTADJ2"),
    variable(u"PROCPARAZEROPOINT2"),
};
// clang-format on
inline constexpr Menu procParaBlock102_Menu{
    u"procParaBlock102_Menu", u"|en|ADJUSTMENT|de|ABGLEICH|fr|REGLAGE|it|CALIBRAZIONE", procParaBlock102_Menu_items};

// clang-format off
inline constexpr Node procParaBlock132_Menu_items[] = {
    variable(u"PROCPARAPIPESTANDARD2"),
    variable(u"PROCPARAPIPENOMINALSIZE2"),
    variable(u"PROCPARAPIPEMATERIAL2"),
    variable(u"PROCPARAREFTHICKNESS2"),
    variable(u"PROCPARAPIPESOUNDVELOCITY2"),
    variable(u"PROCPARAMEASVALSOUNDVELOCITYPIPE2"),
    variable(u"PROCPARASTORESOUNDVELOCITYPIPE2"),
    variable(u"PROCPARAPIPESOUNDVELOCITYLONG2"),
    variable(u"PROCPARAPIPECIRCUMFERENCE2"),
    variable(u"PROCPARAPIPEDIAMETER2"),
    variable(u"PROCPARAMEASVALWALLTHICKNESS2"),
    variable(u"PROCPARASTOREWALLTHICKNESS2"),
    variable(u"PROCPARAWALLTHICKNESS2"),
    variable(u"PROCPARALINERMATERIAL2"),
    variable(u"PROCPARALINERSOUNDVELOCITY2"),
    variable(u"PROCPARALINERTHICKNESS2"),
};
// clang-format on
inline constexpr Menu procParaBlock132_Menu{
    u"procParaBlock132_Menu", u"|en|PIPE DATA|de|ROHRDATEN|fr|PIPE DATA|it|PIPE DATA", procParaBlock132_Menu_items};

// clang-format off
inline constexpr Node procParaBlock302_Menu_items[] = {
    variable(u"PROCPARALIQUID2"),
    variable(u"PROCPARAACTUALTEMPERATURE2"),
    variable(u"PROCPARADISPSOUNDVELOCITYLIQUID2"),
    variable(u"PROCPARASTORESOUNDVELOCITYLIQUID2"),
    variable(u"PROCPARAACTUALSOUNDVELOCITYLIQUID2"),
    variable(u"PROCPARAACTUALVISCOSITY2"),
    variable(u"PROCPARAMINSOUNDVELOCITY2"),
    variable(u"PROCPARAMAXSOUNDVELOCITY2"),
};
// clang-format on
inline constexpr Menu procParaBlock302_Menu{u"procParaBlock302_Menu",
                                            u"|en|LIQUID DATA|de|FLÜSSIGKEI.DATEN|fr|LIQUID DATA|it|DATI LIQUIDO",
                                            procParaBlock302_Menu_items};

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
    offline_with_table<ProcessGroup1_Menu>(ProcessGroup1_Menu_OFFLINE_items);

inline constexpr Menu procParaBlock51_Menu_OFFLINE = offline<procParaBlock51_Menu>();

inline constexpr Edit procParaBlock131_Menu_OFFLINE_edits[] = {qualify_every_item};
inline constexpr Menu procParaBlock131_Menu_OFFLINE =
    offline<procParaBlock131_Menu>(procParaBlock131_Menu_OFFLINE_edits);

inline constexpr Edit procParaBlock301_Menu_OFFLINE_edits[] = {qualify_every_item};
inline constexpr Menu procParaBlock301_Menu_OFFLINE =
    offline<procParaBlock301_Menu>(procParaBlock301_Menu_OFFLINE_edits);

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
    offline_with_table<ProcessGroup2_Menu>(ProcessGroup2_Menu_OFFLINE_items);

inline constexpr Menu procParaBlock52_Menu_OFFLINE = offline<procParaBlock52_Menu>();

inline constexpr Edit procParaBlock132_Menu_OFFLINE_edits[] = {qualify_every_item};
inline constexpr Menu procParaBlock132_Menu_OFFLINE =
    offline<procParaBlock132_Menu>(procParaBlock132_Menu_OFFLINE_edits);

inline constexpr Edit procParaBlock302_Menu_OFFLINE_edits[] = {qualify_every_item};
inline constexpr Menu procParaBlock302_Menu_OFFLINE =
    offline<procParaBlock302_Menu>(procParaBlock302_Menu_OFFLINE_edits);

// clang-format off
inline constexpr Node SystemGroupCh1_Menu_items[] = {
    If<c::channel_on<1>>, menu(u"sysParaBlock51_Menu"), End,
};
// clang-format on
inline constexpr Menu SystemGroupCh1_Menu{
    u"SystemGroupCh1_Menu", u"|en|SYSTEM PARA. CH1|de|SYSTEMPARAM.  K1|fr|SYSTEM PARA. CH1|it|PARAM.SISTEMaCH1",
    SystemGroupCh1_Menu_items};

// clang-format off
inline constexpr Node sysParaBlock51_Menu_items[] = {
    variable(u"SYSPARAINSTALLEDDIRECTION1"),
    variable(u"SYSPARAFLOWDAMPING1"),
    variable(u"SYSPARAPOSITIVEZERORETURN1"),
};
// clang-format on
inline constexpr Menu sysParaBlock51_Menu{u"sysParaBlock51_Menu", frame::texts::configuration,
                                          sysParaBlock51_Menu_items};

// clang-format off
inline constexpr Node SystemGroupCh2_Menu_items[] = {
    If<c::channel_on<2>>, menu(u"sysParaBlock52_Menu"), End,
};
// clang-format on
inline constexpr Menu SystemGroupCh2_Menu{
    u"SystemGroupCh2_Menu", u"|en|SYSTEM PARA. CH2|de|SYSTEMPARAM.  K2|fr|SYSTEM PARA. CH2|it|PARAM.SISTEMaCH2",
    SystemGroupCh2_Menu_items};

// clang-format off
inline constexpr Node sysParaBlock52_Menu_items[] = {
    variable(u"SYSPARAINSTALLEDDIRECTION2"),
    variable(u"SYSPARAFLOWDAMPING2"),
    variable(u"SYSPARAPOSITIVEZERORETURN2"),
};
// clang-format on
inline constexpr Menu sysParaBlock52_Menu{u"sysParaBlock52_Menu", frame::texts::configuration,
                                          sysParaBlock52_Menu_items};

// clang-format off
inline constexpr Node SensorGroupCh1_Menu_items[] = {
    menu(u"sensParaBlock51_Menu"),
    If<c::calibrated_mode<1>>, menu(u"sensParaBlock151_Menu"), End,
};
// clang-format on
inline constexpr Menu SensorGroupCh1_Menu{
    u"SensorGroupCh1_Menu", u"|en|SENSOR DATA  CH1|de|AUFNEHM.DATEN K1|fr|DONNEES CAPT.CH1|it|DATI SENSORE CH1",
    SensorGroupCh1_Menu_items};

// clang-format off
inline constexpr Node sensParaBlock51_Menu_items[] = {
    variable(u"SENSSONICPARAMEASUREMENT1"),
    variable(u"SENSSONICPARASENSORTYPE1"),
    variable(u"SENSSONICPARASENSORCONFIG1"),
    variable(u"SENSSONICPARASENSORCABLE1"),
    variable(u"SENSSONICPARASENSORPOSITION1"),
    variable(u"SENSSONICPARAWIRELENGTH1"),
    variable(u"SENSSONICPARASENSORSPACING1"),
    variable(u"SENSSONICPARAARCLENGTH1"),
    variable(u"SENSSONICPARAPATHLENGTH1"),
    variable(u"SENSSONICPARADELTASENSPOS1"),
};
// clang-format on
inline constexpr Menu sensParaBlock51_Menu{
    u"sensParaBlock51_Menu", u"|en|SENSOR PARAMETER|de|AUFNEHMER PARAM.|fr|PARAMETRE CAPT.|it|PARAMET. SENSORE",
    sensParaBlock51_Menu_items};

// clang-format off
inline constexpr Node sensParaBlock151_Menu_items[] = {
    variable(u"SENSSONICPARACALIBRATIONFACTOR1"),
    variable(u"SENSSONICPARAZEROPOINT1"),
    variable(u"SENSSONICPARAREYNOLDSNUMBER1"),
    variable(u"SENSSONICPARACORRFACTOR1"),
    variable(u"SENSSONICPARADEVSENSORSPACING1"),
    variable(u"SENSSONICPARADEVARCLENGTH1"),
    variable(u"SENSSONICPARADEVPATHLENGTH1"),
};
// clang-format on
inline constexpr Menu sensParaBlock151_Menu{
    u"sensParaBlock151_Menu", u"|en|CALIBR.DATA  CH1|de|KALIBR.DATEN  K1|fr|DONNEES ETAL.CH1|it|DATICALIBRAZ.CH1",
    sensParaBlock151_Menu_items};

// clang-format off
inline constexpr Node SensorGroupCh2_Menu_items[] = {
    menu(u"sensParaBlock52_Menu"),
    If<c::calibrated_mode<2>>, menu(u"sensParaBlock152_Menu"), End,
};
// clang-format on
inline constexpr Menu SensorGroupCh2_Menu{
    u"SensorGroupCh2_Menu", u"|en|SENSOR DATA  CH2|de|AUFNEHM.DATEN K2|fr|DONNEES CAPT.CH2|it|DATI SENSORE CH2",
    SensorGroupCh2_Menu_items};

// clang-format off
inline constexpr Node sensParaBlock52_Menu_items[] = {
    variable(u"SENSSONICPARAMEASUREMENT2"),
    variable(u"SENSSONICPARASENSORTYPE2"),
    variable(u"SENSSONICPARASENSORCONFIG2"),
    variable(u"SENSSONICPARASENSORCABLE2"),
    variable(u"SENSSONICPARASENSORPOSITION2"),
    variable(u"SENSSONICPARAWIRELENGTH2"),
    variable(u"SENSSONICPARASENSORSPACING2"),
    variable(u"SENSSONICPARAARCLENGTH2"),
    variable(u"SENSSONICPARAPATHLENGTH2"),
    variable(u"SENSSONICPARADELTASENSPOS2"),
};
// clang-format on
inline constexpr Menu sensParaBlock52_Menu{
    u"sensParaBlock52_Menu", u"|en|SENSOR PARAMETER|de|AUFNEHMER PARAM.|fr|PARAMETRE CAPT.|it|PARAMET. SENSORE",
    sensParaBlock52_Menu_items};

// clang-format off
inline constexpr Node sensParaBlock152_Menu_items[] = {
    variable(u"SENSSONICPARACALIBRATIONFACTOR2"),
    variable(u"SENSSONICPARAZEROPOINT2"),
    variable(u"SENSSONICPARAREYNOLDSNUMBER2"),
    variable(u"SENSSONICPARACORRFACTOR2"),
    variable(u"SENSSONICPARADEVSENSORSPACING2"),
    variable(u"SENSSONICPARADEVARCLENGTH2"),
    variable(u"SENSSONICPARADEVPATHLENGTH2"),
};
// clang-format on
inline constexpr Menu sensParaBlock152_Menu{
    u"sensParaBlock152_Menu", u"|en|CALIBR.DATA  CH2|de|KALIBR.DATEN  K2|fr|DONNEES ETAL.CH2|it|DATICALIBRAZ.CH2",
    sensParaBlock152_Menu_items};

inline constexpr Menu SystemGroupCh1_Menu_OFFLINE = offline<SystemGroupCh1_Menu>();

inline constexpr Menu sysParaBlock51_Menu_OFFLINE = offline<sysParaBlock51_Menu>();

inline constexpr Menu SystemGroupCh2_Menu_OFFLINE = offline<SystemGroupCh2_Menu>();

inline constexpr Menu sysParaBlock52_Menu_OFFLINE = offline<sysParaBlock52_Menu>();

inline constexpr Menu SensorGroupCh1_Menu_OFFLINE = offline<SensorGroupCh1_Menu>();

inline constexpr Edit sensParaBlock51_Menu_OFFLINE_edits[] = {qualify_every_item};
inline constexpr Menu sensParaBlock51_Menu_OFFLINE = offline<sensParaBlock51_Menu>(sensParaBlock51_Menu_OFFLINE_edits);

inline constexpr Edit sensParaBlock151_Menu_OFFLINE_edits[] = {qualify_every_item};
inline constexpr Menu sensParaBlock151_Menu_OFFLINE =
    offline<sensParaBlock151_Menu>(sensParaBlock151_Menu_OFFLINE_edits);

inline constexpr Menu SensorGroupCh2_Menu_OFFLINE = offline<SensorGroupCh2_Menu>();

inline constexpr Edit sensParaBlock52_Menu_OFFLINE_edits[] = {qualify_every_item};
inline constexpr Menu sensParaBlock52_Menu_OFFLINE = offline<sensParaBlock52_Menu>(sensParaBlock52_Menu_OFFLINE_edits);

inline constexpr Edit sensParaBlock152_Menu_OFFLINE_edits[] = {qualify_every_item};
inline constexpr Menu sensParaBlock152_Menu_OFFLINE =
    offline<sensParaBlock152_Menu>(sensParaBlock152_Menu_OFFLINE_edits);

}  // namespace menus
