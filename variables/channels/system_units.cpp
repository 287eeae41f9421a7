/*
 * Builds attributes and validity for eight device-wide unit variables: six unit selectors, the
 * text of the user's own volume unit, and that unit's factor per litre. Each starts with
 * system_unit for the shared head and then adds its own type. Three selectors take their entries
 * from unit text tables through entries_of; the others list their entries in place. Every builder
 * except the factor asks for an update notice after an edit. The volume-flow and volume selectors
 * also name rd_SYSUNITARBITRARYVOL as a pre-edit action.
 */
#include "variables/channels/system_units.h"

#include "variables/channels/channel.h"
#include "variables/channels/unit_texts.h"

namespace channels {

using frame::Enumeration;
using frame::Variable;

namespace {

// The common head of the eight: always valid, class 2, the label, LockRule.
void system_unit(Variable& v, frame::Name label) {
    // validity() with no condition: these units do not depend on any channel.
    v.validity();
    v.classes({2});
    v.label(label);
    v.handling(frame::LockRule);
}

// A selector's enumeration with the texts of a unit table.
Enumeration entries_of(std::span<const frame::UnitText> table) {
    // Returns a new enumeration by value. Callers keep it in a static so each table is converted
    // only once. Entries follow the table's order and codes, and an empty table gives an empty
    // enumeration.
    Enumeration e;
    for (const frame::UnitText& u : table) e.entry(u.code, u.text);
    return e;
}

// SYSUNITVOL: the volume units; 21 is the user's own.
const Enumeration& volume_units() {
    // Entries 0 to 20 carry language-tagged texts; entry 21 is a plain text with no tag.
    static const Enumeration entries = Enumeration()
                                           .entry(0, u"|en|cm³")
                                           .entry(1, u"|en|dm³")
                                           .entry(2, u"|en|m³")
                                           .entry(3, u"|en|ml")
                                           .entry(4, u"|en|l")
                                           .entry(5, u"|en|hl")
                                           .entry(6, u"|en|Ml MEGA")
                                           .entry(7, u"|en|cc")
                                           .entry(8, u"|en|af")
                                           .entry(9, u"|en|ft³")
                                           .entry(10, u"|en|oz f")
                                           .entry(11, u"|en|US gal")
                                           .entry(12, u"|en|US Mgal")
                                           .entry(13, u"|en|US bbl NORM.FL.")
                                           .entry(14, u"|en|US bbl BEER")
                                           .entry(15, u"|en|US bbl PETROCH.")
                                           .entry(16, u"|en|US bbl TANK")
                                           .entry(17, u"|en|imp.gal")
                                           .entry(18, u"|en|imp.Mgal")
                                           .entry(19, u"|en|imp.bbl BEER")
                                           .entry(20, u"|en|imp.bbl PETROCH.")
                                           .entry(21, u"Customer Unit");
    return entries;
}

}  // namespace

void VarAttrs_SYSUNITVOLFLOW(Variable& v) {
    system_unit(v, u"|en|UNIT VOLUME FLOW|de|EINHT.VOL.FLUSS|fr|UNITE DEBIT VOL.|it|UNITA  PORT.VOL");
    // The volume selector below names the same pre-edit action; both are tied to the user's own
    // volume unit text.
    v.pre_edit_actions({u"rd_SYSUNITARBITRARYVOL"});
    v.post_edit_actions({give_update_notice});
    // The entry texts are those of the unit table (the user's unit has texts of its own there).
    static const Enumeration entries = entries_of(VolumeFlowUnitTexts);
    // A static initialised on the first call, so the volume-flow table is converted once.
    v.enum_type(1, entries);
}

void VarAttrs_SYSUNITVOL(Variable& v) {
    system_unit(v, u"|en|UNIT VOLUME|de|EINHEIT VOLUMEN|fr|UNITE VOLUME|it|UNITA  VOLUME");
    v.pre_edit_actions({u"rd_SYSUNITARBITRARYVOL"});
    v.post_edit_actions({give_update_notice});
    v.enum_type(1, volume_units());
}

void VarAttrs_SYSUNITFLOWSPEED(Variable& v) {
    system_unit(v, u"|en|UNIT VELOCITY|de|EINHEIT GESCHW.|fr|UNITE VITESSE|it|UNITA VELOCITA");
    v.post_edit_actions({give_update_notice});
    // Also converted once, on the first call.
    static const Enumeration entries = entries_of(VelocityUnitTexts);
    v.enum_type(1, entries);
}

void VarAttrs_SYSUNITNOMINALDIAMETER(Variable& v) {
    system_unit(v, u"|en|UNIT LENGTH|de|EINHEIT LÄNGE|fr|UNITE LONGUEUR|it|UNITA LUNGHEZZA");
    v.post_edit_actions({give_update_notice});
    // Two entries: 0 for millimetre and 1 for inch.
    static const Enumeration entries = Enumeration().entry(0, u"|en|MILLIMETER").entry(1, u"|en|INCH");
    v.enum_type(1, entries);
}

void VarAttrs_SYSUNITTEMPERATURE(Variable& v) {
    system_unit(v, u"|en|UNIT TEMPERATURE|de|EINHT.TEMPERATUR|fr|UNITE TEMP.|it|UNITA  TEMPERAT.");
    v.post_edit_actions({give_update_notice});
    // Values 0 to 3: Celsius, Kelvin, Fahrenheit, Rankine.
    static const Enumeration entries = Enumeration()
                                           .entry(0, u"|en|°C (CELSIUS)")
                                           .entry(1, u"|en|K (KELVIN)")
                                           .entry(2, u"|en|°F (FAHRENHEIT)")
                                           .entry(3, u"|en|R (RANKINE)");
    v.enum_type(1, entries);
}

void VarAttrs_SYSUNITCINVISCOSITY(Variable& v) {
    system_unit(v, u"|en|UNIT VISCOSITY|de|EINHT.VISKOSITÄT|fr|UNITE VISCOSITE|it|UNITA VISCOSITA");
    v.post_edit_actions({give_update_notice});
    // The viscosity table is converted the same way, once.
    static const Enumeration entries = entries_of(ViscosityUnitTexts);
    v.enum_type(1, entries);
}

void VarAttrs_SYSUNITARBITRARYVOL(Variable& v) {
    system_unit(v, u"|en|TEXT ARB.VOLUME|de|TEXT VOL.EINH.|fr|NOM UNITE|it|TESTO SPEC. VOL.");
    v.post_edit_actions({give_update_notice});
    // The user's unit text is an ASCII variable with size argument 4.
    v.ascii_type(4);
}

// The only one of the eight with no post-edit update notice.
void VarAttrs_SYSUNITARBITRARYVOLFACTOR(Variable& v) {
    system_unit(v, u"|en|FCTOR ARB.VOLUME|de|FAKTOR VOL.EINH.|fr|FACTEUR UNITE|it|FATT.ALTRE UNITA");
    v.unit(u"|en|/l");
    // A factor per litre of at least 0, shown with six decimals, for example 1.500000.
    v.float_type().format(u"7.6f").min(0).max(1e21);
}

// All eight are always valid.
void VarValidity_SYSUNITVOLFLOW(Variable& v) {
    // Matches the unconditioned validity() in system_unit; the two must change together.
    v.validity();
}
void VarValidity_SYSUNITVOL(Variable& v) {
    v.validity();
}
void VarValidity_SYSUNITFLOWSPEED(Variable& v) {
    v.validity();
}
void VarValidity_SYSUNITNOMINALDIAMETER(Variable& v) {
    v.validity();
}
void VarValidity_SYSUNITTEMPERATURE(Variable& v) {
    v.validity();
}
void VarValidity_SYSUNITCINVISCOSITY(Variable& v) {
    v.validity();
}
void VarValidity_SYSUNITARBITRARYVOL(Variable& v) {
    v.validity();
}
void VarValidity_SYSUNITARBITRARYVOLFACTOR(Variable& v) {
    v.validity();
}

}  // namespace channels
