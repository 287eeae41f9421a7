// The switch-on values (STATEOUTPONVALn, STATERELOUTPVALONn) and switch-off
// values (STATEOUTPOFFVALn, STATERELOUTPVALOFFn) of each switching output:
// floats in the unit of the quantity that the switch function compares. The
// switch-on value is valid over the switch-on range (19 to 83), the
// switch-off value over the switch-off range (19 to 21 or 62 to 83).
#pragma once

#include "frame/variable.h"
#include "hart/lock_rules.h"
#include "variables/outputs/switching/switch_functions.h"

namespace switching_outputs {

namespace detail {

inline constexpr frame::Name on_value_label = u"|en|ON-VALUE|de|EINSCHALTPUNKT|fr|POINT ENCLENCH|it|VALORE ECCITAZ.";
inline constexpr frame::Name off_value_label = u"|en|OFF-VALUE|de|AUSSCHALTPUNKT|fr|POINT DECLENCH|it|VALORE DISECCIT.";

// The empty unit first; then, while the output's module is fitted (tested
// afresh, without the operation mode, so an invalid value may carry a unit),
// the unit that the switch function chooses; otherwise "" once more.
template <class Out>
void switch_value_unit(frame::Variable& v, SwitchValue which) {
    v.unit(u"");
    if (Out::fitted.eval(v.host()))
        unit_by_switch_function(v, Out::assignment, which);
    else
        v.unit(u"");
}

template <class Out>
void switch_value(frame::Variable& v, SwitchValue which, frame::Name label) {
    v.classes({2});
    v.label(label);
    v.handling(device_model::LockRule);
    v.post_edit_actions({u"give_update_notice"});
    switch_value_unit<Out>(v, which);
    v.float_type().format(u"7.6f").min(-frame::no_limit).max(frame::no_limit);
}

}  // namespace detail

template <class Out>
void VarAttrs_STATEOUTPONVAL(frame::Variable& v) {
    detail::switch_value<Out>(v, SwitchValue::on, detail::on_value_label);
}

template <class Out>
void VarAttrs_STATERELOUTPVALON(frame::Variable& v) {
    detail::switch_value<Out>(v, SwitchValue::on, detail::on_value_label);
}

template <class Out>
void VarAttrs_STATEOUTPOFFVAL(frame::Variable& v) {
    detail::switch_value<Out>(v, SwitchValue::off, detail::off_value_label);
}

template <class Out>
void VarAttrs_STATERELOUTPVALOFF(frame::Variable& v) {
    detail::switch_value<Out>(v, SwitchValue::off, detail::off_value_label);
}

}  // namespace switching_outputs
