// The builders of the two pulse/frequency outputs: one template per kind of
// variable, instantiated for output 1 and output 2.
#pragma once

#include "frame/variable.h"

namespace pulse_outputs {

// Valid in every operation mode while the output is fitted.
template <int N>
void VarAttrs_PULSEFREQOUTPOPERATIONMODE(frame::Variable& v);
template <int N>
void VarValidity_PULSEFREQOUTPOPERATIONMODE(frame::Variable& v);
template <int N>
void VarAttrs_PULSEFREQOUTPTERMINALNO(frame::Variable& v);
template <int N>
void VarValidity_PULSEFREQOUTPTERMINALNO(frame::Variable& v);

// Frequency output: assignment, frequency range, actual frequency.
template <int N>
void VarAttrs_FREQOUTPASSIGN(frame::Variable& v);
template <int N>
void VarValidity_FREQOUTPASSIGN(frame::Variable& v);
template <int N>
void VarAttrs_FREQOUTPSTARTFREQ(frame::Variable& v);
template <int N>
void VarValidity_FREQOUTPSTARTFREQ(frame::Variable& v);
template <int N>
void VarAttrs_FREQOUTPENDFREQ(frame::Variable& v);
template <int N>
void VarValidity_FREQOUTPENDFREQ(frame::Variable& v);
template <int N>
void VarAttrs_FREQOUTPNOMINALVAL(frame::Variable& v);
template <int N>
void VarValidity_FREQOUTPNOMINALVAL(frame::Variable& v);

// Frequency output: scale values, with units that follow the assignment.
template <int N>
void VarAttrs_FREQOUTPSTARTVAL(frame::Variable& v);
template <int N>
void VarValidity_FREQOUTPSTARTVAL(frame::Variable& v);
template <int N>
void VarAttrs_FREQOUTPENDVAL(frame::Variable& v);
template <int N>
void VarValidity_FREQOUTPENDVAL(frame::Variable& v);

// Frequency output: measuring mode, time constant, failsafe, simulation, signal.
template <int N>
void VarAttrs_FREQOUTPMEASURINGMODE(frame::Variable& v);
template <int N>
void VarValidity_FREQOUTPMEASURINGMODE(frame::Variable& v);
template <int N>
void VarAttrs_FREQOUTPTIMECONST(frame::Variable& v);
template <int N>
void VarValidity_FREQOUTPTIMECONST(frame::Variable& v);
template <int N>
void VarAttrs_FREQOUTPFAILSAFEMODE(frame::Variable& v);
template <int N>
void VarValidity_FREQOUTPFAILSAFEMODE(frame::Variable& v);
template <int N>
void VarAttrs_FREQOUTPFAILSAFEVAL(frame::Variable& v);
template <int N>
void VarValidity_FREQOUTPFAILSAFEVAL(frame::Variable& v);
template <int N>
void VarAttrs_FREQOUTPSIMMODE(frame::Variable& v);
template <int N>
void VarValidity_FREQOUTPSIMMODE(frame::Variable& v);
template <int N>
void VarAttrs_FREQOUTPSIMVAL(frame::Variable& v);
template <int N>
void VarValidity_FREQOUTPSIMVAL(frame::Variable& v);
template <int N>
void VarAttrs_FREQOUTPSIGNAL(frame::Variable& v);
template <int N>
void VarValidity_FREQOUTPSIGNAL(frame::Variable& v);

// Pulse output: assignment and pulse value.
template <int N>
void VarAttrs_PULSEOUTPASSIGN(frame::Variable& v);
template <int N>
void VarValidity_PULSEOUTPASSIGN(frame::Variable& v);
template <int N>
void VarAttrs_PULSEOUTPVAL(frame::Variable& v);
template <int N>
void VarValidity_PULSEOUTPVAL(frame::Variable& v);

// Pulse output: pulse width, measuring mode, signal, failsafe mode.
template <int N>
void VarAttrs_PULSEOUTPWIDTH(frame::Variable& v);
template <int N>
void VarValidity_PULSEOUTPWIDTH(frame::Variable& v);
template <int N>
void VarAttrs_PULSEOUTPMEASURINGMODE(frame::Variable& v);
template <int N>
void VarValidity_PULSEOUTPMEASURINGMODE(frame::Variable& v);
template <int N>
void VarAttrs_PULSEOUTPSIGNAL(frame::Variable& v);
template <int N>
void VarValidity_PULSEOUTPSIGNAL(frame::Variable& v);
template <int N>
void VarAttrs_PULSEOUTPFAILSAFEMODE(frame::Variable& v);
template <int N>
void VarValidity_PULSEOUTPFAILSAFEMODE(frame::Variable& v);

}  // namespace pulse_outputs
