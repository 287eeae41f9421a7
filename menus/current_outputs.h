// The outputs menu (a group for every fitted output) and the current
// outputs' groups and blocks.
#pragma once

#include <span>

#include "frame/texts.h"
#include "menus/conditions.h"
#include "menus/labels.h"
#include "menus/menu_builder.h"
#include "variables/outputs/current/current_output_model.h"

namespace menus {

namespace c = conditions;

// Current output N (1 to 3): what its menus carry besides its number and its
// traits entry (current_outputs::Output<N>), one entry per output: the label
// of its group and of its simulation menu, and, for an output with a module,
// how its group lists its blocks (blocks_apart: each in a condition block of
// its own online, all in one in the twin; else the other way round).
template <int N>
struct CurrentOutputMenus;

template <>
struct CurrentOutputMenus<1> {
    static constexpr Name label = u"|en|CURRENT OUTPUT 1|de|STROMAUSGANG 1|fr|SORTIE COURANT 1|it|USCITA CORRENTE1";
};

template <>
struct CurrentOutputMenus<2> {
    static constexpr Name label = u"|en|CURRENT OUTPUT 2|de|STROMAUSGANG 2|fr|SORTIE COURANT 2|it|USCITA CORRENTE2";
    static constexpr bool blocks_apart = true;
};

template <>
struct CurrentOutputMenus<3> {
    static constexpr Name label = u"|en|CURRENT OUTPUT 3|de|STROMAUSGANG 3|fr|SORTIE COURANT 3|it|USCITA CORRENTE3";
    static constexpr bool blocks_apart = false;
};

using current_outputs::Output;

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
    variable(Output<N>::assignment.name),
    variable(numbered<u"CURROUTPSPAN", N>),
    variable(Output<N>::value_4mA.name),
    variable(Output<N>::value_20mA.name),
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
    variable(Output<N>::simulation_mode.name),
    variable(numbered<u"CURROUTPSIMVAL", N>),
    variable(Output<N>::adjustment_point.name),
    variable(Output<N>::adjustment_value.name),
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

// Current output N with a module (2 and on): its blocks while it is fitted,
// the operation block while it is assigned as well; the twin lists them the
// other way (CurrentOutputMenus<N>::blocks_apart). Written with the online
// names, which the twin maps to their twins.
// clang-format off
template <int N>
inline constexpr Node currOutpGroup_blocks_apart[] = {
    If<c::current_output_fitted<N>>, menu(currOutpBlock7x_Menu<N>.name), End,
    If<c::current_output_fitted<N>>,
        If<c::current_output_assigned<N>>, menu(currOutpBlock15x_Menu<N>.name), End,
    End,
    If<c::current_output_fitted<N>>, menu(currOutpBlock22x_Menu<N>.name), End,
};
template <int N>
inline constexpr Node currOutpGroup_blocks_together[] = {
    If<c::current_output_fitted<N>>,
        menu(currOutpBlock7x_Menu<N>.name),
        If<c::current_output_assigned<N>>, menu(currOutpBlock15x_Menu<N>.name), End,
        menu(currOutpBlock22x_Menu<N>.name),
    End,
};
// clang-format on

template <int N>
constexpr std::span<const Node> currOutpGroup_blocks(bool apart) {
    return apart ? std::span<const Node>(currOutpGroup_blocks_apart<N>)
                 : std::span<const Node>(currOutpGroup_blocks_together<N>);
}

template <int N>
inline constexpr Menu CurrOutpGroup_Menu{numbered<u"CurrOutp", N, u"Group_Menu">, CurrentOutputMenus<N>::label,
                                         currOutpGroup_blocks<N>(CurrentOutputMenus<N>::blocks_apart)};

inline constexpr Menu OutputMenu_Menu_OFFLINE = offline<OutputMenu_Menu>();

inline constexpr Menu CurrOutp1Group_Menu_OFFLINE = offline<CurrOutp1Group_Menu>();

template <int N>
inline constexpr Menu currOutpBlock7x_Menu_OFFLINE = offline<currOutpBlock7x_Menu<N>>();

template <int N>
inline constexpr Edit currOutpBlock15x_Menu_OFFLINE_edits[] = {qualify(Output<N>::adjustment_point.name),
                                                               qualify(Output<N>::adjustment_value.name)};
template <int N>
inline constexpr Menu currOutpBlock15x_Menu_OFFLINE =
    offline<currOutpBlock15x_Menu<N>>(currOutpBlock15x_Menu_OFFLINE_edits<N>);

template <int N>
inline constexpr Menu currOutpBlock22x_Menu_OFFLINE = offline<currOutpBlock22x_Menu<N>>();

template <int N>
inline constexpr Menu CurrOutpGroup_Menu_OFFLINE =
    offline_with_table<CurrOutpGroup_Menu<N>>(currOutpGroup_blocks<N>(!CurrentOutputMenus<N>::blocks_apart));

}  // namespace menus
