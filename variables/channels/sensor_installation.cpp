/*
 * Builds the installation values of each channel's sensors for channels 1 and 2: position, wire
 * length, spacing, arc length, path length and position difference. Every value is read only, and
 * each VarAttrs_ builder sets the same gate as its VarValidity_ twin; the gates combine mode<N>,
 * configuration<N>, flow_mode<N> and service_access. The lengths go through the length helper,
 * which fixes the length unit and a lower limit of 0, while the sensor position is an ascii value
 * of size 5. All twelve templates are instantiated for both channels at the end.
 */
#include "variables/channels/sensor_installation.h"

#include "variables/channels/channel.h"
#include "variables/channels/unit_texts.h"

namespace channels {

using frame::Variable;

namespace {

// When each value is shown, by mode and sensor configuration: two or four
// traverses place the sensors by position, one or three by wire length.
template <int N>
inline constexpr auto position_valid = (configuration<N> == 1 || configuration<N> == 3) && mode<N> == 1;
// In mode 1, configurations 0 to 3 show exactly one of position and wire length: 1 and 3 the
// position, 0 and 2 the wire length; any other configuration shows neither.
template <int N>
inline constexpr auto wire_length_valid = (configuration<N> == 0 || configuration<N> == 2) && mode<N> == 1;
// Spacing follows flow_mode alone, whatever the configuration.
template <int N>
inline constexpr auto spacing_valid = flow_mode<N>;
// The same gate as the arc-length deviation: mode 2 with configuration 5.
template <int N>
inline constexpr auto arc_length_valid = mode<N> == 2 && configuration<N> == 5;
// Needs mode 2 only, so it is shown in every configuration of that mode.
template <int N>
inline constexpr auto path_length_valid = mode<N> == 2;
// Shown in mode 1 at service access only, whatever the configuration.
template <int N>
inline constexpr auto position_difference_valid = mode<N> == 1 && service_access;

// A length: read only, in the length unit, a float type with its format and range.
template <frame::Condition Valid>
void length(Variable& v, const Valid& valid, std::initializer_list<LONG> classes, frame::Name label, frame::Name format,
            frame::Limit max) {
    v.validity(valid);
    // The classes pass through unchanged: {2} for most lengths, {2, 9} for the position
    // difference.
    v.classes(classes);
    v.label(label);
    v.handling(frame::ReadOnly);
    length_unit(v);
    // Every length starts at 0; max is 9999 or 1e21, the bound used for no limit.
    v.float_type().format(format).min(0).max(max);
}

}  // namespace

template <int N>
void VarAttrs_SENSSONICPARASENSORPOSITION(Variable& v) {
    v.validity(position_valid<N>);
    v.classes({2, 9});
    v.label(u"|en|POS.SENSOR|de|POS.SENSOR|fr|POS. CAPTEUR|it|POS.SENSOR");
    v.handling(frame::ReadOnly);
    // An ascii value of size 5 with no unit or numeric range, so it does not go through length.
    v.ascii_type(5);
}

template <int N>
void VarValidity_SENSSONICPARASENSORPOSITION(Variable& v) {
    v.validity(position_valid<N>);
}

template <int N>
void VarAttrs_SENSSONICPARAWIRELENGTH(Variable& v) {
    // Capped only by 1e21, while spacing, arc length and path length stop at 9999.
    length(v, wire_length_valid<N>, {2}, u"|en|WIRE LENGTH|de|SCHNURLÄNGE|fr|LONG.CORDELETTE|it|LUNGHEZZA FILO",
           u"6.2f", 1e21);
}

template <int N>
void VarValidity_SENSSONICPARAWIRELENGTH(Variable& v) {
    v.validity(wire_length_valid<N>);
}

template <int N>
void VarAttrs_SENSSONICPARASENSORSPACING(Variable& v) {
    length(v, spacing_valid<N>, {2}, u"|en|SENSOR DISTANCE|de|SENSORABSTAND|fr|DIST. CAPTEURS|it|DISTANZA SENSORE",
           u"6.2f", 9999);
}

template <int N>
void VarValidity_SENSSONICPARASENSORSPACING(Variable& v) {
    v.validity(spacing_valid<N>);
}

template <int N>
void VarAttrs_SENSSONICPARAARCLENGTH(Variable& v) {
    length(v, arc_length_valid<N>, {2}, u"|en|ARC LENGTH|de|BOGENLÄNGE|fr|LONG.ARC CERCLE|it|LUNGHEZZA ARCO", u"6.2f",
           9999);
}

template <int N>
void VarValidity_SENSSONICPARAARCLENGTH(Variable& v) {
    v.validity(arc_length_valid<N>);
}

template <int N>
void VarAttrs_SENSSONICPARAPATHLENGTH(Variable& v) {
    length(v, path_length_valid<N>, {2}, u"|en|PATH LENGTH|de|SPURLÄNGE|fr|LONG. TRAVERSE|it|LUNGHEZ.FASCIO", u"6.2f",
           9999);
}

template <int N>
void VarValidity_SENSSONICPARAPATHLENGTH(Variable& v) {
    v.validity(path_length_valid<N>);
}

template <int N>
void VarAttrs_SENSSONICPARADELTASENSPOS(Variable& v) {
    // Format 5.4f, finer than the 6.2f of the other lengths.
    length(v, position_difference_valid<N>, {2, 9},
           u"|en|DELTA SEN.POS.|de|DELTA SEN.POS.|fr|DELTA SEN.POS.|it|DELTA SEN.POS.", u"5.4f", 1e21);
}

template <int N>
void VarValidity_SENSSONICPARADELTASENSPOS(Variable& v) {
    v.validity(position_difference_valid<N>);
}

// Instantiates each template for each channel; a builder left out cannot be linked for that
// channel.
#define CHANNELS_INSTANTIATE(N)                                          \
    template void VarAttrs_SENSSONICPARASENSORPOSITION<N>(Variable&);    \
    template void VarValidity_SENSSONICPARASENSORPOSITION<N>(Variable&); \
    template void VarAttrs_SENSSONICPARAWIRELENGTH<N>(Variable&);        \
    template void VarValidity_SENSSONICPARAWIRELENGTH<N>(Variable&);     \
    template void VarAttrs_SENSSONICPARASENSORSPACING<N>(Variable&);     \
    template void VarValidity_SENSSONICPARASENSORSPACING<N>(Variable&);  \
    template void VarAttrs_SENSSONICPARAARCLENGTH<N>(Variable&);         \
    template void VarValidity_SENSSONICPARAARCLENGTH<N>(Variable&);      \
    template void VarAttrs_SENSSONICPARAPATHLENGTH<N>(Variable&);        \
    template void VarValidity_SENSSONICPARAPATHLENGTH<N>(Variable&);     \
    template void VarAttrs_SENSSONICPARADELTASENSPOS<N>(Variable&);      \
    template void VarValidity_SENSSONICPARADELTASENSPOS<N>(Variable&);
CHANNELS_INSTANTIATE(1)
CHANNELS_INSTANTIATE(2)
#undef CHANNELS_INSTANTIATE

}  // namespace channels
