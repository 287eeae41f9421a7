// The simulation, actual current and adjustment of each current output.
#pragma once

#include <array>
#include <iterator>

#include "frame/texts.h"
#include "frame/variable.h"
#include "hart/lock_rules.h"
#include "variables/outputs/current/validity.h"

namespace current_outputs {

// The simulated current while the simulation is on.
template <class Out>
inline constexpr auto simulated_value_valid = valid_while_assigned<Out>(Out::simulation_mode == 1);

// Adjustment only at the service access state; the adjustment value only
// while a point (4 or 20 mA) is selected.
template <class Out>
inline constexpr auto adjustment_valid = valid_while_assigned<Out>(service_access);
template <class Out>
inline constexpr auto adjustment_value_valid = valid_while_assigned<Out>(Out::adjustment_point != no_adjustment_point &&
                                                                         service_access);

namespace detail {

// Off, then each adjustment point.
inline constexpr auto adjustment_point_entries = [] {
    std::array<frame::EnumEntry, 1 + std::size(adjustment_points)> entries{};
    entries[0] = {no_adjustment_point, frame::texts::off};
    for (std::size_t i = 0; i < std::size(adjustment_points); ++i)
        entries[i + 1] = {adjustment_points[i].selection, adjustment_points[i].text};
    return entries;
}();

}  // namespace detail

inline void VarAttrs_CURROUTPSIMMODE(frame::Variable& v) {
    v.classes({2});
    v.label(u"|en|SIMULATION CURR.|de|SIMULATION STROM|fr|SIMUL.COURANT|it|SIMULAZ.CORRENTE");
    v.handling(device_model::LockRule);
    v.post_edit_actions({u"give_update_notice"});
    v.enum_type(1, frame::texts::off_on);
}

inline void VarAttrs_CURROUTPSIMVAL(frame::Variable& v) {
    v.classes({2});
    v.label(u"|en|VALUE SIM.CURR.|de|WERT SIMUL.STROM|fr|VALEUR.COUR.SIM.|it|VALORE SIM.CORR.");
    v.handling(device_model::LockRule);
    v.unit(u"|en|mA");
    v.float_type().format(u"5.2f").min(4).max(25);
}

inline void VarAttrs_CURROUTPNOMINALCURR(frame::Variable& v) {
    v.classes({2, 9});
    v.label(u"|en|ACTUAL CURRENT|de|ISTWERT STROM|fr|COURANT NOM.|it|CORRENTENOMIN.");
    v.handling(frame::ReadOnly);
    v.unit(u"|en|mA");
    v.float_type().format(u"5.2f").min(0).max(frame::no_limit);
}

// Selecting a point sends it to the device and runs the trim.
template <class Out>
void VarAttrs_CURROUTPADJSEL(frame::Variable& v) {
    v.classes({2});
    v.label(u"|en|CURRENT ADJUST|de|STROMABGLEICH|fr|ADJUST.COURANT|it|REGOLAZ.CORRENTE");
    v.handling(device_model::LockRule);
    v.post_edit_actions({Out::send_adjustment_point, Out::trim});
    v.enum_type(1, detail::adjustment_point_entries);
}

inline void VarAttrs_CURROUTPADJVAL(frame::Variable& v) {
    v.classes({2});
    v.label(u"|en|VAL.CURR.ADJUST|de|WERT ABGLEICH|fr|AJUST.VALEUR|it|VALORE REGOLAZ.");
    v.handling(device_model::LockRule);
    v.unit(u"|en|mA");
    v.float_type().format(u"5.4f").min(-frame::no_limit).max(frame::no_limit);
}

}  // namespace current_outputs
