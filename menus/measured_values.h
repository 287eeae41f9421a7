// The measured-variable branch: the measured values of the channels that are
// on, the system units and the user's own unit, online and offline.
#pragma once

#include "frame/texts.h"
#include "menus/channels.h"
#include "menus/conditions.h"
#include "menus/menu_builder.h"

namespace menus {

namespace c = conditions;

// clang-format off
inline constexpr Node MeasVarMenu_Menu_items[] = {
    If<c::either_channel_on>, menu(u"MeasValuesGroup_Menu"), End,
    menu(u"SysUnitGroup_Menu"),
    menu(u"SpecUnitGroup_Menu"),
};
// clang-format on
inline constexpr Menu MeasVarMenu_Menu{u"MeasVarMenu_Menu",
                                       u"|en|MEASURED VARIABL|de|MESSGRÖSSEN|fr|VALEURS MESUREES|it|VARIAB.PROCESSO",
                                       MeasVarMenu_Menu_items};

// clang-format off
inline constexpr Node MeasValuesGroup_Menu_items[] = {
    If<c::channel_on<1>>, menu(u"measVarBlock7_Menu"), End,
    If<c::channel_on<2>>, menu(u"measVarBlock140_Menu"), End,
    If<c::both_channels_on>, menu(u"measVarBlock149_Menu"), End,
};
// clang-format on
inline constexpr Menu MeasValuesGroup_Menu{u"MeasValuesGroup_Menu", frame::texts::measuring_values,
                                           MeasValuesGroup_Menu_items};

// Channel N (1, 2): its main values.
// clang-format off
template <int N>
inline constexpr Node measVarChannelBlock_Menu_items[] = {
    variable(channels::Channel<N>::volume_flow.variable),
    variable(channels::Channel<N>::sound_velocity.variable),
    variable(channels::Channel<N>::flow_velocity.variable),
    variable(channels::Channel<N>::signal_strength.variable),
};
// clang-format on
template <int N>
inline constexpr Menu measVarChannelBlock_Menu{ChannelMenus<N>::main_values_block, ChannelMenus<N>::main_values_label,
                                               measVarChannelBlock_Menu_items<N>};

// clang-format off
inline constexpr Node measVarBlock149_Menu_items[] = {
    variable(u"MEASVARVOLFLOWAVG"),
    variable(u"MEASVARVOLFLOWSUM"),
    variable(u"MEASVARVOLFLOWDIFF"),
    variable(u"MEASVARSOUNDVELOCITYAVG"),
    variable(u"MEASVARFLOWVELOCITYAVG"),
};
// clang-format on
inline constexpr Menu measVarBlock149_Menu{
    u"measVarBlock149_Menu", u"|en|CALC.MAIN.VALUES|de|BER. HAUPTWERTE|fr|CALC.MAIN.VALUES|it|VALORI CALCOLATI",
    measVarBlock149_Menu_items};

// clang-format off
inline constexpr Node SysUnitGroup_Menu_items[] = {
    menu(u"sysUnitBlock5_Menu"),
    menu(u"sysUnitBlock12_Menu"),
};
// clang-format on
inline constexpr Menu SysUnitGroup_Menu{u"SysUnitGroup_Menu", frame::texts::system_units, SysUnitGroup_Menu_items};

// clang-format off
inline constexpr Node sysUnitBlock5_Menu_items[] = {
    variable(u"SYSUNITVOLFLOW"),
    variable(u"SYSUNITVOL"),
};
// clang-format on
inline constexpr Menu sysUnitBlock5_Menu{u"sysUnitBlock5_Menu", frame::texts::configuration, sysUnitBlock5_Menu_items};

// clang-format off
inline constexpr Node sysUnitBlock12_Menu_items[] = {
    variable(u"SYSUNITTEMPERATURE"),
    variable(u"SYSUNITCINVISCOSITY"),
    variable(u"SYSUNITNOMINALDIAMETER"),
    variable(u"SYSUNITFLOWSPEED"),
};
// clang-format on
inline constexpr Menu sysUnitBlock12_Menu{
    u"sysUnitBlock12_Menu", u"|en|ADDITIONAL CONF.|de|ZUSATZ-EINSTELL.|fr|CONFIGURAT. ADD.|it|CONFIGUR. ADDIZ.",
    sysUnitBlock12_Menu_items};

// clang-format off
inline constexpr Node SpecUnitGroup_Menu_items[] = {
    menu(u"sysUnitBlock21_Menu"),
};
// clang-format on
inline constexpr Menu SpecUnitGroup_Menu{
    u"SpecUnitGroup_Menu", u"|en|SPECIAL-UNITS|de|SPEZIALEINHEITEN|fr|UNITES SPECIALES|it|UNITA  SPECIALI",
    SpecUnitGroup_Menu_items};

// clang-format off
inline constexpr Node sysUnitBlock21_Menu_items[] = {
    variable(u"SYSUNITARBITRARYVOL"),
    variable(u"SYSUNITARBITRARYVOLFACTOR"),
};
// clang-format on
inline constexpr Menu sysUnitBlock21_Menu{u"sysUnitBlock21_Menu",
                                          u"|en|ARBITRARY UNIT|de|FREIE EINHEIT|fr|UNITE UTILISATEU|it|ALTRE UNITA",
                                          sysUnitBlock21_Menu_items};

// The either_channel_on block is tested on the host when the twin is built, as it is online; each
// sub-menu name gains the offline ending, so SysUnitGroup_Menu is listed as
// SysUnitGroup_Menu_OFFLINE.
inline constexpr Menu MeasVarMenu_Menu_OFFLINE = offline<MeasVarMenu_Menu>();

// The three channel conditions stay in force, each tested once where its block opens; the listed
// block names are the table's names plus the offline ending, so measVarBlock149_Menu becomes
// measVarBlock149_Menu_OFFLINE.
inline constexpr Menu MeasValuesGroup_Menu_OFFLINE = offline<MeasValuesGroup_Menu>();

// One twin per channel number N, named at compile time from ChannelMenus<N>::main_values_block
// plus the eight characters of the offline ending, so a 16-character name gives a 24-character
// twin name. The default file argument takes std::source_location::current() at this call, so the
// checks name this header.
template <int N>
inline constexpr Menu measVarChannelBlock_Menu_OFFLINE = offline<measVarChannelBlock_Menu<N>>();

// The five computed values are variables, so the twin keeps their names and gives them no
// qualifier.
inline constexpr Menu measVarBlock149_Menu_OFFLINE = offline<measVarBlock149_Menu>();

// Both unit blocks are listed under their twins' names, with no condition around them.
inline constexpr Menu SysUnitGroup_Menu_OFFLINE = offline<SysUnitGroup_Menu>();

// The volume flow and volume units stay as online.
inline constexpr Menu sysUnitBlock5_Menu_OFFLINE = offline<sysUnitBlock5_Menu>();

// All four additional units stay unchanged, because only a menu item takes the offline ending.
inline constexpr Menu sysUnitBlock12_Menu_OFFLINE = offline<sysUnitBlock12_Menu>();

// The group's single block is listed as sysUnitBlock21_Menu_OFFLINE.
inline constexpr Menu SpecUnitGroup_Menu_OFFLINE = offline<SpecUnitGroup_Menu>();

// The arbitrary volume unit and its factor are listed as online, with no edits.
inline constexpr Menu sysUnitBlock21_Menu_OFFLINE = offline<sysUnitBlock21_Menu>();

}  // namespace menus
