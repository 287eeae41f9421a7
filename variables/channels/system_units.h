// The device's system units: the six unit selectors, the text of the user's
// own volume unit and that unit's factor. All eight are always valid and
// written under LockRule.
#pragma once

#include "frame/variable.h"
#include "variables/channels/channel.h"
#include "variables/channels/unit_texts.h"

namespace channels {

namespace detail {

// A selector's enumeration with the texts of a unit table, made once.
template <const auto& Table>
const frame::Enumeration& unit_table_entries() {
    static const frame::Enumeration entries = [] {
        frame::Enumeration e;
        for (const frame::UnitText& u : Table) e.entry(u.code, u.text);
        return e;
    }();
    return entries;
}

// SYSUNITVOL: the volume units; 21 is the user's own.
inline constexpr frame::EnumEntry volume_units[] = {
    {0, u"|en|cm³"},
    {1, u"|en|dm³"},
    {2, u"|en|m³"},
    {3, u"|en|ml"},
    {4, u"|en|l"},
    {5, u"|en|hl"},
    {6, u"|en|Ml MEGA"},
    {7, u"|en|cc"},
    {8, u"|en|af"},
    {9, u"|en|ft³"},
    {10, u"|en|oz f"},
    {11, u"|en|US gal"},
    {12, u"|en|US Mgal"},
    {13, u"|en|US bbl NORM.FL."},
    {14, u"|en|US bbl BEER"},
    {15, u"|en|US bbl PETROCH."},
    {16, u"|en|US bbl TANK"},
    {17, u"|en|imp.gal"},
    {18, u"|en|imp.Mgal"},
    {19, u"|en|imp.bbl BEER"},
    {20, u"|en|imp.bbl PETROCH."},
    {21, u"Customer Unit"},
};

inline constexpr frame::EnumEntry length_units[] = {{0, u"|en|MILLIMETER"}, {1, u"|en|INCH"}};

inline constexpr frame::EnumEntry temperature_units[] = {
    {0, u"|en|°C (CELSIUS)"},
    {1, u"|en|K (KELVIN)"},
    {2, u"|en|°F (FAHRENHEIT)"},
    {3, u"|en|R (RANKINE)"},
};

}  // namespace detail

inline void VarAttrs_SYSUNITVOLFLOW(frame::Variable& v) {
    head(v, {2}, u"|en|UNIT VOLUME FLOW|de|EINHT.VOL.FLUSS|fr|UNITE DEBIT VOL.|it|UNITA  PORT.VOL", frame::LockRule);
    v.pre_edit_actions({u"rd_SYSUNITARBITRARYVOL"});
    v.post_edit_actions({give_update_notice});
    // The entry texts are those of the unit table (the user's unit has texts of its own there).
    v.enum_type(1, detail::unit_table_entries<VolumeFlowUnitTexts>());
}

inline void VarAttrs_SYSUNITVOL(frame::Variable& v) {
    head(v, {2}, u"|en|UNIT VOLUME|de|EINHEIT VOLUMEN|fr|UNITE VOLUME|it|UNITA  VOLUME", frame::LockRule);
    v.pre_edit_actions({u"rd_SYSUNITARBITRARYVOL"});
    v.post_edit_actions({give_update_notice});
    v.enum_type(1, detail::volume_units);
}

inline void VarAttrs_SYSUNITFLOWSPEED(frame::Variable& v) {
    choice_with_notice(v, u"|en|UNIT VELOCITY|de|EINHEIT GESCHW.|fr|UNITE VITESSE|it|UNITA VELOCITA",
                       detail::unit_table_entries<VelocityUnitTexts>());
}

inline void VarAttrs_SYSUNITNOMINALDIAMETER(frame::Variable& v) {
    choice_with_notice(v, u"|en|UNIT LENGTH|de|EINHEIT LÄNGE|fr|UNITE LONGUEUR|it|UNITA LUNGHEZZA",
                       detail::length_units);
}

inline void VarAttrs_SYSUNITTEMPERATURE(frame::Variable& v) {
    choice_with_notice(v, u"|en|UNIT TEMPERATURE|de|EINHT.TEMPERATUR|fr|UNITE TEMP.|it|UNITA  TEMPERAT.",
                       detail::temperature_units);
}

inline void VarAttrs_SYSUNITCINVISCOSITY(frame::Variable& v) {
    choice_with_notice(v, u"|en|UNIT VISCOSITY|de|EINHT.VISKOSITÄT|fr|UNITE VISCOSITE|it|UNITA VISCOSITA",
                       detail::unit_table_entries<ViscosityUnitTexts>());
}

inline void VarAttrs_SYSUNITARBITRARYVOL(frame::Variable& v) {
    head(v, {2}, u"|en|TEXT ARB.VOLUME|de|TEXT VOL.EINH.|fr|NOM UNITE|it|TESTO SPEC. VOL.", frame::LockRule);
    v.post_edit_actions({give_update_notice});
    v.ascii_type(4);
}

inline void VarAttrs_SYSUNITARBITRARYVOLFACTOR(frame::Variable& v) {
    head(v, {2}, u"|en|FCTOR ARB.VOLUME|de|FAKTOR VOL.EINH.|fr|FACTEUR UNITE|it|FATT.ALTRE UNITA", frame::LockRule);
    v.unit(u"|en|/l");
    v.float_type().format(u"7.6f").min(0).max(frame::no_limit);
}

}  // namespace channels
