// The switch function of each switching output: valid while the output
// exists (a status output also only in operation mode 2), its entries offered
// by the totalizers and channels that exist at the moment.
#include "variables/outputs/switching/switch_functions.h"
#include "variables/outputs/switching/switching_builders.h"
#include "variables/outputs/switching/switching_output_model.h"

namespace switching_outputs {

template <class Out>
void VarAttrs_SwitchFunction(frame::Variable& v) {
    v.validity(switch_function_valid<Out>);
    v.classes({2});
    v.label(Out::relay ? u"|en|ASSIGN RELAY|de|ZUORDNUNG RELAIS|fr|ASSIGN RELAY|it|ASSIGN RELAY"
                       : u"|en|ASSIGN STATUS|de|ZUORDNUNG STATUS|fr|AFFECT.SORT.ETAT|it|ASSEGNAZ. STATO");
    v.handling(frame::LockRule);
    v.post_edit_actions({u"give_update_notice"});
    v.enum_type(1, switch_functions(Out::relay));
}

template <class Out>
void VarValidity_SwitchFunction(frame::Variable& v) {
    v.validity(switch_function_valid<Out>);
}

template void VarAttrs_SwitchFunction<Status1>(frame::Variable&);
template void VarAttrs_SwitchFunction<Status2>(frame::Variable&);
template void VarAttrs_SwitchFunction<Relay1>(frame::Variable&);
template void VarAttrs_SwitchFunction<Relay2>(frame::Variable&);
template void VarValidity_SwitchFunction<Status1>(frame::Variable&);
template void VarValidity_SwitchFunction<Status2>(frame::Variable&);
template void VarValidity_SwitchFunction<Relay1>(frame::Variable&);
template void VarValidity_SwitchFunction<Relay2>(frame::Variable&);

}  // namespace switching_outputs
