// The service values of both channels, at service or administrator access.
#pragma once

#include "frame/texts.h"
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

// clang-format off
inline constexpr Node serviceBlock51_Menu_items[] = {
    variable(u"SERVICESONICDELTAT1"),
    variable(u"SERVICESONICACTUALTRANSITTIME1"),
    variable(u"SERVICESONICNOMINALTRANSITTIME1"),
    variable(u"SERVICESONICTOFMIN1"),
    variable(u"SERVICESONICTOFMAX1"),
};
// clang-format on
inline constexpr Menu serviceBlock51_Menu{
    u"serviceBlock51_Menu", u"|en|TIME MEASUR. CH1|de|ZEITMESSUNG   K1|fr|MES.TEMPS TR.CH1|it|TEMPO MISURA CH1",
    serviceBlock51_Menu_items};

// clang-format off
inline constexpr Node serviceBlock52_Menu_items[] = {
    variable(u"SERVICESONICDELTAT2"),
    variable(u"SERVICESONICACTUALTRANSITTIME2"),
    variable(u"SERVICESONICNOMINALTRANSITTIME2"),
    variable(u"SERVICESONICTOFMIN2"),
    variable(u"SERVICESONICTOFMAX2"),
};
// clang-format on
inline constexpr Menu serviceBlock52_Menu{
    u"serviceBlock52_Menu", u"|en|TIME MEASUR. CH2|de|ZEITMESSUNG   K2|fr|MES.TEMPS TR.CH2|it|TEMPO MISURA CH2",
    serviceBlock52_Menu_items};

// clang-format off
inline constexpr Node serviceBlock141_Menu_items[] = {
    variable(u"SERVICESONICBURSTFREQ1"),
    variable(u"SERVICESONICRECEIVEFREQ1"),
    variable(u"SERVICESONICRESONANCEFREQ1"),
    variable(u"SERVICESONICBURSTVOLTAGE1"),
    variable(u"SERVICESONICGAINAMP1"),
    variable(u"SERVICESONICSTATEAMP1"),
};
// clang-format on
inline constexpr Menu serviceBlock141_Menu{
    u"serviceBlock141_Menu", u"|en|AMP OPERAT. CH1|de|VERST.BETRIEB K1|fr|AMP OPERAT. CH1|it|FUNZION. AMP.CH1",
    serviceBlock141_Menu_items};

// clang-format off
inline constexpr Node serviceBlock142_Menu_items[] = {
    variable(u"SERVICESONICBURSTFREQ2"),
    variable(u"SERVICESONICRECEIVEFREQ2"),
    variable(u"SERVICESONICRESONANCEFREQ2"),
    variable(u"SERVICESONICBURSTVOLTAGE2"),
    variable(u"SERVICESONICGAINAMP2"),
    variable(u"SERVICESONICSTATEAMP2"),
};
// clang-format on
inline constexpr Menu serviceBlock142_Menu{
    u"serviceBlock142_Menu", u"|en|AMP OPERAT. CH2|de|VERST.BETRIEB K2|fr|AMP OPERAT. CH2|it|FUNZION. AMP.CH2",
    serviceBlock142_Menu_items};

inline constexpr Menu ServiceMenu_Menu_OFFLINE = offline<ServiceMenu_Menu>();

inline constexpr Menu serviceBlock51_Menu_OFFLINE = offline<serviceBlock51_Menu>();

inline constexpr Menu serviceBlock52_Menu_OFFLINE = offline<serviceBlock52_Menu>();

inline constexpr Edit serviceBlock141_Menu_OFFLINE_edits[] = {qualify_every_item};
inline constexpr Menu serviceBlock141_Menu_OFFLINE = offline<serviceBlock141_Menu>(serviceBlock141_Menu_OFFLINE_edits);

inline constexpr Edit serviceBlock142_Menu_OFFLINE_edits[] = {qualify_every_item};
inline constexpr Menu serviceBlock142_Menu_OFFLINE = offline<serviceBlock142_Menu>(serviceBlock142_Menu_OFFLINE_edits);

}  // namespace menus
