// The pulse/frequency outputs' groups and blocks; the operation block while
// the output works as a frequency or status output with an assignment.
#pragma once

#include "frame/texts.h"
#include "menus/conditions.h"
#include "menus/labels.h"
#include "menus/menu_builder.h"

namespace menus {

namespace c = conditions;

// Pulse/frequency output N (1, 2): what its menus carry besides its number,
// one entry per output (the label of its group; its variables are a number
// apart and its rules are written on the number).
template <int N>
struct PulseOutputMenus;

// Output 1's entry, from which FreqOutpGroup_Menu<1> reads its label. Only 1 and 2 are
// specialised, and the primary template is declared but never defined. So naming
// FreqOutpGroup_Menu<3> fails to compile at PulseOutputMenus<3>::label instead of yielding a menu.
template <>
struct PulseOutputMenus<1> {
    // Each language's text follows its |xx| tag. The English, German, French and Italian texts of
    // the two outputs differ only in their last character, the output number.
    static constexpr Name label = u"|en|PULS/FREQ.OUT. 1|de|IMP/FREQ.AUSG. 1|fr|SORT.PULS/FREQ 1|it|USCITA IMP/FREQ1";
};

// Output 2's entry, used by FreqOutpGroup_Menu<2>. It has the same single member, so the group
// template reads one member name for either N.
template <>
struct PulseOutputMenus<2> {
    // Same four tags in the same order as output 1's label, with 2 in place of 1.
    static constexpr Name label = u"|en|PULS/FREQ.OUT. 2|de|IMP/FREQ.AUSG. 2|fr|SORT.PULS/FREQ 2|it|USCITA IMP/FREQ2";
};

// Pulse/frequency output N (1, 2): its configuration, operation and
// information blocks, and its group.
// clang-format off
template <int N>
inline constexpr Node pulseFreqOutpBlock7x_Menu_items[] = {
    variable(numbered<u"PULSEFREQOUTPOPERATIONMODE", N>),
    variable(numbered<u"FREQOUTPASSIGN", N>),
    variable(numbered<u"FREQOUTPSTARTFREQ", N>),
    variable(numbered<u"FREQOUTPENDFREQ", N>),
    variable(numbered<u"FREQOUTPSTARTVAL", N>),
    variable(numbered<u"FREQOUTPENDVAL", N>),
    variable(numbered<u"FREQOUTPMEASURINGMODE", N>),
    variable(numbered<u"FREQOUTPSIGNAL", N>),
    variable(numbered<u"FREQOUTPTIMECONST", N>),
    variable(numbered<u"FREQOUTPFAILSAFEMODE", N>),
    variable(numbered<u"FREQOUTPFAILSAFEVAL", N>),
    variable(numbered<u"PULSEOUTPASSIGN", N>),
    variable(numbered<u"PULSEOUTPVAL", N>),
    variable(numbered<u"PULSEOUTPWIDTH", N>),
    variable(numbered<u"PULSEOUTPMEASURINGMODE", N>),
    variable(numbered<u"PULSEOUTPSIGNAL", N>),
    variable(numbered<u"PULSEOUTPFAILSAFEMODE", N>),
    variable(numbered<u"STATEOUTPASSIGN", N>),
    variable(numbered<u"STATEOUTPONVAL", N>),
    variable(numbered<u"STATEOUTPPICKUPDELAY", N>),
    variable(numbered<u"STATEOUTPOFFVAL", N>),
    variable(numbered<u"STATEOUTPDROPOUTDELAY", N>),
    variable(numbered<u"STATEOUTPMEASURINGMODE", N>),
    variable(numbered<u"STATEOUTPTIMECONST", N>),
};
// clang-format on
template <int N>
inline constexpr Menu pulseFreqOutpBlock7x_Menu{numbered<u"pulseFreqOutpBlock7", N, u"_Menu">,
                                                frame::texts::configuration, pulseFreqOutpBlock7x_Menu_items<N>};

// clang-format off
template <int N>
inline constexpr Node pulseFreqOutpBlock32x_Menu_items[] = {
    variable(numbered<u"FREQOUTPNOMINALVAL", N>),
    variable(numbered<u"FREQOUTPSIMMODE", N>),
    variable(numbered<u"FREQOUTPSIMVAL", N>),
    variable(numbered<u"STATEOUTPNOMINALSTATE", N>),
    variable(numbered<u"STATEOUTPSIMSWITCHPOINT", N>),
    variable(numbered<u"STATEOUTPSIMVAL", N>),
};
// clang-format on
template <int N>
inline constexpr Menu pulseFreqOutpBlock32x_Menu{numbered<u"pulseFreqOutpBlock32", N, u"_Menu">, labels::operation,
                                                 pulseFreqOutpBlock32x_Menu_items<N>};

// clang-format off
template <int N>
inline constexpr Node pulseFreqOutpBlock42x_Menu_items[] = {
    variable(numbered<u"PULSEFREQOUTPTERMINALNO", N>),
};
// clang-format on
template <int N>
inline constexpr Menu pulseFreqOutpBlock42x_Menu{numbered<u"pulseFreqOutpBlock42", N, u"_Menu">, labels::information,
                                                 pulseFreqOutpBlock42x_Menu_items<N>};

// clang-format off
template <int N>
inline constexpr Node FreqOutpGroup_Menu_items[] = {
    If<c::pulse_output_fitted<N>>, menu(pulseFreqOutpBlock7x_Menu<N>.name), End,
    If<c::pulse_output_fitted<N>>,
        If<c::pulse_output_working<N>>, menu(pulseFreqOutpBlock32x_Menu<N>.name), End,
    End,
    If<c::pulse_output_fitted<N>>, menu(pulseFreqOutpBlock42x_Menu<N>.name), End,
};
// clang-format on
template <int N>
inline constexpr Menu FreqOutpGroup_Menu{numbered<u"FreqOutp", N, u"Group_Menu">, PulseOutputMenus<N>::label,
                                         FreqOutpGroup_Menu_items<N>};

// Offline group built by offline<> with no edit list. Naming FreqOutpGroup_Menu<N> instantiates
// its items, which read pulseFreqOutpBlock7x, 32x and 42x_Menu<N>.name. So the three block menus
// are instantiated along with the group, and the group's references follow any change to their
// numbered names. Every block needs c::pulse_output_fitted<N>, and the operation block also needs
// c::pulse_output_working<N>.
template <int N>
inline constexpr Menu FreqOutpGroup_Menu_OFFLINE = offline<FreqOutpGroup_Menu<N>>();

// The 24-item configuration block in offline form, with no edit list.
template <int N>
inline constexpr Menu pulseFreqOutpBlock7x_Menu_OFFLINE = offline<pulseFreqOutpBlock7x_Menu<N>>();

// Names two of the operation block's six items, the frequency simulation mode and value. They are
// built with the same numbered<…, N> expressions as the items, so they match for either N. The
// nominal value and the three state-output items get no edit.
template <int N>
inline constexpr Edit pulseFreqOutpBlock32x_Menu_OFFLINE_edits[] = {qualify(numbered<u"FREQOUTPSIMMODE", N>),
                                                                    qualify(numbered<u"FREQOUTPSIMVAL", N>)};
// Passes output N's own edit list, so each instantiation pairs a block and an edit list of the
// same number.
template <int N>
inline constexpr Menu pulseFreqOutpBlock32x_Menu_OFFLINE =
    offline<pulseFreqOutpBlock32x_Menu<N>>(pulseFreqOutpBlock32x_Menu_OFFLINE_edits<N>);

// The one-item information block, the terminal number, offline with no edits.
template <int N>
inline constexpr Menu pulseFreqOutpBlock42x_Menu_OFFLINE = offline<pulseFreqOutpBlock42x_Menu<N>>();

}  // namespace menus
