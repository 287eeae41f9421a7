/*
 * Builds the attributes of three per-channel system parameters for channels 1 and 2: flow damping,
 * sensor installation direction and positive zero return. Each has a validity builder beside it.
 * Damping is a float in seconds. The other two are two-entry enumerations held in function-local
 * statics. Each validity builder repeats channel_on<N>, so it must change together with its
 * attributes builder.
 */
#include "variables/channels/system_parameters.h"

#include "variables/channels/channel.h"

namespace channels {

using frame::Enumeration;
using frame::Variable;

// All six are valid while their channel is on, and written under LockRule.

template <int N>
void VarAttrs_SYSPARAFLOWDAMPING(Variable& v) {
    v.validity(channel_on<N>);
    v.classes({2});
    v.label(u"|en|FLOW DAMPING|de|DURCHFL.DÄMPFUNG|fr|FLOW DAMPING|it|SMORZAM. PORTATA");
    v.handling(frame::LockRule);
    v.unit(u"|en|s");
    // Range 0 to 100 seconds, shown with two decimals, for example 12.50.
    v.float_type().format(u"5.2f").min(0).max(100);
}

template <int N>
void VarValidity_SYSPARAFLOWDAMPING(Variable& v) {
    v.validity(channel_on<N>);
}

template <int N>
void VarAttrs_SYSPARAINSTALLEDDIRECTION(Variable& v) {
    v.validity(channel_on<N>);
    v.classes({2});
    v.label(u"|en|INSTL.DIR.SENSOR|de|EINBAURICHT.AUFN|fr|SENS INSTAL.CAPT|it|INST.DIR.SENSORE");
    v.handling(frame::LockRule);
    // A static inside a template gives one list per instantiated N, built on that channel's first
    // call.
    static const Enumeration entries =
        Enumeration()
            .entry(0, u"|en|NORMAL FORWARD|de|NORMAL|fr|NORMAL POSITIF|it|NORMALE AVANTI")
            .entry(1, u"|en|INVERS REVERSE|de|INVERS RÜCKW.|fr|INVERSENEGATIF|it|INVERSOINDIETRO");
    v.enum_type(1, entries);
}

template <int N>
void VarValidity_SYSPARAINSTALLEDDIRECTION(Variable& v) {
    v.validity(channel_on<N>);
}

template <int N>
void VarAttrs_SYSPARAPOSITIVEZERORETURN(Variable& v) {
    v.validity(channel_on<N>);
    v.classes({2});
    v.label(u"|en|POS. ZERO RETURN|de|MESSWERTUNTERDR.|fr|BLOCAGE MESURE|it|SISTEMA InATTESA");
    v.handling(frame::LockRule);
    // Off is 0 and on is 1.
    static const Enumeration entries =
        Enumeration().entry(0, u"|en|OFF|de|AUS|fr|ARRET|it|INATTIVO").entry(1, u"|en|ON|de|EIN|fr|MARCHE|it|ATTIVO");
    v.enum_type(1, entries);
}

template <int N>
void VarValidity_SYSPARAPOSITIVEZERORETURN(Variable& v) {
    v.validity(channel_on<N>);
}

// Only N = 1 and 2 are instantiated; a call with any other channel number does not link.
#define CHANNELS_INSTANTIATE(N)                                        \
    template void VarAttrs_SYSPARAFLOWDAMPING<N>(Variable&);           \
    template void VarValidity_SYSPARAFLOWDAMPING<N>(Variable&);        \
    template void VarAttrs_SYSPARAINSTALLEDDIRECTION<N>(Variable&);    \
    template void VarValidity_SYSPARAINSTALLEDDIRECTION<N>(Variable&); \
    template void VarAttrs_SYSPARAPOSITIVEZERORETURN<N>(Variable&);    \
    template void VarValidity_SYSPARAPOSITIVEZERORETURN<N>(Variable&);
CHANNELS_INSTANTIATE(1)
CHANNELS_INSTANTIATE(2)
#undef CHANNELS_INSTANTIATE

}  // namespace channels
