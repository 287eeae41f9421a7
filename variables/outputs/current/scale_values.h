// The values of the assigned quantity at the two ends of each current
// output's range (0/4 mA and 20 mA), with the quantity's unit.
#pragma once

#include <algorithm>
#include <initializer_list>

#include "frame/variable.h"
#include "hart/lock_rules.h"
#include "variables/channels/unit_texts.h"
#include "variables/outputs/current/assignment.h"
#include "variables/outputs/current/validity.h"

namespace current_outputs {

namespace detail {

// Whether a current value equals one of the codes.
inline bool is_one_of(const frame::Reading& value, std::initializer_list<LONG> codes) {
    return std::any_of(codes.begin(), codes.end(), [&](LONG code) { return value.equals(static_cast<SHORT>(code)); });
}

// The unit of the quantity that the output carries: volume flow in the
// system's volume-flow unit, velocities in its velocity unit, the time values
// in ns and us; none for any other assignment. A module output that is not
// fitted has none.
template <class Out>
void assigned_unit(frame::Variable& v) {
    v.unit(u"");
    if constexpr (module_output<Out>) {
        if (!Out::fitted.eval(v.host())) {
            v.unit(u"");
            return;
        }
    }
    const frame::Reading assigned(v.host(), Out::assignment);
    using Q = Quantity;
    if (is_one_of(assigned, {Q::volume_flow_ch1, Q::volume_flow_ch2, Q::volume_flow_avg, Q::volume_flow_sum,
                             Q::volume_flow_diff}))
        v.select_unit(channels::SYSUNITVOLFLOW, channels::VolumeFlowUnitTexts);
    else if (is_one_of(assigned, {Q::sound_velocity_ch1, Q::sound_velocity_ch2, Q::sound_velocity_avg,
                                  Q::flow_velocity_ch1, Q::flow_velocity_ch2, Q::flow_velocity_avg}))
        v.select_unit(channels::SYSUNITFLOWSPEED, channels::VelocityUnitTexts);
    else if (is_one_of(assigned, {Q::delta_t_ch1, Q::delta_t_ch2}))
        v.unit(u"ns");
    else if (is_one_of(assigned, {Q::transit_time_ch1, Q::transit_time_ch2}))
        v.unit(u"us");
    else
        v.unit(u"");
}

// A scale value: the assigned quantity's unit, any float.
template <class Out>
void scale_value(frame::Variable& v, frame::Name label) {
    v.classes({2});
    v.label(label);
    v.handling(device_model::LockRule);
    v.post_edit_actions({u"give_update_notice"});
    assigned_unit<Out>(v);
    v.float_type().format(u"7.6f").min(-frame::no_limit).max(frame::no_limit);
}

}  // namespace detail

template <class Out>
void VarAttrs_CURROUTPASSIGNEDVAL04MA(frame::Variable& v) {
    detail::scale_value<Out>(v, u"|en|VALUE 0_4mA|de|WERT 0_4mA|fr|VALEUR 0_4mA|it|VALORE 0-4mA");
}

template <class Out>
void VarAttrs_CURROUTPASSIGNEDVAL20MA(frame::Variable& v) {
    detail::scale_value<Out>(v, u"|en|VALUE 20mA|de|WERT 20mA|fr|VALEUR 20mA|it|VALORE 20mA");
}

}  // namespace current_outputs
