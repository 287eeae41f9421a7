// The four switching outputs: when each one exists, the operands its
// variables read, and the validity ladder of its parameters.
//
// Status output n is pulse/frequency output n working in operation mode 2; a
// relay output is a relay module in I/O slot 2, 3 or 4. The four outputs
// differ in more than their number (their items' names, guards and mode
// tests), so each has one traits entry below holding every name and gate of
// its own; the rules and the builders that read an output's variables are
// templates on that entry. Adding an output is adding its traits entry and
// its rows.
#pragma once

#include "frame/condition.h"
#include "frame/numbered.h"
#include "hart/device_model.h"
#include "variables/outputs/switching/switch_functions.h"

namespace switching_outputs {

using device_model::switch_off_range;
using device_model::switch_on_range;

// Status output n. Its guard is the presence of pulse/frequency output n; the
// operation mode is tested inside each kind's own condition.
template <int N>
struct StatusOutput {
    static constexpr auto fitted = device_model::pulse_output_fitted<N>;
    static constexpr frame::Operand assignment = device_model::status_assignment<N>;
    static constexpr frame::Operand simulation_switch = frame::var(frame::numbered<u"STATEOUTPSIMSWITCHPOINT", N>);
    static constexpr frame::Operand symmetry_flag = frame::var(frame::numbered<u"is_State", N, u"Symmetry">);
    static constexpr frame::Name symmetry_method = frame::numbered<u"IsState", N, u"Symmetry">;

    // The own conditions of the kinds, read only while the output is fitted.
    static constexpr auto in_status_mode = device_model::in_status_mode<N>;
    static constexpr auto switch_function_gate = in_status_mode;
    static constexpr auto function_gate = device_model::works_as_status_output<N>;
    static constexpr auto simulation_gate = function_gate && (simulation_switch == 1);
    static constexpr auto switch_on_gate = in_status_mode && switch_on_range(assignment);
    static constexpr auto switch_off_gate = switch_off_range(assignment) && in_status_mode;
};

// Relay output n: no operation mode.
template <int N>
struct RelayOutput {
    static constexpr auto fitted = device_model::relay_output_fitted<N>;
    static constexpr frame::Operand assignment = device_model::relay_assignment<N>;
    static constexpr frame::Operand simulation_switch = frame::var(frame::numbered<u"STATERELOUTPSIMMODE", N>);
    static constexpr frame::Operand symmetry_flag = frame::var(frame::numbered<u"is_Rel", N, u"Symmetry">);
    static constexpr frame::Name symmetry_method = frame::numbered<u"IsRel", N, u"Symmetry">;

    static constexpr auto switch_function_gate = frame::Always{true};
    static constexpr auto function_gate = device_model::assigned(assignment);
    static constexpr auto simulation_gate = function_gate && (simulation_switch == 1);
    static constexpr auto switch_on_gate = switch_on_range(assignment);
    static constexpr auto switch_off_gate = switch_off_range(assignment);
};

using Status1 = StatusOutput<1>;
using Status2 = StatusOutput<2>;
using Relay1 = RelayOutput<1>;
using Relay2 = RelayOutput<2>;

// The validity ladder: the guard first; while it fails nothing more is read
// and the variable is invalid; while it holds the kind's own condition is
// read whole and is the validity.

// The switch function: while the output exists (a relay's terminal numbers
// likewise, with the relay output fitted as their whole rule).
template <class Out>
inline constexpr auto switch_function_valid = frame::when(Out::fitted, Out::switch_function_gate, false);
// The actual state and the simulation switch: while it has a switch function.
template <class Out>
inline constexpr auto function_valid = frame::when(Out::fitted, Out::function_gate, false);
// The simulated state: also while the simulation switch is ON.
template <class Out>
inline constexpr auto simulation_valid = frame::when(Out::fitted, Out::simulation_gate, false);
// The switch-on value, the switch-on delay and the time constant.
template <class Out>
inline constexpr auto switch_on_valid = frame::when(Out::fitted, Out::switch_on_gate, false);
// The switch-off value, the switch-off delay and the measuring mode.
template <class Out>
inline constexpr auto switch_off_valid = frame::when(Out::fitted, Out::switch_off_gate, false);

}  // namespace switching_outputs
