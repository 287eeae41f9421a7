/*
 * Sets the attributes of eleven service values of the ultrasonic measurement, five times and six
 * amplifier values. All of them go through service_value, which gives each the service_access
 * head, a unit and an unbounded float range. Time values are read-only with format 6.2f; amplifier
 * values use LockRule, classes {2, 9} and format 9.4f. A single validity builder,
 * VarValidity_SERVICESONIC, serves all eleven.
 */
#include "variables/channels/service_values.h"

#include "variables/channels/channel.h"

namespace channels {

using frame::Variable;

namespace {

// A service value: valid at service access only, unbounded. The time values
// are read only; the amplifier values are written under LockRule.
void service_value(Variable& v, std::initializer_list<LONG> classes, frame::Name label, const frame::Handling& handling,
                   frame::Name unit, frame::Name format) {
    head(v, service_access, classes, label, handling);
    v.unit(unit);
    // min and max are chained on the float type that float_type() returns, after the format is
    // set.
    v.float_type().format(format).min(-1e21).max(1e21);
}

void time_value(Variable& v, std::initializer_list<LONG> classes, frame::Name label, frame::Name unit) {
    // Callers pick the classes: every time value passes {2, 9} except the nominal transit time,
    // which passes {2}.
    service_value(v, classes, label, frame::ReadOnly, unit, u"6.2f");
}

void amplifier_value(Variable& v, frame::Name label, frame::Name unit) {
    // Every amplifier value gets classes {2, 9}, so callers give only the label and unit.
    service_value(v, {2, 9}, label, frame::LockRule, unit, u"9.4f");
}

}  // namespace

void VarAttrs_SERVICESONICDELTAT(Variable& v) {
    time_value(v, {2, 9}, u"|en|DELTA T|de|DELTA T|fr|DELTA T|it|DELTA T", u"|en|ns");
}

void VarAttrs_SERVICESONICACTUALTRANSITTIME(Variable& v) {
    time_value(v, {2, 9}, u"|en|ACT.TRANSIT TIME|de|GEMESS.LAUFZEIT|fr|TEMPS TRANS.INST|it|TEMPOTRANSITOATT",
               u"|en|us");
}

void VarAttrs_SERVICESONICNOMINALTRANSITTIME(Variable& v) {
    // Classes {2} only, so this is the one time value outside class 9.
    time_value(v, {2}, u"|en|NOM.TRANSIT TIME|de|SOLL.LAUFZEIT|fr|TEMPS TRANS.NOM.|it|TEMPOTRANSITONOM", u"|en|us");
}

void VarAttrs_SERVICESONICTOFMIN(Variable& v) {
    time_value(v, {2, 9}, u"|en|TIME.FLIGHT MIN.|de|MIN. LAUFZEIT|fr|T. PARCOURS MIN|it|TEMPO VOLO MIN", u"|en|us");
}

void VarAttrs_SERVICESONICTOFMAX(Variable& v) {
    time_value(v, {2, 9}, u"|en|TIME.FLIGHT MAX.|de|MAX. LAUFZEIT|fr|T. PARCOURS MAX.|it|TEMPO VOLO MAX.", u"|en|us");
}

void VarAttrs_SERVICESONICBURSTFREQ(Variable& v) {
    amplifier_value(v, u"|en|BURST FREQUENCY|de|ANREGUNGSFREQ.|fr|FREQ. EXCITATION|it|BOTTA FREQUENZA", u"|en|Hz");
}

void VarAttrs_SERVICESONICRECEIVEFREQ(Variable& v) {
    amplifier_value(v, u"|en|RCV. FREQUENCY|de|EMPFANGSFREQUENZ|fr|FREQ. RECEPTION|it|FREQUEN.RICEVUTA", u"|en|Hz");
}

void VarAttrs_SERVICESONICRESONANCEFREQ(Variable& v) {
    amplifier_value(v, u"|en|RESON. FREQUENCY|de|RESONANZFREQUENZ|fr|FREQ. RESONANCE|it|FREQ. RISONANZA", u"|en|Hz");
}

void VarAttrs_SERVICESONICBURSTVOLTAGE(Variable& v) {
    amplifier_value(v, u"|en|BURST VOLTAGE|de|SENDESPANNUNG|fr|U EXCITATION|it|BOTTA TENSIONE", u"|en|V");
}

void VarAttrs_SERVICESONICGAINAMP(Variable& v) {
    amplifier_value(v, u"|en|GAIN AMPLIFIER|de|VERSTÄRK.ELEKTR.|fr|GAIN AMPLIFIER|it|GUADAG.AMPLIFIC.", u"|en|");
}

void VarAttrs_SERVICESONICSTATEAMP(Variable& v) {
    amplifier_value(v, u"|en|STATUS AMPLIFIER|de|STATUS VERSTÄRK.|fr|ETAT AMPLI|it|STATO AMPLIFICAT", u"|en|");
}

// Shared by all eleven builders, and must match the service_access passed to head() above.
void VarValidity_SERVICESONIC(Variable& v) {
    v.validity(service_access);
}

}  // namespace channels
