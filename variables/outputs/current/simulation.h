// The simulation, actual current and adjustment of each current output.
#pragma once

#include "frame/texts.h"
#include "frame/variable.h"
#include "hart/device_model.h"
#include "variables/outputs/current/validity.h"

namespace current_outputs {

// The simulated current while the simulation is on.
template <int N>
inline constexpr auto simulated_value_valid = valid_while_assigned<N>(
    frame::var(device_model::twin<N>({u"CURROUTPSIMMODE1", u"CURROUTPSIMMODE2", u"CURROUTPSIMMODE3"})) == 1);

// Adjustment only at the service access state; the adjustment value only
// while a point (4 or 20 mA) is selected.
template <int N>
inline constexpr auto adjustment_valid = valid_while_assigned<N>(service_access);
template <int N>
inline constexpr auto adjustment_value_valid = valid_while_assigned<N>(
    frame::var(device_model::twin<N>({u"CURROUTPADJSEL1", u"CURROUTPADJSEL2", u"CURROUTPADJSEL3"})) != 0 &&
    service_access);

namespace detail {

inline constexpr frame::EnumEntry adjustment_points[] = {{0, frame::texts::off}, {1, u"|en|4 mA"}, {2, u"|en|20 mA"}};

}  // namespace detail

template <int N>
void VarAttrs_CURROUTPSIMMODE(frame::Variable& v) {
    v.classes({2});
    v.label(u"|en|SIMULATION CURR.|de|SIMULATION STROM|fr|SIMUL.COURANT|it|SIMULAZ.CORRENTE");
    v.handling(frame::LockRule);
    v.post_edit_actions({u"give_update_notice"});
    v.enum_type(1, frame::texts::off_on);
}

template <int N>
void VarAttrs_CURROUTPSIMVAL(frame::Variable& v) {
    v.classes({2});
    v.label(u"|en|VALUE SIM.CURR.|de|WERT SIMUL.STROM|fr|VALEUR.COUR.SIM.|it|VALORE SIM.CORR.");
    v.handling(frame::LockRule);
    v.unit(u"|en|mA");
    v.float_type().format(u"5.2f").min(4).max(25);
}

template <int N>
void VarAttrs_CURROUTPNOMINALCURR(frame::Variable& v) {
    v.classes({2, 9});
    v.label(u"|en|ACTUAL CURRENT|de|ISTWERT STROM|fr|COURANT NOM.|it|CORRENTENOMIN.");
    v.handling(frame::ReadOnly);
    v.unit(u"|en|mA");
    v.float_type().format(u"5.2f").min(0).max(frame::no_limit);
}

// Selecting a point sends it to the device and runs the trim.
template <int N>
void VarAttrs_CURROUTPADJSEL(frame::Variable& v) {
    using device_model::twin;
    v.classes({2});
    v.label(u"|en|CURRENT ADJUST|de|STROMABGLEICH|fr|ADJUST.COURANT|it|REGOLAZ.CORRENTE");
    v.handling(frame::LockRule);
    v.post_edit_actions({twin<N>({u"send_CURROUTPADJSEL1", u"send_CURROUTPADJSEL2", u"send_CURROUTPADJSEL3"}),
                         twin<N>({u"TrimmCurrOutp1", u"TrimmCurrOutp2", u"TrimmCurrOutp3"})});
    v.enum_type(1, detail::adjustment_points);
}

template <int N>
void VarAttrs_CURROUTPADJVAL(frame::Variable& v) {
    v.classes({2});
    v.label(u"|en|VAL.CURR.ADJUST|de|WERT ABGLEICH|fr|AJUST.VALEUR|it|VALORE REGOLAZ.");
    v.handling(frame::LockRule);
    v.unit(u"|en|mA");
    v.float_type().format(u"5.4f").min(-frame::no_limit).max(frame::no_limit);
}

}  // namespace current_outputs
