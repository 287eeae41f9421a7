// The measuring mode of each switching output (valid over the switch-off
// range, 19 to 21 or 62 to 83) and its actual state (read only, valid while
// the output has a switch function).
#include "variables/outputs/switching/output_states.h"
#include "variables/outputs/switching/switching_builders.h"
#include "variables/outputs/switching/switching_output_model.h"

namespace switching_outputs {

namespace {

// STANDARD always; SYMMETRY while the output's symmetry flag is 1, which the
// symmetry method (the pre-edit action) sets from the switch values.
template <class Out>
const frame::Enumeration& measuring_modes() {
    static const frame::Enumeration entries =
        frame::Enumeration()
            .entry(0, u"|en|STANDARD|de|STANDARD|fr|STANDARD|it|STANDARD")
            .when(Out::symmetry_flag == 1,
                  {{1, u"|en|SYMMETRY|de|SYMMETRIE|fr|SYMETRIQUE|it|SIMMETRICO", {}, {}}});
    return entries;
}

}  // namespace

template <class Out>
void VarAttrs_MeasuringMode(frame::Variable& v) {
    v.validity(switch_off_valid<Out>);
    v.classes({2});
    v.label(u"|en|MEASURING MODE|de|MESSMODUS|fr|MODE MESURE|it|MODO MISURA");
    v.handling(frame::LockRule);
    v.pre_edit_actions({Out::symmetry_method});
    v.enum_type(1, measuring_modes<Out>());
}

template <class Out>
void VarValidity_MeasuringMode(frame::Variable& v) {
    v.validity(switch_off_valid<Out>);
}

template <class Out>
void VarAttrs_ActualState(frame::Variable& v) {
    v.validity(function_valid<Out>);
    v.classes({2, 9});
    v.label(Out::relay ? u"|en|ACT.STATUS RELAY|de|ISTZUST. RELAIS|fr|ACT.STATUS RELAY|it|ACT.STATUS RELAY"
                       : u"|en|ACTUAL STATUS|de|ISTZUST.STATUS|fr|ET. SORTIE ETAT|it|USCITA STATO V.N");
    v.handling(frame::ReadOnly);
    v.enum_type(1, output_states(Out::relay));
}

template <class Out>
void VarValidity_ActualState(frame::Variable& v) {
    v.validity(function_valid<Out>);
}

template void VarAttrs_MeasuringMode<Status1>(frame::Variable&);
template void VarAttrs_MeasuringMode<Status2>(frame::Variable&);
template void VarAttrs_MeasuringMode<Relay1>(frame::Variable&);
template void VarAttrs_MeasuringMode<Relay2>(frame::Variable&);
template void VarValidity_MeasuringMode<Status1>(frame::Variable&);
template void VarValidity_MeasuringMode<Status2>(frame::Variable&);
template void VarValidity_MeasuringMode<Relay1>(frame::Variable&);
template void VarValidity_MeasuringMode<Relay2>(frame::Variable&);
template void VarAttrs_ActualState<Status1>(frame::Variable&);
template void VarAttrs_ActualState<Status2>(frame::Variable&);
template void VarAttrs_ActualState<Relay1>(frame::Variable&);
template void VarAttrs_ActualState<Relay2>(frame::Variable&);
template void VarValidity_ActualState<Status1>(frame::Variable&);
template void VarValidity_ActualState<Status2>(frame::Variable&);
template void VarValidity_ActualState<Relay1>(frame::Variable&);
template void VarValidity_ActualState<Relay2>(frame::Variable&);

}  // namespace switching_outputs
