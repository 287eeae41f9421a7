/*
 * Builds each channel's low-flow cut-off and zero-point adjustment items: two enumerated settings
 * and the values they gate. Every item has an attributes builder and a validity builder, both
 * templated on the channel number N. The gated values are valid only while the channel is on and
 * their setting is not 0. The templates are defined only here and are explicitly instantiated for
 * channels 1 and 2 at the end.
 */
#include "variables/channels/flow_processing.h"

#include "variables/channels/channel.h"
#include "variables/channels/unit_texts.h"

namespace channels {

using frame::Enumeration;
using frame::Variable;

namespace {

// The cut-off assignment that gates the low-flow values; in its enumeration below, 0 means OFF.
template <int N>
inline constexpr frame::Operand low_flow_assignment = frame::var(pick<N>(u"PROCPARAASSIGNLOWFLOW1",
                                                                         u"PROCPARAASSIGNLOWFLOW2"));
// The zero-point adjustment setting; in its enumeration, 0 means CANCEL and 1 means START.
template <int N>
inline constexpr frame::Operand zero_point_adjustment = frame::var(pick<N>(u"PROCPARAZEROPOINTADJ1",
                                                                           u"PROCPARAZEROPOINTADJ2"));

// The low-flow values while the cut-off is assigned (not OFF); the zero point
// while an adjustment runs (not CANCEL).
template <int N>
inline constexpr auto low_flow_valid = channel_on<N>&& low_flow_assignment<N> != 0;
// For example, with the channel on and the adjustment at 1 (START), the zero point is valid; at 0
// it is not.
template <int N>
inline constexpr auto zero_point_valid = channel_on<N>&& zero_point_adjustment<N> != 0;

}  // namespace

template <int N>
void VarAttrs_PROCPARAASSIGNLOWFLOW(Variable& v) {
    // The setting itself depends only on the channel being on, not on its own value, so it can
    // always be turned back on.
    head(v, channel_on<N>, {2}, u"|en|ASSIGN LF-CUTOFF|de|ZUORD.SCHLEICHM.|fr|AFFEC.DEBI.FUITE|it|ASS.TAG.BAS.POR.",
         frame::LockRule);
    v.post_edit_actions({give_update_notice});
    // A function-local static, so each channel's instantiation builds its list once, on the first
    // call.
    static const Enumeration entries =
        Enumeration()
            .entry(0, u"|en|OFF|de|AUS|fr|ARRET|it|INATTIVO")
            .entry(1, u"|en|VOLUME FLOW|de|VOLUMENFLUSS|fr|DEBIT VOLUMIQUE|it|PORTATA VOLUMETR");
    v.enum_type(1, entries);
}

template <int N>
void VarValidity_PROCPARAASSIGNLOWFLOW(Variable& v) {
    // Same condition as the attributes builder above.
    v.validity(channel_on<N>);
}

template <int N>
void VarAttrs_PROCPARALOWFLOWCUTONVAL(Variable& v) {
    // With the assignment at 1 (VOLUME FLOW) on an active channel, this value, the hysteresis and
    // the pressure-shock suppression are all valid; at 0 (OFF), all three are not.
    head(v, low_flow_valid<N>, {2}, u"|en|ON-VAL.LF-CUTOFF|de|EINPKT SCHLEICHM|fr|VAL.ON.DEBI.FUIT|it|VAL.ECC.T.B.POR.",
         frame::LockRule);
    volume_flow_unit(v);
    // The bound of ±1e21 leaves the value practically unlimited.
    v.float_type().format(u"7.6f").min(-1e21).max(1e21);
}

template <int N>
void VarValidity_PROCPARALOWFLOWCUTONVAL(Variable& v) {
    v.validity(low_flow_valid<N>);
}

template <int N>
void VarAttrs_PROCPARALOWFLOWCUTHYST(Variable& v) {
    head(v, low_flow_valid<N>, {2}, u"|en|OFFVAL.LF-CUTOFF|de|AUSPKT SCHLEICHM|fr|VAL.OFF DEBI.FUI|it|VAL.DISEC.T.B.P.",
         frame::LockRule);
    v.unit(u"|en|%");
    // A percentage, so it is limited to 0 through 100.
    v.float_type().format(u"4.0f").min(0).max(100);
}

template <int N>
void VarValidity_PROCPARALOWFLOWCUTHYST(Variable& v) {
    v.validity(low_flow_valid<N>);
}

template <int N>
void VarAttrs_PROCPARAPRESSSHOCKSUPRESSION(Variable& v) {
    head(v, low_flow_valid<N>, {2}, u"|en|PRESS.SHOCK SUPP|de|DRUCKSTOSSUNTERD|fr|SUPPR.EFFET.PULS|it|SOPP.IMPULS.PRES",
         frame::LockRule);
    v.unit(u"|en|s");
    // A time in seconds, from 0 to 100, with two decimals.
    v.float_type().format(u"5.2f").min(0).max(100);
}

template <int N>
void VarValidity_PROCPARAPRESSSHOCKSUPRESSION(Variable& v) {
    v.validity(low_flow_valid<N>);
}

template <int N>
void VarAttrs_PROCPARAZEROPOINTADJ(Variable& v) {
    // Like the assignment, this depends only on the channel being on.
    head(v, channel_on<N>, {2}, u"|en|ZEROPOINT ADJUST|de|NULLPUNKT ABGL.|fr|AJUSTEMENT ZERO|it|CORR.STATIC.ZERO",
         frame::LockRule);
    v.post_edit_actions({give_update_notice});
    static const Enumeration entries = Enumeration()
                                           .entry(0, u"|en|CANCEL|de|ABBRECHEN|fr|ANNULATION|it|ANNULLA")
                                           .entry(1, u"|en|START|de|START|fr|DEPART|it|AVVIO");
    v.enum_type(1, entries);
}

template <int N>
void VarValidity_PROCPARAZEROPOINTADJ(Variable& v) {
    v.validity(channel_on<N>);
}

template <int N>
void VarAttrs_PROCPARAZEROPOINT(Variable& v) {
    // Read-only, unlike the other items, which are written under LockRule; it is shown only while
    // an adjustment is running.
    head(v, zero_point_valid<N>, {2}, u"|en|ZEROPOINT|de|NULLPUNKT|fr|ZERO|it|PUNTO DI ZERO", frame::ReadOnly);
    v.unit(u"|en|ns");
    v.float_type().format(u"5.4f").min(-1e21).max(1e21);
}

template <int N>
void VarValidity_PROCPARAZEROPOINT(Variable& v) {
    v.validity(zero_point_valid<N>);
}

// Because the definitions live in this file, any channel number without an instantiation here
// would fail to link when the builders are called from other files.
#define CHANNELS_INSTANTIATE(N)                                           \
    template void VarAttrs_PROCPARAASSIGNLOWFLOW<N>(Variable&);           \
    template void VarValidity_PROCPARAASSIGNLOWFLOW<N>(Variable&);        \
    template void VarAttrs_PROCPARALOWFLOWCUTONVAL<N>(Variable&);         \
    template void VarValidity_PROCPARALOWFLOWCUTONVAL<N>(Variable&);      \
    template void VarAttrs_PROCPARALOWFLOWCUTHYST<N>(Variable&);          \
    template void VarValidity_PROCPARALOWFLOWCUTHYST<N>(Variable&);       \
    template void VarAttrs_PROCPARAPRESSSHOCKSUPRESSION<N>(Variable&);    \
    template void VarValidity_PROCPARAPRESSSHOCKSUPRESSION<N>(Variable&); \
    template void VarAttrs_PROCPARAZEROPOINTADJ<N>(Variable&);            \
    template void VarValidity_PROCPARAZEROPOINTADJ<N>(Variable&);         \
    template void VarAttrs_PROCPARAZEROPOINT<N>(Variable&);               \
    template void VarValidity_PROCPARAZEROPOINT<N>(Variable&);
// One instantiation for each channel number that a builder is called with.
CHANNELS_INSTANTIATE(1)
CHANNELS_INSTANTIATE(2)
#undef CHANNELS_INSTANTIATE

}  // namespace channels
