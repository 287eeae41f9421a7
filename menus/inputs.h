// The status input's menus, listed while slot 4 holds its module.
#pragma once

#include "frame/texts.h"
#include "menus/conditions.h"
#include "menus/labels.h"
#include "menus/menu_builder.h"

namespace menus {

namespace c = conditions;

// clang-format off
inline constexpr Node InputMenu_Menu_items[] = {
    If<c::status_input_fitted>, menu(u"StateInp1Group_Menu"), End,
};
// clang-format on
inline constexpr Menu InputMenu_Menu{u"InputMenu_Menu", u"|en|INPUTS|de|EINGÄNGE|fr|ENTREES|it|INGRESSI",
                                     InputMenu_Menu_items};

// clang-format off
inline constexpr Node StateInp1Group_Menu_items[] = {
    If<c::status_input_fitted>, menu(u"stateInpBlock6_Menu"), End,
    If<c::status_input_fitted>,
        If<c::input_assigned>, menu(u"stateInpBlock10_Menu"), End,
    End,
    If<c::status_input_fitted>, menu(u"stateInpBlock14_Menu"), End,
};
// clang-format on
inline constexpr Menu StateInp1Group_Menu{u"StateInp1Group_Menu", frame::texts::status_input,
                                          StateInp1Group_Menu_items};

// clang-format off
inline constexpr Node stateInpBlock6_Menu_items[] = {
    variable(u"STATEINPASSIGN"),
    variable(u"STATEINPACTIVELEVEL"),
    variable(u"STATEINPMINPULSEWIDTH"),
};
// clang-format on
inline constexpr Menu stateInpBlock6_Menu{u"stateInpBlock6_Menu", frame::texts::configuration,
                                          stateInpBlock6_Menu_items};

// clang-format off
inline constexpr Node stateInpBlock10_Menu_items[] = {
    variable(u"STATEINPNOMINALSTATE"),
    variable(u"STATEINPSIM"),
    variable(u"STATEINPSIMVAL"),
};
// clang-format on
inline constexpr Menu stateInpBlock10_Menu{u"stateInpBlock10_Menu", labels::operation, stateInpBlock10_Menu_items};

// clang-format off
inline constexpr Node stateInpBlock14_Menu_items[] = {
    variable(u"STATEINPTERMINALNO"),
};
// clang-format on
inline constexpr Menu stateInpBlock14_Menu{u"stateInpBlock14_Menu", labels::information, stateInpBlock14_Menu_items};

// The twin keeps the online table, so the status_input_fitted block is still tested on the host's
// current values when it is built, and its sub-menu is listed as StateInp1Group_Menu_OFFLINE.
inline constexpr Menu InputMenu_Menu_OFFLINE = offline<InputMenu_Menu>();

// Each of the three blocks is listed under its twin's name; when status_input_fitted is false,
// BuildMenu only counts the nested input_assigned block as closed and never evaluates its
// condition.
inline constexpr Menu StateInp1Group_Menu_OFFLINE = offline<StateInp1Group_Menu>();

// With no edits, the three configuration variables appear exactly as online, with no qualifier.
inline constexpr Menu stateInpBlock6_Menu_OFFLINE = offline<stateInpBlock6_Menu>();

// as_listed checks every edit against each item's name: STATEINPSIM meets the first edit and gains
// qualifier 1 while the second is skipped, and STATEINPNOMINALSTATE meets neither and stays
// unqualified.
inline constexpr Edit stateInpBlock10_Menu_OFFLINE_edits[] = {qualify(u"STATEINPSIM"), qualify(u"STATEINPSIMVAL")};
inline constexpr Menu stateInpBlock10_Menu_OFFLINE = offline<stateInpBlock10_Menu>(stateInpBlock10_Menu_OFFLINE_edits);

// With no edits, the terminal number variable is listed exactly as online.
inline constexpr Menu stateInpBlock14_Menu_OFFLINE = offline<stateInpBlock14_Menu>();

}  // namespace menus
