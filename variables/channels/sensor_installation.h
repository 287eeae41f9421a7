// The installation values of each channel's sensors: position, wire length,
// spacing, arc length, path length and position difference. All read only.
// Each builder serves both channels; a row names its channel's validity rule.
#pragma once

#include "frame/variable.h"
#include "variables/channels/channel.h"
#include "variables/channels/unit_texts.h"

namespace channels {

// When the clamp-on sensors' placing is shown: two or four traverses place
// them by position, one or three by wire length; the position difference at
// service access only.
template <class Ch>
inline constexpr auto position_valid = (Ch::sensor_configuration == SensorConfiguration::two_traverses ||
                                        Ch::sensor_configuration == SensorConfiguration::four_traverses) &&
                                       Ch::measuring_mode == MeasuringMode::clamp_on;
template <class Ch>
inline constexpr auto wire_length_valid = (Ch::sensor_configuration == SensorConfiguration::one_traverse ||
                                           Ch::sensor_configuration == SensorConfiguration::three_traverses) &&
                                          Ch::measuring_mode == MeasuringMode::clamp_on;
template <class Ch>
inline constexpr auto position_difference_valid = Ch::measuring_mode == MeasuringMode::clamp_on&& service_access;

namespace detail {

// What sets one length apart from another.
struct Length {
    bool measured = false;  // class 9 as well
    frame::Name label;
    frame::Name format;
    frame::Limit max;
};

// A length: read only, in the length unit, a float type from 0 up to its maximum.
inline void length(frame::Variable& v, const Length& l) {
    value_head(v, l.measured, l.label, frame::ReadOnly);
    length_unit(v);
    v.float_type().format(l.format).min(0).max(l.max);
}

}  // namespace detail

inline void VarAttrs_SENSSONICPARASENSORPOSITION(frame::Variable& v) {
    head(v, {2, 9}, u"|en|POS.SENSOR|de|POS.SENSOR|fr|POS. CAPTEUR|it|POS.SENSOR", frame::ReadOnly);
    v.ascii_type(5);
}

inline void VarAttrs_SENSSONICPARAWIRELENGTH(frame::Variable& v) {
    detail::length(v, {.label = u"|en|WIRE LENGTH|de|SCHNURLÄNGE|fr|LONG.CORDELETTE|it|LUNGHEZZA FILO",
                       .format = u"6.2f",
                       .max = frame::no_limit});
}

inline void VarAttrs_SENSSONICPARASENSORSPACING(frame::Variable& v) {
    detail::length(v, {.label = u"|en|SENSOR DISTANCE|de|SENSORABSTAND|fr|DIST. CAPTEURS|it|DISTANZA SENSORE",
                       .format = u"6.2f",
                       .max = 9999});
}

inline void VarAttrs_SENSSONICPARAARCLENGTH(frame::Variable& v) {
    detail::length(v, {.label = u"|en|ARC LENGTH|de|BOGENLÄNGE|fr|LONG.ARC CERCLE|it|LUNGHEZZA ARCO",
                       .format = u"6.2f",
                       .max = 9999});
}

inline void VarAttrs_SENSSONICPARAPATHLENGTH(frame::Variable& v) {
    detail::length(
        v,
        {.label = u"|en|PATH LENGTH|de|SPURLÄNGE|fr|LONG. TRAVERSE|it|LUNGHEZ.FASCIO", .format = u"6.2f", .max = 9999});
}

inline void VarAttrs_SENSSONICPARADELTASENSPOS(frame::Variable& v) {
    detail::length(v, {.measured = true,
                       .label = u"|en|DELTA SEN.POS.|de|DELTA SEN.POS.|fr|DELTA SEN.POS.|it|DELTA SEN.POS.",
                       .format = u"5.4f",
                       .max = frame::no_limit});
}

}  // namespace channels
