// The device's system units: the six unit selectors, the text of the user's
// own volume unit and that unit's factor. All eight are always valid and
// written under LockRule.
#pragma once

#include "frame/derived_tables.h"
#include "frame/variable.h"
#include "hart/lock_rules.h"
#include "variables/channels/channel.h"
#include "variables/channels/unit_texts.h"
#include "variables/device/volume_unit_texts.h"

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

// SYSUNITVOL: the volume unit selectors' entries, but entry 21 (the user's
// own unit) is the fixed text "Customer Unit".
inline constexpr auto volume_units = frame::replaced(device::volume_unit_entries, {{21, u"Customer Unit"}});

static_assert(volume_units.size() == 22 && volume_units[10].text == u"|en|oz f" && volume_units[20].value == 20);
static_assert(volume_units[21].value == 21 && volume_units[21].text == u"Customer Unit" &&
              !customer_unit(volume_units[21]));

inline constexpr frame::EnumEntry length_units[] = {{0, u"|en|MILLIMETER"}, {1, u"|en|INCH"}};

inline constexpr frame::EnumEntry temperature_units[] = {
    {0, u"|en|°C (CELSIUS)"},
    {1, u"|en|K (KELVIN)"},
    {2, u"|en|°F (FAHRENHEIT)"},
    {3, u"|en|R (RANKINE)"},
};

}  // namespace detail

inline void VarAttrs_SYSUNITVOLFLOW(frame::Variable& v) {
    head(v, {2}, u"|en|UNIT VOLUME FLOW|de|EINHT.VOL.FLUSS|fr|UNITE DEBIT VOL.|it|UNITA  PORT.VOL",
         device_model::LockRule);
    v.pre_edit_actions({u"rd_SYSUNITARBITRARYVOL"});
    v.post_edit_actions({give_update_notice});
    // The entry texts are those of the unit table (the user's unit has texts of its own there).
    v.enum_type(1, detail::unit_table_entries<VolumeFlowUnitTexts>());
}

inline void VarAttrs_SYSUNITVOL(frame::Variable& v) {
    head(v, {2}, u"|en|UNIT VOLUME|de|EINHEIT VOLUMEN|fr|UNITE VOLUME|it|UNITA  VOLUME", device_model::LockRule);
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
    head(v, {2}, u"|en|TEXT ARB.VOLUME|de|TEXT VOL.EINH.|fr|NOM UNITE|it|TESTO SPEC. VOL.", device_model::LockRule);
    v.post_edit_actions({give_update_notice});
    v.ascii_type(4);
}

inline void VarAttrs_SYSUNITARBITRARYVOLFACTOR(frame::Variable& v) {
    head(v, {2}, u"|en|FCTOR ARB.VOLUME|de|FAKTOR VOL.EINH.|fr|FACTEUR UNITE|it|FATT.ALTRE UNITA",
         device_model::LockRule);
    v.unit(u"|en|/l");
    v.float_type().format(u"7.6f").min(0).max(frame::no_limit);
}

}  // namespace channels
