// The conditions of the menu blocks, each written once. They compare the
// current values of other subsystems' variables with = and <> only.
#pragma once

#include "frame/condition.h"

namespace menus::conditions {

using frame::Name;
using frame::var;

// The I/O module table, slots 2 to 4: 96 current output, 68 pulse/frequency
// output, 72 relay output, 76 status input, 255 no entry.
inline constexpr Name slot2 = u"HWBLOCKTABLEENTRY2";
inline constexpr Name slot3 = u"HWBLOCKTABLEENTRY3";
inline constexpr Name slot4 = u"HWBLOCKTABLEENTRY4";
inline constexpr Name slots[] = {{}, {}, slot2, slot3, slot4};

// The root menus list the function tree while no slot reads 255.
inline constexpr auto table_complete = var(slot2) != 255 && var(slot3) != 255 && var(slot4) != 255;

// Current outputs 2 and 3, pulse/frequency outputs 1 and 2: by slots 2 and 3.
inline constexpr auto current_output_2 = var(slot2) == 96 || var(slot3) == 96;
inline constexpr auto current_output_3 = var(slot2) == 96 && var(slot3) == 96;
inline constexpr auto pulse_output_1 = var(slot2) == 68 || var(slot3) == 68;
inline constexpr auto pulse_output_2 = var(slot2) == 68 && var(slot3) == 68;
// Relay output 1: any slot; relay output 2: the pairs of slots 2 and 3, 3 and 4, 2 and 4.
inline constexpr auto relay_output_1 = var(slot2) == 72 || var(slot3) == 72 || var(slot4) == 72;
inline constexpr auto relay_output_2 = (var(slot2) == 72 && var(slot3) == 72) ||
                                       (var(slot3) == 72 && var(slot4) == 72) || (var(slot2) == 72 && var(slot4) == 72);
// The status input: slot 4 only.
inline constexpr auto status_input = var(slot4) == 76;
// I/O sub-module N (2 to 4): a known module in its slot.
template <int N>
inline constexpr auto sub_module =
    var(slots[N]) == 96 || var(slots[N]) == 68 || var(slots[N]) == 72 || var(slots[N]) == 76;

// The access state: 2 service, 3 administrator.
inline constexpr Name access_state = u"HMISTATELOCKING";
inline constexpr auto service_or_administrator = var(access_state) == 2 || var(access_state) == 3;
inline constexpr auto service_access = var(access_state) == 2;

// Measuring channel N (1, 2): on while its mode is not 0; calibration data in
// modes 1 (clamp-on) and 2 (insertion).
inline constexpr Name measuring_mode[] = {{}, u"SENSSONICPARAMEASUREMENT1", u"SENSSONICPARAMEASUREMENT2"};
template <int N>
inline constexpr auto channel_on = var(measuring_mode[N]) != 0;
template <int N>
inline constexpr auto calibrated_mode = var(measuring_mode[N]) == 1 || var(measuring_mode[N]) == 2;
inline constexpr auto either_channel_on = channel_on<1> || channel_on<2>;
inline constexpr auto both_channels_on = channel_on<1> && channel_on<2>;

// Assignments: 0 is OFF.
inline constexpr Name current_output_assignment[] = {{}, u"CURROUTPASSIGN1", u"CURROUTPASSIGN2", u"CURROUTPASSIGN3"};
template <int N>
inline constexpr auto current_output_assigned = var(current_output_assignment[N]) != 0;

inline constexpr Name totalizer_assignment[] = {{}, u"TOTASSIGN1", u"TOTASSIGN2", u"TOTASSIGN3"};
template <int N>
inline constexpr auto totalizer_assigned = var(totalizer_assignment[N]) != 0;

inline constexpr Name relay_assignment[] = {{}, u"STATERELOUTPASSIGN1", u"STATERELOUTPASSIGN2"};
template <int N>
inline constexpr auto relay_assigned = var(relay_assignment[N]) != 0;

inline constexpr auto input_assigned = var(u"STATEINPASSIGN") != 0;

// Pulse/frequency output N (1, 2) in operation: a frequency output (mode 1)
// with a quantity, or a status output (mode 2) with a switch function.
inline constexpr Name operation_mode[] = {{}, u"PULSEFREQOUTPOPERATIONMODE1", u"PULSEFREQOUTPOPERATIONMODE2"};
inline constexpr Name frequency_assignment[] = {{}, u"FREQOUTPASSIGN1", u"FREQOUTPASSIGN2"};
inline constexpr Name status_assignment[] = {{}, u"STATEOUTPASSIGN1", u"STATEOUTPASSIGN2"};
template <int N>
inline constexpr auto pulse_output_working = (var(operation_mode[N]) == 1 && var(frequency_assignment[N]) != 0) ||
                                             (var(operation_mode[N]) == 2 && var(status_assignment[N]) != 0);

}  // namespace menus::conditions
