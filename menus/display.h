// The user-interface branch: control, access and the three display lines;
// the offline branch has no display test.
#pragma once

#include "frame/texts.h"
#include "menus/conditions.h"
#include "menus/labels.h"
#include "menus/menu_builder.h"

namespace menus {

namespace c = conditions;

// clang-format off
inline constexpr Node DisplayMenu_Menu_items[] = {
    menu(u"OperationGroup_Menu"),
    menu(u"MainLineGroup_Menu"),
    menu(u"AddLineGroup_Menu"),
    menu(u"InfoLineGroup_Menu"),
};
// clang-format on
inline constexpr Menu DisplayMenu_Menu{u"DisplayMenu_Menu", frame::texts::user_interface, DisplayMenu_Menu_items};

// clang-format off
inline constexpr Node OperationGroup_Menu_items[] = {
    menu(u"hmiBlock5_Menu"),
    menu(u"hmiBlock12_Menu"),
    menu(u"hmiBlock16_Menu"),
};
// clang-format on
inline constexpr Menu OperationGroup_Menu{u"OperationGroup_Menu", u"|en|CONTROL|de|BEDIENUNG|fr|CONTR0LE|it|CONTROLLO",
                                          OperationGroup_Menu_items};

// clang-format off
inline constexpr Node hmiBlock5_Menu_items[] = {
    variable(u"HMILANGUAGE"),
    variable(u"HMIDAMPING"),
    variable(u"HMILCDCONTRAST"),
    variable(u"HMICONFIGMEASVALUES"),
};
// clang-format on
inline constexpr Menu hmiBlock5_Menu{u"hmiBlock5_Menu",
                                     u"|en|BASIC CONFIG.|de|GRUNDEINSTELLUNG|fr|CONFIG. DE BASE|it|CONFIGURAZ. BASE",
                                     hmiBlock5_Menu_items};

// clang-format off
inline constexpr Node hmiBlock12_Menu_items[] = {
    variable(u"HMIACCESSCODE_LOCAL"),
    variable(u"HMIPRIVATECODE"),
    variable(u"HMISTATELOCKING"),
};
// clang-format on
inline constexpr Menu hmiBlock12_Menu{u"hmiBlock12_Menu",
                                      u"|en|UN-/LOCKING|de|ENT/VERRIEGELUNG|fr|VER/DEVEROUIL.|it|BLOCCO/SBLOCCO",
                                      hmiBlock12_Menu_items};

// clang-format off
inline constexpr Node hmiBlock16_Menu_items[] = {
    variable(u"HMITST"),
};
// clang-format on
inline constexpr Menu hmiBlock16_Menu{u"hmiBlock16_Menu", labels::operation, hmiBlock16_Menu_items};

// clang-format off
inline constexpr Node MainLineGroup_Menu_items[] = {
    menu(u"hmiBlock20_Menu"),
    menu(u"hmiBlock26_Menu"),
};
// clang-format on
inline constexpr Menu MainLineGroup_Menu{u"MainLineGroup_Menu",
                                         u"|en|MAIN LINE|de|HAUPTZEILE|fr|LIGNE PRINCIPALE|it|LINEA PRINCIPALE",
                                         MainLineGroup_Menu_items};

// clang-format off
inline constexpr Node hmiBlock20_Menu_items[] = {
    variable(u"HMIASSIGNLINE"),
    variable(u"HMIHUNDREDPERCENTVAL"),
    variable(u"HMIFORMAT"),
};
// clang-format on
inline constexpr Menu hmiBlock20_Menu{u"hmiBlock20_Menu", frame::texts::configuration, hmiBlock20_Menu_items};

// clang-format off
inline constexpr Node hmiBlock26_Menu_items[] = {
    variable(u"HMIASSIGNLINEMULTMAIN"),
    variable(u"HMIHUNDREDPERCENTVALMULTMAIN"),
    variable(u"HMIFORMATMULTMAIN"),
};
// clang-format on
inline constexpr Menu hmiBlock26_Menu{u"hmiBlock26_Menu", labels::multiplex, hmiBlock26_Menu_items};

// clang-format off
inline constexpr Node AddLineGroup_Menu_items[] = {
    menu(u"hmiBlock32_Menu"),
    menu(u"hmiBlock38_Menu"),
};
// clang-format on
inline constexpr Menu AddLineGroup_Menu{u"AddLineGroup_Menu",
                                        u"|en|ADDITION LINE|de|ZUSATZZEILE|fr|LIGNE ADDITIONN.|it|LINEA ADDIZION.",
                                        AddLineGroup_Menu_items};

// clang-format off
inline constexpr Node hmiBlock32_Menu_items[] = {
    variable(u"HMIASSIGNLINEADD"),
    variable(u"HMIHUNDREDPERCENTVALADD"),
    variable(u"HMIFORMATADD"),
    variable(u"HMIDISPLAYMODEADD"),
};
// clang-format on
inline constexpr Menu hmiBlock32_Menu{u"hmiBlock32_Menu", frame::texts::configuration, hmiBlock32_Menu_items};

// clang-format off
inline constexpr Node hmiBlock38_Menu_items[] = {
    variable(u"HMIASSIGNLINEMULTADD"),
    variable(u"HMIHUNDREDPERCENTVALMULTADD"),
    variable(u"HMIFORMATMULTADD"),
    variable(u"HMIDISPLAYMODEMULTADD"),
};
// clang-format on
inline constexpr Menu hmiBlock38_Menu{u"hmiBlock38_Menu", labels::multiplex, hmiBlock38_Menu_items};

// clang-format off
inline constexpr Node InfoLineGroup_Menu_items[] = {
    menu(u"hmiBlock44_Menu"),
    menu(u"hmiBlock50_Menu"),
};
// clang-format on
inline constexpr Menu InfoLineGroup_Menu{u"InfoLineGroup_Menu",
                                         u"|en|INFORMATION LINE|de|INFOZEILE|fr|INFORMAT. LIGNE|it|LINEA INFORMAZ.",
                                         InfoLineGroup_Menu_items};

// clang-format off
inline constexpr Node hmiBlock44_Menu_items[] = {
    variable(u"HMIASSIGNLINEINFO"),
    variable(u"HMIHUNDREDPERCENTVALINFO"),
    variable(u"HMIFORMATINFO"),
    variable(u"HMIDISPLAYMODEINFO"),
};
// clang-format on
inline constexpr Menu hmiBlock44_Menu{u"hmiBlock44_Menu", frame::texts::configuration, hmiBlock44_Menu_items};

// clang-format off
inline constexpr Node hmiBlock50_Menu_items[] = {
    variable(u"HMIASSIGNLINEMULTINFO"),
    variable(u"HMIHUNDREDPERCENTVALMULTINFO"),
    variable(u"HMIFORMATMULTINFO"),
    variable(u"HMIDISPLAYMODEMULTINFO"),
};
// clang-format on
inline constexpr Menu hmiBlock50_Menu{u"hmiBlock50_Menu", labels::multiplex, hmiBlock50_Menu_items};

inline constexpr Menu DisplayMenu_Menu_OFFLINE = offline<DisplayMenu_Menu>();

inline constexpr Edit OperationGroup_Menu_OFFLINE_edits[] = {leave_out(u"hmiBlock16_Menu")};
inline constexpr Menu OperationGroup_Menu_OFFLINE = offline<OperationGroup_Menu>(OperationGroup_Menu_OFFLINE_edits);

inline constexpr Menu hmiBlock5_Menu_OFFLINE = offline<hmiBlock5_Menu>();

inline constexpr Menu hmiBlock12_Menu_OFFLINE = offline<hmiBlock12_Menu>();

inline constexpr Menu MainLineGroup_Menu_OFFLINE = offline<MainLineGroup_Menu>();

inline constexpr Menu hmiBlock20_Menu_OFFLINE = offline<hmiBlock20_Menu>();

inline constexpr Menu hmiBlock26_Menu_OFFLINE = offline<hmiBlock26_Menu>();

inline constexpr Menu AddLineGroup_Menu_OFFLINE = offline<AddLineGroup_Menu>();

inline constexpr Menu hmiBlock32_Menu_OFFLINE = offline<hmiBlock32_Menu>();

inline constexpr Menu hmiBlock38_Menu_OFFLINE = offline<hmiBlock38_Menu>();

inline constexpr Menu InfoLineGroup_Menu_OFFLINE = offline<InfoLineGroup_Menu>();

inline constexpr Menu hmiBlock44_Menu_OFFLINE = offline<hmiBlock44_Menu>();

inline constexpr Menu hmiBlock50_Menu_OFFLINE = offline<hmiBlock50_Menu>();

}  // namespace menus
