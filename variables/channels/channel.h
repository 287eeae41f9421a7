// What the builders of a measuring channel share: the values of its sensor
// configuration, the tests of its mode that its items' validity rules share,
// and the small pieces that many of its builders use. A channel's rules and
// builders read only that channel's variables, named by its traits entry
// (channel_model.h).
#pragma once

#include <initializer_list>

#include "frame/condition.h"
#include "frame/variable.h"
#include "hart/device_model.h"
#include "hart/lock_rules.h"
#include "variables/channels/channel_model.h"

namespace channels {

using device_model::both_channels_on;
using device_model::MeasuringMode;
using device_model::service_access;

// The values of a channel's sensor configuration.
struct SensorConfiguration {
    enum : int {
        one_traverse = 0,
        two_traverses = 1,
        three_traverses = 2,
        four_traverses = 3,
        single_path = 4,
        dual_path = 5,
    };
};

// One of the flow-measuring modes: clamp-on, insertion or sound velocity of the liquid.
template <class Ch>
inline constexpr auto flow_mode =
    Ch::measuring_mode == MeasuringMode::clamp_on || Ch::measuring_mode == MeasuringMode::insertion ||
    Ch::measuring_mode == MeasuringMode::liquid_sound_velocity;
// The modes that measure the pipe: its sound velocity or its wall thickness.
template <class Ch>
inline constexpr auto pipe_mode =
    Ch::measuring_mode == MeasuringMode::pipe_sound_velocity || Ch::measuring_mode == MeasuringMode::wall_thickness;
// Insertion sensors; insertion sensors on two paths.
template <class Ch>
inline constexpr auto insertion_mode = Ch::measuring_mode == MeasuringMode::insertion;
template <class Ch>
inline constexpr auto dual_path =
    (Ch::measuring_mode == MeasuringMode::insertion) && Ch::sensor_configuration == SensorConfiguration::dual_path;

// The method run after most edits.
inline constexpr frame::Name give_update_notice = u"give_update_notice";

// The steps that follow validity in most attribute builders: class flags,
// label and handling.
inline void head(frame::Variable& v, std::initializer_list<LONG> classes, frame::Name label,
                 const frame::Handling& handling) {
    v.classes(classes);
    v.label(label);
    v.handling(handling);
}

// The same for a value: class 2, and 9 as well for a measured value.
inline void value_head(frame::Variable& v, bool measured, frame::Name label, const frame::Handling& handling) {
    if (measured)
        head(v, {2, 9}, label, handling);
    else
        head(v, {2}, label, handling);
}

// An enumerated setting: class 2, its label, written under LockRule, then its
// entries (size 1).
inline void choice(frame::Variable& v, frame::Name label, const frame::Enumeration& entries) {
    head(v, {2}, label, device_model::LockRule);
    v.enum_type(1, entries);
}

// The same with give_update_notice after an edit.
inline void choice_with_notice(frame::Variable& v, frame::Name label, const frame::Enumeration& entries) {
    head(v, {2}, label, device_model::LockRule);
    v.post_edit_actions({give_update_notice});
    v.enum_type(1, entries);
}

// Texts that several of the channels' items share word for word.
namespace words {
inline constexpr frame::Name others = u"|en|OTHERS|de|ANDERE|fr|AUTRE|it|ALTRI";
inline constexpr frame::Name store = u"|en|STORE ?|de|SPEICHERN ?|fr|STORE ?|it|STORE ?";
inline constexpr frame::Name zero_point = u"|en|ZEROPOINT|de|NULLPUNKT|fr|ZERO|it|PUNTO DI ZERO";
inline constexpr frame::Name wall_thickness = u"|en|WALL THICKNESS|de|WANDSTÄRKE|fr|EP. PAROI|it|SPESSORE TUBO";
inline constexpr frame::Name liquid_sound_velocity =
    u"|en|SOUND VEL.LIQ.|de|SCHALLG.FLÜSS.|fr|VIT. SON LIQ.|it|VEL.SUONO LIQ.";
inline constexpr frame::Name pipe_sound_velocity =
    u"|en|SOUND VEL.PIPE|de|SCHALLG. ROHR|fr|VIT. SON COND.|it|VEL.SUONO TUBO";
}  // namespace words

}  // namespace channels
