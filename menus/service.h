// The service values of both channels, at service or administrator access.
#pragma once

#include "frame/texts.h"
#include "menus/channels.h"
#include "menus/conditions.h"
#include "menus/menu_builder.h"

namespace menus {

namespace c = conditions;

// clang-format off
inline constexpr Node ServiceMenu_Menu_items[] = {
    If<c::service_or_administrator>,
        menu(u"serviceBlock51_Menu"),
        menu(u"serviceBlock52_Menu"),
        menu(u"serviceBlock141_Menu"),
        If<c::channel_on<2>>, menu(u"serviceBlock142_Menu"), End,
    End,
};
// clang-format on
inline constexpr Menu ServiceMenu_Menu{u"ServiceMenu_Menu", frame::texts::service_analysis, ServiceMenu_Menu_items};

// Channel N (1, 2): its transit-time measurement.
// clang-format off
template <int N>
inline constexpr Node serviceBlock5x_Menu_items[] = {
    variable(numbered<u"SERVICESONICDELTAT", N>),
    variable(numbered<u"SERVICESONICACTUALTRANSITTIME", N>),
    variable(numbered<u"SERVICESONICNOMINALTRANSITTIME", N>),
    variable(numbered<u"SERVICESONICTOFMIN", N>),
    variable(numbered<u"SERVICESONICTOFMAX", N>),
};
// clang-format on
template <int N>
inline constexpr Menu serviceBlock5x_Menu{numbered<u"serviceBlock5", N, u"_Menu">,
                                          ChannelMenus<N>::time_measurement_block, serviceBlock5x_Menu_items<N>};

// Channel N: its amplifier in operation.
// clang-format off
template <int N>
inline constexpr Node serviceBlock14x_Menu_items[] = {
    variable(numbered<u"SERVICESONICBURSTFREQ", N>),
    variable(numbered<u"SERVICESONICRECEIVEFREQ", N>),
    variable(numbered<u"SERVICESONICRESONANCEFREQ", N>),
    variable(numbered<u"SERVICESONICBURSTVOLTAGE", N>),
    variable(numbered<u"SERVICESONICGAINAMP", N>),
    variable(numbered<u"SERVICESONICSTATEAMP", N>),
};
// clang-format on
template <int N>
inline constexpr Menu serviceBlock14x_Menu{numbered<u"serviceBlock14", N, u"_Menu">, ChannelMenus<N>::amplifier_block,
                                           serviceBlock14x_Menu_items<N>};

// Offline service group, with no edit list. The online list keeps every block inside
// If<c::service_or_administrator>, although GroupSelect_Menu1 already gates this menu the same
// way. Only serviceBlock142 also waits for c::channel_on<2>. serviceBlock52, channel 2's
// transit-time block, is listed without that test.
inline constexpr Menu ServiceMenu_Menu_OFFLINE = offline<ServiceMenu_Menu>();

// Channel N's transit-time block offline, with no edits; its label comes from ChannelMenus<N>.
template <int N>
inline constexpr Menu serviceBlock5x_Menu_OFFLINE = offline<serviceBlock5x_Menu<N>>();

// A single list not parametrised on N, since qualify_every_item names no item. Both amplifier
// blocks share it.
inline constexpr Edit serviceBlock14x_Menu_OFFLINE_edits[] = {qualify_every_item};
// Channel N's amplifier block offline with the shared list, so serviceBlock141 and serviceBlock142
// get the same edit.
template <int N>
inline constexpr Menu serviceBlock14x_Menu_OFFLINE =
    offline<serviceBlock14x_Menu<N>>(serviceBlock14x_Menu_OFFLINE_edits);

}  // namespace menus
