// The switch-on and switch-off values of each switching output: floats in the
// unit of the quantity that the switch function compares. The switch-on value
// is valid over the switch-on range (19 to 83), the switch-off value over the
// switch-off range (19 to 21 or 62 to 83).
#include "variables/outputs/switching/switch_functions.h"
#include "variables/outputs/switching/switching_builders.h"
#include "variables/outputs/switching/switching_output_model.h"

namespace switching_outputs {

namespace {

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

// The limits: 1e21 either way, both as doubles, the minimum negated.
constexpr double unlimited = 1e21;

template <class Out>
void switch_value(frame::Variable& v, SwitchValue which, frame::Name label) {
    v.classes({2});
    v.label(label);
    v.handling(frame::LockRule);
    v.post_edit_actions({u"give_update_notice"});
    switch_value_unit<Out>(v, which);
    v.float_type().format(u"7.6f").min(-unlimited).max(unlimited);
}

}  // namespace

template <class Out>
void VarAttrs_SwitchOnValue(frame::Variable& v) {
    v.validity(switch_on_valid<Out>);
    switch_value<Out>(v, SwitchValue::on, u"|en|ON-VALUE|de|EINSCHALTPUNKT|fr|POINT ENCLENCH|it|VALORE ECCITAZ.");
}

template <class Out>
void VarValidity_SwitchOnValue(frame::Variable& v) {
    v.validity(switch_on_valid<Out>);
}

template <class Out>
void VarAttrs_SwitchOffValue(frame::Variable& v) {
    v.validity(switch_off_valid<Out>);
    switch_value<Out>(v, SwitchValue::off, u"|en|OFF-VALUE|de|AUSSCHALTPUNKT|fr|POINT DECLENCH|it|VALORE DISECCIT.");
}

template <class Out>
void VarValidity_SwitchOffValue(frame::Variable& v) {
    v.validity(switch_off_valid<Out>);
}

template void VarAttrs_SwitchOnValue<Status1>(frame::Variable&);
template void VarAttrs_SwitchOnValue<Status2>(frame::Variable&);
template void VarAttrs_SwitchOnValue<Relay1>(frame::Variable&);
template void VarAttrs_SwitchOnValue<Relay2>(frame::Variable&);
template void VarValidity_SwitchOnValue<Status1>(frame::Variable&);
template void VarValidity_SwitchOnValue<Status2>(frame::Variable&);
template void VarValidity_SwitchOnValue<Relay1>(frame::Variable&);
template void VarValidity_SwitchOnValue<Relay2>(frame::Variable&);
template void VarAttrs_SwitchOffValue<Status1>(frame::Variable&);
template void VarAttrs_SwitchOffValue<Status2>(frame::Variable&);
template void VarAttrs_SwitchOffValue<Relay1>(frame::Variable&);
template void VarAttrs_SwitchOffValue<Relay2>(frame::Variable&);
template void VarValidity_SwitchOffValue<Status1>(frame::Variable&);
template void VarValidity_SwitchOffValue<Status2>(frame::Variable&);
template void VarValidity_SwitchOffValue<Relay1>(frame::Variable&);
template void VarValidity_SwitchOffValue<Relay2>(frame::Variable&);

}  // namespace switching_outputs
