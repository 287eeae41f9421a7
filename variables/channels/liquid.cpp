/*
 * Builds the liquid variables of both channels from one set of templates over the channel number
 * N. Each VarAttrs_ builder sets a variable's handling, unit and numeric or enumerated type. Its
 * VarValidity_ partner sets the same rule that the builder passes to head. Most rules are
 * channel_on<N>, and only the displayed sound velocity and its store question use liquid_mode<N>.
 * Edits to the liquid, the store question, the entered sound velocity and the viscosity run
 * give_update_notice, while the temperature has no post-edit action.
 */
#include "variables/channels/liquid.h"

#include "variables/channels/channel.h"
#include "variables/channels/unit_texts.h"

namespace channels {

using frame::Enumeration;
using frame::Variable;

namespace {

// The measured sound velocity and its store question belong to mode 3; every
// other liquid parameter is shown while the channel is on.
template <int N>
inline constexpr auto liquid_mode = mode<N> == 3;

// The displayed sound velocity and the entered one share this label, so both show the same text.
// They differ in validity, handling and format.
constexpr frame::Name sound_velocity_label = u"|en|SOUND VEL.LIQ.|de|SCHALLG.FLÜSS.|fr|VIT. SON LIQ.|it|VEL.SUONO LIQ.";

// A sound-velocity limit: written under LockRule, 100 to 9999 in the velocity unit.
template <int N>
void sound_velocity_limit(Variable& v, frame::Name label) {
    // The validity is channel_on<N>, not liquid_mode<N>, so the limits are valid whenever the
    // channel is on.
    head(v, channel_on<N>, {2}, label, frame::LockRule);
    velocity_unit(v);
    // The minimum and the maximum get the same range and 5.2f format, and only their labels
    // differ.
    v.float_type().format(u"5.2f").min(100).max(9999);
}

// The table is built once, on the first call, as a function-local static and is returned by
// reference, so every caller shares it. The codes run from 0 to 16, and 16 is the catch-all OTHERS
// entry.
const Enumeration& liquids() {
    static const Enumeration entries = Enumeration()
                                           .entry(0, u"|en|WATER|de|WASSER|fr|EAU|it|ACQUA")
                                           .entry(1, u"|en|SEAWATER|de|MEERWASSER|fr|EAU DE MER|it|ACQUA DI MARE")
                                           .entry(2, u"|en|DEST. WATER|de|DEST. WASSER|fr|DEST. WATER|it|DEST. WATER")
                                           .entry(3, u"|en|AMMONIA|de|AMMONIAK|fr|AMMONIAQUE|it|AMMONIACA")
                                           .entry(4, u"|en|ALCOHOL|de|ALKOHOL|fr|ALCOOL|it|ALCOOL")
                                           .entry(5, u"|en|BENZENE|de|BENZOL|fr|BENZOL|it|BENZOLO")
                                           .entry(6, u"|en|BROMIDE|de|BROMID|fr|BROMURE|it|BROMURO")
                                           .entry(7, u"|en|ETHANOL|de|ETHANOL|fr|ETHANOL|it|ETANOLO")
                                           .entry(8, u"|en|GLYCOL|de|GLYKOL|fr|GLYCOL|it|GLICOLO")
                                           .entry(9, u"|en|KEROSENE|de|KEROSIN|fr|KEROSENE|it|CHEROSENE")
                                           .entry(10, u"|en|MILK|de|MILCH|fr|LAIT|it|LATTE")
                                           .entry(11, u"|en|METHANOL|de|METHANOL|fr|METHANOL|it|METANOLO")
                                           .entry(12, u"|en|TOLUOL|de|TOLUOL|fr|TOLUOL|it|TOLUOL")
                                           .entry(13, u"|en|LUBE OIL|de|SCHMIERÖL|fr|LUBRIFIANT|it|LUBRIFICANTE")
                                           .entry(14, u"|en|FUEL OIL|de|DIESEL|fr|GAZOLE|it|OLIO DIESEL")
                                           .entry(15, u"|en|PETROL|de|BENZIN|fr|PETROL|it|PETROL")
                                           .entry(16, u"|en|OTHERS|de|ANDERE|fr|AUTRE|it|ALTRI");
    return entries;
}

}  // namespace

template <int N>
void VarAttrs_PROCPARALIQUID(Variable& v) {
    // channel_on<N> here matches the rule that VarValidity_PROCPARALIQUID sets below.
    head(v, channel_on<N>, {2}, u"|en|LIQUID|de|FLÜSSIGKEIT|fr|LIQUIDE|it|LIQUIDO", frame::LockRule);
    v.post_edit_actions({give_update_notice});
    v.enum_type(1, liquids());
}

template <int N>
void VarValidity_PROCPARALIQUID(Variable& v) {
    v.validity(channel_on<N>);
}

template <int N>
void VarAttrs_PROCPARAACTUALTEMPERATURE(Variable& v) {
    head(v, channel_on<N>, {2}, u"|en|TEMPERATURE|de|TEMPERATUR|fr|TEMPERATURE|it|TEMPERATURA", frame::LockRule);
    temperature_unit(v);
    // The temperature is limited to -1000..1000 in the temperature unit.
    v.float_type().format(u"6.2f").min(-1000).max(1000);
}

template <int N>
void VarValidity_PROCPARAACTUALTEMPERATURE(Variable& v) {
    v.validity(channel_on<N>);
}

template <int N>
void VarAttrs_PROCPARADISPSOUNDVELOCITYLIQUID(Variable& v) {
    // The displayed value is read-only and in classes 2 and 9, like the measured values. It shows
    // the velocity with no decimals (5.0f) within 0..9999.
    head(v, liquid_mode<N>, {2, 9}, sound_velocity_label, frame::ReadOnly);
    velocity_unit(v);
    v.float_type().format(u"5.0f").min(0).max(9999);
}

template <int N>
void VarValidity_PROCPARADISPSOUNDVELOCITYLIQUID(Variable& v) {
    // Under liquid_mode<N>, neither this value nor its store question is valid outside mode 3,
    // even while the channel is on.
    v.validity(liquid_mode<N>);
}

template <int N>
void VarAttrs_PROCPARASTORESOUNDVELOCITYLIQUID(Variable& v) {
    // The question is answered through no_yes(), and give_update_notice runs after each answer.
    head(v, liquid_mode<N>, {2}, u"|en|STORE ?|de|SPEICHERN ?|fr|STORE ?|it|STORE ?", frame::LockRule);
    v.post_edit_actions({give_update_notice});
    v.enum_type(1, no_yes());
}

template <int N>
void VarValidity_PROCPARASTORESOUNDVELOCITYLIQUID(Variable& v) {
    v.validity(liquid_mode<N>);
}

template <int N>
void VarAttrs_PROCPARAACTUALSOUNDVELOCITYLIQUID(Variable& v) {
    // The entered value uses the same label as the displayed one, but it is written under LockRule
    // and is valid whenever the channel is on.
    head(v, channel_on<N>, {2}, sound_velocity_label, frame::LockRule);
    velocity_unit(v);
    v.post_edit_actions({give_update_notice});
    // The 5.4f format keeps four decimals, while the displayed value shows none.
    v.float_type().format(u"5.4f").min(0).max(9999);
}

template <int N>
void VarValidity_PROCPARAACTUALSOUNDVELOCITYLIQUID(Variable& v) {
    v.validity(channel_on<N>);
}

template <int N>
void VarAttrs_PROCPARAACTUALVISCOSITY(Variable& v) {
    head(v, channel_on<N>, {2}, u"|en|VISCOSITY|de|VISKOSITÄT|fr|VISCOSITE|it|VISCOSITA", frame::LockRule);
    viscosity_unit(v);
    v.post_edit_actions({give_update_notice});
    // The viscosity accepts 0..5000 in the viscosity unit.
    v.float_type().format(u"5.4f").min(0).max(5000);
}

template <int N>
void VarValidity_PROCPARAACTUALVISCOSITY(Variable& v) {
    v.validity(channel_on<N>);
}

template <int N>
void VarAttrs_PROCPARAMINSOUNDVELOCITY(Variable& v) {
    // Only the label sets this apart from VarAttrs_PROCPARAMAXSOUNDVELOCITY, and both go through
    // sound_velocity_limit<N>.
    sound_velocity_limit<N>(v, u"|en|S.VEL.NEG.|de|S.GES.NEG.|fr|S.VEL.NEG.|it|S.VEL.NEG.");
}

template <int N>
void VarValidity_PROCPARAMINSOUNDVELOCITY(Variable& v) {
    v.validity(channel_on<N>);
}

template <int N>
void VarAttrs_PROCPARAMAXSOUNDVELOCITY(Variable& v) {
    sound_velocity_limit<N>(v, u"|en|S.VEL.POS.|de|S.GES.POS.|fr|S.VEL.POS.|it|S.VEL.POS.");
}

template <int N>
void VarValidity_PROCPARAMAXSOUNDVELOCITY(Variable& v) {
    v.validity(channel_on<N>);
}

// These templates are defined in this .cpp file, so other files can use them only through these
// explicit instantiations. A builder left out of this list is linked for neither channel.
#define CHANNELS_INSTANTIATE(N)                                                \
    template void VarAttrs_PROCPARALIQUID<N>(Variable&);                       \
    template void VarValidity_PROCPARALIQUID<N>(Variable&);                    \
    template void VarAttrs_PROCPARAACTUALTEMPERATURE<N>(Variable&);            \
    template void VarValidity_PROCPARAACTUALTEMPERATURE<N>(Variable&);         \
    template void VarAttrs_PROCPARADISPSOUNDVELOCITYLIQUID<N>(Variable&);      \
    template void VarValidity_PROCPARADISPSOUNDVELOCITYLIQUID<N>(Variable&);   \
    template void VarAttrs_PROCPARASTORESOUNDVELOCITYLIQUID<N>(Variable&);     \
    template void VarValidity_PROCPARASTORESOUNDVELOCITYLIQUID<N>(Variable&);  \
    template void VarAttrs_PROCPARAACTUALSOUNDVELOCITYLIQUID<N>(Variable&);    \
    template void VarValidity_PROCPARAACTUALSOUNDVELOCITYLIQUID<N>(Variable&); \
    template void VarAttrs_PROCPARAACTUALVISCOSITY<N>(Variable&);              \
    template void VarValidity_PROCPARAACTUALVISCOSITY<N>(Variable&);           \
    template void VarAttrs_PROCPARAMINSOUNDVELOCITY<N>(Variable&);             \
    template void VarValidity_PROCPARAMINSOUNDVELOCITY<N>(Variable&);          \
    template void VarAttrs_PROCPARAMAXSOUNDVELOCITY<N>(Variable&);             \
    template void VarValidity_PROCPARAMAXSOUNDVELOCITY<N>(Variable&);
// Only N = 1 and N = 2 are emitted, so a call with any other N fails to link.
CHANNELS_INSTANTIATE(1)
CHANNELS_INSTANTIATE(2)
#undef CHANNELS_INSTANTIATE

}  // namespace channels
