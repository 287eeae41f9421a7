// The calibration data of each channel's sensors: calibration factor, zero
// point, Reynolds number, correction factor and the deviations of spacing,
// arc length and path length. Each builder serves both channels; a row names
// its channel's validity rule.
#pragma once

#include "frame/variable.h"
#include "hart/lock_rules.h"
#include "variables/channels/channel.h"
#include "variables/channels/unit_texts.h"

namespace channels {

// The Reynolds number is shown at service access only; the deviations with
// insertion sensors, that of the arc length with a dual path only.
template <class Ch>
inline constexpr auto reynolds_valid = Ch::calibrated_mode&& service_access;

namespace detail {

// A deviation: written under LockRule, in the length unit, with no limit.
inline void deviation(frame::Variable& v, frame::Name label) {
    head(v, {2}, label, device_model::LockRule);
    length_unit(v);
    v.float_type().format(u"7.4f").min(-frame::no_limit).max(frame::no_limit);
}

// A factor of the calibration: no unit (the English section empty), a float
// type from 0 up to no limit.
inline void factor(frame::Variable& v, frame::Name format) {
    v.unit(u"|en|");
    v.float_type().format(format).min(0).max(frame::no_limit);
}

}  // namespace detail

inline void VarAttrs_SENSSONICPARACALIBRATIONFACTOR(frame::Variable& v) {
    head(v, {2, 9}, u"|en|CAL.FACTOR|de|K-FAKTOR|fr|FACTEUR CALIBRA.|it|FATTORECALIBRAZ.", frame::ReadOnly);
    detail::factor(v, u"7.4f");
}

inline void VarAttrs_SENSSONICPARAZEROPOINT(frame::Variable& v) {
    head(v, {2}, words::zero_point, device_model::LockRule);
    v.unit(u"|en|ns");
    v.float_type().format(u"7.2f").min(-frame::no_limit).max(frame::no_limit);
}

inline void VarAttrs_SENSSONICPARAREYNOLDSNUMBER(frame::Variable& v) {
    head(v, {2, 9}, u"|en|REYNOLDS NO LOG.|de|REYNOLDSZAHL LOG|fr|NB. DE REYNOLDS|it|NUM.REYNOLDS LOG",
         frame::ReadOnly);
    detail::factor(v, u"7.4f");
}

inline void VarAttrs_SENSSONICPARACORRFACTOR(frame::Variable& v) {
    head(v, {2}, u"|en|CORR.FACTOR|de|KORREKTURFAKTOR|fr|FACTEUR CORRECT.|it|FATTORE CORREZ.", device_model::LockRule);
    detail::factor(v, u"6.4f");
}

inline void VarAttrs_SENSSONICPARADEVSENSORSPACING(frame::Variable& v) {
    detail::deviation(v, u"|en|DEV.SENSOR DIST.|de|DIFF.SENSORABST.|fr|DEV.DIST.CAPTEUR|it|DEV.DIST.SENSORE");
}

inline void VarAttrs_SENSSONICPARADEVARCLENGTH(frame::Variable& v) {
    detail::deviation(v, u"|en|DEV.ARC LENGTH|de|DIFF.BOGENLÄNGE|fr|DEV.ARC CERCLE|it|DEV. LUNG. ARCO");
}

inline void VarAttrs_SENSSONICPARADEVPATHLENGTH(frame::Variable& v) {
    detail::deviation(v, u"|en|DEV.PATH LENGTH|de|DIFF.SPURLÄNGE|fr|DEV.LONG.TRAVER.|it|DEV. LUNG.FASCIO");
}

}  // namespace channels
