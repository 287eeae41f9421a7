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
inline constexpr Menu CurrOutp1Group_Menu{u"CurrOutp1Group_Menu", labels::current_output<1>, CurrOutp1Group_Menu_items};

// Current output N (1 to 3): its configuration, operation and information
// blocks (the groups list them in different blocks).
// clang-format off
template <int N>
inline constexpr Node currOutpBlock7x_Menu_items[] = {
    variable(twin<N>({u"CURROUTPASSIGN1", u"CURROUTPASSIGN2", u"CURROUTPASSIGN3"})),
    variable(twin<N>({u"CURROUTPSPAN1", u"CURROUTPSPAN2", u"CURROUTPSPAN3"})),
    variable(twin<N>({u"CURROUTPASSIGNEDVAL04MA1", u"CURROUTPASSIGNEDVAL04MA2", u"CURROUTPASSIGNEDVAL04MA3"})),
    variable(twin<N>({u"CURROUTPASSIGNEDVAL20MA1", u"CURROUTPASSIGNEDVAL20MA2", u"CURROUTPASSIGNEDVAL20MA3"})),
    variable(twin<N>({u"CURROUTPMEASURINGMODE1", u"CURROUTPMEASURINGMODE2", u"CURROUTPMEASURINGMODE3"})),
    variable(twin<N>({u"CURROUTPTIMECONST1", u"CURROUTPTIMECONST2", u"CURROUTPTIMECONST3"})),
    variable(twin<N>({u"CURROUTPFAILSAFEMODE1", u"CURROUTPFAILSAFEMODE2", u"CURROUTPFAILSAFEMODE3"})),
};
// clang-format on
template <int N>
inline constexpr Menu currOutpBlock7x_Menu{
    twin<N>({u"currOutpBlock71_Menu", u"currOutpBlock72_Menu", u"currOutpBlock73_Menu"}), frame::texts::configuration,
    currOutpBlock7x_Menu_items<N>};

// clang-format off
template <int N>
inline constexpr Node currOutpBlock15x_Menu_items[] = {
    variable(twin<N>({u"CURROUTPNOMINALCURR1", u"CURROUTPNOMINALCURR2", u"CURROUTPNOMINALCURR3"})),
    variable(twin<N>({u"CURROUTPSIMMODE1", u"CURROUTPSIMMODE2", u"CURROUTPSIMMODE3"})),
    variable(twin<N>({u"CURROUTPSIMVAL1", u"CURROUTPSIMVAL2", u"CURROUTPSIMVAL3"})),
    variable(twin<N>({u"CURROUTPADJSEL1", u"CURROUTPADJSEL2", u"CURROUTPADJSEL3"})),
    variable(twin<N>({u"CURROUTPADJVAL1", u"CURROUTPADJVAL2", u"CURROUTPADJVAL3"})),
};
// clang-format on
template <int N>
inline constexpr Menu currOutpBlock15x_Menu{
    twin<N>({u"currOutpBlock151_Menu", u"currOutpBlock152_Menu", u"currOutpBlock153_Menu"}), labels::operation,
    currOutpBlock15x_Menu_items<N>};

// clang-format off
template <int N>
inline constexpr Node currOutpBlock22x_Menu_items[] = {
    variable(twin<N>({u"CURROUTPTERMINALNO1", u"CURROUTPTERMINALNO2", u"CURROUTPTERMINALNO3"})),
};
// clang-format on
template <int N>
inline constexpr Menu currOutpBlock22x_Menu{
    twin<N>({u"currOutpBlock221_Menu", u"currOutpBlock222_Menu", u"currOutpBlock223_Menu"}), labels::information,
    currOutpBlock22x_Menu_items<N>};

// clang-format off
inline constexpr Node CurrOutp2Group_Menu_items[] = {
    If<c::current_output_fitted<2>>, menu(u"currOutpBlock72_Menu"), End,
    If<c::current_output_fitted<2>>,
        If<c::current_output_assigned<2>>, menu(u"currOutpBlock152_Menu"), End,
    End,
    If<c::current_output_fitted<2>>, menu(u"currOutpBlock222_Menu"), End,
};
// clang-format on
inline constexpr Menu CurrOutp2Group_Menu{u"CurrOutp2Group_Menu", labels::current_output<2>, CurrOutp2Group_Menu_items};

// clang-format off
inline constexpr Node CurrOutp3Group_Menu_items[] = {
    If<c::current_output_fitted<3>>,
        menu(u"currOutpBlock73_Menu"),
        If<c::current_output_assigned<3>>, menu(u"currOutpBlock153_Menu"), End,
        menu(u"currOutpBlock223_Menu"),
    End,
};
// clang-format on
inline constexpr Menu CurrOutp3Group_Menu{u"CurrOutp3Group_Menu", labels::current_output<3>, CurrOutp3Group_Menu_items};

inline constexpr Menu OutputMenu_Menu_OFFLINE = offline<OutputMenu_Menu>();

inline constexpr Menu CurrOutp1Group_Menu_OFFLINE = offline<CurrOutp1Group_Menu>();

template <int N>
inline constexpr Menu currOutpBlock7x_Menu_OFFLINE = offline<currOutpBlock7x_Menu<N>>();

template <int N>
inline constexpr Edit currOutpBlock15x_Menu_OFFLINE_edits[] = {
    qualify(twin<N>({u"CURROUTPADJSEL1", u"CURROUTPADJSEL2", u"CURROUTPADJSEL3"})),
    qualify(twin<N>({u"CURROUTPADJVAL1", u"CURROUTPADJVAL2", u"CURROUTPADJVAL3"}))};
template <int N>
inline constexpr Menu currOutpBlock15x_Menu_OFFLINE =
    offline<currOutpBlock15x_Menu<N>>(currOutpBlock15x_Menu_OFFLINE_edits<N>);

template <int N>
inline constexpr Menu currOutpBlock22x_Menu_OFFLINE = offline<currOutpBlock22x_Menu<N>>();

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
    offline_with_table<CurrOutp2Group_Menu>(CurrOutp2Group_Menu_OFFLINE_items);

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
    offline_with_table<CurrOutp3Group_Menu>(CurrOutp3Group_Menu_OFFLINE_items);

}  // namespace menus
