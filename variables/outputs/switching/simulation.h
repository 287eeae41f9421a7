// The simulation of each switching output: a switch (STATEOUTPSIMSWITCHPOINTn,
// STATERELOUTPSIMMODEn; valid while the output has a switch function) and
// the simulated state (STATEOUTPSIMVALn, STATERELOUTPSIMVALn; valid while
// besides the switch is ON); and the relay outputs' terminal numbers
// (STATERELOUTPTERMINALNOn; valid while the relay output exists).
#pragma once

#include "frame/texts.h"
#include "frame/variable.h"
#include "variables/outputs/switching/output_states.h"

namespace switching_outputs {

template <class Out>
void VarAttrs_SimulationSwitch(frame::Variable& v) {
    v.classes({2});
    v.label(u"|en|SIM.SWITCH POINT|de|SIMUL.SCHALTPKT|fr|SIM.POINT COMMUT|it|SIMULAZ. COMMUT.");
    v.handling(frame::LockRule);
    v.post_edit_actions({u"give_update_notice"});
    v.enum_type(1, frame::texts::off_on);
}

template <class Out>
void VarAttrs_SimulatedState(frame::Variable& v) {
    v.classes({2});
    v.label(u"|en|VAL.SIM.SWIT.PNT|de|WERT SIM.SCHALTP|fr|VAL.COMMUT.SIM.|it|SIMULAZ. SCATTO");
    v.handling(frame::LockRule);
    v.enum_type(1, output_states(Out::relay));
}

template <class Out>
void VarAttrs_TerminalNumber(frame::Variable& v) {
    static_assert(Out::relay, "a status output shows the terminals of its pulse/frequency output");
    v.classes({2});
    v.label(frame::texts::terminal_number);
    v.handling(frame::ReadOnly);
    v.enum_type(1, frame::texts::terminal_pairs);
}

}  // namespace switching_outputs
