// Texts that several subsystems share word for word.
#pragma once

#include "frame/host.h"

namespace frame::texts {

inline constexpr Name off = u"|en|OFF|de|AUS|fr|ARRET|it|INATTIVO";
inline constexpr Name on = u"|en|ON|de|EIN|fr|MARCHE|it|ATTIVO";
inline constexpr Name configuration = u"|en|CONFIGURATION|de|EINSTELLUNGEN|fr|CONFIGURATION|it|CONFIGURAZIONE";

}  // namespace frame::texts
