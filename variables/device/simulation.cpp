#include "variables/device/simulation.h"

#include <span>

#include "com/compare.h"
#include "variables/channels/unit_texts.h"
#include "variables/device/conditions.h"
#include "variables/device/volume_unit_texts.h"

namespace device {

namespace {

// Channel n's measuring mode and quantity selector. The channel 2 variables
// carry "CH2" in their names, the channel 1 ones nothing.
template <int N>
constexpr auto channel_on = N == 1 ? M1 != 0 : M2 != 0;
template <int N>
constexpr frame::Operand SIMMEASVAR = frame::var(N == 1 ? u"SUPERVISIONSIMMEASVAR" : u"SUPERVISIONSIMMEASVARCH2");

// The selector is valid while its channel is on; the value also needs a
// quantity chosen (mode read first, then the selector; both always read).
template <int N>
constexpr auto selector_valid = channel_on<N>;
template <int N>
constexpr auto value_valid = channel_on<N> && SIMMEASVAR<N> != 0;

constexpr int volume_flow = 1;
constexpr int sound_velocity = 3;

bool equals(const com::Variant& value, SHORT constant) {
    return com::compare(value.get(), com::Variant::i2(constant).get()) == com::Order::equal;
}

}  // namespace

void VarAttrs_SUPERVISIONSIMFAILSAFEMODE(frame::Variable& v) {
    static const frame::Enumeration entries = frame::Enumeration()
                                                  .entry(0, u"|en|OFF|de|AUS|fr|ARRET|it|INATTIVO")
                                                  .entry(1, u"|en|ON|de|EIN|fr|MARCHE|it|ATTIVO");
    v.validity();
    v.classes({2});
    v.label(u"|en|SIM.FAILSAFEMODE|de|SIM.FEHLERVERH.|fr|SIM.MODE DEFAUT|it|SIM.MODO FAILSAF");
    v.handling(frame::LockRule);
    v.enum_type(1, entries);
}

void VarValidity_SUPERVISIONSIMFAILSAFEMODE(frame::Variable& v) { v.validity(); }

// The simulated quantity of channel n; there is no entry 2.
template <int N>
void VarAttrs_SUPERVISIONSIMMEASVAR(frame::Variable& v) {
    static const frame::Enumeration channel1 =
        frame::Enumeration()
            .entry(0, u"|en|OFF|de|AUS|fr|ARRET|it|INATTIVO")
            .entry(1, u"|en|VOLUME FLOW  CH1|de|VOLUMENFLUSS  K1|fr|DEBIT VOLUME CH1|it|PORTATAVOLUM.CH1")
            .entry(3, u"|en|SOUND VELOC. CH1|de|SCHALLGESCHW. K1|fr|VITESSE SON  CH1|it|VELOC.SUONO  CH1");
    static const frame::Enumeration channel2 =
        frame::Enumeration()
            .entry(0, u"|en|OFF|de|AUS|fr|ARRET|it|INATTIVO")
            .entry(1, u"|en|VOLUME FLOW  CH2|de|VOLUMENFLUSS  K2|fr|DEBIT VOLUME CH2|it|PORTATAVOLUM.CH2")
            .entry(3, u"|en|SOUND VELOC. CH2|de|SCHALLGESCHW. K2|fr|VITESSE SON  CH2|it|VELOC.SUONO  CH2");
    v.validity(selector_valid<N>);
    v.classes({2});
    v.label(u"|en|SIM. MEASURAND|de|SIM.MESSGRöSSE|fr|SIM.GRAND.MESURE|it|SIM. MISURA ATT.");
    v.handling(frame::LockRule);
    v.post_edit_actions({u"give_update_notice"});
    v.enum_type(1, N == 1 ? channel1 : channel2);
}

template <int N>
void VarValidity_SUPERVISIONSIMMEASVAR(frame::Variable& v) {
    v.validity(selector_valid<N>);
}

// The simulated value of channel n, in the unit of the chosen quantity: the
// volume flow unit, the velocity unit, or none.
template <int N>
void VarAttrs_SUPERVISIONSIMVAL(frame::Variable& v) {
    v.validity(value_valid<N>);
    v.classes({2});
    v.label(u"|en|VALUE SIM. MEAS.|de|WERT SIM.MESSGR.|fr|SIM.VALEUR.MESU.|it|VAL.MISURA SIMUL");
    v.handling(frame::LockRule);
    v.unit(u"");
    const com::Variant quantity = v.host().value(SIMMEASVAR<N>.name);
    if (equals(quantity, volume_flow)) v.select_unit(channels::SYSUNITVOLFLOW, channels::VolumeFlowUnitTexts);
    else if (equals(quantity, sound_velocity)) v.select_unit(channels::SYSUNITFLOWSPEED, channels::VelocityUnitTexts);
    else v.unit(u"");
    v.float_type().format(u"7.6f").min(-1e21).max(1e21);
}

template <int N>
void VarValidity_SUPERVISIONSIMVAL(frame::Variable& v) {
    v.validity(value_valid<N>);
}

template void VarAttrs_SUPERVISIONSIMMEASVAR<1>(frame::Variable&);
template void VarValidity_SUPERVISIONSIMMEASVAR<1>(frame::Variable&);
template void VarAttrs_SUPERVISIONSIMMEASVAR<2>(frame::Variable&);
template void VarValidity_SUPERVISIONSIMMEASVAR<2>(frame::Variable&);
template void VarAttrs_SUPERVISIONSIMVAL<1>(frame::Variable&);
template void VarValidity_SUPERVISIONSIMVAL<1>(frame::Variable&);
template void VarAttrs_SUPERVISIONSIMVAL<2>(frame::Variable&);
template void VarValidity_SUPERVISIONSIMVAL<2>(frame::Variable&);

}  // namespace device
