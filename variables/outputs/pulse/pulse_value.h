// The pulse output's assignment (the volume flow it counts) and its pulse
// value (the volume of one pulse).
#pragma once

#include "frame/variable.h"
#include "variables/outputs/pulse/assignment.h"
#include "variables/outputs/pulse/shared_settings.h"

namespace pulse_outputs {

inline void VarAttrs_PULSEOUTPASSIGN(frame::Variable& v) {
    setting(v, u"|en|ASSIGN PULSE|de|ZUORDNG.IMPULS|fr|ASSIGN PULSE|it|ASSEGN.IMPULSO");
    v.post_edit_actions({u"give_update_notice"});
    v.enum_type(1, pulse_assignment_entries());
}

template <int N>
void VarAttrs_PULSEOUTPVAL(frame::Variable& v) {
    setting(v, u"|en|PULSE VALUE|de|IMPULSWERTIGKEIT|fr|VALEUR IMPULSION|it|VALORE IMPULSO");
    unit_by_assignment<N>(v, FollowingValue::pulse_value);
    v.float_type().format(u"7.6f").min(-frame::no_limit).max(frame::no_limit);
}

}  // namespace pulse_outputs
