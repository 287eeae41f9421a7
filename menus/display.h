// The user-interface branch: control, access and the three display lines;
// the offline branch has no display test.
#pragma once

#include "frame/texts.h"
#include "menus/conditions.h"
#include "menus/labels.h"
#include "menus/menu_builder.h"
#include "variables/display/lines.h"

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

// The settings of a display line as its block lists them: the block and its
// label, then the names of the line's own settings or of its multiplex set,
// from the line's traits entry; the main lines have no display mode.
struct LineSettings {
    Name block;
    Label label;
    Name assignment;
    Name hundred_percent;
    Name format;
    Name display_mode{};
};

template <class Line>
constexpr LineSettings line_settings(Name block, Label label) {
    LineSettings settings{block, label, Line::assignment.name, Line::hundred_percent, Line::format};
    if constexpr (!display::is_main_line<Line>) settings.display_mode = Line::display_mode;
    return settings;
}

// The menus of the display lines, one entry per line: its group and label,
// and the blocks of its own settings and of its multiplex set.
struct MainLineMenus {
    static constexpr Name group = u"MainLineGroup_Menu";
    static constexpr Name label = u"|en|MAIN LINE|de|HAUPTZEILE|fr|LIGNE PRINCIPALE|it|LINEA PRINCIPALE";
    static constexpr LineSettings own =
        line_settings<display::MainLine>(u"hmiBlock20_Menu", frame::texts::configuration);
    static constexpr LineSettings multiplex =
        line_settings<display::MultiplexMainLine>(u"hmiBlock26_Menu", labels::multiplex);
};
struct AdditionalLineMenus {
    static constexpr Name group = u"AddLineGroup_Menu";
    static constexpr Name label = u"|en|ADDITION LINE|de|ZUSATZZEILE|fr|LIGNE ADDITIONN.|it|LINEA ADDIZION.";
    static constexpr LineSettings own =
        line_settings<display::AdditionalLine>(u"hmiBlock32_Menu", frame::texts::configuration);
    static constexpr LineSettings multiplex =
        line_settings<display::MultiplexAdditionalLine>(u"hmiBlock38_Menu", labels::multiplex);
};
struct InformationLineMenus {
    static constexpr Name group = u"InfoLineGroup_Menu";
    static constexpr Name label = u"|en|INFORMATION LINE|de|INFOZEILE|fr|INFORMAT. LIGNE|it|LINEA INFORMAZ.";
    static constexpr LineSettings own =
        line_settings<display::InformationLine>(u"hmiBlock44_Menu", frame::texts::configuration);
    static constexpr LineSettings multiplex =
        line_settings<display::MultiplexInformationLine>(u"hmiBlock50_Menu", labels::multiplex);
};

// A line's group: the blocks of its own settings and of its multiplex set.
// clang-format off
template <class Line>
inline constexpr Node LineGroup_Menu_items[] = {
    menu(Line::own.block),
    menu(Line::multiplex.block),
};
// clang-format on
template <class Line>
inline constexpr Menu LineGroup_Menu{Line::group, Line::label, LineGroup_Menu_items<Line>};

// The block of a line's settings: the assignment, the 100 % value, the format
// and, where the line has one, the display mode.
// clang-format off
template <const LineSettings& S>
inline constexpr Node hmiLineBlock_Menu_items[] = {
    variable(S.assignment),
    variable(S.hundred_percent),
    variable(S.format),
    variable(S.display_mode),
};
// clang-format on
template <const LineSettings& S>
inline constexpr Menu hmiLineBlock_Menu{S.block, S.label,
                                        std::span(hmiLineBlock_Menu_items<S>).first(S.display_mode.empty() ? 3 : 4)};

inline constexpr Menu DisplayMenu_Menu_OFFLINE = offline<DisplayMenu_Menu>();

inline constexpr Edit OperationGroup_Menu_OFFLINE_edits[] = {leave_out(u"hmiBlock16_Menu")};
inline constexpr Menu OperationGroup_Menu_OFFLINE = offline<OperationGroup_Menu>(OperationGroup_Menu_OFFLINE_edits);

inline constexpr Menu hmiBlock5_Menu_OFFLINE = offline<hmiBlock5_Menu>();

inline constexpr Menu hmiBlock12_Menu_OFFLINE = offline<hmiBlock12_Menu>();

template <class Line>
inline constexpr Menu LineGroup_Menu_OFFLINE = offline<LineGroup_Menu<Line>>();

template <const LineSettings& S>
inline constexpr Menu hmiLineBlock_Menu_OFFLINE = offline<hmiLineBlock_Menu<S>>();

}  // namespace menus
