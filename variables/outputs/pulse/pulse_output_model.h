// The pulse/frequency outputs: what its operation mode makes of each output,
// and the gates of its parameters (the validity ladder), on top of the
// device's facts (which output is fitted, its operation mode and its
// assignments).
//
// In operation mode 2 output n works as status output n, whose own variables
// read the mode through the device model; they never call the builders of
// this folder.
#pragma once

#include "frame/condition.h"
#include "frame/numbered.h"
#include "hart/device_model.h"

namespace pulse_outputs {

using device_model::frequency_assignment;
using device_model::in_frequency_mode;
using device_model::in_pulse_mode;
using device_model::pulse_assignment;
using device_model::pulse_output_fitted;
using device_model::pulse_output_mode;
using device_model::PulseOutputMode;
using device_model::works_as_frequency_output;
using device_model::works_as_pulse_output;

// The frequency output's symmetry method last found its two scale values on
// the same side of zero.
template <int N>
inline constexpr auto frequency_symmetry_found = frame::var(frame::numbered<u"is_Freq", N, u"Symmetry">) == 1;

// The validity ladder. The output being fitted guards every rung: while it
// is not, nothing more is read and the variable is invalid; while it is, the
// rung's own test is evaluated whole and is the validity. The operation mode
// and the terminal numbers are valid while the output is fitted.

// The frequency assignment: fitted, then in frequency mode.
template <int N>
inline constexpr auto frequency_assignment_valid = frame::when(pulse_output_fitted<N>, in_frequency_mode<N>, false);

// The other frequency variables: fitted, then at work as frequency output.
template <int N>
inline constexpr auto frequency_parameter_valid = frame::when(pulse_output_fitted<N>, works_as_frequency_output<N>,
                                                              false);

// The failsafe value: also while its failsafe mode is 1 (failsafe level).
template <int N>
inline constexpr auto frequency_failsafe_value_valid =
    frame::when(pulse_output_fitted<N>,
                works_as_frequency_output<N>&& frame::var(frame::numbered<u"FREQOUTPFAILSAFEMODE", N>) == 1, false);

// The simulation value: also while its simulation switch is 1 (on).
template <int N>
inline constexpr auto frequency_simulation_value_valid =
    frame::when(pulse_output_fitted<N>,
                works_as_frequency_output<N>&& frame::var(frame::numbered<u"FREQOUTPSIMMODE", N>) == 1, false);

// The pulse assignment: fitted, then in pulse mode.
template <int N>
inline constexpr auto pulse_assignment_valid = frame::when(pulse_output_fitted<N>, in_pulse_mode<N>, false);

// The pulse value and the other pulse variables: fitted, then at work as
// pulse output.
template <int N>
inline constexpr auto pulse_parameter_valid = frame::when(pulse_output_fitted<N>, works_as_pulse_output<N>, false);

}  // namespace pulse_outputs
