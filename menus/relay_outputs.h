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
    variable(numbered<u"STATERELOUTPASSIGN", N>),
    variable(numbered<u"STATERELOUTPVALON", N>),
    variable(numbered<u"STATERELOUTPPICKUPDELAY", N>),
    variable(numbered<u"STATERELOUTPVALOFF", N>),
    variable(numbered<u"STATERELOUTPDROPOUTDELAY", N>),
    variable(numbered<u"STATERELOUTPMEASURINGMODE", N>),
    variable(numbered<u"STATERELOUTPTIMECONST", N>),
};
// clang-format on
template <int N>
inline constexpr Menu stateRelOutpBlock6x_Menu{numbered<u"stateRelOutpBlock6", N, u"_Menu">,
                                               frame::texts::configuration, stateRelOutpBlock6x_Menu_items<N>};

// clang-format off
template <int N>
inline constexpr Node stateRelOutpBlock14x_Menu_items[] = {
    variable(numbered<u"STATERELOUTPNOMINALSTATE", N>),
    variable(numbered<u"STATERELOUTPSIMMODE", N>),
    variable(numbered<u"STATERELOUTPSIMVAL", N>),
};
// clang-format on
template <int N>
inline constexpr Menu stateRelOutpBlock14x_Menu{numbered<u"stateRelOutpBlock14", N, u"_Menu">, labels::operation,
                                                stateRelOutpBlock14x_Menu_items<N>};

// clang-format off
template <int N>
inline constexpr Node stateRelOutpBlock18x_Menu_items[] = {
    variable(numbered<u"STATERELOUTPTERMINALNO", N>),
};
// clang-format on
template <int N>
inline constexpr Menu stateRelOutpBlock18x_Menu{numbered<u"stateRelOutpBlock18", N, u"_Menu">, labels::information,
                                                stateRelOutpBlock18x_Menu_items<N>};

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

// Offline form of group 1, with no edit list. Unlike the pulse groups, both relay groups name
// their blocks by string literals such as stateRelOutpBlock61_Menu. These strings do not
// instantiate the block templates. They have to be changed by hand if the numbered names of
// stateRelOutpBlock6x_Menu and the other blocks change.
inline constexpr Menu RelayOutp1Group_Menu_OFFLINE = offline<RelayOutp1Group_Menu>();

// Configuration block offline, with no edits. As a template, it exists only for the N where it is
// named.
template <int N>
inline constexpr Menu stateRelOutpBlock6x_Menu_OFFLINE = offline<stateRelOutpBlock6x_Menu<N>>();

// Operation block offline with no edit list, whereas the pulse output's operation block passes its
// simulation items to qualify. Group 1 shows this block only while c::relay_assigned<1> holds as
// well as c::relay_output_fitted<1>.
template <int N>
inline constexpr Menu stateRelOutpBlock14x_Menu_OFFLINE = offline<stateRelOutpBlock14x_Menu<N>>();

// Information block, the terminal number only, offline with no edits.
template <int N>
inline constexpr Menu stateRelOutpBlock18x_Menu_OFFLINE = offline<stateRelOutpBlock18x_Menu<N>>();

// Offline form of group 2. Its items wrap all three blocks in one If on c::relay_output_fitted<2>,
// with the operation block nested under c::relay_assigned<2>. These are the same conditions that
// group 1 writes once per block.
inline constexpr Menu RelayOutp2Group_Menu_OFFLINE = offline<RelayOutp2Group_Menu>();

}  // namespace menus
