// The totalizers: a group per totalizer (configuration, and the operation
// block while it counts), the inventory at service access, the handling
// block; the twins have no resets and qualify the sums and overflows.
#pragma once

#include "frame/texts.h"
#include "menus/conditions.h"
#include "menus/labels.h"
#include "menus/menu_builder.h"
#include "variables/device/totalizer_model.h"

namespace menus {

namespace c = conditions;

// clang-format off
inline constexpr Node TotalizerMenu_Menu_items[] = {
    menu(u"Tot1Group_Menu"),
    menu(u"Tot2Group_Menu"),
    menu(u"Tot3Group_Menu"),
    If<c::service_access>, menu(u"totBlock18_Menu"), End,
    menu(u"totBlock25_Menu"),
};
// clang-format on
inline constexpr Menu TotalizerMenu_Menu{u"TotalizerMenu_Menu",
                                         u"|en|TOTALIZERS|de|SUMMENZÄHLER|fr|TOTALISATEURS|it|TOTALIZZATORI",
                                         TotalizerMenu_Menu_items};

// Totalizer N (1 to 3): its configuration, and its sum and overflow while it
// counts a quantity.
// clang-format off
template <int N>
inline constexpr Node totBlock7x_Menu_items[] = {
    variable(numbered<u"TOTASSIGN", N>),
    variable(numbered<u"TOTUNITVOL", N>),
    variable(numbered<u"TOTMODE", N>),
    variable(numbered<u"TOTRST", N>),
};
// clang-format on
template <int N>
inline constexpr Menu totBlock7x_Menu{numbered<u"totBlock7", N, u"_Menu">, frame::texts::configuration,
                                      totBlock7x_Menu_items<N>};

// clang-format off
template <int N>
inline constexpr Node totBlock14x_Menu_items[] = {
    variable(numbered<u"TOTSUM", N>),
    variable(numbered<u"TOTOVERFLOW", N>),
};
// clang-format on
template <int N>
inline constexpr Menu totBlock14x_Menu{numbered<u"totBlock14", N, u"_Menu">, labels::operation,
                                       totBlock14x_Menu_items<N>};

// Its group, labelled with the totalizer's name from its traits entry.
// clang-format off
template <int N>
inline constexpr Node TotGroup_Menu_items[] = {
    menu(totBlock7x_Menu<N>.name),
    If<c::totalizer_assigned<N>>, menu(totBlock14x_Menu<N>.name), End,
};
// clang-format on
template <int N>
inline constexpr Menu TotGroup_Menu{numbered<u"Tot", N, u"Group_Menu">, device::Totalizer<N>::label,
                                    TotGroup_Menu_items<N>};

// clang-format off
inline constexpr Node totBlock18_Menu_items[] = {
    variable(u"TOTSUMINVENT"),
    variable(u"TOTOVERFLOWINVENT"),
};
// clang-format on
inline constexpr Menu totBlock18_Menu{
    u"totBlock18_Menu", u"|en|INVENTORY|de|INVENTARZÄHLER|fr|TOTALIS. GENERAL|it|ELENCO", totBlock18_Menu_items};

// clang-format off
inline constexpr Node totBlock25_Menu_items[] = {
    variable(u"TOTALLRST"),
    variable(u"TOTALLFAILSAFEMODE"),
};
// clang-format on
inline constexpr Menu totBlock25_Menu{u"totBlock25_Menu",
                                      u"|en|HANDLING TOTAL.|de|ZÄHLERVERWALTUNG|fr|FONCTIO. TOTAL.|it|IMPOSTAZ. TOTAL.",
                                      totBlock25_Menu_items};

inline constexpr Menu TotalizerMenu_Menu_OFFLINE = offline<TotalizerMenu_Menu>();

template <int N>
inline constexpr Menu TotGroup_Menu_OFFLINE = offline<TotGroup_Menu<N>>();

template <int N>
inline constexpr Edit totBlock7x_Menu_OFFLINE_edits[] = {leave_out(numbered<u"TOTRST", N>)};
template <int N>
inline constexpr Menu totBlock7x_Menu_OFFLINE = offline<totBlock7x_Menu<N>>(totBlock7x_Menu_OFFLINE_edits<N>);

inline constexpr Edit totBlock14x_Menu_OFFLINE_edits[] = {qualify_every_item};
template <int N>
inline constexpr Menu totBlock14x_Menu_OFFLINE = offline<totBlock14x_Menu<N>>(totBlock14x_Menu_OFFLINE_edits);

inline constexpr Menu totBlock18_Menu_OFFLINE = offline<totBlock18_Menu>();

inline constexpr Edit totBlock25_Menu_OFFLINE_edits[] = {leave_out(u"TOTALLRST")};
inline constexpr Menu totBlock25_Menu_OFFLINE = offline<totBlock25_Menu>(totBlock25_Menu_OFFLINE_edits);

}  // namespace menus
