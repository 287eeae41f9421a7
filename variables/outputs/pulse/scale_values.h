// The frequency output's scale values: the values of its quantity at the
// start and at the end frequency, in the unit of that quantity.
#pragma once

#include "frame/variable.h"
#include "variables/channels/unit_texts.h"
#include "variables/outputs/pulse/assignment.h"
#include "variables/outputs/pulse/common_entries.h"
#include "variables/outputs/pulse/pulse_output_model.h"

namespace pulse_outputs {

namespace detail {

// The unit follows the frequency assignment while the output is fitted
// (tested afresh; the mode is not), also while the value is invalid: a
// volume flow takes the system volume-flow unit, a velocity the system
// velocity unit; anything else, or an output not fitted, the empty unit.
template <int N>
void scale_value_unit(frame::Variable& v) {
    v.unit(u"");
    if (!pulse_output_fitted<N>.eval(v.host())) {
        v.unit(u"");
        return;
    }
    const com::Variant assignment = v.host().value(frequency_assignment<N>.name);
    const PulseFreqAssignCode* code = matching_assign_code(assignment, false);
    if (!code)
        v.unit(u"");
    else if (code->unit == AssignedUnit::volume_flow)
        v.select_unit(channels::SYSUNITVOLFLOW, channels::VolumeFlowUnitTexts);
    else
        v.select_unit(channels::SYSUNITFLOWSPEED, channels::VelocityUnitTexts);
}

template <int N>
void scale_value(frame::Variable& v, frame::Name label) {
    setting(v, label);
    v.post_edit_actions({u"give_update_notice"});
    scale_value_unit<N>(v);
    v.float_type().format(u"7.6f").min(-frame::no_limit).max(frame::no_limit);
}

}  // namespace detail

template <int N>
void VarAttrs_FREQOUTPSTARTVAL(frame::Variable& v) {
    detail::scale_value<N>(v, u"|en|VALUE f LOW|de|WERT f MIN|fr|VAL. FREQ. MIN|it|FREQUENZA AL MIN");
}

template <int N>
void VarAttrs_FREQOUTPENDVAL(frame::Variable& v) {
    detail::scale_value<N>(v, u"|en|VALUE f HIGH|de|WERT f MAX|fr|VAL. FREQ. MAX|it|FREQUENZA AL MAX");
}

}  // namespace pulse_outputs
