// The switch function of each switching output (STATEOUTPASSIGNn,
// STATERELOUTPASSIGNn): valid while the output exists (a status output also
// only in operation mode 2), its entries offered by the totalizers and
// channels that exist at the moment.
#pragma once

#include "frame/variable.h"
#include "variables/outputs/switching/switch_functions.h"

namespace switching_outputs {

template <class Out>
void VarAttrs_SwitchFunction(frame::Variable& v) {
    v.classes({2});
    v.label(Out::relay ? u"|en|ASSIGN RELAY|de|ZUORDNUNG RELAIS|fr|ASSIGN RELAY|it|ASSIGN RELAY"
                       : u"|en|ASSIGN STATUS|de|ZUORDNUNG STATUS|fr|AFFECT.SORT.ETAT|it|ASSEGNAZ. STATO");
    v.handling(frame::LockRule);
    v.post_edit_actions({u"give_update_notice"});
    v.enum_type(1, switch_functions(Out::relay));
}

}  // namespace switching_outputs
