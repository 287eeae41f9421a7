// The relay outputs' groups and blocks, listed while their modules are fitted.
#pragma once

#include "frame/texts.h"
#include "menus/conditions.h"
#include "menus/labels.h"
#include "menus/menu_builder.h"

namespace menus {

namespace c = conditions;

// clang-format off
inline constexpr Node RelayOutp1Group_Menu_items[] = {
    If<c::relay_output_fitted<1>>, menu(u"stateRelOutpBlock61_Menu"), End,
    If<c::relay_output_fitted<1>>,
        If<c::relay_assigned<1>>, menu(u"stateRelOutpBlock141_Menu"), End,
    End,
    If<c::relay_output_fitted<1>>, menu(u"stateRelOutpBlock181_Menu"), End,
};
// clang-format on
inline constexpr Menu RelayOutp1Group_Menu{
    u"RelayOutp1Group_Menu", u"|en|RELAY OUTPUT 1|de|RELAISAUSGANG  1|fr|RELAY OUTPUT   1|it|RELAY OUTPUT   1",
    RelayOutp1Group_Menu_items};

// Relay output N (1, 2): its configuration, operation and information blocks
// (the groups list them in different blocks).
// clang-format off
template <int N>
inline constexpr Node stateRelOutpBlock6x_Menu_items[] = {
    variable(twin<N>({u"STATERELOUTPASSIGN1", u"STATERELOUTPASSIGN2"})),
    variable(twin<N>({u"STATERELOUTPVALON1", u"STATERELOUTPVALON2"})),
    variable(twin<N>({u"STATERELOUTPPICKUPDELAY1", u"STATERELOUTPPICKUPDELAY2"})),
    variable(twin<N>({u"STATERELOUTPVALOFF1", u"STATERELOUTPVALOFF2"})),
    variable(twin<N>({u"STATERELOUTPDROPOUTDELAY1", u"STATERELOUTPDROPOUTDELAY2"})),
    variable(twin<N>({u"STATERELOUTPMEASURINGMODE1", u"STATERELOUTPMEASURINGMODE2"})),
    variable(twin<N>({u"STATERELOUTPTIMECONST1", u"STATERELOUTPTIMECONST2"})),
};
// clang-format on
template <int N>
inline constexpr Menu stateRelOutpBlock6x_Menu{twin<N>({u"stateRelOutpBlock61_Menu", u"stateRelOutpBlock62_Menu"}),
                                               frame::texts::configuration, stateRelOutpBlock6x_Menu_items<N>};

// clang-format off
template <int N>
inline constexpr Node stateRelOutpBlock14x_Menu_items[] = {
    variable(twin<N>({u"STATERELOUTPNOMINALSTATE1", u"STATERELOUTPNOMINALSTATE2"})),
    variable(twin<N>({u"STATERELOUTPSIMMODE1", u"STATERELOUTPSIMMODE2"})),
    variable(twin<N>({u"STATERELOUTPSIMVAL1", u"STATERELOUTPSIMVAL2"})),
};
// clang-format on
template <int N>
inline constexpr Menu stateRelOutpBlock14x_Menu{twin<N>({u"stateRelOutpBlock141_Menu", u"stateRelOutpBlock142_Menu"}),
                                                labels::operation, stateRelOutpBlock14x_Menu_items<N>};

// clang-format off
template <int N>
inline constexpr Node stateRelOutpBlock18x_Menu_items[] = {
    variable(twin<N>({u"STATERELOUTPTERMINALNO1", u"STATERELOUTPTERMINALNO2"})),
};
// clang-format on
template <int N>
inline constexpr Menu stateRelOutpBlock18x_Menu{twin<N>({u"stateRelOutpBlock181_Menu", u"stateRelOutpBlock182_Menu"}),
                                                labels::information, stateRelOutpBlock18x_Menu_items<N>};

// clang-format off
inline constexpr Node RelayOutp2Group_Menu_items[] = {
    If<c::relay_output_fitted<2>>,
        menu(u"stateRelOutpBlock62_Menu"),
        If<c::relay_assigned<2>>, menu(u"stateRelOutpBlock142_Menu"), End,
        menu(u"stateRelOutpBlock182_Menu"),
    End,
};
// clang-format on
inline constexpr Menu RelayOutp2Group_Menu{
    u"RelayOutp2Group_Menu", u"|en|RELAY OUTPUT 2|de|RELAISAUSGANG  2|fr|RELAY OUTPUT   2|it|RELAY OUTPUT   2",
    RelayOutp2Group_Menu_items};

inline constexpr Menu RelayOutp1Group_Menu_OFFLINE = offline<RelayOutp1Group_Menu>();

template <int N>
inline constexpr Menu stateRelOutpBlock6x_Menu_OFFLINE = offline<stateRelOutpBlock6x_Menu<N>>();

template <int N>
inline constexpr Menu stateRelOutpBlock14x_Menu_OFFLINE = offline<stateRelOutpBlock14x_Menu<N>>();

template <int N>
inline constexpr Menu stateRelOutpBlock18x_Menu_OFFLINE = offline<stateRelOutpBlock18x_Menu<N>>();

inline constexpr Menu RelayOutp2Group_Menu_OFFLINE = offline<RelayOutp2Group_Menu>();

}  // namespace menus
