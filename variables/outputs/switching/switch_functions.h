// The switch functions of the switching outputs (the values of their
// assignment variables): which are offered, and which unit the switch-on and
// switch-off values take under each.
#pragma once

#include "frame/variable.h"

namespace switching_outputs {

// SwitchFunctionCode. Codes 5 to 18, 22 to 56, 67 to 71, 75 to 80 and above 83
// have no entry; the other builders test the assignment by number all the same.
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

// The 24 entries, each offered while its source exists: 0 to 4 always, a
// totalizer's limit while the totalizer is assigned, a channel's functions
// while the channel is on, the average, sum and difference functions while
// both are. The relay outputs' Italian texts of 62 and 63 lack one blank.
// The limit, by EnumLimitRule, is 892 whatever is offered.
const frame::Enumeration& switch_functions(bool relay);

// Which switch value a unit is chosen for: the switch-off value has no unit
// under a flow-direction function.
enum class SwitchValue { on, off };

// The unit by the switch function, for an output found fitted: the assignment
// read once and compared with the unit-bearing codes in ascending order; the
// first equal code's selector read once and its table's text set (a selector
// value without a text sets nothing); an assignment equal to none sets ""
// once more.
void unit_by_switch_function(frame::Variable& v, frame::Operand assignment, SwitchValue value);

}  // namespace switching_outputs
