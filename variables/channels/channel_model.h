// The two measuring channels: one traits entry per channel, holding every
// name and text of its own that a rule, a builder or a menu reads. Most of a
// channel's variables are named by its number; channel 1's measured values
// and simulation carry no number in their names and channel 2's "CH2", and
// the labels of those values name the channel. The rules and the builders
// that read a channel's variables are templates on its traits entry; adding a
// channel is adding its traits entry and its rows.
#pragma once

#include <tuple>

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

// One of a channel's own measured values: its variable and the variable's
// label, which names the channel.
struct ChannelValue {
    frame::Name variable;
    frame::Name label;
};

// A channel's own measured values, and its simulation (two variables of the
// supervision): the quantity chosen and the simulated value.
struct Channel1 : NumberedChannel<1> {
    static constexpr ChannelValue volume_flow{u"MEASVARVOLFLOW", frame::texts::volume_flow_ch1};
    static constexpr ChannelValue sound_velocity{u"MEASVARSOUNDVELOCITY", frame::texts::sound_velocity_ch1};
    static constexpr ChannelValue flow_velocity{u"MEASVARFLOWVELOCITY", frame::texts::flow_velocity_ch1};
    static constexpr ChannelValue signal_strength{u"MEASVARSIGNALSTRENGTH", frame::texts::signal_strength_ch1};
    static constexpr frame::Operand simulated_quantity = frame::var(u"SUPERVISIONSIMMEASVAR");
    static constexpr frame::Name simulated_value = u"SUPERVISIONSIMVAL";
};

struct Channel2 : NumberedChannel<2> {
    static constexpr ChannelValue volume_flow{u"MEASVARVOLFLOWCH2", frame::texts::volume_flow_ch2};
    static constexpr ChannelValue sound_velocity{u"MEASVARSOUNDVELOCITYCH2", frame::texts::sound_velocity_ch2};
    static constexpr ChannelValue flow_velocity{u"MEASVARFLOWVELOCITYCH2", frame::texts::flow_velocity_ch2};
    static constexpr ChannelValue signal_strength{u"MEASVARSIGNALSTRENGTHCH2", frame::texts::signal_strength_ch2};
    static constexpr frame::Operand simulated_quantity = frame::var(u"SUPERVISIONSIMMEASVARCH2");
    static constexpr frame::Name simulated_value = u"SUPERVISIONSIMVALCH2";
};

// Channel N's entry, for what is written once on the channel's number.
template <int N>
using Channel = std::tuple_element_t<N - 1, std::tuple<Channel1, Channel2>>;

}  // namespace channels
