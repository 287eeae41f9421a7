// The simulation of the failsafe mode and of a measured value per channel
// (N = 1 for channel 1, 2 for channel 2).
#pragma once

#include "com/compare.h"
#include "frame/texts.h"
#include "frame/variable.h"
#include "hart/device_model.h"
#include "variables/channels/unit_texts.h"

namespace device {

// Channel N's simulated quantity. The channel 2 variables carry "CH2" in
// their names, the channel 1 ones nothing.
template <int N>
inline constexpr frame::Operand SIMMEASVAR = frame::var(device_model::twin<N>({u"SUPERVISIONSIMMEASVAR",
                                                                               u"SUPERVISIONSIMMEASVARCH2"}));

// The selector is valid while its channel is on; the value also needs a
// quantity chosen (mode read first, then the selector; both always read).
template <int N>
inline constexpr auto simulation_selector_valid = device_model::channel_on<N>;
template <int N>
inline constexpr auto simulated_value_valid = [] { return device_model::channel_on<N> && SIMMEASVAR<N> != 0; }();

namespace detail {

// The quantities a simulation can set, by selector code; there is no code 2.
struct SimulatedQuantity {
    enum : LONG { off = 0, volume_flow = 1, sound_velocity = 3 };
};

template <int N>
inline constexpr frame::EnumEntry simulated_quantities[] = {
    {SimulatedQuantity::off, frame::texts::off},
    {SimulatedQuantity::volume_flow,
     device_model::twin<N>({frame::texts::volume_flow_ch1, frame::texts::volume_flow_ch2})},
    {SimulatedQuantity::sound_velocity,
     device_model::twin<N>({frame::texts::sound_velocity_ch1, frame::texts::sound_velocity_ch2})},
};

inline bool equals(const com::Variant& value, SHORT constant) {
    return com::compare(value.get(), com::Variant::i2(constant).get()) == com::Order::equal;
}

}  // namespace detail

inline void VarAttrs_SUPERVISIONSIMFAILSAFEMODE(frame::Variable& v) {
    v.classes({2});
    v.label(u"|en|SIM.FAILSAFEMODE|de|SIM.FEHLERVERH.|fr|SIM.MODE DEFAUT|it|SIM.MODO FAILSAF");
    v.handling(frame::LockRule);
    v.enum_type(1, frame::texts::off_on);
}

template <int N>
void VarAttrs_SUPERVISIONSIMMEASVAR(frame::Variable& v) {
    v.classes({2});
    v.label(u"|en|SIM. MEASURAND|de|SIM.MESSGRöSSE|fr|SIM.GRAND.MESURE|it|SIM. MISURA ATT.");
    v.handling(frame::LockRule);
    v.post_edit_actions({u"give_update_notice"});
    v.enum_type(1, detail::simulated_quantities<N>);
}

// The simulated value of channel N, in the unit of the chosen quantity: the
// volume flow unit, the velocity unit, or none.
template <int N>
void VarAttrs_SUPERVISIONSIMVAL(frame::Variable& v) {
    using Q = detail::SimulatedQuantity;
    v.classes({2});
    v.label(u"|en|VALUE SIM. MEAS.|de|WERT SIM.MESSGR.|fr|SIM.VALEUR.MESU.|it|VAL.MISURA SIMUL");
    v.handling(frame::LockRule);
    v.unit(u"");
    const com::Variant quantity = v.host().value(SIMMEASVAR<N>.name);
    if (detail::equals(quantity, Q::volume_flow))
        v.select_unit(channels::SYSUNITVOLFLOW, channels::VolumeFlowUnitTexts);
    else if (detail::equals(quantity, Q::sound_velocity))
        v.select_unit(channels::SYSUNITFLOWSPEED, channels::VelocityUnitTexts);
    else
        v.unit(u"");
    v.float_type().format(u"7.6f").min(-frame::no_limit).max(frame::no_limit);
}

}  // namespace device
