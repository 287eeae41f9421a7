// Texts that several subsystems share word for word.
#pragma once

#include "frame/host.h"
#include "frame/variable.h"

namespace frame::texts {

inline constexpr Name off = u"|en|OFF|de|AUS|fr|ARRET|it|INATTIVO";
inline constexpr Name on = u"|en|ON|de|EIN|fr|MARCHE|it|ATTIVO";
inline constexpr Name configuration = u"|en|CONFIGURATION|de|EINSTELLUNGEN|fr|CONFIGURATION|it|CONFIGURAZIONE";

// Measuring and display modes, and the labels of the outputs' common settings.
inline constexpr Name standard = u"|en|STANDARD|de|STANDARD|fr|STANDARD|it|STANDARD";
inline constexpr Name symmetry = u"|en|SYMMETRY|de|SYMMETRIE|fr|SYMETRIQUE|it|SIMMETRICO";
inline constexpr Name measuring_mode = u"|en|MEASURING MODE|de|MESSMODUS|fr|MODE MESURE|it|MODO MISURA";
inline constexpr Name time_constant = u"|en|TIME CONSTANT|de|ZEITKONSTANTE|fr|CONSTANTE TEMPS|it|COSTANTE TEMPO";
inline constexpr Name terminal_number = u"|en|TERMINAL NO.|de|KLEMMENNUMMER|fr|NUMEROS BORNES|it|MORSETTO No.";
inline constexpr Name failsafe_mode = u"|en|FAILSAFE MODE|de|FEHLERVERHALTEN|fr|MODE DEFAUT|it|MODO SICUREZZA";
inline constexpr Name hold_value = u"|en|HOLD VALUE|de|LETZTER WERT|fr|BLOCAGE DERN.VAL|it|ULTIMO VALORE";
inline constexpr Name actual_value = u"|en|ACTUAL VALUE|de|AKTUELLER WERT|fr|VAL. INSTANTANEE|it|VALORE ATTUALE";

// The entries of a switch: 0 OFF, 1 ON.
inline constexpr EnumEntry off_on[] = {{0, off}, {1, on}};

}  // namespace frame::texts
