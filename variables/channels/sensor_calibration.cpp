/*
 * Builds the calibration variables of each channel's sensors for channels 1 and 2: calibration
 * factor, zero point, Reynolds number, correction factor and three deviations. Each VarAttrs_
 * builder passes head the validity rule, classes, label and handling, then sets a unit and a float
 * type; its VarValidity_ twin repeats that validity rule. Read-only values carry classes {2, 9},
 * writable ones {2} under LockRule. The three deviations share the deviation helper and differ
 * only in label and gate.
 */
#include "variables/channels/sensor_calibration.h"

#include "variables/channels/channel.h"
#include "variables/channels/unit_texts.h"

namespace channels {

using frame::Variable;

namespace {

// The Reynolds number is shown at service access only; the arc length
// deviation with a dual path only.
template <int N>
inline constexpr auto reynolds_valid = sensor_mode<N>&& service_access;
// The sensor-spacing and path-length deviations are shown in mode 2; in mode 2 with configuration
// 3, for instance, both appear and the arc-length deviation does not.
template <int N>
inline constexpr auto insertion = mode<N> == 2;
// dual_path implies insertion, so the arc-length deviation is never shown without the other two.
template <int N>
inline constexpr auto dual_path = mode<N> == 2 && configuration<N> == 5;

// A deviation: written under LockRule, in the length unit, unbounded.
template <frame::Condition Valid>
void deviation(Variable& v, const Valid& valid, frame::Name label) {
    // Writable under LockRule, with class 2 only.
    head(v, valid, {2}, label, frame::LockRule);
    length_unit(v);
    // With -1e21 to 1e21 a deviation may be negative, unlike the factors, which start at 0.
    v.float_type().format(u"7.4f").min(-1e21).max(1e21);
}

}  // namespace

template <int N>
void VarAttrs_SENSSONICPARACALIBRATIONFACTOR(Variable& v) {
    // Read only, classes {2, 9}, shown whenever sensor_mode holds.
    head(v, sensor_mode<N>, {2, 9}, u"|en|CAL.FACTOR|de|K-FAKTOR|fr|FACTEUR CALIBRA.|it|FATTORECALIBRAZ.",
         frame::ReadOnly);
    v.unit(u"|en|");
    v.float_type().format(u"7.4f").min(0).max(1e21);
}

template <int N>
void VarValidity_SENSSONICPARACALIBRATIONFACTOR(Variable& v) {
    v.validity(sensor_mode<N>);
}

template <int N>
void VarAttrs_SENSSONICPARAZEROPOINT(Variable& v) {
    // Writable and signed, in nanoseconds, with the same wide range as the deviations.
    head(v, sensor_mode<N>, {2}, u"|en|ZEROPOINT|de|NULLPUNKT|fr|ZERO|it|PUNTO DI ZERO", frame::LockRule);
    v.unit(u"|en|ns");
    v.float_type().format(u"7.2f").min(-1e21).max(1e21);
}

template <int N>
void VarValidity_SENSSONICPARAZEROPOINT(Variable& v) {
    v.validity(sensor_mode<N>);
}

template <int N>
void VarAttrs_SENSSONICPARAREYNOLDSNUMBER(Variable& v) {
    // Needs both sensor_mode and service_access; without service access it stays hidden in every
    // mode.
    head(v, reynolds_valid<N>, {2, 9},
         u"|en|REYNOLDS NO LOG.|de|REYNOLDSZAHL LOG|fr|NB. DE REYNOLDS|it|NUM.REYNOLDS LOG", frame::ReadOnly);
    v.unit(u"|en|");
    v.float_type().format(u"7.4f").min(0).max(1e21);
}

template <int N>
void VarValidity_SENSSONICPARAREYNOLDSNUMBER(Variable& v) {
    v.validity(reynolds_valid<N>);
}

template <int N>
void VarAttrs_SENSSONICPARACORRFACTOR(Variable& v) {
    // The writable factor: the same range from 0 as the calibration factor, but with format 6.4f
    // instead of 7.4f.
    head(v, sensor_mode<N>, {2}, u"|en|CORR.FACTOR|de|KORREKTURFAKTOR|fr|FACTEUR CORRECT.|it|FATTORE CORREZ.",
         frame::LockRule);
    v.unit(u"|en|");
    v.float_type().format(u"6.4f").min(0).max(1e21);
}

template <int N>
void VarValidity_SENSSONICPARACORRFACTOR(Variable& v) {
    v.validity(sensor_mode<N>);
}

template <int N>
void VarAttrs_SENSSONICPARADEVSENSORSPACING(Variable& v) {
    deviation(v, insertion<N>, u"|en|DEV.SENSOR DIST.|de|DIFF.SENSORABST.|fr|DEV.DIST.CAPTEUR|it|DEV.DIST.SENSORE");
}

template <int N>
void VarValidity_SENSSONICPARADEVSENSORSPACING(Variable& v) {
    v.validity(insertion<N>);
}

template <int N>
void VarAttrs_SENSSONICPARADEVARCLENGTH(Variable& v) {
    // Gated by dual_path, the narrower of the two deviation gates.
    deviation(v, dual_path<N>, u"|en|DEV.ARC LENGTH|de|DIFF.BOGENLÄNGE|fr|DEV.ARC CERCLE|it|DEV. LUNG. ARCO");
}

template <int N>
void VarValidity_SENSSONICPARADEVARCLENGTH(Variable& v) {
    v.validity(dual_path<N>);
}

template <int N>
void VarAttrs_SENSSONICPARADEVPATHLENGTH(Variable& v) {
    deviation(v, insertion<N>, u"|en|DEV.PATH LENGTH|de|DIFF.SPURLÄNGE|fr|DEV.LONG.TRAVER.|it|DEV. LUNG.FASCIO");
}

template <int N>
void VarValidity_SENSSONICPARADEVPATHLENGTH(Variable& v) {
    v.validity(insertion<N>);
}

// Each builder must be listed for each channel, or its instantiation for that channel is missing
// at link time.
#define CHANNELS_INSTANTIATE(N)                                             \
    template void VarAttrs_SENSSONICPARACALIBRATIONFACTOR<N>(Variable&);    \
    template void VarValidity_SENSSONICPARACALIBRATIONFACTOR<N>(Variable&); \
    template void VarAttrs_SENSSONICPARAZEROPOINT<N>(Variable&);            \
    template void VarValidity_SENSSONICPARAZEROPOINT<N>(Variable&);         \
    template void VarAttrs_SENSSONICPARAREYNOLDSNUMBER<N>(Variable&);       \
    template void VarValidity_SENSSONICPARAREYNOLDSNUMBER<N>(Variable&);    \
    template void VarAttrs_SENSSONICPARACORRFACTOR<N>(Variable&);           \
    template void VarValidity_SENSSONICPARACORRFACTOR<N>(Variable&);        \
    template void VarAttrs_SENSSONICPARADEVSENSORSPACING<N>(Variable&);     \
    template void VarValidity_SENSSONICPARADEVSENSORSPACING<N>(Variable&);  \
    template void VarAttrs_SENSSONICPARADEVARCLENGTH<N>(Variable&);         \
    template void VarValidity_SENSSONICPARADEVARCLENGTH<N>(Variable&);      \
    template void VarAttrs_SENSSONICPARADEVPATHLENGTH<N>(Variable&);        \
    template void VarValidity_SENSSONICPARADEVPATHLENGTH<N>(Variable&);
CHANNELS_INSTANTIATE(1)
CHANNELS_INSTANTIATE(2)
#undef CHANNELS_INSTANTIATE

}  // namespace channels
