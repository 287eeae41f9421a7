// The outputs menu (a group for every fitted output) and the current
// outputs' groups and blocks.
#pragma once

#include "frame/texts.h"
#include "menus/conditions.h"
#include "menus/labels.h"
#include "menus/menu_builder.h"

namespace menus {

namespace c = conditions;

// Current output N (1 to 3): what its menus carry besides its number and its
// traits entry, one entry per output (the label of its group and of its
// simulation menu).
template <int N>
struct CurrentOutputMenus;

template <>
struct CurrentOutputMenus<1> {
    static constexpr Name label = u"|en|CURRENT OUTPUT 1|de|STROMAUSGANG 1|fr|SORTIE COURANT 1|it|USCITA CORRENTE1";
};

template <>
struct CurrentOutputMenus<2> {
    static constexpr Name label = u"|en|CURRENT OUTPUT 2|de|STROMAUSGANG 2|fr|SORTIE COURANT 2|it|USCITA CORRENTE2";
};

template <>
struct CurrentOutputMenus<3> {
    static constexpr Name label = u"|en|CURRENT OUTPUT 3|de|STROMAUSGANG 3|fr|SORTIE COURANT 3|it|USCITA CORRENTE3";
};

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
inline constexpr Menu CurrOutp1Group_Menu{u"CurrOutp1Group_Menu", CurrentOutputMenus<1>::label,
                                          CurrOutp1Group_Menu_items};

// Current output N (1 to 3): its configuration, operation and information
// blocks (the groups list them in different blocks).
// clang-format off
template <int N>
inline constexpr Node currOutpBlock7x_Menu_items[] = {
    variable(numbered<u"CURROUTPASSIGN", N>),
    variable(numbered<u"CURROUTPSPAN", N>),
    variable(numbered<u"CURROUTPASSIGNEDVAL04MA", N>),
    variable(numbered<u"CURROUTPASSIGNEDVAL20MA", N>),
    variable(numbered<u"CURROUTPMEASURINGMODE", N>),
    variable(numbered<u"CURROUTPTIMECONST", N>),
    variable(numbered<u"CURROUTPFAILSAFEMODE", N>),
};
// clang-format on
template <int N>
inline constexpr Menu currOutpBlock7x_Menu{numbered<u"currOutpBlock7", N, u"_Menu">, frame::texts::configuration,
                                           currOutpBlock7x_Menu_items<N>};

// clang-format off
template <int N>
inline constexpr Node currOutpBlock15x_Menu_items[] = {
    variable(numbered<u"CURROUTPNOMINALCURR", N>),
    variable(numbered<u"CURROUTPSIMMODE", N>),
    variable(numbered<u"CURROUTPSIMVAL", N>),
    variable(numbered<u"CURROUTPADJSEL", N>),
    variable(numbered<u"CURROUTPADJVAL", N>),
};
// clang-format on
template <int N>
inline constexpr Menu currOutpBlock15x_Menu{numbered<u"currOutpBlock15", N, u"_Menu">, labels::operation,
                                            currOutpBlock15x_Menu_items<N>};

// clang-format off
template <int N>
inline constexpr Node currOutpBlock22x_Menu_items[] = {
    variable(numbered<u"CURROUTPTERMINALNO", N>),
};
// clang-format on
template <int N>
inline constexpr Menu currOutpBlock22x_Menu{numbered<u"currOutpBlock22", N, u"_Menu">, labels::information,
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
inline constexpr Menu CurrOutp2Group_Menu{u"CurrOutp2Group_Menu", CurrentOutputMenus<2>::label,
                                          CurrOutp2Group_Menu_items};

// clang-format off
inline constexpr Node CurrOutp3Group_Menu_items[] = {
    If<c::current_output_fitted<3>>,
        menu(u"currOutpBlock73_Menu"),
        If<c::current_output_assigned<3>>, menu(u"currOutpBlock153_Menu"), End,
        menu(u"currOutpBlock223_Menu"),
    End,
};
// clang-format on
inline constexpr Menu CurrOutp3Group_Menu{u"CurrOutp3Group_Menu", CurrentOutputMenus<3>::label,
                                          CurrOutp3Group_Menu_items};

inline constexpr Menu OutputMenu_Menu_OFFLINE = offline<OutputMenu_Menu>();

inline constexpr Menu CurrOutp1Group_Menu_OFFLINE = offline<CurrOutp1Group_Menu>();

template <int N>
inline constexpr Menu currOutpBlock7x_Menu_OFFLINE = offline<currOutpBlock7x_Menu<N>>();

template <int N>
inline constexpr Edit currOutpBlock15x_Menu_OFFLINE_edits[] = {qualify(numbered<u"CURROUTPADJSEL", N>),
                                                               qualify(numbered<u"CURROUTPADJVAL", N>)};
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
