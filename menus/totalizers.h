// The totalizers: a group per totalizer (configuration, and the operation
// block while it counts), the inventory at service access, the handling
// block; the twins have no resets and qualify the sums and overflows.
#pragma once

#include "frame/texts.h"
#include "menus/conditions.h"
#include "menus/labels.h"
#include "menus/menu_builder.h"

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

// clang-format off
inline constexpr Node Tot1Group_Menu_items[] = {
    menu(u"totBlock71_Menu"),
    If<c::totalizer_assigned<1>>, menu(u"totBlock141_Menu"), End,
};
// clang-format on
inline constexpr Menu Tot1Group_Menu{
    u"Tot1Group_Menu", u"|en|TOTALIZER 1|de|SUMMENZÄHLER 1|fr|TOTALISATEUR 1|it|TOTALIZZATORE 1", Tot1Group_Menu_items};

// clang-format off
inline constexpr Node totBlock71_Menu_items[] = {
    variable(u"TOTASSIGN1"),
    variable(u"TOTUNITVOL1"),
    variable(u"TOTMODE1"),
    variable(u"TOTRST1"),
};
// clang-format on
inline constexpr Menu totBlock71_Menu{u"totBlock71_Menu", frame::texts::configuration, totBlock71_Menu_items};

// clang-format off
inline constexpr Node totBlock141_Menu_items[] = {
    variable(u"TOTSUM1"),
    variable(u"TOTOVERFLOW1"),
};
// clang-format on
inline constexpr Menu totBlock141_Menu{u"totBlock141_Menu", labels::operation, totBlock141_Menu_items};

// clang-format off
inline constexpr Node Tot2Group_Menu_items[] = {
    menu(u"totBlock72_Menu"),
    If<c::totalizer_assigned<2>>, menu(u"totBlock142_Menu"), End,
};
// clang-format on
inline constexpr Menu Tot2Group_Menu{
    u"Tot2Group_Menu", u"|en|TOTALIZER 2|de|SUMMENZÄHLER 2|fr|TOTALISATEUR 2|it|TOTALIZZATORE 2", Tot2Group_Menu_items};

// clang-format off
inline constexpr Node totBlock72_Menu_items[] = {
    variable(u"TOTASSIGN2"),
    variable(u"TOTUNITVOL2"),
    variable(u"TOTMODE2"),
    variable(u"TOTRST2"),
};
// clang-format on
inline constexpr Menu totBlock72_Menu{u"totBlock72_Menu", frame::texts::configuration, totBlock72_Menu_items};

// clang-format off
inline constexpr Node totBlock142_Menu_items[] = {
    variable(u"TOTSUM2"),
    variable(u"TOTOVERFLOW2"),
};
// clang-format on
inline constexpr Menu totBlock142_Menu{u"totBlock142_Menu", labels::operation, totBlock142_Menu_items};

// clang-format off
inline constexpr Node Tot3Group_Menu_items[] = {
    menu(u"totBlock73_Menu"),
    If<c::totalizer_assigned<3>>, menu(u"totBlock143_Menu"), End,
};
// clang-format on
inline constexpr Menu Tot3Group_Menu{
    u"Tot3Group_Menu", u"|en|TOTALIZER 3|de|SUMMENZÄHLER 3|fr|TOTALISATEUR 3|it|TOTALIZZATORE 3", Tot3Group_Menu_items};

// clang-format off
inline constexpr Node totBlock73_Menu_items[] = {
    variable(u"TOTASSIGN3"),
    variable(u"TOTUNITVOL3"),
    variable(u"TOTMODE3"),
    variable(u"TOTRST3"),
};
// clang-format on
inline constexpr Menu totBlock73_Menu{u"totBlock73_Menu", frame::texts::configuration, totBlock73_Menu_items};

// clang-format off
inline constexpr Node totBlock143_Menu_items[] = {
    variable(u"TOTSUM3"),
    variable(u"TOTOVERFLOW3"),
};
// clang-format on
inline constexpr Menu totBlock143_Menu{u"totBlock143_Menu", labels::operation, totBlock143_Menu_items};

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

inline constexpr Menu TotalizerMenu_Menu_OFFLINE = twin(TotalizerMenu_Menu, u"TotalizerMenu_Menu_OFFLINE");

inline constexpr Menu Tot1Group_Menu_OFFLINE = twin(Tot1Group_Menu, u"Tot1Group_Menu_OFFLINE");

inline constexpr Edit totBlock71_Menu_OFFLINE_edits[] = {leave_out(u"TOTRST1")};
inline constexpr Menu totBlock71_Menu_OFFLINE =
    twin(totBlock71_Menu, u"totBlock71_Menu_OFFLINE", totBlock71_Menu_OFFLINE_edits);

inline constexpr Edit totBlock141_Menu_OFFLINE_edits[] = {qualify_every_item};
inline constexpr Menu totBlock141_Menu_OFFLINE =
    twin(totBlock141_Menu, u"totBlock141_Menu_OFFLINE", totBlock141_Menu_OFFLINE_edits);

inline constexpr Menu Tot2Group_Menu_OFFLINE = twin(Tot2Group_Menu, u"Tot2Group_Menu_OFFLINE");

inline constexpr Edit totBlock72_Menu_OFFLINE_edits[] = {leave_out(u"TOTRST2")};
inline constexpr Menu totBlock72_Menu_OFFLINE =
    twin(totBlock72_Menu, u"totBlock72_Menu_OFFLINE", totBlock72_Menu_OFFLINE_edits);

inline constexpr Edit totBlock142_Menu_OFFLINE_edits[] = {qualify_every_item};
inline constexpr Menu totBlock142_Menu_OFFLINE =
    twin(totBlock142_Menu, u"totBlock142_Menu_OFFLINE", totBlock142_Menu_OFFLINE_edits);

inline constexpr Menu Tot3Group_Menu_OFFLINE = twin(Tot3Group_Menu, u"Tot3Group_Menu_OFFLINE");

inline constexpr Edit totBlock73_Menu_OFFLINE_edits[] = {leave_out(u"TOTRST3")};
inline constexpr Menu totBlock73_Menu_OFFLINE =
    twin(totBlock73_Menu, u"totBlock73_Menu_OFFLINE", totBlock73_Menu_OFFLINE_edits);

inline constexpr Edit totBlock143_Menu_OFFLINE_edits[] = {qualify_every_item};
inline constexpr Menu totBlock143_Menu_OFFLINE =
    twin(totBlock143_Menu, u"totBlock143_Menu_OFFLINE", totBlock143_Menu_OFFLINE_edits);

inline constexpr Menu totBlock18_Menu_OFFLINE = twin(totBlock18_Menu, u"totBlock18_Menu_OFFLINE");

inline constexpr Edit totBlock25_Menu_OFFLINE_edits[] = {leave_out(u"TOTALLRST")};
inline constexpr Menu totBlock25_Menu_OFFLINE =
    twin(totBlock25_Menu, u"totBlock25_Menu_OFFLINE", totBlock25_Menu_OFFLINE_edits);

}  // namespace menus
