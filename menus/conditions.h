// The conditions of the menu blocks, each written once. They compare the
// current values of other subsystems' variables with = and <> only. The
// device's facts (the I/O modules fitted, the measuring channels, the access
// state) come from the device model; the rest are the menus' own.
#pragma once

#include "frame/condition.h"
#include "hart/device_model.h"

namespace menus::conditions {

using device_model::administrator_access;
using device_model::both_channels_on;
using device_model::channel_on;
using device_model::current_output_fitted;
using device_model::either_channel_on;
using device_model::measuring_mode;
using device_model::MeasuringMode;
using device_model::pulse_output_fitted;
using device_model::relay_output_fitted;
using device_model::service_access;
using device_model::status_input_fitted;
using device_model::sub_module;
using device_model::table_complete;
using device_model::twin;
using frame::var;

// The service menus: at service or administrator access; the totalizers'
// inventory: at service access alone.
inline constexpr auto service_or_administrator = service_access || administrator_access;

// Measuring channel N (1, 2) with calibration data: in clamp-on or insertion
// mode.
template <int N>
inline constexpr auto calibrated_mode =
    measuring_mode<N> == MeasuringMode::clamp_on || measuring_mode<N> == MeasuringMode::insertion;

// An assignment holds a quantity or function while it is not OFF.
inline constexpr int assigned_off = 0;

template <int N>
inline constexpr auto current_output_assigned = var(twin<N>({u"CURROUTPASSIGN1", u"CURROUTPASSIGN2",
                                                             u"CURROUTPASSIGN3"})) != assigned_off;

template <int N>
inline constexpr auto totalizer_assigned = var(twin<N>({u"TOTASSIGN1", u"TOTASSIGN2", u"TOTASSIGN3"})) != assigned_off;

template <int N>
inline constexpr auto relay_assigned = var(twin<N>({u"STATERELOUTPASSIGN1", u"STATERELOUTPASSIGN2"})) != assigned_off;

inline constexpr auto input_assigned = var(u"STATEINPASSIGN") != assigned_off;

// Pulse/frequency output N (1, 2) in operation: a frequency output with a
// quantity, or a status output with a switch function.
template <int N>
inline constexpr frame::Operand operation_mode = var(twin<N>({u"PULSEFREQOUTPOPERATIONMODE1",
                                                              u"PULSEFREQOUTPOPERATIONMODE2"}));
struct OperationMode {
    enum : int {
        frequency = 1,
        status = 2,
    };
};
template <int N>
inline constexpr frame::Operand frequency_assignment = var(twin<N>({u"FREQOUTPASSIGN1", u"FREQOUTPASSIGN2"}));
template <int N>
inline constexpr frame::Operand status_assignment = var(twin<N>({u"STATEOUTPASSIGN1", u"STATEOUTPASSIGN2"}));
template <int N>
inline constexpr auto pulse_output_working = (operation_mode<N> == OperationMode::frequency &&
                                              frequency_assignment<N> != assigned_off) ||
                                             (operation_mode<N> == OperationMode::status &&
                                              status_assignment<N> != assigned_off);

}  // namespace menus::conditions
