// The frequency output's measuring mode, time constant, failsafe mode and
// value, simulation switch and value, and output signal.
#pragma once

#include "frame/numbered.h"
#include "frame/texts.h"
#include "frame/variable.h"
#include "variables/outputs/pulse/pulse_output_model.h"
#include "variables/outputs/pulse/shared_settings.h"

namespace pulse_outputs {

// SYMMETRY is offered while the output's symmetry method last found its two
// scale values on the same side of zero.
template <int N>
const frame::Enumeration& frequency_measuring_modes() {
    // One static per N. Code 1 sits between 0 and 2 and is listed only while
    // frequency_symmetry_found<N> holds.
    static const frame::Enumeration entries = frame::Enumeration()
                                                  .entry(0, frame::texts::standard)
                                                  .when(frequency_symmetry_found<N>, {{1, frame::texts::symmetry}})
                                                  .entry(2, frame::texts::pulsating_flow);
    return entries;
}

// Its pre-edit action and its entry list both depend on the output number, so this function alone
// in the group stays a template.
template <int N>
void VarAttrs_FREQOUTPMEASURINGMODE(frame::Variable& v) {
    setting(v, frame::texts::measuring_mode);
    v.pre_edit_actions({frame::numbered<u"IsFreq", N, u"Symmetry">});
    v.enum_type(1, frequency_measuring_modes<N>());
}

// Range is 0 to 100 s with two decimals, and 0 is allowed.
inline void VarAttrs_FREQOUTPTIMECONST(frame::Variable& v) {
    setting(v, frame::texts::time_constant);
    v.unit(u"|en|s");
    v.float_type().format(u"5.2f").min(0).max(100);
}

// Posts give_update_notice after an edit, as the simulation switch and the assignment do.
inline void VarAttrs_FREQOUTPFAILSAFEMODE(frame::Variable& v) {
    setting(v, frame::texts::failsafe_mode);
    v.post_edit_actions({u"give_update_notice"});
    v.enum_type(1, frequency_failsafe_modes);
}

// Both the failsafe and the simulated frequency reach 12500 Hz, above the 10000 Hz limit of the
// start and end frequencies.
inline void VarAttrs_FREQOUTPFAILSAFEVAL(frame::Variable& v) {
    setting(v, u"|en|FAILSAFE VALUE|de|WERT STÖRPEGEL|fr|VALEUR SI DEF.|it|VALORE FAILSAFE");
    frequency_type(v, {.min = 0, .max = 12500});
}

// Uses the shared off/on texts as its entries.
inline void VarAttrs_FREQOUTPSIMMODE(frame::Variable& v) {
    setting(v, u"|en|SIMULATION FREQ.|de|SIMULATION FREQ.|fr|SIMUL.FREQUENCE|it|SIMULAZ.FREQUENZ");
    v.post_edit_actions({u"give_update_notice"});
    v.enum_type(1, frame::texts::off_on);
}

inline void VarAttrs_FREQOUTPSIMVAL(frame::Variable& v) {
    setting(v, u"|en|VALUE SIM.FREQ.|de|WERT SIMUL.FREQ|fr|FREQ. SIMULEE|it|VALORE SIM.FREQ.");
    frequency_type(v, {.min = 0, .max = 12500});
}

// Shared steps plus the common output-signal list.
inline void VarAttrs_FREQOUTPSIGNAL(frame::Variable& v) {
    setting(v, output_signal_label);
    v.enum_type(1, output_signals);
}

}  // namespace pulse_outputs
