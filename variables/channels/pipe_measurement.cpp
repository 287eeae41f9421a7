/*
 * Builds the attributes and validity rules of the pipe-measurement variables for channels 1 and 2:
 * the reference value, the measured and parameter longitudinal sound velocities, the measured wall
 * thickness and two store questions. Each VarAttrs_ builder fills a Variable through value or
 * store, and its VarValidity_ twin sets the same rule that the builder passes as validity, so the
 * two must be changed together. Mode 4 gates the sound-velocity items and mode 5 the
 * wall-thickness items, while the parameter velocity is shown in either mode. The templates are
 * defined in this file, so each builder is instantiated explicitly for both channels at its end.
 */
#include "variables/channels/pipe_measurement.h"

#include "variables/channels/channel.h"
#include "variables/channels/unit_texts.h"

namespace channels {

using frame::Variable;

namespace {

// Each gate tests the mode of channel N alone, so channel 1 in mode 4 and channel 2 in mode 5 show
// different items at the same time.
template <int N>
inline constexpr auto sound_velocity_mode = mode<N> == 4;
template <int N>
inline constexpr auto wall_thickness_mode = mode<N> == 5;
// The union of the two gates above: true in mode 4 or 5, false in any other mode.
template <int N>
inline constexpr auto pipe_mode = mode<N> == 4 || mode<N> == 5;

// Shared by the measured and the parameter sound velocity, so both show the same text and differ
// only in classes, handling and range.
constexpr frame::Name longitudinal_label =
    u"|en|SOUND VEL.LONGI.|de|SCHALLGES.LONGI.|fr|VIT.SON LONGIT.|it|VELOC.SUONOLONG.";
constexpr frame::Name store_label = u"|en|STORE ?|de|SPEICHERN ?|fr|STORE ?|it|STORE ?";

// Selects classes and handling in value: measured gives classes {2, 9} and ReadOnly, parameter
// gives {2} and LockRule.
enum class Source { parameter, measured };

// A value: a measured one is read only and has class 9 as well; a parameter
// is written under LockRule. Then its unit and a float type.
template <frame::Condition Valid>
void value(Variable& v, const Valid& valid, Source source, frame::Name label, void (*unit)(Variable&),
           frame::Name format, frame::Limit min, frame::Limit max) {
    // The same condition goes to the matching VarValidity_ builder; a gate changed here must be
    // changed there too.
    v.validity(valid);
    const bool measured = source == Source::measured;
    if (measured)
        v.classes({2, 9});
    else
        v.classes({2});
    v.label(label);
    v.handling(measured ? frame::ReadOnly : frame::LockRule);
    // The callers pass length_unit or velocity_unit, applied to v before the float type is set.
    unit(v);
    // Every value here has a lower limit; the format text is passed through unchanged, e.g.
    // u"5.0f" for both velocities.
    v.float_type().format(format).min(min).max(max);
}

// A store question: NO or YES, no unit, no action.
template <frame::Condition Valid>
void store(Variable& v, const Valid& valid) {
    v.validity(valid);
    v.classes({2});
    v.label(store_label);
    v.handling(frame::LockRule);
    // The store question takes the same gate as the measured value it belongs to, so it is never
    // shown without that value.
    v.enum_type(1, no_yes());
}

}  // namespace

template <int N>
void VarAttrs_PROCPARAREFTHICKNESS(Variable& v) {
    // A writable length from 0 to 9999, shown only in mode 4.
    value(v, sound_velocity_mode<N>, Source::parameter,
          u"|en|REFERENCE VALUE|de|REFERENZWERT|fr|VALEUR REFERENCE|it|VALORE RIFERIMEN", length_unit, u"5.4f", 0,
          9999);
}

template <int N>
void VarValidity_PROCPARAREFTHICKNESS(Variable& v) {
    v.validity(sound_velocity_mode<N>);
}

template <int N>
void VarAttrs_PROCPARAMEASVALSOUNDVELOCITYPIPE(Variable& v) {
    // Read-only result; its range of 0 to 9999 is wider than the 800 to 6500 of the parameter
    // velocity.
    value(v, sound_velocity_mode<N>, Source::measured, longitudinal_label, velocity_unit, u"5.0f", 0, 9999);
}

template <int N>
void VarValidity_PROCPARAMEASVALSOUNDVELOCITYPIPE(Variable& v) {
    v.validity(sound_velocity_mode<N>);
}

template <int N>
void VarAttrs_PROCPARASTORESOUNDVELOCITYPIPE(Variable& v) {
    store(v, sound_velocity_mode<N>);
}

template <int N>
void VarValidity_PROCPARASTORESOUNDVELOCITYPIPE(Variable& v) {
    v.validity(sound_velocity_mode<N>);
}

template <int N>
void VarAttrs_PROCPARAPIPESOUNDVELOCITYLONG(Variable& v) {
    // The only item gated by pipe_mode, so it stays shown when the channel switches between modes
    // 4 and 5.
    value(v, pipe_mode<N>, Source::parameter, longitudinal_label, velocity_unit, u"5.0f", 800, 6500);
}

template <int N>
void VarValidity_PROCPARAPIPESOUNDVELOCITYLONG(Variable& v) {
    v.validity(pipe_mode<N>);
}

template <int N>
void VarAttrs_PROCPARAMEASVALWALLTHICKNESS(Variable& v) {
    // 1e21 is the bound these files use for an unbounded value, so the wall thickness is limited
    // only below, at 0.
    value(v, wall_thickness_mode<N>, Source::measured,
          u"|en|WALL THICKNESS|de|WANDSTÄRKE|fr|EP. PAROI|it|SPESSORE TUBO", length_unit, u"5.3f", 0, 1e21);
}

template <int N>
void VarValidity_PROCPARAMEASVALWALLTHICKNESS(Variable& v) {
    v.validity(wall_thickness_mode<N>);
}

template <int N>
void VarAttrs_PROCPARASTOREWALLTHICKNESS(Variable& v) {
    store(v, wall_thickness_mode<N>);
}

template <int N>
void VarValidity_PROCPARASTOREWALLTHICKNESS(Variable& v) {
    v.validity(wall_thickness_mode<N>);
}

// Each template must be listed here; a builder left out has no instantiation, and a caller for
// channel 1 or 2 fails to link.
#define CHANNELS_INSTANTIATE(N)                                               \
    template void VarAttrs_PROCPARAREFTHICKNESS<N>(Variable&);                \
    template void VarValidity_PROCPARAREFTHICKNESS<N>(Variable&);             \
    template void VarAttrs_PROCPARAMEASVALSOUNDVELOCITYPIPE<N>(Variable&);    \
    template void VarValidity_PROCPARAMEASVALSOUNDVELOCITYPIPE<N>(Variable&); \
    template void VarAttrs_PROCPARASTORESOUNDVELOCITYPIPE<N>(Variable&);      \
    template void VarValidity_PROCPARASTORESOUNDVELOCITYPIPE<N>(Variable&);   \
    template void VarAttrs_PROCPARAPIPESOUNDVELOCITYLONG<N>(Variable&);       \
    template void VarValidity_PROCPARAPIPESOUNDVELOCITYLONG<N>(Variable&);    \
    template void VarAttrs_PROCPARAMEASVALWALLTHICKNESS<N>(Variable&);        \
    template void VarValidity_PROCPARAMEASVALWALLTHICKNESS<N>(Variable&);     \
    template void VarAttrs_PROCPARASTOREWALLTHICKNESS<N>(Variable&);          \
    template void VarValidity_PROCPARASTOREWALLTHICKNESS<N>(Variable&);
// Channels 1 and 2 are the only values of N instantiated.
CHANNELS_INSTANTIATE(1)
CHANNELS_INSTANTIATE(2)
#undef CHANNELS_INSTANTIATE

}  // namespace channels
