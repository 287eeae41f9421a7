// The frequency output's scale values: the values of its quantity at the
// start and at the end frequency, in the unit of that quantity.
#pragma once

#include "frame/variable.h"
#include "variables/outputs/pulse/assignment.h"
#include "variables/outputs/pulse/shared_settings.h"

namespace pulse_outputs {

namespace detail {

template <int N>
void scale_value(frame::Variable& v, frame::Name label) {
    setting(v, label);
    v.post_edit_actions({u"give_update_notice"});
    unit_by_assignment<N>(v, FollowingValue::scale_value);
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
