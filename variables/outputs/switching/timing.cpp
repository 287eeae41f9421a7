// The switch-on delay, the switch-off delay and the time constant of each
// switching output, in seconds: valid over the switch-on range (19 to 83), the
// switch-off delay over the switch-off range (19 to 21 or 62 to 83).
#include "variables/outputs/switching/switching_builders.h"
#include "variables/outputs/switching/switching_output_model.h"

namespace switching_outputs {

namespace {

// Seconds, 0 to 100 (whole numbers), in the kind's own format.
void timing(frame::Variable& v, frame::Name label, frame::Name format) {
    // Every variable built here gets class 2, the lock rule for handling and the unit seconds, so
    // the three timing kinds differ only in their label and format.
    v.classes({2});
    v.label(label);
    v.handling(frame::LockRule);
    v.unit(u"|en|s");
    // The 0 to 100 range is set on the float type, and the format string is passed through
    // unchanged: the on and off delays use 5.4f and the time constant uses 5.2f.
    v.float_type().format(format).min(0).max(100);
}

}  // namespace

// Sets the switch-on validity before the shared timing steps, so the rule and the attributes are
// set in one call.
template <class Out>
void VarAttrs_SwitchOnDelay(frame::Variable& v) {
    v.validity(switch_on_valid<Out>);
    timing(v, u"|en|SWITCH-ON DELAY|de|EINSCHLTVERZÖGR.|fr|TEMPO. ENCLENCH.|it|RITARDO ECCITAZ.", u"5.4f");
}

// Sets only the validity rule and leaves the label, unit, handling and range as they were.
template <class Out>
void VarValidity_SwitchOnDelay(frame::Variable& v) {
    v.validity(switch_on_valid<Out>);
}

// This is the only timing kind gated by switch_off_valid. The switch-on delay and the time
// constant both use switch_on_valid.
template <class Out>
void VarAttrs_SwitchOffDelay(frame::Variable& v) {
    v.validity(switch_off_valid<Out>);
    timing(v, u"|en|SWITCH-OFF DELAY|de|AUSSCHLTVERZÖGR.|fr|TEMPO. DECLENCH.|it|RITARDO DISECC.", u"5.4f");
}

template <class Out>
void VarValidity_SwitchOffDelay(frame::Variable& v) {
    v.validity(switch_off_valid<Out>);
}

// Shares switch_on_valid with the switch-on delay and differs from it only in its label and its
// two-decimal format.
template <class Out>
void VarAttrs_TimeConstant(frame::Variable& v) {
    v.validity(switch_on_valid<Out>);
    timing(v, u"|en|TIME CONSTANT|de|ZEITKONSTANTE|fr|CONSTANTE TEMPS|it|COSTANTE TEMPO", u"5.2f");
}

template <class Out>
void VarValidity_TimeConstant(frame::Variable& v) {
    v.validity(switch_on_valid<Out>);
}

// The template definitions live only in this file, so each builder is instantiated explicitly for
// all four outputs. Using a builder for any other output type from another file would fail to
// link.
template void VarAttrs_SwitchOnDelay<Status1>(frame::Variable&);
template void VarAttrs_SwitchOnDelay<Status2>(frame::Variable&);
template void VarAttrs_SwitchOnDelay<Relay1>(frame::Variable&);
template void VarAttrs_SwitchOnDelay<Relay2>(frame::Variable&);
template void VarValidity_SwitchOnDelay<Status1>(frame::Variable&);
template void VarValidity_SwitchOnDelay<Status2>(frame::Variable&);
template void VarValidity_SwitchOnDelay<Relay1>(frame::Variable&);
template void VarValidity_SwitchOnDelay<Relay2>(frame::Variable&);
template void VarAttrs_SwitchOffDelay<Status1>(frame::Variable&);
template void VarAttrs_SwitchOffDelay<Status2>(frame::Variable&);
template void VarAttrs_SwitchOffDelay<Relay1>(frame::Variable&);
template void VarAttrs_SwitchOffDelay<Relay2>(frame::Variable&);
template void VarValidity_SwitchOffDelay<Status1>(frame::Variable&);
template void VarValidity_SwitchOffDelay<Status2>(frame::Variable&);
template void VarValidity_SwitchOffDelay<Relay1>(frame::Variable&);
template void VarValidity_SwitchOffDelay<Relay2>(frame::Variable&);
template void VarAttrs_TimeConstant<Status1>(frame::Variable&);
template void VarAttrs_TimeConstant<Status2>(frame::Variable&);
template void VarAttrs_TimeConstant<Relay1>(frame::Variable&);
template void VarAttrs_TimeConstant<Relay2>(frame::Variable&);
template void VarValidity_TimeConstant<Status1>(frame::Variable&);
template void VarValidity_TimeConstant<Status2>(frame::Variable&);
template void VarValidity_TimeConstant<Relay1>(frame::Variable&);
template void VarValidity_TimeConstant<Relay2>(frame::Variable&);

}  // namespace switching_outputs
