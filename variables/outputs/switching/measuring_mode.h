// The measuring mode of each switching output (STATEOUTPMEASURINGMODEn,
// STATERELOUTPMEASURINGMODEn; valid over the switch-off range, 19 to 21 or
// 62 to 83) and its actual state (STATEOUTPNOMINALSTATEn,
// STATERELOUTPNOMINALSTATEn; read only, valid while the output has a switch
// function).
#pragma once

#include "frame/texts.h"
#include "frame/variable.h"
#include "hart/lock_rules.h"
#include "variables/outputs/switching/output_states.h"

namespace switching_outputs {

namespace detail {

// STANDARD always; SYMMETRY while the output's symmetry flag is 1, which the
// symmetry method (the pre-edit action) sets from the switch values.
template <class Out>
const frame::Enumeration& measuring_modes() {
    static const frame::Enumeration entries = frame::Enumeration()
                                                  .entry(0, frame::texts::standard)
                                                  .when(Out::symmetry_flag == 1, {{1, frame::texts::symmetry}});
    return entries;
}

template <class Out>
void measuring_mode(frame::Variable& v) {
    v.classes({2});
    v.label(frame::texts::measuring_mode);
    v.handling(device_model::LockRule);
    v.pre_edit_actions({Out::symmetry_method});
    v.enum_type(1, measuring_modes<Out>());
}

inline void actual_state(frame::Variable& v, frame::Name label, const frame::Enumeration& states) {
    v.classes({2, 9});
    v.label(label);
    v.handling(frame::ReadOnly);
    v.enum_type(1, states);
}

}  // namespace detail

template <class Out>
void VarAttrs_STATEOUTPMEASURINGMODE(frame::Variable& v) {
    detail::measuring_mode<Out>(v);
}

template <class Out>
void VarAttrs_STATERELOUTPMEASURINGMODE(frame::Variable& v) {
    detail::measuring_mode<Out>(v);
}

inline void VarAttrs_STATEOUTPNOMINALSTATE(frame::Variable& v) {
    detail::actual_state(v, u"|en|ACTUAL STATUS|de|ISTZUST.STATUS|fr|ET. SORTIE ETAT|it|USCITA STATO V.N",
                         status_output_states);
}

inline void VarAttrs_STATERELOUTPNOMINALSTATE(frame::Variable& v) {
    detail::actual_state(v, u"|en|ACT.STATUS RELAY|de|ISTZUST. RELAIS|fr|ACT.STATUS RELAY|it|ACT.STATUS RELAY",
                         relay_contact_states);
}

}  // namespace switching_outputs
