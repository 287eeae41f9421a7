/*
 * Sets the attributes of the simulation switch, simulated current, actual current, adjustment
 * point and adjustment value of outputs 1 to 3, as templates on the output number that are
 * instantiated at the end. Every validity rule wraps a condition in valid_while_assigned<N>. The
 * simulated value depends on the simulation mode, and the adjustment value on the adjustment
 * point. So the value becomes editable only after its switch or point has been set. Each VarAttrs_
 * setter applies its validity and then its attributes; each VarValidity_ setter applies only the
 * validity again.
 */
#include "variables/outputs/current/simulation.h"

#include "variables/outputs/current/validity.h"

namespace current_outputs {

namespace {

// The simulated current while the simulation is on.
template <int N>
constexpr auto simulated_value_valid = valid_while_assigned<N>(frame::var(names<N>.sim_mode) == 1);

// Adjustment only at the service access state; the adjustment value only
// while a point (4 or 20 mA) is selected.
template <int N>
constexpr auto adjustment_valid = valid_while_assigned<N>(frame::HMISTATELOCKING == 2);
// For example, with the point at 0 (OFF), the value is invalid even at HMISTATELOCKING 2; with the
// point at 1 or 2, it depends on the assignment rule.
template <int N>
constexpr auto adjustment_value_valid = valid_while_assigned<N>(frame::var(names<N>.adj_sel) != 0 &&
                                                                frame::HMISTATELOCKING == 2);

// Codes 0 and 1; the simulated value rule tests the mode against 1.
const frame::Enumeration& simulation_entries() {
    static const frame::Enumeration entries = [] {
        frame::Enumeration e;
        e.entry(0, u"|en|OFF|de|AUS|fr|ARRET|it|INATTIVO");
        e.entry(1, u"|en|ON|de|EIN|fr|MARCHE|it|ATTIVO");
        return e;
    }();
    return entries;
}

// Code 0 is OFF and is the value that adjustment_value_valid excludes; codes 1 and 2 select 4 mA
// and 20 mA.
const frame::Enumeration& adjustment_entries() {
    static const frame::Enumeration entries = [] {
        frame::Enumeration e;
        e.entry(0, u"|en|OFF|de|AUS|fr|ARRET|it|INATTIVO");
        e.entry(1, u"|en|4 mA");
        e.entry(2, u"|en|20 mA");
        return e;
    }();
    return entries;
}

// Used as a bound of plus or minus 1e21 on floats that have no real limit.
constexpr double no_limit = 1e21;

}  // namespace

template <int N>
void VarAttrs_CURROUTPSIMMODE(frame::Variable& v) {
    v.validity(parameter_valid<N>);
    v.classes({2});
    v.label(u"|en|SIMULATION CURR.|de|SIMULATION STROM|fr|SIMUL.COURANT|it|SIMULAZ.CORRENTE");
    v.handling(frame::LockRule);
    v.post_edit_actions({u"give_update_notice"});
    v.enum_type(1, simulation_entries());
}

template <int N>
void VarValidity_CURROUTPSIMMODE(frame::Variable& v) {
    v.validity(parameter_valid<N>);
}

// Two decimals, limited to 4 to 25 mA.
template <int N>
void VarAttrs_CURROUTPSIMVAL(frame::Variable& v) {
    v.validity(simulated_value_valid<N>);
    v.classes({2});
    v.label(u"|en|VALUE SIM.CURR.|de|WERT SIMUL.STROM|fr|VALEUR.COUR.SIM.|it|VALORE SIM.CORR.");
    v.handling(frame::LockRule);
    v.unit(u"|en|mA");
    v.float_type().format(u"5.2f").min(4).max(25);
}

template <int N>
void VarValidity_CURROUTPSIMVAL(frame::Variable& v) {
    v.validity(simulated_value_valid<N>);
}

// Read-only, in classes 2 and 9, with values of 0 or more.
template <int N>
void VarAttrs_CURROUTPNOMINALCURR(frame::Variable& v) {
    v.validity(parameter_valid<N>);
    v.classes({2, 9});
    v.label(u"|en|ACTUAL CURRENT|de|ISTWERT STROM|fr|COURANT NOM.|it|CORRENTENOMIN.");
    v.handling(frame::ReadOnly);
    v.unit(u"|en|mA");
    v.float_type().format(u"5.2f").min(0).max(no_limit);
}

template <int N>
void VarValidity_CURROUTPNOMINALCURR(frame::Variable& v) {
    v.validity(parameter_valid<N>);
}

// The post-edit actions are listed as sending the selected point first, then the trim.
template <int N>
void VarAttrs_CURROUTPADJSEL(frame::Variable& v) {
    v.validity(adjustment_valid<N>);
    v.classes({2});
    v.label(u"|en|CURRENT ADJUST|de|STROMABGLEICH|fr|ADJUST.COURANT|it|REGOLAZ.CORRENTE");
    v.handling(frame::LockRule);
    v.post_edit_actions({names<N>.send_adj_sel, names<N>.trim});
    v.enum_type(1, adjustment_entries());
}

template <int N>
void VarValidity_CURROUTPADJSEL(frame::Variable& v) {
    v.validity(adjustment_valid<N>);
}

// Four decimals, with bounds only at plus or minus no_limit.
template <int N>
void VarAttrs_CURROUTPADJVAL(frame::Variable& v) {
    v.validity(adjustment_value_valid<N>);
    v.classes({2});
    v.label(u"|en|VAL.CURR.ADJUST|de|WERT ABGLEICH|fr|AJUST.VALEUR|it|VALORE REGOLAZ.");
    v.handling(frame::LockRule);
    v.unit(u"|en|mA");
    v.float_type().format(u"5.4f").min(-no_limit).max(no_limit);
}

template <int N>
void VarValidity_CURROUTPADJVAL(frame::Variable& v) {
    v.validity(adjustment_value_valid<N>);
}

#define CURRENT_OUTPUT_INSTANCES(N)                                     \
    template void VarAttrs_CURROUTPSIMMODE<N>(frame::Variable&);        \
    template void VarValidity_CURROUTPSIMMODE<N>(frame::Variable&);     \
    template void VarAttrs_CURROUTPSIMVAL<N>(frame::Variable&);         \
    template void VarValidity_CURROUTPSIMVAL<N>(frame::Variable&);      \
    template void VarAttrs_CURROUTPNOMINALCURR<N>(frame::Variable&);    \
    template void VarValidity_CURROUTPNOMINALCURR<N>(frame::Variable&); \
    template void VarAttrs_CURROUTPADJSEL<N>(frame::Variable&);         \
    template void VarValidity_CURROUTPADJSEL<N>(frame::Variable&);      \
    template void VarAttrs_CURROUTPADJVAL<N>(frame::Variable&);         \
    template void VarValidity_CURROUTPADJVAL<N>(frame::Variable&);
// A new output number needs a line here before its setters exist.
CURRENT_OUTPUT_INSTANCES(1)
CURRENT_OUTPUT_INSTANCES(2)
CURRENT_OUTPUT_INSTANCES(3)
#undef CURRENT_OUTPUT_INSTANCES

}  // namespace current_outputs
