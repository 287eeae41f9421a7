// The outputs menu (a group for every fitted output) and the current
// outputs' groups and blocks.
#pragma once

#include "frame/texts.h"
#include "menus/conditions.h"
#include "menus/labels.h"
#include "menus/menu_builder.h"

namespace menus {

namespace c = conditions;

// clang-format off
inline constexpr Node OutputMenu_Menu_items[] = {
    menu(u"CurrOutp1Group_Menu"),
    If<c::current_output_fitted<2>>, menu(u"CurrOutp2Group_Menu"), End,
    If<c::current_output_fitted<3>>, menu(u"CurrOutp3Group_Menu"), End,
    If<c::pulse_output_fitted<1>>, menu(u"FreqOutp1Group_Menu"), End,
    If<c::pulse_output_fitted<2>>, menu(u"FreqOutp2Group_Menu"), End,
    If<c::relay_output_fitted<1>>, menu(u"RelayOutp1Group_Menu"), End,
    If<c::relay_output_fitted<2>>, menu(u"RelayOutp2Group_Menu"), End,
};
// clang-format on
inline constexpr Menu OutputMenu_Menu{u"OutputMenu_Menu", u"|en|OUTPUTS|de|AUSGÄNGE|fr|SORTIES|it|USCITE",
                                      OutputMenu_Menu_items};

// clang-format off
inline constexpr Node CurrOutp1Group_Menu_items[] = {
    menu(u"currOutpBlock71_Menu"),
    If<c::current_output_assigned<1>>, menu(u"currOutpBlock151_Menu"), End,
    menu(u"currOutpBlock221_Menu"),
};
// clang-format on
inline constexpr Menu CurrOutp1Group_Menu{
    u"CurrOutp1Group_Menu", u"|en|CURRENT OUTPUT 1|de|STROMAUSGANG 1|fr|SORTIE COURANT 1|it|USCITA CORRENTE1",
    CurrOutp1Group_Menu_items};

// clang-format off
inline constexpr Node currOutpBlock71_Menu_items[] = {
    variable(u"CURROUTPASSIGN1"),
    variable(u"CURROUTPSPAN1"),
    variable(u"CURROUTPASSIGNEDVAL04MA1"),
    variable(u"CURROUTPASSIGNEDVAL20MA1"),
    variable(u"CURROUTPMEASURINGMODE1"),
    variable(u"CURROUTPTIMECONST1"),
    variable(u"CURROUTPFAILSAFEMODE1"),
};
// clang-format on
inline constexpr Menu currOutpBlock71_Menu{u"currOutpBlock71_Menu", frame::texts::configuration,
                                           currOutpBlock71_Menu_items};

// clang-format off
inline constexpr Node currOutpBlock151_Menu_items[] = {
    variable(u"CURROUTPNOMINALCURR1"),
    variable(u"CURROUTPSIMMODE1"),
    variable(u"CURROUTPSIMVAL1"),
    variable(u"CURROUTPADJSEL1"),
    variable(u"CURROUTPADJVAL1"),
};
// clang-format on
inline constexpr Menu currOutpBlock151_Menu{u"currOutpBlock151_Menu", labels::operation, currOutpBlock151_Menu_items};

// clang-format off
inline constexpr Node currOutpBlock221_Menu_items[] = {
    variable(u"CURROUTPTERMINALNO1"),
};
// clang-format on
inline constexpr Menu currOutpBlock221_Menu{u"currOutpBlock221_Menu", labels::information, currOutpBlock221_Menu_items};

// clang-format off
inline constexpr Node CurrOutp2Group_Menu_items[] = {
    If<c::current_output_fitted<2>>, menu(u"currOutpBlock72_Menu"), End,
    If<c::current_output_fitted<2>>,
        If<c::current_output_assigned<2>>, menu(u"currOutpBlock152_Menu"), End,
    End,
    If<c::current_output_fitted<2>>, menu(u"currOutpBlock222_Menu"), End,
};
// clang-format on
inline constexpr Menu CurrOutp2Group_Menu{
    u"CurrOutp2Group_Menu", u"|en|CURRENT OUTPUT 2|de|STROMAUSGANG 2|fr|SORTIE COURANT 2|it|USCITA CORRENTE2",
    CurrOutp2Group_Menu_items};

// clang-format off
inline constexpr Node currOutpBlock72_Menu_items[] = {
    variable(u"CURROUTPASSIGN2"),
    variable(u"CURROUTPSPAN2"),
    variable(u"CURROUTPASSIGNEDVAL04MA2"),
    variable(u"CURROUTPASSIGNEDVAL20MA2"),
    variable(u"CURROUTPMEASURINGMODE2"),
    variable(u"CURROUTPTIMECONST2"),
    variable(u"CURROUTPFAILSAFEMODE2"),
};
// clang-format on
inline constexpr Menu currOutpBlock72_Menu{u"currOutpBlock72_Menu", frame::texts::configuration,
                                           currOutpBlock72_Menu_items};

// clang-format off
inline constexpr Node currOutpBlock152_Menu_items[] = {
    variable(u"CURROUTPNOMINALCURR2"),
    variable(u"CURROUTPSIMMODE2"),
    variable(u"CURROUTPSIMVAL2"),
    variable(u"CURROUTPADJSEL2"),
    variable(u"CURROUTPADJVAL2"),
};
// clang-format on
inline constexpr Menu currOutpBlock152_Menu{u"currOutpBlock152_Menu", labels::operation, currOutpBlock152_Menu_items};

// clang-format off
inline constexpr Node currOutpBlock222_Menu_items[] = {
    variable(u"CURROUTPTERMINALNO2"),
};
// clang-format on
inline constexpr Menu currOutpBlock222_Menu{u"currOutpBlock222_Menu", labels::information, currOutpBlock222_Menu_items};

// clang-format off
inline constexpr Node CurrOutp3Group_Menu_items[] = {
    If<c::current_output_fitted<3>>,
        menu(u"currOutpBlock73_Menu"),
        If<c::current_output_assigned<3>>, menu(u"currOutpBlock153_Menu"), End,
        menu(u"currOutpBlock223_Menu"),
    End,
};
// clang-format on
inline constexpr Menu CurrOutp3Group_Menu{
    u"CurrOutp3Group_Menu", u"|en|CURRENT OUTPUT 3|de|STROMAUSGANG 3|fr|SORTIE COURANT 3|it|USCITA CORRENTE3",
    CurrOutp3Group_Menu_items};

// clang-format off
inline constexpr Node currOutpBlock73_Menu_items[] = {
    variable(u"CURROUTPASSIGN3"),
    variable(u"CURROUTPSPAN3"),
    variable(u"CURROUTPASSIGNEDVAL04MA3"),
    variable(u"CURROUTPASSIGNEDVAL20MA3"),
    variable(u"CURROUTPMEASURINGMODE3"),
    variable(u"CURROUTPTIMECONST3"),
    variable(u"CURROUTPFAILSAFEMODE3"),
};
// clang-format on
inline constexpr Menu currOutpBlock73_Menu{u"currOutpBlock73_Menu", frame::texts::configuration,
                                           currOutpBlock73_Menu_items};

// clang-format off
inline constexpr Node currOutpBlock153_Menu_items[] = {
    variable(u"CURROUTPNOMINALCURR3"),
    variable(u"CURROUTPSIMMODE3"),
    variable(u"CURROUTPSIMVAL3"),
    variable(u"CURROUTPADJSEL3"),
    variable(u"CURROUTPADJVAL3"),
};
// clang-format on
inline constexpr Menu currOutpBlock153_Menu{u"currOutpBlock153_Menu", labels::operation, currOutpBlock153_Menu_items};

// clang-format off
inline constexpr Node currOutpBlock223_Menu_items[] = {
    variable(u"CURROUTPTERMINALNO3"),
};
// clang-format on
inline constexpr Menu currOutpBlock223_Menu{u"currOutpBlock223_Menu", labels::information, currOutpBlock223_Menu_items};

inline constexpr Menu OutputMenu_Menu_OFFLINE = twin(OutputMenu_Menu, u"OutputMenu_Menu_OFFLINE");

inline constexpr Menu CurrOutp1Group_Menu_OFFLINE = twin(CurrOutp1Group_Menu, u"CurrOutp1Group_Menu_OFFLINE");

inline constexpr Menu currOutpBlock71_Menu_OFFLINE = twin(currOutpBlock71_Menu, u"currOutpBlock71_Menu_OFFLINE");

inline constexpr Edit currOutpBlock151_Menu_OFFLINE_edits[] = {qualify(u"CURROUTPADJSEL1"),
                                                               qualify(u"CURROUTPADJVAL1")};
inline constexpr Menu currOutpBlock151_Menu_OFFLINE =
    twin(currOutpBlock151_Menu, u"currOutpBlock151_Menu_OFFLINE", currOutpBlock151_Menu_OFFLINE_edits);

inline constexpr Menu currOutpBlock221_Menu_OFFLINE = twin(currOutpBlock221_Menu, u"currOutpBlock221_Menu_OFFLINE");

// Written with the online names, which the twin maps to their twins.
// clang-format off
inline constexpr Node CurrOutp2Group_Menu_OFFLINE_items[] = {
    If<c::current_output_fitted<2>>,
        menu(u"currOutpBlock72_Menu"),
        If<c::current_output_assigned<2>>, menu(u"currOutpBlock152_Menu"), End,
        menu(u"currOutpBlock222_Menu"),
    End,
};
// clang-format on
inline constexpr Menu CurrOutp2Group_Menu_OFFLINE =
    twin_with_table(CurrOutp2Group_Menu, u"CurrOutp2Group_Menu_OFFLINE", CurrOutp2Group_Menu_OFFLINE_items);

inline constexpr Menu currOutpBlock72_Menu_OFFLINE = twin(currOutpBlock72_Menu, u"currOutpBlock72_Menu_OFFLINE");

inline constexpr Edit currOutpBlock152_Menu_OFFLINE_edits[] = {qualify(u"CURROUTPADJSEL2"),
                                                               qualify(u"CURROUTPADJVAL2")};
inline constexpr Menu currOutpBlock152_Menu_OFFLINE =
    twin(currOutpBlock152_Menu, u"currOutpBlock152_Menu_OFFLINE", currOutpBlock152_Menu_OFFLINE_edits);

inline constexpr Menu currOutpBlock222_Menu_OFFLINE = twin(currOutpBlock222_Menu, u"currOutpBlock222_Menu_OFFLINE");

// Written with the online names, which the twin maps to their twins.
// clang-format off
inline constexpr Node CurrOutp3Group_Menu_OFFLINE_items[] = {
    If<c::current_output_fitted<3>>, menu(u"currOutpBlock73_Menu"), End,
    If<c::current_output_fitted<3>>,
        If<c::current_output_assigned<3>>, menu(u"currOutpBlock153_Menu"), End,
    End,
    If<c::current_output_fitted<3>>, menu(u"currOutpBlock223_Menu"), End,
};
// clang-format on
inline constexpr Menu CurrOutp3Group_Menu_OFFLINE =
    twin_with_table(CurrOutp3Group_Menu, u"CurrOutp3Group_Menu_OFFLINE", CurrOutp3Group_Menu_OFFLINE_items);

inline constexpr Menu currOutpBlock73_Menu_OFFLINE = twin(currOutpBlock73_Menu, u"currOutpBlock73_Menu_OFFLINE");

inline constexpr Edit currOutpBlock153_Menu_OFFLINE_edits[] = {qualify(u"CURROUTPADJSEL3"),
                                                               qualify(u"CURROUTPADJVAL3")};
inline constexpr Menu currOutpBlock153_Menu_OFFLINE =
    twin(currOutpBlock153_Menu, u"currOutpBlock153_Menu_OFFLINE", currOutpBlock153_Menu_OFFLINE_edits);

inline constexpr Menu currOutpBlock223_Menu_OFFLINE = twin(currOutpBlock223_Menu, u"currOutpBlock223_Menu_OFFLINE");

}  // namespace menus
