// The processing of each channel's flow signal: low-flow cut-off, pressure
// shock suppression and zero-point adjustment. Each builder serves both
// channels; a row names its channel's validity rule.
#pragma once

#include "frame/texts.h"
#include "frame/variable.h"
#include "hart/lock_rules.h"
#include "variables/channels/channel.h"
#include "variables/channels/unit_texts.h"

namespace channels {

// Describes a channel's flow-processing variables: the low-flow cut-off with its on and off
// values, the pressure-shock suppression time, and the zero-point adjustment with its read-only
// result. The two small enum structs hold the stored codes. The detail entry tables label those
// codes, and low_flow_valid and zero_point_valid test against them, so a code changed in one place
// must change in the others.
struct LowFlowCutOff {
    enum : int { off = 0, volume_flow = 1 };
};
struct ZeroPointAdjustment {
    enum : int { cancel = 0, start = 1 };
};

// The low-flow values while the cut-off is assigned; the zero point while an
// adjustment runs.
template <class Ch>
inline constexpr auto low_flow_valid = Ch::on&& Ch::low_flow_assignment != LowFlowCutOff::off;
// As with low_flow_valid, the zero point is valid only while its channel is on, and a selection of
// cancel (0) makes it invalid even on a channel that is on.
template <class Ch>
inline constexpr auto zero_point_valid = Ch::on&& Ch::zero_point_adjustment != ZeroPointAdjustment::cancel;

namespace detail {

// The codes must match LowFlowCutOff: 0 takes the shared off text and 1 the volume-flow text.
inline constexpr frame::EnumEntry low_flow_assignments[] = {
    {LowFlowCutOff::off, frame::texts::off},
    {LowFlowCutOff::volume_flow, u"|en|VOLUME FLOW|de|VOLUMENFLUSS|fr|DEBIT VOLUMIQUE|it|PORTATA VOLUMETR"},
};

inline constexpr frame::EnumEntry zero_point_adjustments[] = {
    {ZeroPointAdjustment::cancel, frame::texts::cancel},
    {ZeroPointAdjustment::start, u"|en|START|de|START|fr|DEPART|it|AVVIO"},
};

}  // namespace detail

inline void VarAttrs_PROCPARAASSIGNLOWFLOW(frame::Variable& v) {
    choice_with_notice(v, u"|en|ASSIGN LF-CUTOFF|de|ZUORD.SCHLEICHM.|fr|AFFEC.DEBI.FUITE|it|ASS.TAG.BAS.POR.",
                       detail::low_flow_assignments);
}

inline void VarAttrs_PROCPARALOWFLOWCUTONVAL(frame::Variable& v) {
    head(v, {2}, u"|en|ON-VAL.LF-CUTOFF|de|EINPKT SCHLEICHM|fr|VAL.ON.DEBI.FUIT|it|VAL.ECC.T.B.POR.",
         device_model::LockRule);
    volume_flow_unit(v);
    // Both bounds are no_limit, so the on-value has no range and may be negative.
    v.float_type().format(u"7.6f").min(-frame::no_limit).max(frame::no_limit);
}

inline void VarAttrs_PROCPARALOWFLOWCUTHYST(frame::Variable& v) {
    head(v, {2}, u"|en|OFFVAL.LF-CUTOFF|de|AUSPKT SCHLEICHM|fr|VAL.OFF DEBI.FUI|it|VAL.DISEC.T.B.P.",
         device_model::LockRule);
    v.unit(u"|en|%");
    // The off-value is a percentage from 0 to 100, and the 4.0f format shows it with no decimals.
    v.float_type().format(u"4.0f").min(0).max(100);
}

inline void VarAttrs_PROCPARAPRESSSHOCKSUPRESSION(frame::Variable& v) {
    head(v, {2}, u"|en|PRESS.SHOCK SUPP|de|DRUCKSTOSSUNTERD|fr|SUPPR.EFFET.PULS|it|SOPP.IMPULS.PRES",
         device_model::LockRule);
    v.unit(u"|en|s");
    v.float_type().format(u"5.2f").min(0).max(100);
}

inline void VarAttrs_PROCPARAZEROPOINTADJ(frame::Variable& v) {
    choice_with_notice(v, u"|en|ZEROPOINT ADJUST|de|NULLPUNKT ABGL.|fr|AJUSTEMENT ZERO|it|CORR.STATIC.ZERO",
                       detail::zero_point_adjustments);
}

inline void VarAttrs_PROCPARAZEROPOINT(frame::Variable& v) {
    // The zero point is ReadOnly, shown in ns and unbounded in both directions.
    head(v, {2}, words::zero_point, frame::ReadOnly);
    v.unit(u"|en|ns");
    v.float_type().format(u"5.4f").min(-frame::no_limit).max(frame::no_limit);
}

}  // namespace channels
