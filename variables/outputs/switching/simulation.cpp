// The simulation of each switching output (a switch, valid while the output
// has a switch function, and the simulated state, valid while besides the
// switch is ON) and the relay outputs' terminal numbers (valid while the relay
// output exists).
#include "variables/outputs/current/terminal_texts.h"
#include "variables/outputs/switching/output_states.h"
#include "variables/outputs/switching/switching_builders.h"
#include "variables/outputs/switching/switching_output_model.h"

namespace switching_outputs {

namespace {

// Built once, on first call, as a function-local static, so every simulation switch shares one
// enumeration and the returned reference stays valid for the program's life.
const frame::Enumeration& off_on() {
    static const frame::Enumeration entries = frame::Enumeration()
                                                  .entry(0, u"|en|OFF|de|AUS|fr|ARRET|it|INATTIVO")
                                                  .entry(1, u"|en|ON|de|EIN|fr|MARCHE|it|ATTIVO");
    return entries;
}

}  // namespace

// Valid only under function_valid, the output fitted and having a switch function. Edits follow
// the lock rule and raise an update notice; the values are 0 OFF and 1 ON.
template <class Out>
void VarAttrs_SimulationSwitch(frame::Variable& v) {
    v.validity(function_valid<Out>);
    v.classes({2});
    v.label(u"|en|SIM.SWITCH POINT|de|SIMUL.SCHALTPKT|fr|SIM.POINT COMMUT|it|SIMULAZ. COMMUT.");
    v.handling(frame::LockRule);
    v.post_edit_actions({u"give_update_notice"});
    v.enum_type(1, off_on());
}

// Applies the same validity rule as VarAttrs_SimulationSwitch, so a change to one rule must be
// made to the other.
template <class Out>
void VarValidity_SimulationSwitch(frame::Variable& v) {
    v.validity(function_valid<Out>);
}

// simulation_valid adds to function_valid the simulation switch being 1 (ON). The state list is
// chosen by Out::relay.
template <class Out>
void VarAttrs_SimulatedState(frame::Variable& v) {
    v.validity(simulation_valid<Out>);
    v.classes({2});
    v.label(u"|en|VAL.SIM.SWIT.PNT|de|WERT SIM.SCHALTP|fr|VAL.COMMUT.SIM.|it|SIMULAZ. SCATTO");
    v.handling(frame::LockRule);
    v.enum_type(1, output_states(Out::relay));
}

template <class Out>
void VarValidity_SimulatedState(frame::Variable& v) {
    v.validity(simulation_valid<Out>);
}

// The static_assert makes instantiating this for a status output a compile error, so only the
// relay outputs get a read-only terminal number, valid while the relay output is fitted.
template <class Out>
void VarAttrs_TerminalNumber(frame::Variable& v) {
    static_assert(Out::relay, "a status output shows the terminals of its pulse/frequency output");
    v.validity(output_fitted<Out>);
    v.classes({2});
    v.label(u"|en|TERMINAL NO.|de|KLEMMENNUMMER|fr|NUMEROS BORNES|it|MORSETTO No.");
    v.handling(frame::ReadOnly);
    v.enum_type(1, current_outputs::terminal_entries());
}

template <class Out>
void VarValidity_TerminalNumber(frame::Variable& v) {
    v.validity(output_fitted<Out>);
}

// The templates are defined only in this file, so an output left out of these instantiations fails
// at link time; terminal numbers are instantiated for Relay1 and Relay2 only.
template void VarAttrs_SimulationSwitch<Status1>(frame::Variable&);
template void VarAttrs_SimulationSwitch<Status2>(frame::Variable&);
template void VarAttrs_SimulationSwitch<Relay1>(frame::Variable&);
template void VarAttrs_SimulationSwitch<Relay2>(frame::Variable&);
template void VarValidity_SimulationSwitch<Status1>(frame::Variable&);
template void VarValidity_SimulationSwitch<Status2>(frame::Variable&);
template void VarValidity_SimulationSwitch<Relay1>(frame::Variable&);
template void VarValidity_SimulationSwitch<Relay2>(frame::Variable&);
template void VarAttrs_SimulatedState<Status1>(frame::Variable&);
template void VarAttrs_SimulatedState<Status2>(frame::Variable&);
template void VarAttrs_SimulatedState<Relay1>(frame::Variable&);
template void VarAttrs_SimulatedState<Relay2>(frame::Variable&);
template void VarValidity_SimulatedState<Status1>(frame::Variable&);
template void VarValidity_SimulatedState<Status2>(frame::Variable&);
template void VarValidity_SimulatedState<Relay1>(frame::Variable&);
template void VarValidity_SimulatedState<Relay2>(frame::Variable&);
template void VarAttrs_TerminalNumber<Relay1>(frame::Variable&);
template void VarAttrs_TerminalNumber<Relay2>(frame::Variable&);
template void VarValidity_TerminalNumber<Relay1>(frame::Variable&);
template void VarValidity_TerminalNumber<Relay2>(frame::Variable&);

}  // namespace switching_outputs
