// The simulation of the failsafe mode and of a measured value per channel: a
// channel's rules and builders are templates on its traits entry
// (channels::Channel1, channels::Channel2), which names its simulated
// quantity and labels the quantities.
#pragma once

#include "frame/texts.h"
#include "frame/variable.h"
#include "hart/lock_rules.h"
#include "variables/channels/channel_model.h"
#include "variables/channels/unit_texts.h"

namespace device {

namespace detail {

// The quantities a simulation can set, by selector code; there is no code 2.
struct SimulatedQuantity {
    enum : LONG { off = 0, volume_flow = 1, sound_velocity = 3 };
};

}  // namespace detail

// The selector is valid while its channel is on; the value also needs a
// quantity chosen (mode read first, then the selector; both always read).
template <class Ch>
inline constexpr auto simulation_selector_valid = Ch::on;
template <class Ch>
inline constexpr auto simulated_value_valid = Ch::on&& Ch::simulated_quantity != detail::SimulatedQuantity::off;

namespace detail {

template <class Ch>
inline constexpr frame::EnumEntry simulated_quantities[] = {
    {SimulatedQuantity::off, frame::texts::off},
    {SimulatedQuantity::volume_flow, Ch::volume_flow.label},
    {SimulatedQuantity::sound_velocity, Ch::sound_velocity.label},
};

}  // namespace detail

inline void VarAttrs_SUPERVISIONSIMFAILSAFEMODE(frame::Variable& v) {
    v.classes({2});
    v.label(u"|en|SIM.FAILSAFEMODE|de|SIM.FEHLERVERH.|fr|SIM.MODE DEFAUT|it|SIM.MODO FAILSAF");
    v.handling(device_model::LockRule);
    v.enum_type(1, frame::texts::off_on);
}

template <class Ch>
void VarAttrs_SUPERVISIONSIMMEASVAR(frame::Variable& v) {
    v.classes({2});
    v.label(u"|en|SIM. MEASURAND|de|SIM.MESSGRöSSE|fr|SIM.GRAND.MESURE|it|SIM. MISURA ATT.");
    v.handling(device_model::LockRule);
    v.post_edit_actions({u"give_update_notice"});
    v.enum_type(1, detail::simulated_quantities<Ch>);
}

// The simulated value of the channel, in the unit of the chosen quantity: the
// volume flow unit, the velocity unit, or none.
template <class Ch>
void VarAttrs_SUPERVISIONSIMVAL(frame::Variable& v) {
    using Q = detail::SimulatedQuantity;
    v.classes({2});
    v.label(u"|en|VALUE SIM. MEAS.|de|WERT SIM.MESSGR.|fr|SIM.VALEUR.MESU.|it|VAL.MISURA SIMUL");
    v.handling(device_model::LockRule);
    v.unit(u"");
    const frame::Reading quantity(v.host(), Ch::simulated_quantity);
    if (quantity.equals(Q::volume_flow))
        v.select_unit(channels::SYSUNITVOLFLOW, channels::VolumeFlowUnitTexts);
    else if (quantity.equals(Q::sound_velocity))
        v.select_unit(channels::SYSUNITFLOWSPEED, channels::VelocityUnitTexts);
    else
        v.unit(u"");
    v.float_type().format(u"7.6f").min(-frame::no_limit).max(frame::no_limit);
}

}  // namespace device
