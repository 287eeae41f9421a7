// The two measuring channels: one traits entry per channel, holding every
// name and text of its own that a rule or builder reads. Most of a channel's
// variables are named by its number; channel 1's measured values and
// simulation carry no number in their names and channel 2's "CH2", and the
// labels of those values name the channel. The rules and the builders that
// read a channel's variables are templates on its traits entry; adding a
// channel is adding its traits entry and its rows.
#pragma once

#include "frame/condition.h"
#include "frame/numbered.h"
#include "frame/texts.h"
#include "hart/device_model.h"

namespace channels {

// What every channel names by its number: its measuring mode (whether it is
// on, whether it has calibration data), the settings that other rules test, and the methods that send its
// pipe standard and read back the liner material.
template <int N>
struct NumberedChannel {
    static constexpr int number = N;
    static constexpr frame::Operand measuring_mode = device_model::measuring_mode<N>;
    static constexpr auto on = device_model::channel_on<N>;
    static constexpr auto calibrated_mode = device_model::calibrated_mode<N>;
    static constexpr frame::Operand sensor_configuration = frame::var(frame::numbered<u"SENSSONICPARASENSORCONFIG", N>);
    static constexpr frame::Operand low_flow_assignment = frame::var(frame::numbered<u"PROCPARAASSIGNLOWFLOW", N>);
    static constexpr frame::Operand zero_point_adjustment = frame::var(frame::numbered<u"PROCPARAZEROPOINTADJ", N>);
    static constexpr frame::Operand pipe_standard = frame::var(frame::numbered<u"PROCPARAPIPESTANDARD", N>);
    static constexpr frame::Operand liner = frame::var(frame::numbered<u"PROCPARALINERMATERIAL", N>);
    static constexpr frame::Name send_pipe_standard = frame::numbered<u"send_PROCPARAPIPESTANDARD", N>;
    static constexpr frame::Name read_liner = frame::numbered<u"rd_PROCPARALINERMATERIAL", N>;
};

// The labels of a channel's measured values, and the quantity chosen for its
// simulation (a variable of the supervision).
struct Channel1 : NumberedChannel<1> {
    static constexpr frame::Name volume_flow = frame::texts::volume_flow_ch1;
    static constexpr frame::Name sound_velocity = frame::texts::sound_velocity_ch1;
    static constexpr frame::Name flow_velocity = frame::texts::flow_velocity_ch1;
    static constexpr frame::Name signal_strength = frame::texts::signal_strength_ch1;
    static constexpr frame::Operand simulated_quantity = frame::var(u"SUPERVISIONSIMMEASVAR");
};

struct Channel2 : NumberedChannel<2> {
    static constexpr frame::Name volume_flow = frame::texts::volume_flow_ch2;
    static constexpr frame::Name sound_velocity = frame::texts::sound_velocity_ch2;
    static constexpr frame::Name flow_velocity = frame::texts::flow_velocity_ch2;
    static constexpr frame::Name signal_strength = frame::texts::signal_strength_ch2;
    static constexpr frame::Operand simulated_quantity = frame::var(u"SUPERVISIONSIMMEASVARCH2");
};

}  // namespace channels
