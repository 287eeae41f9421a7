// The liquid of each channel: which liquid, its temperature, sound velocity
// and viscosity, the sound-velocity limits, and the measured sound velocity
// with its store question. Each builder serves both channels; a row names its
// channel's validity rule.
#pragma once

#include "frame/variable.h"
#include "hart/lock_rules.h"
#include "variables/channels/channel.h"
#include "variables/channels/unit_texts.h"

namespace channels {

// The measured sound velocity and its store question belong to the mode that
// measures the liquid's sound velocity; every other liquid parameter is shown
// while the channel is on.
template <class Ch>
inline constexpr auto liquid_mode = Ch::measuring_mode == MeasuringMode::liquid_sound_velocity;

namespace detail {

// A sound-velocity limit: written under LockRule, 100 to 9999 in the velocity unit.
inline void sound_velocity_limit(frame::Variable& v, frame::Name label) {
    head(v, {2}, label, device_model::LockRule);
    velocity_unit(v);
    v.float_type().format(u"5.2f").min(100).max(9999);
}

inline constexpr frame::EnumEntry liquids[] = {
    {0, u"|en|WATER|de|WASSER|fr|EAU|it|ACQUA"},
    {1, u"|en|SEAWATER|de|MEERWASSER|fr|EAU DE MER|it|ACQUA DI MARE"},
    {2, u"|en|DEST. WATER|de|DEST. WASSER|fr|DEST. WATER|it|DEST. WATER"},
    {3, u"|en|AMMONIA|de|AMMONIAK|fr|AMMONIAQUE|it|AMMONIACA"},
    {4, u"|en|ALCOHOL|de|ALKOHOL|fr|ALCOOL|it|ALCOOL"},
    {5, u"|en|BENZENE|de|BENZOL|fr|BENZOL|it|BENZOLO"},
    {6, u"|en|BROMIDE|de|BROMID|fr|BROMURE|it|BROMURO"},
    {7, u"|en|ETHANOL|de|ETHANOL|fr|ETHANOL|it|ETANOLO"},
    {8, u"|en|GLYCOL|de|GLYKOL|fr|GLYCOL|it|GLICOLO"},
    {9, u"|en|KEROSENE|de|KEROSIN|fr|KEROSENE|it|CHEROSENE"},
    {10, u"|en|MILK|de|MILCH|fr|LAIT|it|LATTE"},
    {11, u"|en|METHANOL|de|METHANOL|fr|METHANOL|it|METANOLO"},
    {12, u"|en|TOLUOL|de|TOLUOL|fr|TOLUOL|it|TOLUOL"},
    {13, u"|en|LUBE OIL|de|SCHMIERÖL|fr|LUBRIFIANT|it|LUBRIFICANTE"},
    {14, u"|en|FUEL OIL|de|DIESEL|fr|GAZOLE|it|OLIO DIESEL"},
    {15, u"|en|PETROL|de|BENZIN|fr|PETROL|it|PETROL"},
    {16, words::others},
};

}  // namespace detail

inline void VarAttrs_PROCPARALIQUID(frame::Variable& v) {
    choice_with_notice(v, u"|en|LIQUID|de|FLÜSSIGKEIT|fr|LIQUIDE|it|LIQUIDO", detail::liquids);
}

inline void VarAttrs_PROCPARAACTUALTEMPERATURE(frame::Variable& v) {
    head(v, {2}, u"|en|TEMPERATURE|de|TEMPERATUR|fr|TEMPERATURE|it|TEMPERATURA", device_model::LockRule);
    temperature_unit(v);
    v.float_type().format(u"6.2f").min(-1000).max(1000);
}

inline void VarAttrs_PROCPARADISPSOUNDVELOCITYLIQUID(frame::Variable& v) {
    head(v, {2, 9}, words::liquid_sound_velocity, frame::ReadOnly);
    velocity_unit(v);
    v.float_type().format(u"5.0f").min(0).max(9999);
}

inline void VarAttrs_PROCPARASTORESOUNDVELOCITYLIQUID(frame::Variable& v) {
    choice_with_notice(v, words::store, frame::texts::no_yes);
}

inline void VarAttrs_PROCPARAACTUALSOUNDVELOCITYLIQUID(frame::Variable& v) {
    head(v, {2}, words::liquid_sound_velocity, device_model::LockRule);
    velocity_unit(v);
    v.post_edit_actions({give_update_notice});
    v.float_type().format(u"5.4f").min(0).max(9999);
}

inline void VarAttrs_PROCPARAACTUALVISCOSITY(frame::Variable& v) {
    head(v, {2}, u"|en|VISCOSITY|de|VISKOSITÄT|fr|VISCOSITE|it|VISCOSITA", device_model::LockRule);
    viscosity_unit(v);
    v.post_edit_actions({give_update_notice});
    v.float_type().format(u"5.4f").min(0).max(5000);
}

inline void VarAttrs_PROCPARAMINSOUNDVELOCITY(frame::Variable& v) {
    detail::sound_velocity_limit(v, u"|en|S.VEL.NEG.|de|S.GES.NEG.|fr|S.VEL.NEG.|it|S.VEL.NEG.");
}

inline void VarAttrs_PROCPARAMAXSOUNDVELOCITY(frame::Variable& v) {
    detail::sound_velocity_limit(v, u"|en|S.VEL.POS.|de|S.GES.POS.|fr|S.VEL.POS.|it|S.VEL.POS.");
}

}  // namespace channels
