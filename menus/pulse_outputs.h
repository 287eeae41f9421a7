// The pulse/frequency outputs' groups and blocks; the operation block while
// the output works as a frequency or status output with an assignment.
#pragma once

#include "frame/texts.h"
#include "menus/conditions.h"
#include "menus/labels.h"
#include "menus/menu_builder.h"

namespace menus {

namespace c = conditions;

// clang-format off
inline constexpr Node FreqOutp1Group_Menu_items[] = {
    If<c::pulse_output_fitted<1>>, menu(u"pulseFreqOutpBlock71_Menu"), End,
    If<c::pulse_output_fitted<1>>,
        If<c::pulse_output_working<1>>, menu(u"pulseFreqOutpBlock321_Menu"), End,
    End,
    If<c::pulse_output_fitted<1>>, menu(u"pulseFreqOutpBlock421_Menu"), End,
};
// clang-format on
inline constexpr Menu FreqOutp1Group_Menu{
    u"FreqOutp1Group_Menu", u"|en|PULS/FREQ.OUT. 1|de|IMP/FREQ.AUSG. 1|fr|SORT.PULS/FREQ 1|it|USCITA IMP/FREQ1",
    FreqOutp1Group_Menu_items};

// clang-format off
inline constexpr Node FreqOutp2Group_Menu_items[] = {
    If<c::pulse_output_fitted<2>>, menu(u"pulseFreqOutpBlock72_Menu"), End,
    If<c::pulse_output_fitted<2>>,
        If<c::pulse_output_working<2>>, menu(u"pulseFreqOutpBlock322_Menu"), End,
    End,
    If<c::pulse_output_fitted<2>>, menu(u"pulseFreqOutpBlock422_Menu"), End,
};
// clang-format on
inline constexpr Menu FreqOutp2Group_Menu{
    u"FreqOutp2Group_Menu", u"|en|PULS/FREQ.OUT. 2|de|IMP/FREQ.AUSG. 2|fr|SORT.PULS/FREQ 2|it|USCITA IMP/FREQ2",
    FreqOutp2Group_Menu_items};

// clang-format off
inline constexpr Node pulseFreqOutpBlock71_Menu_items[] = {
    variable(u"PULSEFREQOUTPOPERATIONMODE1"),
    variable(u"FREQOUTPASSIGN1"),
    variable(u"FREQOUTPSTARTFREQ1"),
    variable(u"FREQOUTPENDFREQ1"),
    variable(u"FREQOUTPSTARTVAL1"),
    variable(u"FREQOUTPENDVAL1"),
    variable(u"FREQOUTPMEASURINGMODE1"),
    variable(u"FREQOUTPSIGNAL1"),
    variable(u"FREQOUTPTIMECONST1"),
    variable(u"FREQOUTPFAILSAFEMODE1"),
    variable(u"FREQOUTPFAILSAFEVAL1"),
    variable(u"PULSEOUTPASSIGN1"),
    variable(u"PULSEOUTPVAL1"),
    variable(u"PULSEOUTPWIDTH1"),
    variable(u"PULSEOUTPMEASURINGMODE1"),
    variable(u"PULSEOUTPSIGNAL1"),
    variable(u"PULSEOUTPFAILSAFEMODE1"),
    variable(u"STATEOUTPASSIGN1"),
    variable(u"STATEOUTPONVAL1"),
    variable(u"STATEOUTPPICKUPDELAY1"),
    variable(u"STATEOUTPOFFVAL1"),
    variable(u"STATEOUTPDROPOUTDELAY1"),
    variable(u"STATEOUTPMEASURINGMODE1"),
    variable(u"STATEOUTPTIMECONST1"),
};
// clang-format on
inline constexpr Menu pulseFreqOutpBlock71_Menu{u"pulseFreqOutpBlock71_Menu", frame::texts::configuration,
                                                pulseFreqOutpBlock71_Menu_items};

// clang-format off
inline constexpr Node pulseFreqOutpBlock321_Menu_items[] = {
    variable(u"FREQOUTPNOMINALVAL1"),
    variable(u"FREQOUTPSIMMODE1"),
    variable(u"FREQOUTPSIMVAL1"),
    variable(u"STATEOUTPNOMINALSTATE1"),
    variable(u"STATEOUTPSIMSWITCHPOINT1"),
    variable(u"STATEOUTPSIMVAL1"),
};
// clang-format on
inline constexpr Menu pulseFreqOutpBlock321_Menu{u"pulseFreqOutpBlock321_Menu", labels::operation,
                                                 pulseFreqOutpBlock321_Menu_items};

// clang-format off
inline constexpr Node pulseFreqOutpBlock421_Menu_items[] = {
    variable(u"PULSEFREQOUTPTERMINALNO1"),
};
// clang-format on
inline constexpr Menu pulseFreqOutpBlock421_Menu{u"pulseFreqOutpBlock421_Menu", labels::information,
                                                 pulseFreqOutpBlock421_Menu_items};

// clang-format off
inline constexpr Node pulseFreqOutpBlock72_Menu_items[] = {
    variable(u"PULSEFREQOUTPOPERATIONMODE2"),
    variable(u"FREQOUTPASSIGN2"),
    variable(u"FREQOUTPSTARTFREQ2"),
    variable(u"FREQOUTPENDFREQ2"),
    variable(u"FREQOUTPSTARTVAL2"),
    variable(u"FREQOUTPENDVAL2"),
    variable(u"FREQOUTPMEASURINGMODE2"),
    variable(u"FREQOUTPSIGNAL2"),
    variable(u"FREQOUTPTIMECONST2"),
    variable(u"FREQOUTPFAILSAFEMODE2"),
    variable(u"FREQOUTPFAILSAFEVAL2"),
    variable(u"PULSEOUTPASSIGN2"),
    variable(u"PULSEOUTPVAL2"),
    variable(u"PULSEOUTPWIDTH2"),
    variable(u"PULSEOUTPMEASURINGMODE2"),
    variable(u"PULSEOUTPSIGNAL2"),
    variable(u"PULSEOUTPFAILSAFEMODE2"),
    variable(u"STATEOUTPASSIGN2"),
    variable(u"STATEOUTPONVAL2"),
    variable(u"STATEOUTPPICKUPDELAY2"),
    variable(u"STATEOUTPOFFVAL2"),
    variable(u"STATEOUTPDROPOUTDELAY2"),
    variable(u"STATEOUTPMEASURINGMODE2"),
    variable(u"STATEOUTPTIMECONST2"),
};
// clang-format on
inline constexpr Menu pulseFreqOutpBlock72_Menu{u"pulseFreqOutpBlock72_Menu", frame::texts::configuration,
                                                pulseFreqOutpBlock72_Menu_items};

// clang-format off
inline constexpr Node pulseFreqOutpBlock322_Menu_items[] = {
    variable(u"FREQOUTPNOMINALVAL2"),
    variable(u"FREQOUTPSIMMODE2"),
    variable(u"FREQOUTPSIMVAL2"),
    variable(u"STATEOUTPNOMINALSTATE2"),
    variable(u"STATEOUTPSIMSWITCHPOINT2"),
    variable(u"STATEOUTPSIMVAL2"),
};
// clang-format on
inline constexpr Menu pulseFreqOutpBlock322_Menu{u"pulseFreqOutpBlock322_Menu", labels::operation,
                                                 pulseFreqOutpBlock322_Menu_items};

// clang-format off
inline constexpr Node pulseFreqOutpBlock422_Menu_items[] = {
    variable(u"PULSEFREQOUTPTERMINALNO2"),
};
// clang-format on
inline constexpr Menu pulseFreqOutpBlock422_Menu{u"pulseFreqOutpBlock422_Menu", labels::information,
                                                 pulseFreqOutpBlock422_Menu_items};

inline constexpr Menu FreqOutp1Group_Menu_OFFLINE = twin(FreqOutp1Group_Menu, u"FreqOutp1Group_Menu_OFFLINE");

inline constexpr Menu FreqOutp2Group_Menu_OFFLINE = twin(FreqOutp2Group_Menu, u"FreqOutp2Group_Menu_OFFLINE");

inline constexpr Menu pulseFreqOutpBlock71_Menu_OFFLINE =
    twin(pulseFreqOutpBlock71_Menu, u"pulseFreqOutpBlock71_Menu_OFFLINE");

inline constexpr Edit pulseFreqOutpBlock321_Menu_OFFLINE_edits[] = {qualify(u"FREQOUTPSIMMODE1"),
                                                                    qualify(u"FREQOUTPSIMVAL1")};
inline constexpr Menu pulseFreqOutpBlock321_Menu_OFFLINE =
    twin(pulseFreqOutpBlock321_Menu, u"pulseFreqOutpBlock321_Menu_OFFLINE", pulseFreqOutpBlock321_Menu_OFFLINE_edits);

inline constexpr Menu pulseFreqOutpBlock421_Menu_OFFLINE =
    twin(pulseFreqOutpBlock421_Menu, u"pulseFreqOutpBlock421_Menu_OFFLINE");

inline constexpr Menu pulseFreqOutpBlock72_Menu_OFFLINE =
    twin(pulseFreqOutpBlock72_Menu, u"pulseFreqOutpBlock72_Menu_OFFLINE");

inline constexpr Edit pulseFreqOutpBlock322_Menu_OFFLINE_edits[] = {qualify(u"FREQOUTPSIMMODE2"),
                                                                    qualify(u"FREQOUTPSIMVAL2")};
inline constexpr Menu pulseFreqOutpBlock322_Menu_OFFLINE =
    twin(pulseFreqOutpBlock322_Menu, u"pulseFreqOutpBlock322_Menu_OFFLINE", pulseFreqOutpBlock322_Menu_OFFLINE_edits);

inline constexpr Menu pulseFreqOutpBlock422_Menu_OFFLINE =
    twin(pulseFreqOutpBlock422_Menu, u"pulseFreqOutpBlock422_Menu_OFFLINE");

}  // namespace menus
