// The operation settings of the local display: language, damping, contrast,
// display test and how the two channels combine into one calculated value.
#pragma once

#include "frame/texts.h"
#include "frame/variable.h"
#include "hart/lock_rules.h"

namespace display {

// A constant table of twelve languages, codes 0 to 11, each with an English text only.
inline constexpr frame::EnumEntry languages[] = {
    {0, u"|en|ENGLISH"},
    {1, u"|en|DEUTSCH"},
    {2, u"|en|FRANCAIS"},
    {3, u"|en|ESPANOL"},
    {4, u"|en|ITALIANO"},
    {5, u"|en|NEDERLANDS"},
    {6, u"|en|DANSK"},
    {7, u"|en|NORSK"},
    {8, u"|en|SVENSKA"},
    {9, u"|en|SUOMI"},
    {10, u"|en|BAHASA INDONESIA"},
    {11, u"|en|JAPANESE"},
};

// Sets no validity itself. It sets class 2 and lock handling, requests give_update_notice after
// edits, then attaches the language table.
inline void VarAttrs_HMILANGUAGE(frame::Variable& v) {
    v.classes({2});
    v.label(u"|en|LANGUAGE|de|SPRACHE|fr|LANGUE|it|LINGUA");
    v.handling(device_model::LockRule);
    v.post_edit_actions({u"give_update_notice"});
    v.enum_type(1, languages);
}

// Damping in seconds, 0 to 100, shown without decimals.
inline void VarAttrs_HMIDAMPING(frame::Variable& v) {
    v.classes({2});
    v.label(u"|en|DISPLAY DAMPING|de|DÄMPFUNG ANZEIGE|fr|AMORTISS.AFFICH.|it|SMORZAM. DISPLAY");
    v.handling(device_model::LockRule);
    v.unit(u"|en|s");
    v.float_type().format(u"4.0f").min(0).max(100);
}

// Contrast in percent, 10 to 100; values below 10 are out of range.
inline void VarAttrs_HMILCDCONTRAST(frame::Variable& v) {
    v.classes({2});
    v.label(u"|en|CONTRAST LCD|de|KONTRAST LCD|fr|CONTRASTE LCD|it|CONTRASTO LCD");
    v.handling(device_model::LockRule);
    v.unit(u"|en|%");
    v.float_type().format(u"4.0f").min(10).max(100);
}

// The label and the off/on list both come from frame::texts.
inline void VarAttrs_HMITST(frame::Variable& v) {
    v.classes({2});
    v.label(frame::texts::test_display);
    v.handling(device_model::LockRule);
    v.post_edit_actions({u"give_update_notice"});
    v.enum_type(1, frame::texts::off_on);
}

// How the calculated value combines the channels; it is offered only while
// both channels are on.
inline constexpr frame::EnumEntry channel_combinations[] = {
    {3, u"|en|(CH1 + CH2) / 2|de|(K1 + K2) / 2|fr|(CH1 + CH2) / 2|it|(CH1 + CH2) / 2"},
    {4, u"|en|CH1 + CH2|de|K1 + K2|fr|CH1 + CH2|it|CH1 + CH2"},
    {5, u"|en|CH1 - CH2|de|K1 - K2|fr|CH1 - CH2|it|CH1 - CH2"},
};

// Offers codes 3, 4 and 5 only. The rule that both channels are on is not set here.
inline void VarAttrs_HMICONFIGMEASVALUES(frame::Variable& v) {
    v.classes({2});
    v.label(u"|en|XLINE CALC.M.VAL|de|XZEILE BE.HAUPTW|fr|XLINE CALC.M.VAL|it|CONT.VAL. MISURA");
    v.handling(device_model::LockRule);
    v.enum_type(1, channel_combinations);
}

}  // namespace display
