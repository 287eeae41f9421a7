/*
 * Sets the attributes of the supervision variables. Each VarAttrs_ function gives the
 * frame::Variable it receives a validity, class, label, lock handling and type, and most have a
 * VarValidity_ twin that sets only the same validity. The enumerated variables build their option
 * tables once, as function-local statics. They attach entries through .when, so that an option
 * depends on the access level, the locking state, the modules in slots 2 to 4, the channels or the
 * is_ flags read as variables. Both category variables use the one notice/fault table from
 * notice_fault().
 */
#include "variables/device/supervision.h"

#include "variables/device/conditions.h"

namespace device {

namespace {

// L is the locking state as an operand, so comparing it yields a condition rather than a bool.
// SUPERVISIONRST uses it to offer entry 3 only while L equals 2 or 3.
constexpr frame::Operand L = frame::HMISTATELOCKING;

// Each flag holds only while its variable equals exactly 1, and any other value hides the entries
// that depend on it. With is_FreqAssign1 at 0, for example, entries 23, 35 and 64 drop out of the
// system error list.
constexpr auto is_FreqAssign1 = frame::var(u"is_FreqAssign1") == 1;
constexpr auto is_FreqAssign2 = frame::var(u"is_FreqAssign2") == 1;
// The pulse flags gate the range entries 27 and 28 and the stack entries 39 and 40. No simulation
// entry in the system error list depends on them.
constexpr auto is_PulseAssign1 = frame::var(u"is_PulseAssign1") == 1;
constexpr auto is_PulseAssign2 = frame::var(u"is_PulseAssign2") == 1;
// The status flags gate only the two simulation entries 72 and 73. They play no part in the range
// or stack entries.
constexpr auto is_StateAssign1 = frame::var(u"is_StateAssign1") == 1;
constexpr auto is_StateAssign2 = frame::var(u"is_StateAssign2") == 1;

// A second current output: a current output module in slot 2 or 3; a third:
// in both.
constexpr auto second_current_output = E2 == current_output_module || E3 == current_output_module;
// Both slots must hold the module. With E2 a current output module and E3 a relay module, the
// second-output entries 20, 32 and 61 appear, but the third-output entries 21, 33 and 62 do not.
constexpr auto third_current_output = E2 == current_output_module && E3 == current_output_module;
// One, or at least two, relay output modules in slots 2 to 4.
constexpr auto first_relay_output = (E2 == relay_module || E3 == relay_module) || E4 == relay_module;
// True when at least two of slots 2 to 4 hold a relay module, tested pair by pair. With E2 and E4
// relays and E3 anything else, the last pair holds and entry 77 appears. A single relay in any
// slot satisfies only first_relay_output and so adds only entry 76.
constexpr auto second_relay_output =
    ((E2 == relay_module && E3 == relay_module) || (E3 == relay_module && E4 == relay_module)) ||
    (E2 == relay_module && E4 == relay_module);

// An entry offered while a condition holds (its text's help is "").
frame::Enumeration::Entry entry(LONG value, frame::Name text) {
    // Builds the entry by brace initialisation from the value and the text. Each entry passed to
    // .when carries exactly these two members.
    return {value, text};
}

// Returns the notice/fault table used by both category variables. The function-local static is
// built on the first call, and later calls return that same object by reference, so both variables
// refer to one table.
const frame::Enumeration& notice_fault() {
    static const frame::Enumeration entries =
        frame::Enumeration()
            .entry(0, u"|en|NOTICE MESSAGE|de|HINWEISMELDUNG|fr|MESSAGE AVERTIS.|it|MESSAGGIO SEGNAL")
            .entry(1, u"|en|FAULT MESSAGE|de|STöRMELDUNG|fr|MESSAGE DEFAUT|it|MESSAGGIO GUASTO");
    return entries;
}

}  // namespace

// The system error being configured: the electronics' own errors in service
// access only, the others while the part of the device they concern exists.
void VarAttrs_SUPERVISIONASSIGNSYSERROR(frame::Variable& v) {
    // The table is built on the first call and reused for every variable this function receives.
    // Entries go in rising value order. Value 0 cancels, and the service-access block holds 1 to
    // 17 without 6 and 7. Each later entry is either always offered (19, 31, 60, 88) or gated by a
    // module, channel or is_ flag. With only channel 1 on, the range 51 to 59 offers 51, 54 and
    // 57: entry 59 needs both channels.
    static const frame::Enumeration entries =
        frame::Enumeration()
            .entry(0, u"|en|CANCEL|de|ABBRECHEN|fr|ANNULATION|it|ANNULLA")
            .when(service_access,
                  {
                      entry(1, u"|en|CRITICAL FAIL.|de|SCHWERER FEHLR|fr|ERR.CRITIQUE|it|GUASTO CRITICO"),
                      entry(2, u"|en|AMP HW-EEPROM"),
                      entry(3, u"|en|AMP SW-EEPROM"),
                      entry(4, u"|en|COM HW-EEPROM"),
                      entry(5, u"|en|COM SW-EEPROM"),
                      entry(8, u"|en|TRANSM. HW-MEM"),
                      entry(9, u"|en|TRANSM. SW-MEM"),
                      entry(10, u"|en|A/C COMPATIB.|de|V/K KOMPATIB.|fr|COMPATIBIL.A/C|it|A/C N. COMPAT."),
                      entry(11, u"|en|HW-COMMODUL|de|HW-COMMODUL|fr|ERR.HW.CO-MODU|it|HW-COMMODUL"),
                      entry(12, u"|en|HW-O.SUBMODUL|de|HW-A.SUBMODUL|fr|ERR.HW.MODU-S|it|HW-U.SUBMODUL"),
                      entry(13, u"|en|HW-I.SUBMODUL|de|HW-E.SUBMODUL|fr|ERR.HW.MODU-E|it|HW-I.SUBMODUL"),
                      entry(14, u"|en|CHECKSUM TOT.|de|CHECKSUM TOT.|fr|CHECKSUM TOT.|it|CHECKSUM TOT."),
                      entry(15, u"|en|LOAD V-MEM|de|V-MEM LADEN|fr|CHARGEM.V-MEM|it|CARICO V-MEM"),
                      entry(16, u"|en|SAVE V-MEM|de|V-MEM SPEICHRN|fr|SAUVEG.V-MEM|it|SALVAT.MEM-V"),
                      entry(17, u"|en|COMMUNIC.I/O|de|COMMUNIC.I/O|fr|COMMUNIC.I/O|it|COMMUNIC.I/O"),
                  })
            .entry(19, u"|en|RANGE CUR.OUT1|de|STROMBEREICH 1|fr|GAM.SORT.COUR1|it|CAMPO COR.USC1")
            .when(second_current_output,
                  {entry(20, u"|en|RANGE CUR.OUT2|de|STROMBEREICH 2|fr|GAM.SORT.COUR2|it|CAMPO COR.USC2")})
            .when(third_current_output,
                  {entry(21, u"|en|RANGE CUR.OUT3|de|STROMBEREICH 3|fr|GAM.SORT.COUR3|it|CAMPO COR.USC3")})
            .when(is_FreqAssign1,
                  {entry(23, u"|en|RANGE FRQ.OUT1|de|FRQ.A1 BEREICH|fr|GAM.SORT.FREQ1|it|CAMPO FREQ.US1")})
            .when(is_FreqAssign2,
                  {entry(24, u"|en|RANGE FRQ.OUT2|de|FRQ.A2 BEREICH|fr|GAM.SORT.FREQ2|it|CAMPO FREQ.US2")})
            .when(is_PulseAssign1,
                  {entry(27, u"|en|RANGE PULSE 1|de|IMPULSBEREICH1|fr|GAMME IMPULS 1|it|CAMPO IMPULSO1")})
            .when(is_PulseAssign2,
                  {entry(28, u"|en|RANGE PULSE 2|de|IMPULSBEREICH2|fr|GAMME IMPULS 2|it|CAMPO IMPULSO2")})
            .entry(31, u"|en|STACK CUR.OUT 1|de|STROMSPEICHER 1|fr|STACK CUR.OUT 1|it|STACK CUR.OUT 1")
            .when(second_current_output,
                  {entry(32, u"|en|STACK CUR.OUT 2|de|STROMSPEICHER 2|fr|STACK CUR.OUT 2|it|STACK CUR.OUT 2")})
            .when(third_current_output,
                  {entry(33, u"|en|STACK CUR.OUT 3|de|STROMSPEICHER 3|fr|STACK CUR.OUT 3|it|STACK CUR.OUT 3")})
            .when(is_FreqAssign1,
                  {entry(35, u"|en|STACK FRQ.OUT.1|de|FRQ.SPEICHER 1|fr|STACK FRQ.OUT.1|it|STACK FRQ.OUT.1")})
            .when(is_FreqAssign2,
                  {entry(36, u"|en|STACK FRQ.OUT.2|de|FRQ.SPEICHER 2|fr|STACK FRQ.OUT.2|it|STACK FRQ.OUT.2")})
            .when(is_PulseAssign1,
                  {entry(39, u"|en|STACK PULSE 1|de|PULSSPEICHER 1|fr|STACK PULSE 1|it|STACK PULSE 1")})
            .when(is_PulseAssign2,
                  {entry(40, u"|en|STACK PULSE 2|de|PULSSPEICHER 2|fr|STACK PULSE 2|it|STACK PULSE 2")})
            .when(channel1_on, {entry(51, u"|en|SIGNAL LOW CH1|de|SIGNA.KLEIN K1|fr|SIGNAL LOW CH1|it|SEG. BASSO CH1")})
            .when(channel2_on, {entry(52, u"|en|SIGNAL LOW CH2|de|SIGNA.KLEIN K2|fr|SIGNAL LOW CH2|it|SEG. BASSO CH2")})
            .when(channel1_on, {entry(54, u"|en|INIT. RUN CH1|de|INIT. LÄUFT K1|fr|INIT. RUN CH1|it|INIT. RUN CH1")})
            .when(channel2_on, {entry(55, u"|en|INIT. RUN CH2|de|INIT. LÄUFT K2|fr|INIT. RUN CH2|it|INIT. RUN CH2")})
            .when(channel1_on, {entry(57, u"|en|POS.0-RET.CH1|de|M.WERTUNTER.K1|fr|POS.Ø-RET.CH1|it|RIT.0POS.CH1&2")})
            .when(channel2_on, {entry(58, u"|en|POS.0-RET.CH2|de|M.WERTUNTER.K2|fr|POS.Ø-RET.CH2|it|RIT.0POS.CH1&2")})
            .when(channel1_on && channel2_on,
                  {entry(59, u"|en|POS.0.RT.CH1&2|de|M.WERTUNT.K1&2|fr|POS.Ø.RT.CH1&2|it|RIT.0 POS.CH")})
            .entry(60, u"|en|SIM. CURR.OUT1|de|SIM.STROMAUSG1|fr|SIM.SORT.COUR1|it|SIM.COR.USC.1")
            .when(second_current_output,
                  {entry(61, u"|en|SIM. CURR.OUT2|de|SIM.STROMAUSG2|fr|SIM.SORT.COUR2|it|SIM.COR.USC.2")})
            .when(third_current_output,
                  {entry(62, u"|en|SIM. CURR.OUT3|de|SIM.STROMAUSG3|fr|SIM.SORT.COUR3|it|SIM.COR.USC.3")})
            .when(is_FreqAssign1,
                  {entry(64, u"|en|SIM. FREQ.OUT1|de|SIM.FREQ.AUSG1|fr|SIM.SORT.FREQ1|it|SIM.FREQ.USC.1")})
            .when(is_FreqAssign2,
                  {entry(65, u"|en|SIM. FREQ.OUT2|de|SIM.FREQ.AUSG2|fr|SIM.SORT.FREQ2|it|SIM.FREQ.USC.2")})
            .when(is_StateAssign1,
                  {entry(72, u"|en|SIM.STAT.OUT 1|de|SIM.STAT.AUS 1|fr|SIM.SORT.ETAT1|it|SIM.STAT.USC.1")})
            .when(is_StateAssign2,
                  {entry(73, u"|en|SIM.STAT.OUT 2|de|SIM.STAT.AUS 2|fr|SIM.SORT.ETAT2|it|SIM.STAT.USC.2")})
            .when(first_relay_output,
                  {entry(76, u"|en|SIM.REL.OUT 1|de|SIM.REL.AUS. 1|fr|SIM.REL.OUT 1|it|SIM.REL.OUT 1")})
            .when(second_relay_output,
                  {entry(77, u"|en|SIM.REL.OUT 2|de|SIM.REL.AUS. 2|fr|SIM.REL.OUT 2|it|SIM.REL.OUT 2")})
            .when(status_input_fitted,
                  {entry(84, u"|en|SIM.STATUS IN1|de|SIM.STAT.EING1|fr|SIM.ENTR.AUX 1|it|SIM.STATO IN1")})
            .entry(88, u"|en|SIM.FAILSAFE|de|SIM.FAILSAFE|fr|SIM.MOD.DEFAUT|it|SIM.FAILSAFE")
            .when(channel1_on, {entry(90, u"|en|SIM.MEASUR.CH1|de|SIM.MESSGR. K1|fr|SIM.MEASUR.CH1|it|SIM.MISURA CH1")})
            .when(channel2_on,
                  {entry(91, u"|en|SIM.MEASUR.CH2|de|SIM.MESSGR. K2|fr|SIM.MEASUR.CH2|it|SIM.MISURA CH2")});
    // Called with no condition, unlike the category variable below, whose validity depends on the
    // value chosen here.
    v.validity();
    v.classes({2});
    v.label(u"|en|ASSIGN SYS.ERROR|de|ZUORD. SYSTEMF.|fr|AFFEC.ERR.SYST.|it|ASS.ERRORE SIST.");
    // LockRule is applied to every editable variable in this file. The two condition strings and
    // the operating hours are ReadOnly instead.
    v.handling(frame::LockRule);
    // Actions are named by string. This variable lists a pre-edit action besides the post-edit
    // give_update_notice, which it shares with the status input assignment.
    v.pre_edit_actions({u"IsPulseFreqAssign"});
    v.post_edit_actions({u"give_update_notice"});
    // Enumeration of size 1 with the table above; every enumerated variable in this file uses size
    // 1.
    v.enum_type(1, entries);
}

// Repeats the condition-free validity of the attribute function, so that setting validity alone
// gives the same result as setting every attribute.
void VarValidity_SUPERVISIONASSIGNSYSERROR(frame::Variable& v) {
    v.validity();
}

// The category of the chosen system error; none while no error is chosen.
constexpr auto system_error_chosen = frame::var(u"SUPERVISIONASSIGNSYSERROR") != 0;

// Valid only while SUPERVISIONASSIGNSYSERROR is non-zero. With 0 (CANCEL) chosen the category is
// not valid; with 19 or any other listed value it is.
void VarAttrs_SUPERVISIONCATEGORYSYSERROR(frame::Variable& v) {
    v.validity(system_error_chosen);
    v.classes({2});
    v.label(u"|en|ERROR CATEGORY|de|FEHLER KATEGORIE|fr|CATEGOR.ERREUR|it|CATEGORIA ERRORE");
    v.handling(frame::LockRule);
    // notice_fault() hands this variable and the process category the same table, so any change to
    // its entries changes both.
    v.enum_type(1, notice_fault());
}

// Must pass the same system_error_chosen as the attribute function. Otherwise the two ways of
// setting validity would disagree about when the category exists.
void VarValidity_SUPERVISIONCATEGORYSYSERROR(frame::Variable& v) {
    v.validity(system_error_chosen);
}

// The process error being configured: only the sound-velocity ranges follow
// their channels.
void VarAttrs_SUPERVISIONASSIGNPROCERROR(frame::Variable& v) {
    // Built once. Only 16 and 17 depend on their channel; 19 to 23 are offered whatever the
    // channel state. With channel 2 off, the list still holds INTERFERENCE CH2 and PIPE DATA? CH2
    // but not S.V. RANGE CH2.
    static const frame::Enumeration entries =
        frame::Enumeration()
            .entry(0, u"|en|CANCEL|de|ABBRECHEN|fr|ANNULATION|it|ANNULLA")
            .when(channel1_on, {entry(16, u"|en|S.V. RANGE CH1|de|SCHALLBEREI.K1|fr|S.V. RANGE CH1|it|CAMPoVEL.SuCH1")})
            .when(channel2_on, {entry(17, u"|en|S.V. RANGE CH2|de|SCHALLBEREI.K2|fr|S.V. RANGE CH2|it|CAMPoVEL.SuCH2")})
            .entry(19, u"|en|INTERFERENCE CH1|de|INTERFERENZ K1|fr|INTERFERENCE CH1|it|INTERFERENCE CH1")
            .entry(20, u"|en|INTERFERENCE CH2|de|INTERFERENZ K2|fr|INTERFERENCE CH2|it|INTERFERENCE CH2")
            .entry(22, u"|en|PIPE DATA? CH1|de|ROHRDATEN? K1|fr|PIPE DATA? CH1|it|PIPE DATA? CH1")
            .entry(23, u"|en|PIPE DATA? CH2|de|ROHRDATEN? K2|fr|PIPE DATA? CH2|it|PIPE DATA? CH2");
    // No condition here, so the variable is valid whichever channels are on.
    v.validity();
    v.classes({2});
    v.label(u"|en|ASSIGN PROC.ERR.|de|ZUORD.PROZESSF.|fr|AFFEC.ERR.PROC.|it|ASSEGN.ERR.PROC.");
    v.handling(frame::LockRule);
    v.enum_type(1, entries);
}

// Same condition-free validity as the attribute function above.
void VarValidity_SUPERVISIONASSIGNPROCERROR(frame::Variable& v) {
    v.validity();
}

// The category of the chosen process error, whatever is chosen.
void VarAttrs_SUPERVISIONCATEGORYPROCERROR(frame::Variable& v) {
    // Valid with no condition, so the category exists even while 0 (CANCEL) is chosen for the
    // process error.
    v.validity();
    v.classes({2});
    v.label(u"|en|ERROR CATEGORY|de|FEHLER KATEGORIE|fr|CATEGOR.ERREUR|it|CATEGORIA ERRORE");
    v.handling(frame::LockRule);
    // Same table object as the system category, via notice_fault(): 0 is a notice and 1 a fault
    // for both kinds of error.
    v.enum_type(1, notice_fault());
}

// Keeps the unconditioned validity of the attribute function.
void VarValidity_SUPERVISIONCATEGORYPROCERROR(frame::Variable& v) {
    v.validity();
}

void VarAttrs_SUPERVISIONRECEIPTFAILURE(frame::Variable& v) {
    // A two-entry OFF/ON table local to this function, separate from notice_fault(). Value 0 is
    // OFF and 1 is ON.
    static const frame::Enumeration entries = frame::Enumeration()
                                                  .entry(0, u"|en|OFF|de|AUS|fr|ARRET|it|INATTIVO")
                                                  .entry(1, u"|en|ON|de|EIN|fr|MARCHE|it|ATTIVO");
    v.validity();
    v.classes({2});
    v.label(u"|en|ACKNOWL. FAULTS|de|QUITT. STöRUNGEN|fr|ACQUI. DEFAUT|it|ACQUISIZ. GUASTO");
    v.handling(frame::LockRule);
    v.enum_type(1, entries);
}

void VarValidity_SUPERVISIONRECEIPTFAILURE(frame::Variable& v) {
    v.validity();
}

// Delay in seconds, valid without condition and editable under the lock rule.
void VarAttrs_SUPERVISIONALARMDELAY(frame::Variable& v) {
    v.validity();
    v.classes({2});
    v.label(u"|en|ALARM DELAY|de|ALARM VERZöGER.|fr|TEMPORISAT.ALARM|it|RITARDO ALLARME");
    v.handling(frame::LockRule);
    v.unit(u"|en|s");
    // Accepts 0 to 100 s inclusive; the 5.0f format string asks for no decimal places.
    v.float_type().format(u"5.0f").min(0).max(100);
}

void VarValidity_SUPERVISIONALARMDELAY(frame::Variable& v) {
    v.validity();
}

// Read-only text that the device supplies; the host only displays it.
void VarAttrs_SUPERVISIONPRESENTSYSCONDSTRING(frame::Variable& v) {
    v.validity();
    v.classes({2});
    v.label(u"|en|ACTUAL SYS.COND|de|AKT.SYST.ZUSTAND|fr|CONDIT.SYS.ACTU.|it|COND.ATT.SISTEMA");
    v.handling(frame::ReadOnly);
    // ASCII type of length 17, the same length as the previous-condition string below.
    v.ascii_type(17);
}

void VarValidity_SUPERVISIONPRESENTSYSCONDSTRING(frame::Variable& v) {
    v.validity();
}

void VarAttrs_SUPERVISIONPREVIOUSSYSCONDSTRING(frame::Variable& v) {
    v.validity();
    v.classes({2});
    v.label(u"|en|PREV.SYS.COND|de|ALT.SYST.ZUST|fr|DEFAUTS PREC.|it|COND.SIST.PREC.");
    v.handling(frame::ReadOnly);
    // Length 17, matching the present-condition string above.
    v.ascii_type(17);
}

void VarValidity_SUPERVISIONPREVIOUSSYSCONDSTRING(frame::Variable& v) {
    v.validity();
}

// System reset: the transmitter's original data from service access on, the
// production resets to the administrator only.
void VarAttrs_SUPERVISIONRST(frame::Variable& v) {
    // Entries 0 and 1 are always offered, entry 3 only while L is 2 or 3, and 4, 6 and 7 only
    // under administrator access. With L neither 2 nor 3 and no administrator access, the list is
    // NO and RESTART SYSTEM alone.
    static const frame::Enumeration entries =
        frame::Enumeration()
            .entry(0, u"|en|NO|de|NEIN|fr|NON|it|NO")
            .entry(1, u"|en|RESTART SYSTEM|de|NEUSTART|fr|REINITAL. SYST.|it|RIAVVIAM.SISTEMA")
            .when(L == 2 || L == 3,
                  {entry(3, u"|en|ORIG.TRANSM.DATA|de|ORIG.TRANSM.DAT.|fr|DATA.TRANS.ORIG.|it|DATITRASMET.ORIG")})
            .when(administrator_access,
                  {
                      entry(4, u"|en|PRODUCTION RESET"),
                      entry(6, u"|en|DELETE V-MEM|de|DELETE V-MEM|fr|DELETE V-MEM|it|DELETE V-MEM"),
                      entry(7, u"|en|DELETE AMPEEPROM|de|DELETE AMPEEPROM|fr|DELETE AMPEEPROM|it|DELETE AMPEEPROM"),
                  });
    // Valid without condition: the access levels narrow its entries, not the variable itself.
    v.validity();
    v.classes({2});
    v.label(u"|en|SYSTEM RESET|de|SYSTEM RESET|fr|RAZ SYSTEME|it|RESET SISTEMA");
    v.handling(frame::LockRule);
    v.enum_type(1, entries);
}

void VarValidity_SUPERVISIONRST(frame::Variable& v) {
    v.validity();
}

// Reset of a function block after a failure, in service access only; the
// output and input blocks while their modules are fitted. Both module tests
// are read as written: four and nine lookups.
void VarAttrs_SUPERVISIONRSTFCTBLOCKFAILURE(frame::Variable& v) {
    // Compile-time copies of the module codes, so the slot tests below stay short.
    constexpr int P = pulse_frequency_module;
    constexpr int R = relay_module;
    // The pulse test is true exactly when slot 2 or slot 3 holds P, because the conjunction is
    // already covered by the disjunction. So E3 == P alone offers entry 8. The relay test likewise
    // reduces to any of slots 2 to 4 holding R, and slot 4 is not tested for P.
    static const frame::Enumeration entries =
        frame::Enumeration()
            .entry(0, u"|en|CANCEL|de|ABBRECHEN|fr|ANNULATION|it|ANNULLA")
            .entry(1, u"|en|MEASURING VALUES|de|MESSWERTE|fr|VALEURS MESUREES|it|VALORI MISURATI")
            .entry(2, u"|en|SYSTEM UNITS|de|SYSTEMEINHEITEN|fr|CHOIX UNITES|it|UNITA  SISTEMA")
            .entry(4, u"|en|QUICK SETUP|de|QUICK SETUP|fr|QUICK SETUP|it|PROGRAMM. RAPIDA")
            .entry(5, u"|en|USER INTERFACE|de|ANZEIGE|fr|INTERFACE UTILI.|it|INTERFACC.UTENTE")
            .entry(6, u"|en|TOTALIZER|de|SUMMENZÄHLER|fr|TOTALISATEUR|it|TOTALIZZATORE")
            .entry(7, u"|en|CURRENT OUTPUT|de|STROMAUSGANG|fr|SORTIE COURANT|it|USCITA CORRENTE")
            .when((E2 == P || E3 == P) || (E2 == P && E3 == P),
                  {entry(8, u"|en|PULS/FREQ.OUT.|de|IMP/FREQ.AUSG.|fr|SORT.PULS/FREQ|it|USCITA IMP/FREQ")})
            .when(((((E2 == R || E3 == R) || E4 == R) || (E2 == R && E3 == R)) || (E3 == R && E4 == R)) ||
                      (E2 == R && E4 == R),
                  {entry(9, u"|en|RELAY OUTPUT|de|RELAISAUSGANG|fr|RELAIS|it|RELE")})
            .when(status_input_fitted,
                  {entry(10, u"|en|STATUS INPUT|de|STATUSEINGANG|fr|ENTREE AUX.|it|INGRESSO STATO")})
            .entry(12, u"|en|COMMUNICATION|de|KOMMUNIKATION|fr|COMMUNICATION|it|COMUNICAZIONE")
            .entry(13, u"|en|PROCESSPARAMETER|de|PROZESSPARAMETER|fr|PARAM.PROCESS|it|PARAMET.PROCESSO")
            .entry(14, u"|en|SYSTEM PARAMETER|de|SYSTEMPARAMETER|fr|PARAM.SYSTEME|it|PARAMET.SISTEMA")
            .entry(15, u"|en|SENSOR DATA|de|AUFNEHMER-DATEN|fr|PARAM. CAPTEUR|it|DATI SENSORE")
            .entry(18, u"|en|AMP PARAMETERS")
            .entry(19, u"|en|SUPERVISION|de|ÜBERWACHUNG|fr|SUPERVISION|it|SUPERVISIONE")
            .entry(20, u"|en|VERSION-INFO|de|VERSION-INFO|fr|VERSION-INFOS|it|INFO VERSIONE")
            .entry(21, u"|en|SERVICE&ANALYSIS|de|SERVICE&ANALYSE|fr|MAINTENANCE|it|SERVICE/ANALISI")
            .entry(22, u"|en|PRODUCTION INFO");
    // Here the whole variable, not just some entries, depends on service access, unlike the system
    // reset list.
    v.validity(service_access);
    v.classes({2});
    v.label(u"|en|TROUBLESHOOTING|de|FEHLERBEHEBUNG|fr|REPAR.DEFAUT|it|RIPARAZ. ERRORE");
    v.handling(frame::LockRule);
    v.enum_type(1, entries);
}

// Same service_access condition as the attribute function, so either path gives the same validity.
void VarValidity_SUPERVISIONRSTFCTBLOCKFAILURE(frame::Variable& v) {
    v.validity(service_access);
}

// Operating hours, in service access only; the device counts seconds, shown
// in hours by the second scaling factor.
void VarAttrs_SUPERVISIONOPERATIONHOURS(frame::Variable& v) {
    // Hidden outside service access, like the troubleshooting reset.
    v.validity(service_access);
    // Class 9 as well as 2, the same pair the status input's actual state uses.
    v.classes({2, 9});
    v.label(u"|en|OPERATION HOURS|de|BETRIEBSSTUNDEN|fr|TEMPS DE FONCTI.|it|ORE DI LAVORO");
    v.handling(frame::ReadOnly);
    v.unit(u"|en|hr");
    // The factor 0.00027778 is close to 1/3600. A raw 7200 s gives 7200 × 0.00027778 = 2.000016,
    // shown as 2.000016 hr under 7.6f. The lower bound is 0 and the upper bound 1e21.
    v.float_type().format(u"7.6f").min(0).max(1e21).scaling(0.00027778);
}

// Keeps the service_access condition of the attribute function.
void VarValidity_SUPERVISIONOPERATIONHOURS(frame::Variable& v) {
    v.validity(service_access);
}

}  // namespace device
