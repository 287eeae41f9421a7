// What the builders of a measuring channel read: the channel's measuring mode
// and the variables that gate its items, and the tests of the mode that the
// builders share. Channel n's builders read only channel n's variables.
//
// Measuring mode: 0 off, 1 clamp-on, 2 insertion, 3 sound velocity of the
// liquid, 4 sound velocity of the pipe, 5 wall thickness.
#pragma once

#include <initializer_list>

#include "frame/condition.h"
#include "frame/variable.h"

namespace channels {

// The name of channel n's item: the first for channel 1, the second for channel 2.
template <int N>
requires(N == 1 || N == 2) constexpr frame::Name pick(frame::Name one, frame::Name two) {
    return N == 1 ? one : two;
}

template <int N>
inline constexpr frame::Operand mode = frame::var(pick<N>(u"SENSSONICPARAMEASUREMENT1", u"SENSSONICPARAMEASUREMENT2"));
// The sensor configuration: 0 to 3 one to four traverses, 4 single path, 5 dual path.
template <int N>
inline constexpr frame::Operand configuration = frame::var(pick<N>(u"SENSSONICPARASENSORCONFIG1",
                                                                   u"SENSSONICPARASENSORCONFIG2"));

// The channel measures at all.
template <int N>
inline constexpr auto channel_on = mode<N> != 0;
// Both channels measure (channel 1 read first, both always read).
inline constexpr auto both_channels_on = channel_on<1> && channel_on<2>;
// One of the flow-measuring modes: clamp-on, insertion or sound velocity of the liquid.
template <int N>
inline constexpr auto flow_mode = mode<N> == 1 || mode<N> == 2 || mode<N> == 3;
// Clamp-on or insertion.
template <int N>
inline constexpr auto sensor_mode = mode<N> == 1 || mode<N> == 2;

// Service access (not the administrator's).
inline constexpr auto service_access = frame::HMISTATELOCKING == 2;

// The method run after most edits.
inline constexpr frame::Name give_update_notice = u"give_update_notice";

// The first steps of most attribute builders: validity, class flags, label
// and handling.
template <frame::Condition Valid>
void head(frame::Variable& v, const Valid& valid, std::initializer_list<LONG> classes, frame::Name label,
          const frame::Handling& handling) {
    v.validity(valid);
    v.classes(classes);
    v.label(label);
    v.handling(handling);
}

// The entries of the two store questions.
inline const frame::Enumeration& no_yes() {
    static const frame::Enumeration entries =
        frame::Enumeration().entry(0, u"|en|NO|de|NEIN|fr|NON|it|NO").entry(1, u"|en|YES|de|JA|fr|OUI|it|SI");
    return entries;
}

}  // namespace channels
