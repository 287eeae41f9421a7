// What the settings of the frequency and the pulse output share: their first
// steps, the frequency type, and the labels and entries of the measuring
// modes, the failsafe modes and the output signal.
#pragma once

#include "frame/texts.h"
#include "frame/variable.h"
#include "hart/lock_rules.h"

namespace pulse_outputs {

// Class 2, the label and LockRule: the steps every setting of an output
// begins with after its validity.
inline void setting(frame::Variable& v, frame::Name label) {
    v.classes({2});
    v.label(label);
    v.handling(device_model::LockRule);
}

// A frequency in Hz, shown and edited with four decimals, within its range.
struct FrequencyRange {
    frame::Limit min;
    frame::Limit max;
};
inline void frequency_type(frame::Variable& v, FrequencyRange range) {
    v.unit(u"|en|Hz");
    v.float_type().format(u"5.4f").min(range.min).max(range.max);
}

// All three measuring modes (the pulse output's, whatever its symmetry).
inline constexpr frame::EnumEntry measuring_modes[] = {
    {0, frame::texts::standard},
    {1, frame::texts::symmetry},
    {2, frame::texts::pulsating_flow},
};

inline constexpr frame::EnumEntry failsafe_fallback_value = {
    0, u"|en|FALLBACK VALUE|de|RUHEPEGEL|fr|FREQUENCE 0 Hz|it|VALORE PREIMP."};
inline constexpr frame::EnumEntry failsafe_level = {
    1, u"|en|FAILSAFE LEVEL|de|STÖRPEGEL|fr|NIVEAU DEFAUT|it|LIVELLO SICUREZ."};
inline constexpr frame::EnumEntry failsafe_hold_value = {2, frame::texts::hold_value};
inline constexpr frame::EnumEntry failsafe_actual_value = {3, frame::texts::actual_value};

// The frequency output's failsafe modes; a pulse output has no failsafe
// level (1).
inline constexpr frame::EnumEntry frequency_failsafe_modes[] = {failsafe_fallback_value, failsafe_level,
                                                                failsafe_hold_value, failsafe_actual_value};
inline constexpr frame::EnumEntry pulse_failsafe_modes[] = {failsafe_fallback_value, failsafe_hold_value,
                                                            failsafe_actual_value};

inline constexpr frame::Name output_signal_label =
    u"|en|OUTPUT SIGNAL|de|AUSGANGSSIGNAL|fr|SIGNAL DE SORTIE|it|SEGNALE USCITA";

// Passive or active, positive or negative: 0 to 3.
inline constexpr frame::EnumEntry output_signals[] = {
    {0, u"|en|PASSIVE/POSITIVE|de|PASSIV-POSITIV|fr|PASSIF / POSITIF|it|PASSIVA/POSITIVA"},
    {1, u"|en|PASSIVE/NEGATIVE|de|PASSIV-NEGATIV|fr|PASSIF / NEGATIF|it|PASSIVA/NEGATIVA"},
    {2, u"|en|ACTIVE/POSITIVE|de|AKTIV-POSITIV|fr|ACTIF / POSITIF|it|ATTIVA/POSITIVA"},
    {3, u"|en|ACTIVE/NEGATIVE|de|AKTIV-NEGATIV|fr|ACTIF / NEGATIF|it|ATTIVA/NEGATIVA"},
};

}  // namespace pulse_outputs
