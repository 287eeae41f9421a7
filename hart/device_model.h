// The device's facts that variables, menus and methods test: the I/O module
// table and which outputs and inputs its modules bring, the measuring
// channels and their modes, the access states and the write protection, the
// assignments of the totalizers, outputs and input with the pulse/frequency
// outputs' operation modes, and the switch functions; an instance's
// variables are named by its number (frame/numbered.h). Each is written once
// here and read by its name; every condition reads its operands anew, in the
// order written. The lock rules made from the access tests are beside it
// (hart/lock_rules.h).
#pragma once

#include "frame/condition.h"
#include "frame/numbered.h"

namespace device_model {

// The I/O module table: one entry per I/O slot 2, 3 and 4.
template <int N>
inline constexpr frame::Operand slot = [] {
    static_assert(N >= 2 && N <= 4, "the I/O slots are 2 to 4");
    return frame::var(frame::numbered<u"HWBLOCKTABLEENTRY", N>);
}();
inline constexpr frame::Operand slot2 = slot<2>;
inline constexpr frame::Operand slot3 = slot<3>;
inline constexpr frame::Operand slot4 = slot<4>;

// The module codes that the table's entries hold; 255 is an entry not yet
// read from the device.
struct Module {
    enum : int {
        current_output = 96,
        pulse_frequency_output = 68,
        relay_output = 72,
        status_input = 76,
        unknown = 255,
    };
};

// The table is complete while no slot reads 255.
inline constexpr auto table_complete = slot2 != Module::unknown && slot3 != Module::unknown && slot4 != Module::unknown;

// I/O sub-module N (2 to 4): a known module in its slot.
template <int N>
inline constexpr auto sub_module = slot<N> == Module::current_output || slot<N> == Module::pulse_frequency_output ||
                                   slot<N> == Module::relay_output || slot<N> == Module::status_input;

namespace detail {

// The variable of instance N (1 to Count) of a family: its stem and N.
template <frame::Literal Stem, int N, int Count>
constexpr frame::Operand numbered_var() {
    static_assert(N >= 1 && N <= Count, "the device model does not know this instance: raise its family's count here");
    return frame::var(frame::numbered<Stem, N>);
}

// Twin outputs of slots 2 and 3: the first while either slot holds the
// module, the second while both do (slot 2 read first).
template <int Code, int N>
constexpr auto one_or_both() {
    static_assert(N == 1 || N == 2,
                  "slots 2 and 3 bring two outputs of one kind: write a further output's own rule beside the family's");
    if constexpr (N == 1)
        return slot2 == Code || slot3 == Code;
    else
        return slot2 == Code && slot3 == Code;
}

template <int N>
constexpr auto relay_output() {
    static_assert(N == 1 || N == 2, "there are two relay outputs");
    constexpr auto e2 = slot2 == Module::relay_output;
    constexpr auto e3 = slot3 == Module::relay_output;
    constexpr auto e4 = slot4 == Module::relay_output;
    if constexpr (N == 1)
        return (e2 || e3) || e4;
    else
        return ((e2 && e3) || (e3 && e4)) || (e2 && e4);
}

}  // namespace detail

// The current outputs: output 1 is built in and always fitted; a
// current-output module in slot 2 or 3 brings output 2, modules in both bring
// output 3.
inline constexpr int current_outputs = 3;
template <int N>
inline constexpr auto current_output_fitted = [] {
    static_assert(N != 1, "current output 1 is built in and always fitted: it has no fitted rule");
    static_assert(N >= 2 && N <= current_outputs,
                  "the device model does not know this current output: say here which module slots bring it, "
                  "and count it in current_outputs");
    return detail::one_or_both<Module::current_output, N - 1>();
}();

// Pulse/frequency output N (1 or 2): a module in slot 2 or 3 brings output 1,
// modules in both bring output 2 (a single module is output 1 whichever slot
// holds it).
template <int N>
inline constexpr auto pulse_output_fitted = detail::one_or_both<Module::pulse_frequency_output, N>();

// Relay output N (1 or 2): relay output 1 while any slot holds a relay module,
// relay output 2 while at least two do (pairs 2-3, 3-4, 2-4).
template <int N>
inline constexpr auto relay_output_fitted = detail::relay_output<N>();

// The status input: a status-input module in slot 4.
inline constexpr auto status_input_fitted = slot4 == Module::status_input;

// Measuring channel N (1 or 2): its measuring mode; the channel is on while
// the mode is not 0 (off).
template <int N>
inline constexpr frame::Operand measuring_mode = [] {
    static_assert(N == 1 || N == 2, "there are two measuring channels");
    return frame::var(frame::numbered<u"SENSSONICPARAMEASUREMENT", N>);
}();
struct MeasuringMode {
    enum : int {
        off = 0,
        clamp_on = 1,
        insertion = 2,
        liquid_sound_velocity = 3,
        pipe_sound_velocity = 4,
        wall_thickness = 5,
    };
};
template <int N>
inline constexpr auto channel_on = measuring_mode<N> != MeasuringMode::off;
inline constexpr auto either_channel_on = channel_on<1> || channel_on<2>;
inline constexpr auto both_channels_on = channel_on<1> && channel_on<2>;
// The channel has calibration data (calibration factor, zero point,
// correction factor): in clamp-on or insertion mode.
template <int N>
inline constexpr auto calibrated_mode =
    measuring_mode<N> == MeasuringMode::clamp_on || measuring_mode<N> == MeasuringMode::insertion;

// The access state that gates writing throughout the description.
inline constexpr frame::Operand access_state = frame::var(u"HMISTATELOCKING");
struct Access {
    enum : int {
        locked = 0,
        customer = 1,
        service = 2,
        administrator = 3,
    };
};

// Any access but locked, as the lock rule tests it (above locked) and as the
// customer's own code is offered (other than locked; the two differ only for
// a value below 0, which no state has), and each access level exactly (the
// service level does not include the administrator's).
inline constexpr auto unlocked = access_state > Access::locked;
inline constexpr auto not_locked = access_state != Access::locked;
inline constexpr auto customer_access = access_state == Access::customer;
inline constexpr auto service_access = access_state == Access::service;
inline constexpr auto administrator_access = access_state == Access::administrator;

// The write protection switch of the HART interface: OFF (0) or ON (1).
inline constexpr auto write_protection_off = frame::var(u"COMMHARTWRITEPROTECT") == 0;

// The assignments: what a totalizer sums, what an output shows or switches
// on, what the status input does, which system error the supervision sets
// up. An assignment holds a quantity, a function or an error while it is not
// 0 (OFF; CANCEL in the supervision's choice).
inline constexpr int assignment_off = 0;
constexpr frame::Comparison assigned(frame::Operand assignment) {
    return assignment != assignment_off;
}

// Totalizer N (1 to 3) counts while it is assigned a quantity.
template <int N>
inline constexpr frame::Operand totalizer_assignment = detail::numbered_var<u"TOTASSIGN", N, 3>();
template <int N>
inline constexpr auto totalizer_assigned = assigned(totalizer_assignment<N>);

// Current output N (1 to 3): its assignment.
template <int N>
inline constexpr frame::Operand current_output_assignment =
    detail::numbered_var<u"CURROUTPASSIGN", N, current_outputs>();
template <int N>
inline constexpr auto current_output_assigned = assigned(current_output_assignment<N>);

// Pulse/frequency output N (1 or 2): its operation mode, and the assignment
// of each mode (in status mode it is status output N).
template <int N>
inline constexpr frame::Operand pulse_output_mode = detail::numbered_var<u"PULSEFREQOUTPOPERATIONMODE", N, 2>();
struct PulseOutputMode {
    enum : int {
        pulse = 0,      // the PULSEOUTP...n variables apply
        frequency = 1,  // the FREQOUTP...n variables apply
        status = 2,     // the output is status output n
    };
};
template <int N>
inline constexpr frame::Operand pulse_assignment = detail::numbered_var<u"PULSEOUTPASSIGN", N, 2>();
template <int N>
inline constexpr frame::Operand frequency_assignment = detail::numbered_var<u"FREQOUTPASSIGN", N, 2>();
template <int N>
inline constexpr frame::Operand status_assignment = detail::numbered_var<u"STATEOUTPASSIGN", N, 2>();

// Pulse/frequency output N in each operation mode, and at work in it: in that
// mode and assigned (the mode read first).
template <int N>
inline constexpr auto in_pulse_mode = pulse_output_mode<N> == PulseOutputMode::pulse;
template <int N>
inline constexpr auto in_frequency_mode = pulse_output_mode<N> == PulseOutputMode::frequency;
template <int N>
inline constexpr auto in_status_mode = pulse_output_mode<N> == PulseOutputMode::status;
template <int N>
inline constexpr auto works_as_pulse_output = in_pulse_mode<N>&& assigned(pulse_assignment<N>);
template <int N>
inline constexpr auto works_as_frequency_output = in_frequency_mode<N>&& assigned(frequency_assignment<N>);
template <int N>
inline constexpr auto works_as_status_output = in_status_mode<N>&& assigned(status_assignment<N>);

// Relay output N (1 or 2) and the status input: their assignments.
template <int N>
inline constexpr frame::Operand relay_assignment = detail::numbered_var<u"STATERELOUTPASSIGN", N, 2>();
inline constexpr frame::Operand status_input_assignment = frame::var(u"STATEINPASSIGN");

// The switch functions of the switching outputs (the values of their
// assignments). Codes 5 to 18, 22 to 56, 67 to 71, 75 to 80 and above 83
// have no entry; the switching outputs and the symmetry checks test the
// assignment by number all the same.
struct SwitchFunctionCode {
    enum : int {
        off = 0,
        on = 1,
        fault_message = 2,
        notice_message = 3,
        fault_and_notice = 4,
        totalizer1_limit = 19,
        totalizer2_limit = 20,
        totalizer3_limit = 21,
        flow_direction_ch1 = 57,  // 57 to 61: flow direction CH1, CH2, AVG, SUM, DIFF
        flow_direction_diff = 61,
        volume_flow_limit_ch1 = 62,  // 62 to 66: volume-flow limits CH1, CH2, AVG, SUM, DIFF
        volume_flow_limit_diff = 66,
        sound_velocity_limit_ch1 = 72,  // 72 to 74: sound-velocity limits CH1, CH2, AVG
        sound_velocity_limit_avg = 74,
        flow_velocity_limit_ch1 = 81,  // 81 to 83: flow-velocity limits CH1, CH2, AVG
        flow_velocity_limit_avg = 83,
    };
};

// The functions with a switch-on value (19 to 83) and those with a switch-off
// value as well (the limits: 19 to 21 and 62 to 83), tested by number on
// whatever the assignment holds.
constexpr auto switch_on_range(frame::Operand assignment) {
    return (assignment >= SwitchFunctionCode::totalizer1_limit) &&
           (assignment <= SwitchFunctionCode::flow_velocity_limit_avg);
}
constexpr auto switch_off_range(frame::Operand assignment) {
    return ((assignment >= SwitchFunctionCode::totalizer1_limit) &&
            (assignment <= SwitchFunctionCode::totalizer3_limit)) ||
           ((assignment >= SwitchFunctionCode::volume_flow_limit_ch1) &&
            (assignment <= SwitchFunctionCode::flow_velocity_limit_avg));
}

}  // namespace device_model
