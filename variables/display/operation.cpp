/*
 * Builds the operation variables of the display: language, damping, contrast, display test and the
 * channel combination. Each variable has a full builder, which sets validity, class 2, label, lock
 * handling and its type, and a validity-only builder that repeats just the validity call. The
 * channel combination is tied to both_channels_on; the other builders call validity() without a
 * rule. Enumerations are function-local statics built on the first call.
 */
#include "variables/display/operation.h"

#include "variables/display/lines.h"

namespace display {

// Twelve choices, codes 0 to 11; an edit requests the give_update_notice action.
void VarAttrs_HMILANGUAGE(frame::Variable& v) {
    static const frame::Enumeration languages = frame::Enumeration()
                                                    .entry(0, u"|en|ENGLISH")
                                                    .entry(1, u"|en|DEUTSCH")
                                                    .entry(2, u"|en|FRANCAIS")
                                                    .entry(3, u"|en|ESPANOL")
                                                    .entry(4, u"|en|ITALIANO")
                                                    .entry(5, u"|en|NEDERLANDS")
                                                    .entry(6, u"|en|DANSK")
                                                    .entry(7, u"|en|NORSK")
                                                    .entry(8, u"|en|SVENSKA")
                                                    .entry(9, u"|en|SUOMI")
                                                    .entry(10, u"|en|BAHASA INDONESIA")
                                                    .entry(11, u"|en|JAPANESE");
    // Called without a rule; the table gives this row frame::always_valid.
    v.validity();
    v.classes({2});
    v.label(u"|en|LANGUAGE|de|SPRACHE|fr|LANGUE|it|LINGUA");
    v.handling(frame::LockRule);
    v.post_edit_actions({u"give_update_notice"});
    v.enum_type(1, languages);
}

void VarValidity_HMILANGUAGE(frame::Variable& v) {
    v.validity();
}

void VarAttrs_HMIDAMPING(frame::Variable& v) {
    v.validity();
    v.classes({2});
    v.label(u"|en|DISPLAY DAMPING|de|DÄMPFUNG ANZEIGE|fr|AMORTISS.AFFICH.|it|SMORZAM. DISPLAY");
    v.handling(frame::LockRule);
    v.unit(u"|en|s");
    // Accepts 0 to 100 seconds, shown without decimals (4.0f).
    v.float_type().format(u"4.0f").min(0).max(100);
}

void VarValidity_HMIDAMPING(frame::Variable& v) {
    v.validity();
}

void VarAttrs_HMILCDCONTRAST(frame::Variable& v) {
    v.validity();
    v.classes({2});
    v.label(u"|en|CONTRAST LCD|de|KONTRAST LCD|fr|CONTRASTE LCD|it|CONTRASTO LCD");
    v.handling(frame::LockRule);
    v.unit(u"|en|%");
    // Accepts 10 to 100 %, so 0 to 9 are out of range here, while damping accepts 0.
    v.float_type().format(u"4.0f").min(10).max(100);
}

void VarValidity_HMILCDCONTRAST(frame::Variable& v) {
    v.validity();
}

// Two states, 0 off and 1 on; as with language, an edit requests give_update_notice.
void VarAttrs_HMITST(frame::Variable& v) {
    static const frame::Enumeration states = frame::Enumeration()
                                                 .entry(0, u"|en|OFF|de|AUS|fr|ARRET|it|INATTIVO")
                                                 .entry(1, u"|en|ON|de|EIN|fr|MARCHE|it|ATTIVO");
    v.validity();
    v.classes({2});
    v.label(u"|en|TEST DISPLAY|de|TEST ANZEIGE|fr|TEST AFFICHEUR|it|TEST DISPLAY");
    v.handling(frame::LockRule);
    v.post_edit_actions({u"give_update_notice"});
    v.enum_type(1, states);
}

void VarValidity_HMITST(frame::Variable& v) {
    v.validity();
}

// The calculated value combines both channels, so it is offered only while
// both are on.
void VarAttrs_HMICONFIGMEASVALUES(frame::Variable& v) {
    // The codes start at 3, and no entry has a code below 3.
    static const frame::Enumeration combinations =
        frame::Enumeration()
            .entry(3, u"|en|(CH1 + CH2) / 2|de|(K1 + K2) / 2|fr|(CH1 + CH2) / 2|it|(CH1 + CH2) / 2")
            .entry(4, u"|en|CH1 + CH2|de|K1 + K2|fr|CH1 + CH2|it|CH1 + CH2")
            .entry(5, u"|en|CH1 - CH2|de|K1 - K2|fr|CH1 - CH2|it|CH1 - CH2");
    // The same both_channels_on rule is repeated in VarValidity_HMICONFIGMEASVALUES below, so the
    // two must change together.
    v.validity(both_channels_on);
    v.classes({2});
    v.label(u"|en|XLINE CALC.M.VAL|de|XZEILE BE.HAUPTW|fr|XLINE CALC.M.VAL|it|CONT.VAL. MISURA");
    v.handling(frame::LockRule);
    v.enum_type(1, combinations);
}

void VarValidity_HMICONFIGMEASVALUES(frame::Variable& v) {
    v.validity(both_channels_on);
}

}  // namespace display
