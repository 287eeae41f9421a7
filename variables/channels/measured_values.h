// The measured values of the two channels and the values that combine both.
// A channel's values are valid while it is on, the values of both while both
// are.
#pragma once

#include "frame/texts.h"
#include "frame/variable.h"
#include "variables/channels/channel.h"
#include "variables/channels/unit_texts.h"

namespace channels {

namespace detail {

// What sets one measured value apart from another.
struct MeasuredValue {
    frame::Name label;
    void (*unit)(frame::Variable&);
    frame::Name format = u"5.4f";
    frame::Limit min = -frame::no_limit;
};

// A measured value: read only, classes 2 and 9, its unit, then a float type
// with its format, from its minimum up to no limit.
inline void measured_value(frame::Variable& v, const MeasuredValue& value) {
    head(v, {2, 9}, value.label, frame::ReadOnly);
    value.unit(v);
    v.float_type().format(value.format).min(value.min).max(frame::no_limit);
}

// The English section with no text: not the empty unit.
inline void empty_english_unit(frame::Variable& v) {
    v.unit(u"|en|");
}

}  // namespace detail

// A channel's own values (channel 1: MEASVARVOLFLOW, ...; channel 2: MEASVARVOLFLOWCH2, ...).
template <class Ch>
void VarAttrs_MEASVARVOLFLOW(frame::Variable& v) {
    detail::measured_value(v, {.label = Ch::volume_flow.label, .unit = volume_flow_unit});
}

template <class Ch>
void VarAttrs_MEASVARFLOWVELOCITY(frame::Variable& v) {
    detail::measured_value(v, {.label = Ch::flow_velocity.label, .unit = velocity_unit});
}

template <class Ch>
void VarAttrs_MEASVARSOUNDVELOCITY(frame::Variable& v) {
    detail::measured_value(v, {.label = Ch::sound_velocity.label, .unit = velocity_unit});
}

template <class Ch>
void VarAttrs_MEASVARSIGNALSTRENGTH(frame::Variable& v) {
    detail::measured_value(
        v, {.label = Ch::signal_strength.label, .unit = detail::empty_english_unit, .format = u"5.1f", .min = 0});
}

// The values of both channels.
inline void VarAttrs_MEASVARVOLFLOWAVG(frame::Variable& v) {
    detail::measured_value(v, {.label = frame::texts::volume_flow_avg, .unit = volume_flow_unit});
}

inline void VarAttrs_MEASVARVOLFLOWSUM(frame::Variable& v) {
    detail::measured_value(v, {.label = frame::texts::volume_flow_sum, .unit = volume_flow_unit});
}

inline void VarAttrs_MEASVARVOLFLOWDIFF(frame::Variable& v) {
    detail::measured_value(v, {.label = frame::texts::volume_flow_diff, .unit = volume_flow_unit});
}

inline void VarAttrs_MEASVARFLOWVELOCITYAVG(frame::Variable& v) {
    detail::measured_value(v, {.label = frame::texts::flow_velocity_avg, .unit = velocity_unit});
}

inline void VarAttrs_MEASVARSOUNDVELOCITYAVG(frame::Variable& v) {
    detail::measured_value(v, {.label = frame::texts::sound_velocity_avg, .unit = velocity_unit});
}

}  // namespace channels
