/*
 * Defines the read-only measured-value variables: four per channel, templated on the channel
 * number N, and five that combine both channels. Every VarAttrs_ builder goes through
 * measured_value, which sets validity, classes, label, handling, unit and float type in that
 * order. Each VarValidity_ builder sets the same rule again. The per-channel labels are chosen by
 * pick<N> from a channel-1 and a channel-2 text.
 */
#include "variables/channels/measured_values.h"

#include "variables/channels/channel.h"
#include "variables/channels/unit_texts.h"

namespace channels {

using frame::Variable;

namespace {

// A measured value: read only, classes 2 and 9, its unit, then a float type
// with the format and the range given.
template <frame::Condition Valid>
void measured_value(Variable& v, const Valid& valid, frame::Name label, void (*unit)(Variable&),
                    frame::Name format = u"5.4f", frame::Limit min = -1e21) {
    v.validity(valid);
    v.classes({2, 9});
    v.label(label);
    v.handling(frame::ReadOnly);
    // unit is a function that writes the variable's unit, so callers pass volume_flow_unit,
    // velocity_unit or empty_english_unit rather than a text.
    unit(v);
    // The maximum is fixed at 1e21 and the minimum defaults to -1e21, so a value has no practical
    // range unless the caller passes min, as signal strength does with 0.
    v.float_type().format(format).min(min).max(1e21);
}

// The English section with no text: not the empty unit.
void empty_english_unit(Variable& v) {
    // Only signal strength uses this, in place of a physical unit.
    v.unit(u"|en|");
}

}  // namespace

template <int N>
void VarAttrs_MEASVARVOLFLOW(Variable& v) {
    // pick<N> takes the CH1 text for N = 1 and the CH2 text for N = 2, and the defaults 5.4f and
    // -1e21 apply.
    measured_value(v, channel_on<N>,
                   pick<N>(u"|en|VOLUME FLOW  CH1|de|VOLUMENFLUSS  K1|fr|DEBIT VOLUME CH1|it|PORTATAVOLUM.CH1",
                           u"|en|VOLUME FLOW  CH2|de|VOLUMENFLUSS  K2|fr|DEBIT VOLUME CH2|it|PORTATAVOLUM.CH2"),
                   volume_flow_unit);
}

template <int N>
void VarAttrs_MEASVARFLOWVELOCITY(Variable& v) {
    measured_value(v, channel_on<N>,
                   pick<N>(u"|en|FLOW VELOC.  CH1|de|DURCHF.GESCHW.K1|fr|FLOW VELOC. CH1|it|VELOC.DEFLUS.CH1",
                           u"|en|FLOW VELOC.  CH2|de|DURCHF.GESCHW.K2|fr|FLOW VELOC. CH2|it|VELOC.DEFLUS.CH2"),
                   velocity_unit);
}

template <int N>
void VarAttrs_MEASVARSOUNDVELOCITY(Variable& v) {
    measured_value(v, channel_on<N>,
                   pick<N>(u"|en|SOUND VELOC. CH1|de|SCHALLGESCHW. K1|fr|VITESSE SON  CH1|it|VELOC.SUONO  CH1",
                           u"|en|SOUND VELOC. CH2|de|SCHALLGESCHW. K2|fr|VITESSE SON  CH2|it|VELOC.SUONO  CH2"),
                   velocity_unit);
}

template <int N>
void VarAttrs_MEASVARSIGNALSTRENGTH(Variable& v) {
    // Signal strength overrides both defaults: it shows one decimal (5.1f) and has a floor of 0
    // instead of -1e21.
    measured_value(v, channel_on<N>,
                   pick<N>(u"|en|SIG.STRENGTH CH1|de|SIGNALSTÄRKE  K1|fr|AMPL.SIGNAL  CH1|it|AMPIEZZA SEGNCH1",
                           u"|en|SIG.STRENGTH CH2|de|SIGNALSTÄRKE  K2|fr|AMPL.SIGNAL  CH2|it|AMPIEZZA SEGNCH2"),
                   empty_english_unit, u"5.1f", 0);
}

// A channel's values are valid while it is on, the values of both while both are.
template <int N>
void VarValidity_MEASVARVOLFLOW(Variable& v) {
    v.validity(channel_on<N>);
}
template <int N>
void VarValidity_MEASVARFLOWVELOCITY(Variable& v) {
    v.validity(channel_on<N>);
}
template <int N>
void VarValidity_MEASVARSOUNDVELOCITY(Variable& v) {
    v.validity(channel_on<N>);
}
template <int N>
void VarValidity_MEASVARSIGNALSTRENGTH(Variable& v) {
    v.validity(channel_on<N>);
}

void VarAttrs_MEASVARVOLFLOWAVG(Variable& v) {
    // both_channels_on takes the place of channel_on<N>. These combined values have no template
    // parameter, so they are ordinary functions compiled once.
    measured_value(v, both_channels_on,
                   u"|en|VOLUME FLOW  AVG|de|MITTL. VOL.FLUSS|fr|VOLUME FLOW AVG|it|PORT.VOLUM.MEDIA",
                   volume_flow_unit);
}

void VarAttrs_MEASVARVOLFLOWSUM(Variable& v) {
    measured_value(v, both_channels_on,
                   u"|en|VOLUME FLOW SUM|de|VOLUMENFL. SUMME|fr|VOLUME FLOW SUM|it|SOMMA PORT.VOLUM", volume_flow_unit);
}

void VarAttrs_MEASVARVOLFLOWDIFF(Variable& v) {
    measured_value(v, both_channels_on,
                   u"|en|VOLUME FLOW DIFF|de|VOLUMENFL. DIFF.|fr|VOLUME FLOW DIFF|it|DIFF. PORT.VOLUM",
                   volume_flow_unit);
}

void VarAttrs_MEASVARFLOWVELOCITYAVG(Variable& v) {
    measured_value(v, both_channels_on,
                   u"|en|FLOW VELOC. AVG|de|MITTL.DURCHF.GES|fr|FLOW VELOC.AVG|it|VELOC.DEFL.MEDIA", velocity_unit);
}

void VarAttrs_MEASVARSOUNDVELOCITYAVG(Variable& v) {
    measured_value(v, both_channels_on,
                   u"|en|SOUND VELOC. AVG|de|MITTLERE SCHALLG|fr|VIT.MOYEN. SON|it|VELOC.SUONOMEDIA", velocity_unit);
}

// Each rule here matches the both_channels_on passed in its builder above.
void VarValidity_MEASVARVOLFLOWAVG(Variable& v) {
    v.validity(both_channels_on);
}
void VarValidity_MEASVARVOLFLOWSUM(Variable& v) {
    v.validity(both_channels_on);
}
void VarValidity_MEASVARVOLFLOWDIFF(Variable& v) {
    v.validity(both_channels_on);
}
void VarValidity_MEASVARFLOWVELOCITYAVG(Variable& v) {
    v.validity(both_channels_on);
}
void VarValidity_MEASVARSOUNDVELOCITYAVG(Variable& v) {
    v.validity(both_channels_on);
}

// The macro lists only the per-channel templates, because the combined builders are plain
// functions and need no instantiation.
#define CHANNELS_INSTANTIATE(N)                                   \
    template void VarAttrs_MEASVARVOLFLOW<N>(Variable&);          \
    template void VarValidity_MEASVARVOLFLOW<N>(Variable&);       \
    template void VarAttrs_MEASVARFLOWVELOCITY<N>(Variable&);     \
    template void VarValidity_MEASVARFLOWVELOCITY<N>(Variable&);  \
    template void VarAttrs_MEASVARSOUNDVELOCITY<N>(Variable&);    \
    template void VarValidity_MEASVARSOUNDVELOCITY<N>(Variable&); \
    template void VarAttrs_MEASVARSIGNALSTRENGTH<N>(Variable&);   \
    template void VarValidity_MEASVARSIGNALSTRENGTH<N>(Variable&);
CHANNELS_INSTANTIATE(1)
CHANNELS_INSTANTIATE(2)
#undef CHANNELS_INSTANTIATE

}  // namespace channels
