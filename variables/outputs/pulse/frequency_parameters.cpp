// The frequency output's measuring mode, time constant, failsafe mode and
// value, simulation switch and value, and output signal.
#include "variables/outputs/pulse/pulse_builders.h"
#include "variables/outputs/pulse/pulse_output_model.h"
#include "variables/outputs/pulse/common_entries.h"

namespace pulse_outputs {

namespace {

// SYMMETRY is offered while the output's symmetry method last found its two
// scale values on the same side of zero.
template <int N>
const frame::Enumeration& frequency_measuring_modes() {
    // Built once per output number N. Codes 0 and 2 are always listed, but code 1 (SYMMETRY) is
    // offered only while the variable comparison holds. When it fails the list is just 0 and 2.
    static const frame::Enumeration entries =
        frame::Enumeration()
            .entry(0, measuring_mode_standard)
            .when(frame::var(named<N>(u"is_Freq1Symmetry", u"is_Freq2Symmetry")) == 1,
                  {{1, std::u16string(measuring_mode_symmetry), u"", u""}})
            .entry(2, measuring_mode_pulsating_flow);
    return entries;
}

// The same four codes, 0 to 3, for both outputs, so one static serves both.
const frame::Enumeration& frequency_failsafe_modes() {
    static const frame::Enumeration entries = frame::Enumeration()
                                                  .entry(0, failsafe_fallback_value)
                                                  .entry(1, u"|en|FAILSAFE LEVEL|de|STÖRPEGEL|fr|NIVEAU DEFAUT|it|LIVELLO SICUREZ.")
                                                  .entry(2, failsafe_hold_value)
                                                  .entry(3, failsafe_actual_value);
    return entries;
}

// Two codes: 0 for off and 1 for on, shared by both outputs.
const frame::Enumeration& simulation_switch() {
    static const frame::Enumeration entries = frame::Enumeration()
                                                  .entry(0, u"|en|OFF|de|AUS|fr|ARRET|it|INATTIVO")
                                                  .entry(1, u"|en|ON|de|EIN|fr|MARCHE|it|ATTIVO");
    return entries;
}

// Class 2, the label and LockRule: the steps every kind of this group begins with.
template <int N>
void frequency_parameter(frame::Variable& v, frame::Name label) {
    // Sets validity first, so every variable built through this helper carries
    // frequency_parameter_valid<N>.
    v.validity(frequency_parameter_valid<N>);
    v.classes({2});
    v.label(label);
    v.handling(frame::LockRule);
}

}  // namespace

// Shared steps, then a pre-edit action chosen by output number and the per-N entry list above. It
// is the only attribute function here that passes N into its entry list.
template <int N>
void VarAttrs_FREQOUTPMEASURINGMODE(frame::Variable& v) {
    frequency_parameter<N>(v, measuring_mode_label);
    v.pre_edit_actions({named<N>(u"IsFreq1Symmetry", u"IsFreq2Symmetry")});
    v.enum_type(1, frequency_measuring_modes<N>());
}

// Each VarValidity_ function sets only the condition its VarAttrs_ counterpart sets, so a changed
// condition must be changed in both.
template <int N>
void VarValidity_FREQOUTPMEASURINGMODE(frame::Variable& v) {
    v.validity(frequency_parameter_valid<N>);
}

// Range is 0 to 100 s. Unlike the current output's time constant, whose minimum is 0.01, 0 is
// allowed here.
template <int N>
void VarAttrs_FREQOUTPTIMECONST(frame::Variable& v) {
    frequency_parameter<N>(v, u"|en|TIME CONSTANT|de|ZEITKONSTANTE|fr|CONSTANTE TEMPS|it|COSTANTE TEMPO");
    v.unit(u"|en|s");
    v.float_type().format(u"5.2f").min(0).max(100);
}

template <int N>
void VarValidity_FREQOUTPTIMECONST(frame::Variable& v) {
    v.validity(frequency_parameter_valid<N>);
}

// Posts give_update_notice after an edit, as the simulation switch and the assignment do.
template <int N>
void VarAttrs_FREQOUTPFAILSAFEMODE(frame::Variable& v) {
    frequency_parameter<N>(v, failsafe_mode_label);
    v.post_edit_actions({u"give_update_notice"});
    v.enum_type(1, frequency_failsafe_modes());
}

template <int N>
void VarValidity_FREQOUTPFAILSAFEMODE(frame::Variable& v) {
    v.validity(frequency_parameter_valid<N>);
}

// Skips frequency_parameter because its validity is frequency_failsafe_value_valid, not
// frequency_parameter_valid. The remaining shared steps (class, label, lock handling) are
// therefore repeated here.
template <int N>
void VarAttrs_FREQOUTPFAILSAFEVAL(frame::Variable& v) {
    v.validity(frequency_failsafe_value_valid<N>);
    v.classes({2});
    v.label(u"|en|FAILSAFE VALUE|de|WERT STÖRPEGEL|fr|VALEUR SI DEF.|it|VALORE FAILSAFE");
    v.handling(frame::LockRule);
    v.unit(u"|en|Hz");
    // 0 to 12500 Hz with four decimals. That is above the 10000 Hz ceiling of the start and end
    // frequencies.
    v.float_type().format(u"5.4f").min(0).max(12500);
}

template <int N>
void VarValidity_FREQOUTPFAILSAFEVAL(frame::Variable& v) {
    v.validity(frequency_failsafe_value_valid<N>);
}

// Uses the same off/on list as every other switch and posts give_update_notice after an edit.
template <int N>
void VarAttrs_FREQOUTPSIMMODE(frame::Variable& v) {
    frequency_parameter<N>(v, u"|en|SIMULATION FREQ.|de|SIMULATION FREQ.|fr|SIMUL.FREQUENCE|it|SIMULAZ.FREQUENZ");
    v.post_edit_actions({u"give_update_notice"});
    v.enum_type(1, simulation_switch());
}

template <int N>
void VarValidity_FREQOUTPSIMMODE(frame::Variable& v) {
    v.validity(frequency_parameter_valid<N>);
}

// Like the failsafe value, it builds its steps by hand so that it can carry
// frequency_simulation_value_valid; its range is also 0 to 12500 Hz.
template <int N>
void VarAttrs_FREQOUTPSIMVAL(frame::Variable& v) {
    v.validity(frequency_simulation_value_valid<N>);
    v.classes({2});
    v.label(u"|en|VALUE SIM.FREQ.|de|WERT SIMUL.FREQ|fr|FREQ. SIMULEE|it|VALORE SIM.FREQ.");
    v.handling(frame::LockRule);
    v.unit(u"|en|Hz");
    v.float_type().format(u"5.4f").min(0).max(12500);
}

template <int N>
void VarValidity_FREQOUTPSIMVAL(frame::Variable& v) {
    v.validity(frequency_simulation_value_valid<N>);
}

// Shared steps plus the common output-signal list, codes 0 to 3.
template <int N>
void VarAttrs_FREQOUTPSIGNAL(frame::Variable& v) {
    frequency_parameter<N>(v, output_signal_label);
    v.enum_type(1, output_signals());
}

template <int N>
void VarValidity_FREQOUTPSIGNAL(frame::Variable& v) {
    v.validity(frequency_parameter_valid<N>);
}

// Explicit instantiations for outputs 1 and 2 only. The templates are defined in this file alone,
// so another output number needs its own lines here.
template void VarAttrs_FREQOUTPMEASURINGMODE<1>(frame::Variable&);
template void VarAttrs_FREQOUTPMEASURINGMODE<2>(frame::Variable&);
template void VarValidity_FREQOUTPMEASURINGMODE<1>(frame::Variable&);
template void VarValidity_FREQOUTPMEASURINGMODE<2>(frame::Variable&);
template void VarAttrs_FREQOUTPTIMECONST<1>(frame::Variable&);
template void VarAttrs_FREQOUTPTIMECONST<2>(frame::Variable&);
template void VarValidity_FREQOUTPTIMECONST<1>(frame::Variable&);
template void VarValidity_FREQOUTPTIMECONST<2>(frame::Variable&);
template void VarAttrs_FREQOUTPFAILSAFEMODE<1>(frame::Variable&);
template void VarAttrs_FREQOUTPFAILSAFEMODE<2>(frame::Variable&);
template void VarValidity_FREQOUTPFAILSAFEMODE<1>(frame::Variable&);
template void VarValidity_FREQOUTPFAILSAFEMODE<2>(frame::Variable&);
template void VarAttrs_FREQOUTPFAILSAFEVAL<1>(frame::Variable&);
template void VarAttrs_FREQOUTPFAILSAFEVAL<2>(frame::Variable&);
template void VarValidity_FREQOUTPFAILSAFEVAL<1>(frame::Variable&);
template void VarValidity_FREQOUTPFAILSAFEVAL<2>(frame::Variable&);
template void VarAttrs_FREQOUTPSIMMODE<1>(frame::Variable&);
template void VarAttrs_FREQOUTPSIMMODE<2>(frame::Variable&);
template void VarValidity_FREQOUTPSIMMODE<1>(frame::Variable&);
template void VarValidity_FREQOUTPSIMMODE<2>(frame::Variable&);
template void VarAttrs_FREQOUTPSIMVAL<1>(frame::Variable&);
template void VarAttrs_FREQOUTPSIMVAL<2>(frame::Variable&);
template void VarValidity_FREQOUTPSIMVAL<1>(frame::Variable&);
template void VarValidity_FREQOUTPSIMVAL<2>(frame::Variable&);
template void VarAttrs_FREQOUTPSIGNAL<1>(frame::Variable&);
template void VarAttrs_FREQOUTPSIGNAL<2>(frame::Variable&);
template void VarValidity_FREQOUTPSIGNAL<1>(frame::Variable&);
template void VarValidity_FREQOUTPSIGNAL<2>(frame::Variable&);

}  // namespace pulse_outputs
