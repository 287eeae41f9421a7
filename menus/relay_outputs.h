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

// clang-format off
inline constexpr Node stateRelOutpBlock61_Menu_items[] = {
    variable(u"STATERELOUTPASSIGN1"),
    variable(u"STATERELOUTPVALON1"),
    variable(u"STATERELOUTPPICKUPDELAY1"),
    variable(u"STATERELOUTPVALOFF1"),
    variable(u"STATERELOUTPDROPOUTDELAY1"),
    variable(u"STATERELOUTPMEASURINGMODE1"),
    variable(u"STATERELOUTPTIMECONST1"),
};
// clang-format on
inline constexpr Menu stateRelOutpBlock61_Menu{u"stateRelOutpBlock61_Menu", frame::texts::configuration,
                                               stateRelOutpBlock61_Menu_items};

// clang-format off
inline constexpr Node stateRelOutpBlock141_Menu_items[] = {
    variable(u"STATERELOUTPNOMINALSTATE1"),
    variable(u"STATERELOUTPSIMMODE1"),
    variable(u"STATERELOUTPSIMVAL1"),
};
// clang-format on
inline constexpr Menu stateRelOutpBlock141_Menu{u"stateRelOutpBlock141_Menu", labels::operation,
                                                stateRelOutpBlock141_Menu_items};

// clang-format off
inline constexpr Node stateRelOutpBlock181_Menu_items[] = {
    variable(u"STATERELOUTPTERMINALNO1"),
};
// clang-format on
inline constexpr Menu stateRelOutpBlock181_Menu{u"stateRelOutpBlock181_Menu", labels::information,
                                                stateRelOutpBlock181_Menu_items};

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

// clang-format off
inline constexpr Node stateRelOutpBlock62_Menu_items[] = {
    variable(u"STATERELOUTPASSIGN2"),
    variable(u"STATERELOUTPVALON2"),
    variable(u"STATERELOUTPPICKUPDELAY2"),
    variable(u"STATERELOUTPVALOFF2"),
    variable(u"STATERELOUTPDROPOUTDELAY2"),
    variable(u"STATERELOUTPMEASURINGMODE2"),
    variable(u"STATERELOUTPTIMECONST2"),
};
// clang-format on
inline constexpr Menu stateRelOutpBlock62_Menu{u"stateRelOutpBlock62_Menu", frame::texts::configuration,
                                               stateRelOutpBlock62_Menu_items};

// clang-format off
inline constexpr Node stateRelOutpBlock142_Menu_items[] = {
    variable(u"STATERELOUTPNOMINALSTATE2"),
    variable(u"STATERELOUTPSIMMODE2"),
    variable(u"STATERELOUTPSIMVAL2"),
};
// clang-format on
inline constexpr Menu stateRelOutpBlock142_Menu{u"stateRelOutpBlock142_Menu", labels::operation,
                                                stateRelOutpBlock142_Menu_items};

// clang-format off
inline constexpr Node stateRelOutpBlock182_Menu_items[] = {
    variable(u"STATERELOUTPTERMINALNO2"),
};
// clang-format on
inline constexpr Menu stateRelOutpBlock182_Menu{u"stateRelOutpBlock182_Menu", labels::information,
                                                stateRelOutpBlock182_Menu_items};

inline constexpr Menu RelayOutp1Group_Menu_OFFLINE = twin(RelayOutp1Group_Menu, u"RelayOutp1Group_Menu_OFFLINE");

inline constexpr Menu stateRelOutpBlock61_Menu_OFFLINE =
    twin(stateRelOutpBlock61_Menu, u"stateRelOutpBlock61_Menu_OFFLINE");

inline constexpr Menu stateRelOutpBlock141_Menu_OFFLINE =
    twin(stateRelOutpBlock141_Menu, u"stateRelOutpBlock141_Menu_OFFLINE");

inline constexpr Menu stateRelOutpBlock181_Menu_OFFLINE =
    twin(stateRelOutpBlock181_Menu, u"stateRelOutpBlock181_Menu_OFFLINE");

inline constexpr Menu RelayOutp2Group_Menu_OFFLINE = twin(RelayOutp2Group_Menu, u"RelayOutp2Group_Menu_OFFLINE");

inline constexpr Menu stateRelOutpBlock62_Menu_OFFLINE =
    twin(stateRelOutpBlock62_Menu, u"stateRelOutpBlock62_Menu_OFFLINE");

inline constexpr Menu stateRelOutpBlock142_Menu_OFFLINE =
    twin(stateRelOutpBlock142_Menu, u"stateRelOutpBlock142_Menu_OFFLINE");

inline constexpr Menu stateRelOutpBlock182_Menu_OFFLINE =
    twin(stateRelOutpBlock182_Menu, u"stateRelOutpBlock182_Menu_OFFLINE");

}  // namespace menus
