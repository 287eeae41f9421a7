// Texts that several subsystems share word for word.
#pragma once

#include "frame/host.h"
#include "frame/variable.h"

namespace frame::texts {

inline constexpr Name off = u"|en|OFF|de|AUS|fr|ARRET|it|INATTIVO";
inline constexpr Name on = u"|en|ON|de|EIN|fr|MARCHE|it|ATTIVO";
inline constexpr Name configuration = u"|en|CONFIGURATION|de|EINSTELLUNGEN|fr|CONFIGURATION|it|CONFIGURAZIONE";
inline constexpr Name supervision = u"|en|SUPERVISION|de|ÜBERWACHUNG|fr|SUPERVISION|it|SUPERVISIONE";
inline constexpr Name user_interface = u"|en|USER INTERFACE|de|ANZEIGE|fr|INTERFACE UTILI.|it|INTERFACC.UTENTE";

// Measuring and display modes, and the labels of the outputs' common settings.
inline constexpr Name standard = u"|en|STANDARD|de|STANDARD|fr|STANDARD|it|STANDARD";
inline constexpr Name symmetry = u"|en|SYMMETRY|de|SYMMETRIE|fr|SYMETRIQUE|it|SIMMETRICO";
inline constexpr Name pulsating_flow = u"|en|PULSATING FLOW|de|PULS.DURCHFLUSS|fr|DEBIT PULSE|it|PORTATA PULSANTE";
inline constexpr Name measuring_mode = u"|en|MEASURING MODE|de|MESSMODUS|fr|MODE MESURE|it|MODO MISURA";
inline constexpr Name time_constant = u"|en|TIME CONSTANT|de|ZEITKONSTANTE|fr|CONSTANTE TEMPS|it|COSTANTE TEMPO";
inline constexpr Name terminal_number = u"|en|TERMINAL NO.|de|KLEMMENNUMMER|fr|NUMEROS BORNES|it|MORSETTO No.";
inline constexpr Name failsafe_mode = u"|en|FAILSAFE MODE|de|FEHLERVERHALTEN|fr|MODE DEFAUT|it|MODO SICUREZZA";
inline constexpr Name hold_value = u"|en|HOLD VALUE|de|LETZTER WERT|fr|BLOCAGE DERN.VAL|it|ULTIMO VALORE";
inline constexpr Name actual_value = u"|en|ACTUAL VALUE|de|AKTUELLER WERT|fr|VAL. INSTANTANEE|it|VALORE ATTUALE";

// The entries of a switch: 0 OFF, 1 ON.
inline constexpr EnumEntry off_on[] = {{0, off}, {1, on}};

// Answers and choices.
inline constexpr Name no = u"|en|NO|de|NEIN|fr|NON|it|NO";
inline constexpr Name yes = u"|en|YES|de|JA|fr|OUI|it|SI";
inline constexpr Name cancel = u"|en|CANCEL|de|ABBRECHEN|fr|ANNULATION|it|ANNULLA";

// The measured quantities that outputs, totalizers, the display and the
// simulation offer, per channel and from both channels.
inline constexpr Name volume_flow_ch1 =
    u"|en|VOLUME FLOW  CH1|de|VOLUMENFLUSS  K1|fr|DEBIT VOLUME CH1|it|PORTATAVOLUM.CH1";
inline constexpr Name volume_flow_ch2 =
    u"|en|VOLUME FLOW  CH2|de|VOLUMENFLUSS  K2|fr|DEBIT VOLUME CH2|it|PORTATAVOLUM.CH2";
inline constexpr Name volume_flow_avg =
    u"|en|VOLUME FLOW  AVG|de|MITTL. VOL.FLUSS|fr|VOLUME FLOW AVG|it|PORT.VOLUM.MEDIA";
inline constexpr Name volume_flow_sum =
    u"|en|VOLUME FLOW SUM|de|VOLUMENFL. SUMME|fr|VOLUME FLOW SUM|it|SOMMA PORT.VOLUM";
inline constexpr Name volume_flow_diff =
    u"|en|VOLUME FLOW DIFF|de|VOLUMENFL. DIFF.|fr|VOLUME FLOW DIFF|it|DIFF. PORT.VOLUM";
inline constexpr Name sound_velocity_ch1 =
    u"|en|SOUND VELOC. CH1|de|SCHALLGESCHW. K1|fr|VITESSE SON  CH1|it|VELOC.SUONO  CH1";
inline constexpr Name sound_velocity_ch2 =
    u"|en|SOUND VELOC. CH2|de|SCHALLGESCHW. K2|fr|VITESSE SON  CH2|it|VELOC.SUONO  CH2";
inline constexpr Name sound_velocity_avg =
    u"|en|SOUND VELOC. AVG|de|MITTLERE SCHALLG|fr|VIT.MOYEN. SON|it|VELOC.SUONOMEDIA";
inline constexpr Name flow_velocity_ch1 =
    u"|en|FLOW VELOC.  CH1|de|DURCHF.GESCHW.K1|fr|FLOW VELOC. CH1|it|VELOC.DEFLUS.CH1";
inline constexpr Name flow_velocity_ch2 =
    u"|en|FLOW VELOC.  CH2|de|DURCHF.GESCHW.K2|fr|FLOW VELOC. CH2|it|VELOC.DEFLUS.CH2";
inline constexpr Name flow_velocity_avg =
    u"|en|FLOW VELOC. AVG|de|MITTL.DURCHF.GES|fr|FLOW VELOC.AVG|it|VELOC.DEFL.MEDIA";
// The signal strength of a channel: its measured value's label and a display
// choice.
inline constexpr Name signal_strength_ch1 =
    u"|en|SIG.STRENGTH CH1|de|SIGNALSTÄRKE  K1|fr|AMPL.SIGNAL  CH1|it|AMPIEZZA SEGNCH1";
inline constexpr Name signal_strength_ch2 =
    u"|en|SIG.STRENGTH CH2|de|SIGNALSTÄRKE  K2|fr|AMPL.SIGNAL  CH2|it|AMPIEZZA SEGNCH2";
// The flow direction of a channel: a display choice and a switch function.
inline constexpr Name flow_direction_ch1 =
    u"|en|FLOW DIRECT. CH1|de|DURCHFL.RICHT.K1|fr|SENS ECOUL.  CH1|it|DIR.FLUSSO   CH1";
inline constexpr Name flow_direction_ch2 =
    u"|en|FLOW DIRECT. CH2|de|DURCHFL.RICHT.K2|fr|SENS ECOUL.  CH2|it|DIR.FLUSSO   CH2";

// Parts and function groups of the device that variables and menus name.
inline constexpr Name status_input = u"|en|STATUS INPUT|de|STATUSEINGANG|fr|ENTREE AUX.|it|INGRESSO STATO";
inline constexpr Name service_analysis = u"|en|SERVICE&ANALYSIS|de|SERVICE&ANALYSE|fr|MAINTENANCE|it|SERVICE/ANALISI";
inline constexpr Name measuring_values = u"|en|MEASURING VALUES|de|MESSWERTE|fr|VALEURS MESUREES|it|VALORI MISURATI";
inline constexpr Name system_units = u"|en|SYSTEM UNITS|de|SYSTEMEINHEITEN|fr|CHOIX UNITES|it|UNITA  SISTEMA";
inline constexpr Name version_info = u"|en|VERSION-INFO|de|VERSION-INFO|fr|VERSION-INFOS|it|INFO VERSIONE";

// The device's condition and its messages: the present system condition (a
// variable and the status menu), and the two kinds of message (a system
// error's kind and a switch function).
inline constexpr Name actual_system_condition =
    u"|en|ACTUAL SYS.COND|de|AKT.SYST.ZUSTAND|fr|CONDIT.SYS.ACTU.|it|COND.ATT.SISTEMA";
inline constexpr Name notice_message = u"|en|NOTICE MESSAGE|de|HINWEISMELDUNG|fr|MESSAGE AVERTIS.|it|MESSAGGIO SEGNAL";
inline constexpr Name fault_message = u"|en|FAULT MESSAGE|de|STöRMELDUNG|fr|MESSAGE DEFAUT|it|MESSAGGIO GUASTO";

// The device's identity as the HART identity variables label it; the display
// offers the tag, and an option module's state names the device ID.
inline constexpr Name tag_name = u"|en|TAG NAME|de|MESSSTELLENBEZNG|fr|NOM REPERE|it|NOME TAG";
inline constexpr Name device_id = u"|en|DEVICE ID|de|GERÄTE ID|fr|IDENT. APPAREIL|it|IDENTIF.APPAREC.";

// The label of the totalizers' and the display lines' assignments; the display
// test (its switch and a function of the status input); a demonstration (a
// sensor type and an option module's state).
inline constexpr Name assign = u"|en|ASSIGN|de|ZUORDNUNG|fr|AFFECTATION|it|ASSEGNAZIONE";
inline constexpr Name test_display = u"|en|TEST DISPLAY|de|TEST ANZEIGE|fr|TEST AFFICHEUR|it|TEST DISPLAY";
inline constexpr Name demonstration = u"|en|DEMONSTRATION|de|DEMONSTRATION|fr|DEMONSTRATION|it|DEMONSTRATION";

// The entries of a question: 0 NO, 1 YES.
inline constexpr EnumEntry no_yes[] = {{0, no}, {1, yes}};

// The terminal pairs of the outputs and of the status input, by code: the
// entries of every terminal-number enumeration.
inline constexpr EnumEntry terminal_pairs[] = {
    {0, u"|en|26+ / 27-"},
    {1, u"|en|24+ / 25-"},
    {2, u"|en|22+ / 23-"},
    {3, u"|en|20+ / 21-"},
};

}  // namespace frame::texts
