// What follows from an output's assignment: the quantities it offers, and the
// unit of the values that follow it (the frequency scale values and the
// pulse value).
#pragma once

#include <cstddef>
#include <vector>

#include "frame/texts.h"
#include "frame/variable.h"
#include "hart/device_model.h"
#include "variables/channels/unit_texts.h"
#include "variables/outputs/pulse/assign_codes.h"
#include "variables/outputs/pulse/pulse_output_model.h"
#include "variables/outputs/pulse/pulse_value_unit_texts.h"

namespace pulse_outputs {

namespace detail {

// The condition under which a quantity of these channels is offered.
inline frame::AnyCondition channels_on(Channels channels) {
    switch (channels) {
        case Channels::first: return device_model::channel_on<1>;
        case Channels::second: return device_model::channel_on<2>;
        case Channels::both: break;
    }
    return device_model::both_channels_on;
}

// OFF, then the quantities (of the pulse assignment's codes only, if
// pulse_only) in ascending order, each run of quantities of the same
// channels in one block offered while those channels are on.
inline frame::Enumeration assignment_entries(bool pulse_only) {
    std::vector<PulseFreqAssignCode> offered;
    for (const PulseFreqAssignCode& c : assign_codes)
        if (c.pulse || !pulse_only) offered.push_back(c);
    frame::Enumeration e;
    e.entry(device_model::assignment_off, frame::texts::off);
    std::vector<frame::EnumEntry> block;
    for (std::size_t i = 0; i < offered.size(); ++i) {
        block.push_back({offered[i].code, offered[i].text});
        if (i + 1 == offered.size() || offered[i + 1].offered != offered[i].offered) {
            e.when(channels_on(offered[i].offered), block);
            block.clear();
        }
    }
    return e;
}

}  // namespace detail

// The entries of FREQOUTPASSIGNn: every quantity.
inline const frame::Enumeration& frequency_assignment_entries() {
    static const frame::Enumeration entries = detail::assignment_entries(false);
    return entries;
}

// The entries of PULSEOUTPASSIGNn: the volume flows only.
inline const frame::Enumeration& pulse_assignment_entries() {
    static const frame::Enumeration entries = detail::assignment_entries(true);
    return entries;
}

// The first quantity code, in ascending order, that the value equals (of the
// pulse assignment's codes only, if pulse_only); null when there is none.
inline const PulseFreqAssignCode* matching_assign_code(const frame::Reading& value, bool pulse_only) {
    for (const PulseFreqAssignCode& c : assign_codes) {
        if (pulse_only && !c.pulse) continue;
        if (value.equals(c.code)) return &c;
    }
    return nullptr;
}

// The values that follow an assignment: the frequency output's scale values
// and the pulse output's pulse value.
enum class FollowingValue { scale_value, pulse_value };

// The unit of a value that follows output N's assignment: "" first; then,
// while the output is fitted (tested afresh; the mode is not, so an invalid
// value may carry a unit), the unit of the assigned quantity: for a scale
// value the system volume-flow or velocity unit, for the pulse value (volume
// flows only) the system volume unit per pulse; for no such quantity, or an
// output not fitted, "" once more.
template <int N>
void unit_by_assignment(frame::Variable& v, FollowingValue value) {
    const bool pulse = value == FollowingValue::pulse_value;
    v.unit(u"");
    const PulseFreqAssignCode* code = nullptr;
    if (pulse_output_fitted<N>.eval(v.host())) {
        const frame::Operand assignment = pulse ? pulse_assignment<N> : frequency_assignment<N>;
        code = matching_assign_code(frame::Reading(v.host(), assignment), pulse);
    }
    if (!code)
        v.unit(u"");
    else if (pulse)
        v.select_unit(channels::SYSUNITVOL, PulseValueUnitTexts);
    else if (code->unit == AssignedUnit::volume_flow)
        v.select_unit(channels::SYSUNITVOLFLOW, channels::VolumeFlowUnitTexts);
    else
        v.select_unit(channels::SYSUNITFLOWSPEED, channels::VelocityUnitTexts);
}

}  // namespace pulse_outputs
