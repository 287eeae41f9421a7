// The pulse/frequency outputs: what its operation mode makes of each output,
// and the gates of its parameters (the validity ladder), on top of the
// device's facts (which output is fitted, its operation mode and its
// assignments).
//
// In operation mode 2 output n works as status output n, whose own variables
// read the mode below by name; they never call the builders of this folder.
#pragma once

#include "frame/condition.h"
#include "frame/numbered.h"
#include "hart/device_model.h"

namespace pulse_outputs {

using device_model::assigned;
using device_model::frequency_assignment;
using device_model::pulse_assignment;
using device_model::pulse_output_fitted;
using device_model::pulse_output_mode;
using device_model::PulseOutputMode;

// Output n works as status output n (the mode test alone; the status
// outputs guard it with the output being fitted).
template <int N>
inline constexpr auto status_mode = pulse_output_mode<N> == PulseOutputMode::status;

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
inline constexpr auto frequency_assignment_valid = frame::when(pulse_output_fitted<N>,
                                                               pulse_output_mode<N> == PulseOutputMode::frequency,
                                                               false);

// The other frequency variables: fitted, then in frequency mode and assigned.
template <int N>
inline constexpr auto frequency_output_active =
    pulse_output_mode<N> == PulseOutputMode::frequency&& assigned(frequency_assignment<N>);
template <int N>
inline constexpr auto frequency_parameter_valid = frame::when(pulse_output_fitted<N>, frequency_output_active<N>,
                                                              false);

// The failsafe value: also while its failsafe mode is 1 (failsafe level).
template <int N>
inline constexpr auto frequency_failsafe_value_valid = frame::when(
    pulse_output_fitted<N>,
    frequency_output_active<N>&& frame::var(frame::numbered<u"FREQOUTPFAILSAFEMODE", N>) == 1, false);

// The simulation value: also while its simulation switch is 1 (on).
template <int N>
inline constexpr auto frequency_simulation_value_valid = frame::when(
    pulse_output_fitted<N>,
    frequency_output_active<N>&& frame::var(frame::numbered<u"FREQOUTPSIMMODE", N>) == 1, false);

// The pulse assignment: fitted, then in pulse mode.
template <int N>
inline constexpr auto pulse_assignment_valid = frame::when(pulse_output_fitted<N>,
                                                           pulse_output_mode<N> == PulseOutputMode::pulse, false);

// The pulse value and the other pulse variables: fitted, then in pulse mode
// and assigned.
template <int N>
inline constexpr auto pulse_parameter_valid = frame::when(
    pulse_output_fitted<N>, pulse_output_mode<N> == PulseOutputMode::pulse && assigned(pulse_assignment<N>), false);

}  // namespace pulse_outputs
