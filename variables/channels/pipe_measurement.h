// The measurement of the pipe itself: its longitudinal sound velocity and its
// wall thickness, with their store questions. Each builder serves both
// channels; a row names its channel's validity rule.
#pragma once

#include "frame/variable.h"
#include "hart/lock_rules.h"
#include "variables/channels/channel.h"
#include "variables/channels/unit_texts.h"

namespace channels {

// Each mode that measures the pipe (pipe_mode, channel.h): its sound velocity
// or its wall thickness.
template <class Ch>
inline constexpr auto pipe_sound_velocity_mode = Ch::measuring_mode == MeasuringMode::pipe_sound_velocity;
template <class Ch>
inline constexpr auto wall_thickness_mode = Ch::measuring_mode == MeasuringMode::wall_thickness;

namespace detail {

inline constexpr frame::Name longitudinal_label =
    u"|en|SOUND VEL.LONGI.|de|SCHALLGES.LONGI.|fr|VIT.SON LONGIT.|it|VELOC.SUONOLONG.";

// What sets one value of the pipe's measurement apart from another: a
// measured value is read only and has class 9 as well; a parameter is
// written under LockRule.
struct PipeValue {
    bool measured = false;
    frame::Name label;
    void (*unit)(frame::Variable&);
    frame::Name format;
    frame::Limit min;
    frame::Limit max;
};

// A value: its head, its unit, then a float type with its format and range.
inline void pipe_value(frame::Variable& v, const PipeValue& value) {
    value_head(v, value.measured, value.label, value.measured ? frame::ReadOnly : device_model::LockRule);
    value.unit(v);
    v.float_type().format(value.format).min(value.min).max(value.max);
}

// A store question: NO or YES, no unit, no action.
inline void store(frame::Variable& v) {
    choice(v, words::store, frame::texts::no_yes);
}

}  // namespace detail

inline void VarAttrs_PROCPARAREFTHICKNESS(frame::Variable& v) {
    detail::pipe_value(v, {.label = u"|en|REFERENCE VALUE|de|REFERENZWERT|fr|VALEUR REFERENCE|it|VALORE RIFERIMEN",
                           .unit = length_unit,
                           .format = u"5.4f",
                           .min = 0,
                           .max = 9999});
}

inline void VarAttrs_PROCPARAMEASVALSOUNDVELOCITYPIPE(frame::Variable& v) {
    detail::pipe_value(v, {.measured = true,
                           .label = detail::longitudinal_label,
                           .unit = velocity_unit,
                           .format = u"5.0f",
                           .min = 0,
                           .max = 9999});
}

inline void VarAttrs_PROCPARASTORESOUNDVELOCITYPIPE(frame::Variable& v) {
    detail::store(v);
}

inline void VarAttrs_PROCPARAPIPESOUNDVELOCITYLONG(frame::Variable& v) {
    detail::pipe_value(
        v, {.label = detail::longitudinal_label, .unit = velocity_unit, .format = u"5.0f", .min = 800, .max = 6500});
}

inline void VarAttrs_PROCPARAMEASVALWALLTHICKNESS(frame::Variable& v) {
    detail::pipe_value(v, {.measured = true,
                           .label = words::wall_thickness,
                           .unit = length_unit,
                           .format = u"5.3f",
                           .min = 0,
                           .max = frame::no_limit});
}

inline void VarAttrs_PROCPARASTOREWALLTHICKNESS(frame::Variable& v) {
    detail::store(v);
}

}  // namespace channels
