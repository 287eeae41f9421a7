// The pulse/frequency outputs: when each one is fitted, what its operation
// mode makes of it, and the gates of its parameters (the validity ladder).
//
// Output n (1 or 2) is an I/O module in slot 2 or 3. In operation mode 2 it
// works as status output n, whose own variables read the presence and the
// mode below by name; they never call the builders of this folder.
#pragma once

#include "frame/condition.h"

namespace pulse_outputs {

// The I/O slots that can hold a pulse/frequency module, and its module code.
inline constexpr frame::Operand HWBLOCKTABLEENTRY2 = frame::var(u"HWBLOCKTABLEENTRY2");
inline constexpr frame::Operand HWBLOCKTABLEENTRY3 = frame::var(u"HWBLOCKTABLEENTRY3");
inline constexpr int pulse_frequency_module = 68;

// The name that output n gives an item: the first for output 1, the second
// for output 2.
template <int N>
constexpr frame::Name named(frame::Name first, frame::Name second) {
    static_assert(N == 1 || N == 2, "there are two pulse/frequency outputs");
    return N == 1 ? first : second;
}

namespace detail {

template <int N>
constexpr auto presence() {
    static_assert(N == 1 || N == 2, "there are two pulse/frequency outputs");
    if constexpr (N == 1)
        return HWBLOCKTABLEENTRY2 == pulse_frequency_module || HWBLOCKTABLEENTRY3 == pulse_frequency_module;
    else
        return HWBLOCKTABLEENTRY2 == pulse_frequency_module && HWBLOCKTABLEENTRY3 == pulse_frequency_module;
}

}  // namespace detail

// Output 1 is fitted while slot 2 or slot 3 holds the module, output 2 while
// both do: a single module is always output 1, whichever slot holds it. Both
// slots are read, slot 2 first.
template <int N>
inline constexpr auto PulseFreqOutputPresence = detail::presence<N>();

// The values of PULSEFREQOUTPOPERATIONMODEn.
struct PulseFreqOperationMode {
    enum : int {
        pulse = 0,      // the PULSEOUTP...n variables apply
        frequency = 1,  // the FREQOUTP...n variables apply
        status = 2,     // the output is status output n
    };
};

// The operation mode of output n, and its two assignments.
template <int N>
inline constexpr frame::Operand operation_mode =
    frame::var(named<N>(u"PULSEFREQOUTPOPERATIONMODE1", u"PULSEFREQOUTPOPERATIONMODE2"));
template <int N>
inline constexpr frame::Operand frequency_assignment = frame::var(named<N>(u"FREQOUTPASSIGN1", u"FREQOUTPASSIGN2"));
template <int N>
inline constexpr frame::Operand pulse_assignment = frame::var(named<N>(u"PULSEOUTPASSIGN1", u"PULSEOUTPASSIGN2"));

// Output n works as status output n (the mode test alone; the status
// outputs guard it with PulseFreqOutputPresence).
template <int N>
inline constexpr auto status_mode = operation_mode<N> == PulseFreqOperationMode::status;

// The validity ladder. Presence guards every rung: while it fails, nothing
// more is read and the variable is invalid; while it holds, the rung's own
// test is evaluated whole and is the validity.

// Operation mode and terminal number: while fitted.
template <int N>
inline constexpr auto fitted = PulseFreqOutputPresence<N>;

// The frequency assignment: fitted, then in frequency mode.
template <int N>
inline constexpr auto frequency_assignment_valid =
    frame::when(PulseFreqOutputPresence<N>, operation_mode<N> == PulseFreqOperationMode::frequency, false);

// The other frequency variables: fitted, then in frequency mode and assigned.
template <int N>
inline constexpr auto frequency_output_active =
    operation_mode<N> == PulseFreqOperationMode::frequency && frequency_assignment<N> != 0;
template <int N>
inline constexpr auto frequency_parameter_valid = frame::when(PulseFreqOutputPresence<N>, frequency_output_active<N>, false);

// The failsafe value: also while its failsafe mode is 1 (failsafe level).
template <int N>
inline constexpr auto frequency_failsafe_value_valid = frame::when(
    PulseFreqOutputPresence<N>,
    frequency_output_active<N> && frame::var(named<N>(u"FREQOUTPFAILSAFEMODE1", u"FREQOUTPFAILSAFEMODE2")) == 1,
    false);

// The simulation value: also while its simulation switch is 1 (on).
template <int N>
inline constexpr auto frequency_simulation_value_valid = frame::when(
    PulseFreqOutputPresence<N>,
    frequency_output_active<N> && frame::var(named<N>(u"FREQOUTPSIMMODE1", u"FREQOUTPSIMMODE2")) == 1, false);

// The pulse assignment: fitted, then in pulse mode.
template <int N>
inline constexpr auto pulse_assignment_valid =
    frame::when(PulseFreqOutputPresence<N>, operation_mode<N> == PulseFreqOperationMode::pulse, false);

// The pulse value and the other pulse variables: fitted, then in pulse mode
// and assigned.
template <int N>
inline constexpr auto pulse_parameter_valid = frame::when(
    PulseFreqOutputPresence<N>,
    operation_mode<N> == PulseFreqOperationMode::pulse && pulse_assignment<N> != 0, false);

}  // namespace pulse_outputs
