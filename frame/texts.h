// Texts that several subsystems share word for word.
#pragma once

#include "frame/host.h"

namespace frame::texts {

inline constexpr Name off = u"|en|OFF|de|AUS|fr|ARRET|it|INATTIVO";
inline constexpr Name on = u"|en|ON|de|EIN|fr|MARCHE|it|ATTIVO";
inline constexpr Name configuration = u"|en|CONFIGURATION|de|EINSTELLUNGEN|fr|CONFIGURATION|it|CONFIGURAZIONE";
inline constexpr Name status_input = u"|en|STATUS INPUT|de|STATUSEINGANG|fr|ENTREE AUX.|it|INGRESSO STATO";
inline constexpr Name supervision = u"|en|SUPERVISION|de|ÜBERWACHUNG|fr|SUPERVISION|it|SUPERVISIONE";
inline constexpr Name user_interface = u"|en|USER INTERFACE|de|ANZEIGE|fr|INTERFACE UTILI.|it|INTERFACC.UTENTE";

}  // namespace frame::texts
