// The switch function of each switching output (STATEOUTPASSIGNn,
// STATERELOUTPASSIGNn): valid while the output exists (a status output also
// only in operation mode 2), its entries offered by the totalizers and
// channels that exist at the moment.
#pragma once

#include "frame/variable.h"
#include "hart/lock_rules.h"
#include "variables/outputs/switching/switch_functions.h"

namespace switching_outputs {

namespace detail {

inline void switch_function(frame::Variable& v, frame::Name label, const frame::Enumeration& functions) {
    v.classes({2});
    v.label(label);
    v.handling(device_model::LockRule);
    v.post_edit_actions({u"give_update_notice"});
    v.enum_type(1, functions);
}

}  // namespace detail

inline void VarAttrs_STATEOUTPASSIGN(frame::Variable& v) {
    detail::switch_function(v, u"|en|ASSIGN STATUS|de|ZUORDNUNG STATUS|fr|AFFECT.SORT.ETAT|it|ASSEGNAZ. STATO",
                            switch_functions(false));
}

inline void VarAttrs_STATERELOUTPASSIGN(frame::Variable& v) {
    detail::switch_function(v, u"|en|ASSIGN RELAY|de|ZUORDNUNG RELAIS|fr|ASSIGN RELAY|it|ASSIGN RELAY",
                            switch_functions(true));
}

}  // namespace switching_outputs
