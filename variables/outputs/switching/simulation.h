// The simulation of each switching output: a switch (STATEOUTPSIMSWITCHPOINTn,
// STATERELOUTPSIMMODEn; valid while the output has a switch function) and
// the simulated state (STATEOUTPSIMVALn, STATERELOUTPSIMVALn; valid while
// besides the switch is ON); and the relay outputs' terminal numbers
// (STATERELOUTPTERMINALNOn; valid while the relay output exists; a status
// output shows the terminals of its pulse/frequency output). None reads a
// variable of its output, so each builder serves its kind's outputs.
#pragma once

#include "frame/texts.h"
#include "frame/variable.h"
#include "hart/lock_rules.h"
#include "variables/outputs/switching/output_states.h"

namespace switching_outputs {

namespace detail {

inline void simulation_switch(frame::Variable& v) {
    v.classes({2});
    v.label(u"|en|SIM.SWITCH POINT|de|SIMUL.SCHALTPKT|fr|SIM.POINT COMMUT|it|SIMULAZ. COMMUT.");
    v.handling(device_model::LockRule);
    v.post_edit_actions({u"give_update_notice"});
    v.enum_type(1, frame::texts::off_on);
}

inline void simulated_state(frame::Variable& v, const frame::Enumeration& states) {
    v.classes({2});
    v.label(u"|en|VAL.SIM.SWIT.PNT|de|WERT SIM.SCHALTP|fr|VAL.COMMUT.SIM.|it|SIMULAZ. SCATTO");
    v.handling(device_model::LockRule);
    v.enum_type(1, states);
}

}  // namespace detail

inline void VarAttrs_STATEOUTPSIMSWITCHPOINT(frame::Variable& v) {
    detail::simulation_switch(v);
}

inline void VarAttrs_STATERELOUTPSIMMODE(frame::Variable& v) {
    detail::simulation_switch(v);
}

inline void VarAttrs_STATEOUTPSIMVAL(frame::Variable& v) {
    detail::simulated_state(v, status_output_states);
}

inline void VarAttrs_STATERELOUTPSIMVAL(frame::Variable& v) {
    detail::simulated_state(v, relay_contact_states);
}

inline void VarAttrs_STATERELOUTPTERMINALNO(frame::Variable& v) {
    v.classes({2});
    v.label(frame::texts::terminal_number);
    v.handling(frame::ReadOnly);
    v.enum_type(1, frame::texts::terminal_pairs);
}

}  // namespace switching_outputs
