// Texts that several of the device's variables share word for word.
#pragma once

#include "frame/host.h"

namespace device::texts {

// The modules, as the I/O types and the function blocks name them.
inline constexpr frame::Name current_output =
    u"|en|CURRENT OUTPUT|de|STROMAUSGANG|fr|SORTIE COURANT|it|USCITA CORRENTE";
inline constexpr frame::Name pulse_frequency_output =
    u"|en|PULS/FREQ.OUT.|de|IMP/FREQ.AUSG.|fr|SORT.PULS/FREQ|it|USCITA IMP/FREQ";

inline constexpr frame::Name unknown = u"|en|UNKNOWN|de|UNBEKANNT|fr|INCONNUE|it|SCONOSCIUTO";
inline constexpr frame::Name critical_failure =
    u"|en|CRITICAL FAIL.|de|SCHWERER FEHLR|fr|ERR.CRITIQUE|it|GUASTO CRITICO";

// Positive zero return of a channel or of both: a function of the status
// input and a system error.
inline constexpr frame::Name zero_return_ch1 =
    u"|en|POS.0-RET.CH1|de|M.WERTUNTER.K1|fr|POS.Ø-RET.CH1|it|RIT.0POS.CH1&2";
inline constexpr frame::Name zero_return_ch2 =
    u"|en|POS.0-RET.CH2|de|M.WERTUNTER.K2|fr|POS.Ø-RET.CH2|it|RIT.0POS.CH1&2";
inline constexpr frame::Name zero_return_both =
    u"|en|POS.0.RT.CH1&2|de|M.WERTUNT.K1&2|fr|POS.Ø.RT.CH1&2|it|RIT.0 POS.CH";

// The reset of all totalizers: a variable of its own and a function of the
// status input.
inline constexpr frame::Name reset_all_totalizers =
    u"|en|RESET ALL TOTAL.|de|RESET ALLE ZÄHL.|fr|RAZ TOUS TOTALIS|it|RESET TUTTI TOT.";

}  // namespace device::texts
