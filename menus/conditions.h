// The conditions of the menu blocks. They compare the current values of other
// subsystems' variables with = and <> only. The device's facts (the I/O
// modules fitted, the measuring channels and their modes, the access levels,
// the assignments and operation modes) come from the device model; the menus
// combine them below.
#pragma once

#include "frame/condition.h"
#include "hart/device_model.h"

namespace menus::conditions {

using device_model::administrator_access;
using device_model::assigned;
using device_model::both_channels_on;
using device_model::calibrated_mode;
using device_model::channel_on;
using device_model::current_output_assigned;
using device_model::current_output_fitted;
using device_model::either_channel_on;
using device_model::pulse_output_fitted;
using device_model::relay_assignment;
using device_model::relay_output_fitted;
using device_model::service_access;
using device_model::status_input_assignment;
using device_model::status_input_fitted;
using device_model::sub_module;
using device_model::table_complete;
using device_model::totalizer_assigned;
using device_model::works_as_frequency_output;
using device_model::works_as_status_output;

// The service menus: at service or administrator access; the totalizers'
// inventory: at service access alone.
inline constexpr auto service_or_administrator = service_access || administrator_access;

template <int N>
inline constexpr auto relay_assigned = assigned(relay_assignment<N>);

inline constexpr auto input_assigned = assigned(status_input_assignment);

// Pulse/frequency output N (1, 2) in operation: a frequency output with a
// quantity, or a status output with a switch function.
template <int N>
inline constexpr auto pulse_output_working = works_as_frequency_output<N> || works_as_status_output<N>;

}  // namespace menus::conditions
