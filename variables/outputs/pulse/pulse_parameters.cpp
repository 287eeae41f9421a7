// The pulse output's pulse width, measuring mode, output signal and failsafe
// mode: valid while the output is fitted, in pulse mode and assigned.
#include "variables/outputs/pulse/common_entries.h"
#include "variables/outputs/pulse/pulse_builders.h"
#include "variables/outputs/pulse/pulse_output_model.h"

namespace pulse_outputs {

namespace {

// All three modes, whatever the symmetry of the output.
const frame::Enumeration& pulse_measuring_modes() {
    // Built once, on the first call, as a function-local static. Every measuring-mode variable
    // gets a reference to this same enumeration. Codes 0 to 2 are listed without any test, so
    // symmetry is offered even when no symmetry was found.
    static const frame::Enumeration entries = frame::Enumeration()
                                                  .entry(0, measuring_mode_standard)
                                                  .entry(1, measuring_mode_symmetry)
                                                  .entry(2, measuring_mode_pulsating_flow);
    return entries;
}

// No failsafe level (1) on a pulse output.
const frame::Enumeration& pulse_failsafe_modes() {
    // The codes are 0, 2 and 3, with no 1. A value of 1 matches none of these entries.
    static const frame::Enumeration entries = frame::Enumeration()
                                                  .entry(0, failsafe_fallback_value)
                                                  .entry(2, failsafe_hold_value)
                                                  .entry(3, failsafe_actual_value);
    return entries;
}

// Validity, class 2, the label and LockRule: the steps every kind of this
// group begins with.
template <int N>
void pulse_parameter(frame::Variable& v, frame::Name label) {
    // This is the same rule that the VarValidity_ builders below apply on their own, so a full
    // build and a validity-only rebuild gate the variable alike.
    v.validity(pulse_parameter_valid<N>);
    v.classes({2});
    v.label(label);
    // Every variable of this group uses the same handling rule, so they are all editable or locked
    // together.
    v.handling(frame::LockRule);
}

}  // namespace

// Pulse width as a float in ms, from 0.5 to 2000; format 5.2f shows 12.5 as "12.50".
template <int N>
void VarAttrs_PULSEOUTPWIDTH(frame::Variable& v) {
    pulse_parameter<N>(v, u"|en|PULSE WIDTH|de|IMPULSBREITE|fr|DUREE IMPULSION|it|AMPIEZZA IMPULSO");
    v.unit(u"|en|ms");
    v.float_type().format(u"5.2f").min(0.5).max(2000);
}

// Validity-only builder: it reapplies the gate without touching the label, type or unit that
// VarAttrs_PULSEOUTPWIDTH set.
template <int N>
void VarValidity_PULSEOUTPWIDTH(frame::Variable& v) {
    v.validity(pulse_parameter_valid<N>);
}

template <int N>
void VarAttrs_PULSEOUTPMEASURINGMODE(frame::Variable& v) {
    pulse_parameter<N>(v, measuring_mode_label);
    // The entries come from the shared static above, so both outputs point at one enumeration.
    v.enum_type(1, pulse_measuring_modes());
}

template <int N>
void VarValidity_PULSEOUTPMEASURINGMODE(frame::Variable& v) {
    v.validity(pulse_parameter_valid<N>);
}

template <int N>
void VarAttrs_PULSEOUTPSIGNAL(frame::Variable& v) {
    pulse_parameter<N>(v, output_signal_label);
    v.enum_type(1, output_signals());
}

template <int N>
void VarValidity_PULSEOUTPSIGNAL(frame::Variable& v) {
    v.validity(pulse_parameter_valid<N>);
}

template <int N>
void VarAttrs_PULSEOUTPFAILSAFEMODE(frame::Variable& v) {
    pulse_parameter<N>(v, failsafe_mode_label);
    // Uses the three-entry list without failsafe level (1), not the four-entry list of the
    // frequency output.
    v.enum_type(1, pulse_failsafe_modes());
}

template <int N>
void VarValidity_PULSEOUTPFAILSAFEMODE(frame::Variable& v) {
    v.validity(pulse_parameter_valid<N>);
}

// The templates are defined only in this file, so only the numbers listed here are emitted. Output
// 1 and output 2 each need both their attribute and their validity builder. Without a line here, a
// row using that builder would fail to link.
template void VarAttrs_PULSEOUTPWIDTH<1>(frame::Variable&);
template void VarAttrs_PULSEOUTPWIDTH<2>(frame::Variable&);
template void VarValidity_PULSEOUTPWIDTH<1>(frame::Variable&);
template void VarValidity_PULSEOUTPWIDTH<2>(frame::Variable&);
template void VarAttrs_PULSEOUTPMEASURINGMODE<1>(frame::Variable&);
template void VarAttrs_PULSEOUTPMEASURINGMODE<2>(frame::Variable&);
template void VarValidity_PULSEOUTPMEASURINGMODE<1>(frame::Variable&);
template void VarValidity_PULSEOUTPMEASURINGMODE<2>(frame::Variable&);
template void VarAttrs_PULSEOUTPSIGNAL<1>(frame::Variable&);
template void VarAttrs_PULSEOUTPSIGNAL<2>(frame::Variable&);
template void VarValidity_PULSEOUTPSIGNAL<1>(frame::Variable&);
template void VarValidity_PULSEOUTPSIGNAL<2>(frame::Variable&);
template void VarAttrs_PULSEOUTPFAILSAFEMODE<1>(frame::Variable&);
template void VarAttrs_PULSEOUTPFAILSAFEMODE<2>(frame::Variable&);
template void VarValidity_PULSEOUTPFAILSAFEMODE<1>(frame::Variable&);
template void VarValidity_PULSEOUTPFAILSAFEMODE<2>(frame::Variable&);

}  // namespace pulse_outputs
