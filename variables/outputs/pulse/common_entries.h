// Labels and entries that the frequency and the pulse output share: the
// measuring mode, the failsafe mode and the output signal.
#pragma once

#include "frame/variable.h"

namespace pulse_outputs {

inline constexpr frame::Name measuring_mode_label = u"|en|MEASURING MODE|de|MESSMODUS|fr|MODE MESURE|it|MODO MISURA";
inline constexpr frame::Name measuring_mode_standard = u"|en|STANDARD|de|STANDARD|fr|STANDARD|it|STANDARD";
inline constexpr frame::Name measuring_mode_symmetry = u"|en|SYMMETRY|de|SYMMETRIE|fr|SYMETRIQUE|it|SIMMETRICO";
inline constexpr frame::Name measuring_mode_pulsating_flow =
    u"|en|PULSATING FLOW|de|PULS.DURCHFLUSS|fr|DEBIT PULSE|it|PORTATA PULSANTE";

inline constexpr frame::Name failsafe_mode_label = u"|en|FAILSAFE MODE|de|FEHLERVERHALTEN|fr|MODE DEFAUT|it|MODO SICUREZZA";
inline constexpr frame::Name failsafe_fallback_value =
    u"|en|FALLBACK VALUE|de|RUHEPEGEL|fr|FREQUENCE 0 Hz|it|VALORE PREIMP.";
inline constexpr frame::Name failsafe_hold_value = u"|en|HOLD VALUE|de|LETZTER WERT|fr|BLOCAGE DERN.VAL|it|ULTIMO VALORE";
inline constexpr frame::Name failsafe_actual_value =
    u"|en|ACTUAL VALUE|de|AKTUELLER WERT|fr|VAL. INSTANTANEE|it|VALORE ATTUALE";

inline constexpr frame::Name output_signal_label =
    u"|en|OUTPUT SIGNAL|de|AUSGANGSSIGNAL|fr|SIGNAL DE SORTIE|it|SEGNALE USCITA";

// Passive or active, positive or negative: 0 to 3.
const frame::Enumeration& output_signals();

}  // namespace pulse_outputs
