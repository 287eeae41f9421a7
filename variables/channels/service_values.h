// The service values of the ultrasonic measurement: five transit-time values
// and six amplifier values per channel, all valid at service access only. The
// two channels' values are alike, so each builder serves both
// (SERVICESONICDELTAT1 and SERVICESONICDELTAT2).
#pragma once

#include "frame/variable.h"
#include "hart/lock_rules.h"
#include "variables/channels/channel.h"

namespace channels {

namespace detail {

// What sets one service value apart from another.
struct ServiceValue {
    bool measured = false;  // class 9 as well
    frame::Name label;
    frame::Name unit;
};

// A service value, with no limit. The time values are read only; the
// amplifier values are written under LockRule.
inline void service_value(frame::Variable& v, const ServiceValue& value, const frame::Handling& handling,
                          frame::Name format) {
    value_head(v, value.measured, value.label, handling);
    v.unit(value.unit);
    v.float_type().format(format).min(-frame::no_limit).max(frame::no_limit);
}

inline void time_value(frame::Variable& v, const ServiceValue& value) {
    service_value(v, value, frame::ReadOnly, u"6.2f");
}

inline void amplifier_value(frame::Variable& v, frame::Name label, frame::Name unit) {
    service_value(v, {.measured = true, .label = label, .unit = unit}, device_model::LockRule, u"9.4f");
}

}  // namespace detail

inline void VarAttrs_SERVICESONICDELTAT(frame::Variable& v) {
    detail::time_value(v,
                       {.measured = true, .label = u"|en|DELTA T|de|DELTA T|fr|DELTA T|it|DELTA T", .unit = u"|en|ns"});
}

inline void VarAttrs_SERVICESONICACTUALTRANSITTIME(frame::Variable& v) {
    detail::time_value(v, {.measured = true,
                           .label = u"|en|ACT.TRANSIT TIME|de|GEMESS.LAUFZEIT|fr|TEMPS TRANS.INST|it|TEMPOTRANSITOATT",
                           .unit = u"|en|us"});
}

inline void VarAttrs_SERVICESONICNOMINALTRANSITTIME(frame::Variable& v) {
    detail::time_value(v, {.label = u"|en|NOM.TRANSIT TIME|de|SOLL.LAUFZEIT|fr|TEMPS TRANS.NOM.|it|TEMPOTRANSITONOM",
                           .unit = u"|en|us"});
}

inline void VarAttrs_SERVICESONICTOFMIN(frame::Variable& v) {
    detail::time_value(v, {.measured = true,
                           .label = u"|en|TIME.FLIGHT MIN.|de|MIN. LAUFZEIT|fr|T. PARCOURS MIN|it|TEMPO VOLO MIN",
                           .unit = u"|en|us"});
}

inline void VarAttrs_SERVICESONICTOFMAX(frame::Variable& v) {
    detail::time_value(v, {.measured = true,
                           .label = u"|en|TIME.FLIGHT MAX.|de|MAX. LAUFZEIT|fr|T. PARCOURS MAX.|it|TEMPO VOLO MAX.",
                           .unit = u"|en|us"});
}

inline void VarAttrs_SERVICESONICBURSTFREQ(frame::Variable& v) {
    detail::amplifier_value(v, u"|en|BURST FREQUENCY|de|ANREGUNGSFREQ.|fr|FREQ. EXCITATION|it|BOTTA FREQUENZA",
                            u"|en|Hz");
}

inline void VarAttrs_SERVICESONICRECEIVEFREQ(frame::Variable& v) {
    detail::amplifier_value(v, u"|en|RCV. FREQUENCY|de|EMPFANGSFREQUENZ|fr|FREQ. RECEPTION|it|FREQUEN.RICEVUTA",
                            u"|en|Hz");
}

inline void VarAttrs_SERVICESONICRESONANCEFREQ(frame::Variable& v) {
    detail::amplifier_value(v, u"|en|RESON. FREQUENCY|de|RESONANZFREQUENZ|fr|FREQ. RESONANCE|it|FREQ. RISONANZA",
                            u"|en|Hz");
}

inline void VarAttrs_SERVICESONICBURSTVOLTAGE(frame::Variable& v) {
    detail::amplifier_value(v, u"|en|BURST VOLTAGE|de|SENDESPANNUNG|fr|U EXCITATION|it|BOTTA TENSIONE", u"|en|V");
}

inline void VarAttrs_SERVICESONICGAINAMP(frame::Variable& v) {
    detail::amplifier_value(v, u"|en|GAIN AMPLIFIER|de|VERSTÄRK.ELEKTR.|fr|GAIN AMPLIFIER|it|GUADAG.AMPLIFIC.",
                            u"|en|");
}

inline void VarAttrs_SERVICESONICSTATEAMP(frame::Variable& v) {
    detail::amplifier_value(v, u"|en|STATUS AMPLIFIER|de|STATUS VERSTÄRK.|fr|ETAT AMPLI|it|STATO AMPLIFICAT", u"|en|");
}

}  // namespace channels
