/*
 * Builds the time-constant variable of current outputs 1 to 3. The attributes function sets the
 * validity, class 2, the label, lock handling, a unit of seconds and a float range of 0.01 to 100.
 * The validity function sets only that same validity condition. Both are templates, explicitly
 * instantiated below for each output number.
 */
#include "variables/outputs/current/time_constant.h"

#include "variables/outputs/current/validity.h"

namespace current_outputs {

template <int N>
void VarAttrs_CURROUTPTIMECONST(frame::Variable& v) {
    v.validity(parameter_valid<N>);
    v.classes({2});
    v.label(u"|en|TIME CONSTANT|de|ZEITKONSTANTE|fr|CONSTANTE TEMPS|it|COSTANTE TEMPO");
    v.handling(frame::LockRule);
    v.unit(u"|en|s");
    v.float_type().format(u"5.2f").min(0.01).max(100);
}

// Sets nothing but the condition that VarAttrs_CURROUTPTIMECONST also sets first, so the two must
// be changed together.
template <int N>
void VarValidity_CURROUTPTIMECONST(frame::Variable& v) {
    v.validity(parameter_valid<N>);
}

template void VarAttrs_CURROUTPTIMECONST<1>(frame::Variable&);
template void VarAttrs_CURROUTPTIMECONST<2>(frame::Variable&);
template void VarAttrs_CURROUTPTIMECONST<3>(frame::Variable&);
template void VarValidity_CURROUTPTIMECONST<1>(frame::Variable&);
template void VarValidity_CURROUTPTIMECONST<2>(frame::Variable&);
template void VarValidity_CURROUTPTIMECONST<3>(frame::Variable&);

}  // namespace current_outputs
