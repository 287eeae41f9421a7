// The pulse/frequency outputs' groups and blocks; the operation block while
// the output works as a frequency or status output with an assignment.
#pragma once

#include "frame/texts.h"
#include "menus/conditions.h"
#include "menus/labels.h"
#include "menus/menu_builder.h"

namespace menus {

namespace c = conditions;

// Pulse/frequency output N (1, 2): its configuration, operation and
// information blocks, and its group.
// clang-format off
template <int N>
inline constexpr Node pulseFreqOutpBlock7x_Menu_items[] = {
    variable(twin<N>({u"PULSEFREQOUTPOPERATIONMODE1", u"PULSEFREQOUTPOPERATIONMODE2"})),
    variable(twin<N>({u"FREQOUTPASSIGN1", u"FREQOUTPASSIGN2"})),
    variable(twin<N>({u"FREQOUTPSTARTFREQ1", u"FREQOUTPSTARTFREQ2"})),
    variable(twin<N>({u"FREQOUTPENDFREQ1", u"FREQOUTPENDFREQ2"})),
    variable(twin<N>({u"FREQOUTPSTARTVAL1", u"FREQOUTPSTARTVAL2"})),
    variable(twin<N>({u"FREQOUTPENDVAL1", u"FREQOUTPENDVAL2"})),
    variable(twin<N>({u"FREQOUTPMEASURINGMODE1", u"FREQOUTPMEASURINGMODE2"})),
    variable(twin<N>({u"FREQOUTPSIGNAL1", u"FREQOUTPSIGNAL2"})),
    variable(twin<N>({u"FREQOUTPTIMECONST1", u"FREQOUTPTIMECONST2"})),
    variable(twin<N>({u"FREQOUTPFAILSAFEMODE1", u"FREQOUTPFAILSAFEMODE2"})),
    variable(twin<N>({u"FREQOUTPFAILSAFEVAL1", u"FREQOUTPFAILSAFEVAL2"})),
    variable(twin<N>({u"PULSEOUTPASSIGN1", u"PULSEOUTPASSIGN2"})),
    variable(twin<N>({u"PULSEOUTPVAL1", u"PULSEOUTPVAL2"})),
    variable(twin<N>({u"PULSEOUTPWIDTH1", u"PULSEOUTPWIDTH2"})),
    variable(twin<N>({u"PULSEOUTPMEASURINGMODE1", u"PULSEOUTPMEASURINGMODE2"})),
    variable(twin<N>({u"PULSEOUTPSIGNAL1", u"PULSEOUTPSIGNAL2"})),
    variable(twin<N>({u"PULSEOUTPFAILSAFEMODE1", u"PULSEOUTPFAILSAFEMODE2"})),
    variable(twin<N>({u"STATEOUTPASSIGN1", u"STATEOUTPASSIGN2"})),
    variable(twin<N>({u"STATEOUTPONVAL1", u"STATEOUTPONVAL2"})),
    variable(twin<N>({u"STATEOUTPPICKUPDELAY1", u"STATEOUTPPICKUPDELAY2"})),
    variable(twin<N>({u"STATEOUTPOFFVAL1", u"STATEOUTPOFFVAL2"})),
    variable(twin<N>({u"STATEOUTPDROPOUTDELAY1", u"STATEOUTPDROPOUTDELAY2"})),
    variable(twin<N>({u"STATEOUTPMEASURINGMODE1", u"STATEOUTPMEASURINGMODE2"})),
    variable(twin<N>({u"STATEOUTPTIMECONST1", u"STATEOUTPTIMECONST2"})),
};
// clang-format on
template <int N>
inline constexpr Menu pulseFreqOutpBlock7x_Menu{twin<N>({u"pulseFreqOutpBlock71_Menu", u"pulseFreqOutpBlock72_Menu"}),
                                                frame::texts::configuration, pulseFreqOutpBlock7x_Menu_items<N>};

// clang-format off
template <int N>
inline constexpr Node pulseFreqOutpBlock32x_Menu_items[] = {
    variable(twin<N>({u"FREQOUTPNOMINALVAL1", u"FREQOUTPNOMINALVAL2"})),
    variable(twin<N>({u"FREQOUTPSIMMODE1", u"FREQOUTPSIMMODE2"})),
    variable(twin<N>({u"FREQOUTPSIMVAL1", u"FREQOUTPSIMVAL2"})),
    variable(twin<N>({u"STATEOUTPNOMINALSTATE1", u"STATEOUTPNOMINALSTATE2"})),
    variable(twin<N>({u"STATEOUTPSIMSWITCHPOINT1", u"STATEOUTPSIMSWITCHPOINT2"})),
    variable(twin<N>({u"STATEOUTPSIMVAL1", u"STATEOUTPSIMVAL2"})),
};
// clang-format on
template <int N>
inline constexpr Menu pulseFreqOutpBlock32x_Menu{
    twin<N>({u"pulseFreqOutpBlock321_Menu", u"pulseFreqOutpBlock322_Menu"}), labels::operation,
    pulseFreqOutpBlock32x_Menu_items<N>};

// clang-format off
template <int N>
inline constexpr Node pulseFreqOutpBlock42x_Menu_items[] = {
    variable(twin<N>({u"PULSEFREQOUTPTERMINALNO1", u"PULSEFREQOUTPTERMINALNO2"})),
};
// clang-format on
template <int N>
inline constexpr Menu pulseFreqOutpBlock42x_Menu{
    twin<N>({u"pulseFreqOutpBlock421_Menu", u"pulseFreqOutpBlock422_Menu"}), labels::information,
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
inline constexpr Menu FreqOutpGroup_Menu{
    twin<N>({u"FreqOutp1Group_Menu", u"FreqOutp2Group_Menu"}),
    twin<N>({u"|en|PULS/FREQ.OUT. 1|de|IMP/FREQ.AUSG. 1|fr|SORT.PULS/FREQ 1|it|USCITA IMP/FREQ1",
             u"|en|PULS/FREQ.OUT. 2|de|IMP/FREQ.AUSG. 2|fr|SORT.PULS/FREQ 2|it|USCITA IMP/FREQ2"}),
    FreqOutpGroup_Menu_items<N>};

template <int N>
inline constexpr Menu FreqOutpGroup_Menu_OFFLINE = offline<FreqOutpGroup_Menu<N>>();

template <int N>
inline constexpr Menu pulseFreqOutpBlock7x_Menu_OFFLINE = offline<pulseFreqOutpBlock7x_Menu<N>>();

template <int N>
inline constexpr Edit pulseFreqOutpBlock32x_Menu_OFFLINE_edits[] = {
    qualify(twin<N>({u"FREQOUTPSIMMODE1", u"FREQOUTPSIMMODE2"})),
    qualify(twin<N>({u"FREQOUTPSIMVAL1", u"FREQOUTPSIMVAL2"}))};
template <int N>
inline constexpr Menu pulseFreqOutpBlock32x_Menu_OFFLINE =
    offline<pulseFreqOutpBlock32x_Menu<N>>(pulseFreqOutpBlock32x_Menu_OFFLINE_edits<N>);

template <int N>
inline constexpr Menu pulseFreqOutpBlock42x_Menu_OFFLINE = offline<pulseFreqOutpBlock42x_Menu<N>>();

}  // namespace menus
