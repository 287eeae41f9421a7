// The pulse output's assignment (the volume flow it counts) and its pulse
// value (the volume of one pulse).
#pragma once

#include "frame/variable.h"
#include "variables/channels/unit_texts.h"
#include "variables/outputs/pulse/assignment.h"
#include "variables/outputs/pulse/common_entries.h"
#include "variables/outputs/pulse/pulse_output_model.h"
#include "variables/outputs/pulse/pulse_value_unit_texts.h"

namespace pulse_outputs {

namespace detail {

// The unit follows the pulse assignment while the output is fitted (tested
// afresh; the mode is not), also while the value is invalid: a volume flow
// takes the system volume unit per pulse; anything else, or an output not
// fitted, the empty unit.
template <int N>
void pulse_value_unit(frame::Variable& v) {
    v.unit(u"");
    if (!pulse_output_fitted<N>.eval(v.host())) {
        v.unit(u"");
        return;
    }
    const com::Variant assignment = v.host().value(pulse_assignment<N>.name);
    if (matching_assign_code(assignment, true))
        v.select_unit(channels::SYSUNITVOL, PulseValueUnitTexts);
    else
        v.unit(u"");
}

}  // namespace detail

template <int N>
void VarAttrs_PULSEOUTPASSIGN(frame::Variable& v) {
    setting(v, u"|en|ASSIGN PULSE|de|ZUORDNG.IMPULS|fr|ASSIGN PULSE|it|ASSEGN.IMPULSO");
    v.post_edit_actions({u"give_update_notice"});
    v.enum_type(1, pulse_assignment_entries());
}

template <int N>
void VarAttrs_PULSEOUTPVAL(frame::Variable& v) {
    setting(v, u"|en|PULSE VALUE|de|IMPULSWERTIGKEIT|fr|VALEUR IMPULSION|it|VALORE IMPULSO");
    detail::pulse_value_unit<N>(v);
    v.float_type().format(u"7.6f").min(-frame::no_limit).max(frame::no_limit);
}

}  // namespace pulse_outputs
