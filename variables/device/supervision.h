// The supervision: which system and process errors are faults or notices,
// their acknowledgement and delay, the system conditions, the resets and the
// operating hours.
#pragma once

#include "frame/condition.h"
#include "frame/texts.h"
#include "frame/variable.h"
#include "hart/device_model.h"
#include "hart/lock_rules.h"
#include "variables/device/conditions.h"
#include "variables/device/texts.h"

namespace device {

// The category of the chosen system error exists while an error is chosen;
// that of the chosen process error whatever is chosen.
inline constexpr auto system_error_chosen = device_model::assigned(frame::var(u"SUPERVISIONASSIGNSYSERROR"));

// The flags that the pulse/frequency method leaves: which outputs work as
// frequency, pulse or status outputs.
inline constexpr auto is_FreqAssign1 = frame::var(u"is_FreqAssign1") == 1;
// True only when the variable equals exactly 1; a value of 2 or 0 leaves entries 24, 36 and 65
// out.
inline constexpr auto is_FreqAssign2 = frame::var(u"is_FreqAssign2") == 1;
// Gates the first pulse output's range and stack entries, 27 and 39, and no simulation entry.
inline constexpr auto is_PulseAssign1 = frame::var(u"is_PulseAssign1") == 1;
inline constexpr auto is_PulseAssign2 = frame::var(u"is_PulseAssign2") == 1;
// The status flags gate only the simulation entries 72 and 73.
inline constexpr auto is_StateAssign1 = frame::var(u"is_StateAssign1") == 1;
inline constexpr auto is_StateAssign2 = frame::var(u"is_StateAssign2") == 1;

namespace detail {

// Two entries, 0 for a notice and 1 for a fault. Both category variables receive this array
// through VarAttrs_SUPERVISIONCATEGORY, so a stored value means the same for system and process
// errors.
inline constexpr frame::EnumEntry notice_fault[] = {
    {0, frame::texts::notice_message},
    {1, frame::texts::fault_message},
};

}  // namespace detail

// The system error being configured: the electronics' own errors in service
// access only, the others while the part of the device they concern exists.
inline void VarAttrs_SUPERVISIONASSIGNSYSERROR(frame::Variable& v) {
    using device_model::both_channels_on;
    using device_model::channel_on;
    using device_model::current_output_fitted;
    using device_model::relay_output_fitted;
    using device_model::status_input_fitted;
    // Built once on the first call and reused for every variable passed in. channel_on<1> and
    // channel_on<2> gate 51 to 58 and 90/91, and both_channels_on gates only 59.
    // current_output_fitted<2> and <3> gate the second and third current output entries. So with
    // current_output_fitted<2> true and <3> false, the list holds 20, 32 and 61 and leaves out 21,
    // 33 and 62.
    static const frame::Enumeration entries =
        frame::Enumeration()
            .entry(0, frame::texts::cancel)
            .when(service_access,
                  {
                      {1, texts::critical_failure},
                      {2, u"|en|AMP HW-EEPROM"},
                      {3, u"|en|AMP SW-EEPROM"},
                      {4, u"|en|COM HW-EEPROM"},
                      {5, u"|en|COM SW-EEPROM"},
                      {8, u"|en|TRANSM. HW-MEM"},
                      {9, u"|en|TRANSM. SW-MEM"},
                      {10, u"|en|A/C COMPATIB.|de|V/K KOMPATIB.|fr|COMPATIBIL.A/C|it|A/C N. COMPAT."},
                      {11, u"|en|HW-COMMODUL|de|HW-COMMODUL|fr|ERR.HW.CO-MODU|it|HW-COMMODUL"},
                      {12, u"|en|HW-O.SUBMODUL|de|HW-A.SUBMODUL|fr|ERR.HW.MODU-S|it|HW-U.SUBMODUL"},
                      {13, u"|en|HW-I.SUBMODUL|de|HW-E.SUBMODUL|fr|ERR.HW.MODU-E|it|HW-I.SUBMODUL"},
                      {14, u"|en|CHECKSUM TOT.|de|CHECKSUM TOT.|fr|CHECKSUM TOT.|it|CHECKSUM TOT."},
                      {15, u"|en|LOAD V-MEM|de|V-MEM LADEN|fr|CHARGEM.V-MEM|it|CARICO V-MEM"},
                      {16, u"|en|SAVE V-MEM|de|V-MEM SPEICHRN|fr|SAUVEG.V-MEM|it|SALVAT.MEM-V"},
                      {17, u"|en|COMMUNIC.I/O|de|COMMUNIC.I/O|fr|COMMUNIC.I/O|it|COMMUNIC.I/O"},
                  })
            .entry(19, u"|en|RANGE CUR.OUT1|de|STROMBEREICH 1|fr|GAM.SORT.COUR1|it|CAMPO COR.USC1")
            .when(current_output_fitted<2>,
                  {{20, u"|en|RANGE CUR.OUT2|de|STROMBEREICH 2|fr|GAM.SORT.COUR2|it|CAMPO COR.USC2"}})
            .when(current_output_fitted<3>,
                  {{21, u"|en|RANGE CUR.OUT3|de|STROMBEREICH 3|fr|GAM.SORT.COUR3|it|CAMPO COR.USC3"}})
            .when(is_FreqAssign1, {{23, u"|en|RANGE FRQ.OUT1|de|FRQ.A1 BEREICH|fr|GAM.SORT.FREQ1|it|CAMPO FREQ.US1"}})
            .when(is_FreqAssign2, {{24, u"|en|RANGE FRQ.OUT2|de|FRQ.A2 BEREICH|fr|GAM.SORT.FREQ2|it|CAMPO FREQ.US2"}})
            .when(is_PulseAssign1, {{27, u"|en|RANGE PULSE 1|de|IMPULSBEREICH1|fr|GAMME IMPULS 1|it|CAMPO IMPULSO1"}})
            .when(is_PulseAssign2, {{28, u"|en|RANGE PULSE 2|de|IMPULSBEREICH2|fr|GAMME IMPULS 2|it|CAMPO IMPULSO2"}})
            .entry(31, u"|en|STACK CUR.OUT 1|de|STROMSPEICHER 1|fr|STACK CUR.OUT 1|it|STACK CUR.OUT 1")
            .when(current_output_fitted<2>,
                  {{32, u"|en|STACK CUR.OUT 2|de|STROMSPEICHER 2|fr|STACK CUR.OUT 2|it|STACK CUR.OUT 2"}})
            .when(current_output_fitted<3>,
                  {{33, u"|en|STACK CUR.OUT 3|de|STROMSPEICHER 3|fr|STACK CUR.OUT 3|it|STACK CUR.OUT 3"}})
            .when(is_FreqAssign1,
                  {{35, u"|en|STACK FRQ.OUT.1|de|FRQ.SPEICHER 1|fr|STACK FRQ.OUT.1|it|STACK FRQ.OUT.1"}})
            .when(is_FreqAssign2,
                  {{36, u"|en|STACK FRQ.OUT.2|de|FRQ.SPEICHER 2|fr|STACK FRQ.OUT.2|it|STACK FRQ.OUT.2"}})
            .when(is_PulseAssign1, {{39, u"|en|STACK PULSE 1|de|PULSSPEICHER 1|fr|STACK PULSE 1|it|STACK PULSE 1"}})
            .when(is_PulseAssign2, {{40, u"|en|STACK PULSE 2|de|PULSSPEICHER 2|fr|STACK PULSE 2|it|STACK PULSE 2"}})
            .when(channel_on<1>, {{51, u"|en|SIGNAL LOW CH1|de|SIGNA.KLEIN K1|fr|SIGNAL LOW CH1|it|SEG. BASSO CH1"}})
            .when(channel_on<2>, {{52, u"|en|SIGNAL LOW CH2|de|SIGNA.KLEIN K2|fr|SIGNAL LOW CH2|it|SEG. BASSO CH2"}})
            .when(channel_on<1>, {{54, u"|en|INIT. RUN CH1|de|INIT. LÄUFT K1|fr|INIT. RUN CH1|it|INIT. RUN CH1"}})
            .when(channel_on<2>, {{55, u"|en|INIT. RUN CH2|de|INIT. LÄUFT K2|fr|INIT. RUN CH2|it|INIT. RUN CH2"}})
            .when(channel_on<1>, {{57, texts::zero_return_ch1}})
            .when(channel_on<2>, {{58, texts::zero_return_ch2}})
            .when(both_channels_on, {{59, texts::zero_return_both}})
            .entry(60, u"|en|SIM. CURR.OUT1|de|SIM.STROMAUSG1|fr|SIM.SORT.COUR1|it|SIM.COR.USC.1")
            .when(current_output_fitted<2>,
                  {{61, u"|en|SIM. CURR.OUT2|de|SIM.STROMAUSG2|fr|SIM.SORT.COUR2|it|SIM.COR.USC.2"}})
            .when(current_output_fitted<3>,
                  {{62, u"|en|SIM. CURR.OUT3|de|SIM.STROMAUSG3|fr|SIM.SORT.COUR3|it|SIM.COR.USC.3"}})
            .when(is_FreqAssign1, {{64, u"|en|SIM. FREQ.OUT1|de|SIM.FREQ.AUSG1|fr|SIM.SORT.FREQ1|it|SIM.FREQ.USC.1"}})
            .when(is_FreqAssign2, {{65, u"|en|SIM. FREQ.OUT2|de|SIM.FREQ.AUSG2|fr|SIM.SORT.FREQ2|it|SIM.FREQ.USC.2"}})
            .when(is_StateAssign1, {{72, u"|en|SIM.STAT.OUT 1|de|SIM.STAT.AUS 1|fr|SIM.SORT.ETAT1|it|SIM.STAT.USC.1"}})
            .when(is_StateAssign2, {{73, u"|en|SIM.STAT.OUT 2|de|SIM.STAT.AUS 2|fr|SIM.SORT.ETAT2|it|SIM.STAT.USC.2"}})
            .when(relay_output_fitted<1>,
                  {{76, u"|en|SIM.REL.OUT 1|de|SIM.REL.AUS. 1|fr|SIM.REL.OUT 1|it|SIM.REL.OUT 1"}})
            .when(relay_output_fitted<2>,
                  {{77, u"|en|SIM.REL.OUT 2|de|SIM.REL.AUS. 2|fr|SIM.REL.OUT 2|it|SIM.REL.OUT 2"}})
            .when(status_input_fitted,
                  {{84, u"|en|SIM.STATUS IN1|de|SIM.STAT.EING1|fr|SIM.ENTR.AUX 1|it|SIM.STATO IN1"}})
            .entry(88, u"|en|SIM.FAILSAFE|de|SIM.FAILSAFE|fr|SIM.MOD.DEFAUT|it|SIM.FAILSAFE")
            .when(channel_on<1>, {{90, u"|en|SIM.MEASUR.CH1|de|SIM.MESSGR. K1|fr|SIM.MEASUR.CH1|it|SIM.MISURA CH1"}})
            .when(channel_on<2>, {{91, u"|en|SIM.MEASUR.CH2|de|SIM.MESSGR. K2|fr|SIM.MEASUR.CH2|it|SIM.MISURA CH2"}});
    // Class 2, like every variable here except the operating hours, which adds class 9.
    v.classes({2});
    v.label(u"|en|ASSIGN SYS.ERROR|de|ZUORD. SYSTEMF.|fr|AFFEC.ERR.SYST.|it|ASS.ERRORE SIST.");
    v.handling(device_model::LockRule);
    // The pre-edit action is named by string, like give_update_notice after the edit, which the
    // status input assignment also uses.
    v.pre_edit_actions({u"IsPulseFreqAssign"});
    v.post_edit_actions({u"give_update_notice"});
    // Enumeration of size 1 over the conditional table.
    v.enum_type(1, entries);
}

// The category of the chosen error, the same steps for both kinds:
// SUPERVISIONCATEGORYSYSERROR (a system error) and
// SUPERVISIONCATEGORYPROCERROR (a process error).
inline void VarAttrs_SUPERVISIONCATEGORY(frame::Variable& v) {
    // The same four calls describe both category variables, so neither can differ in label,
    // handling or entries.
    v.classes({2});
    v.label(u"|en|ERROR CATEGORY|de|FEHLER KATEGORIE|fr|CATEGOR.ERREUR|it|CATEGORIA ERRORE");
    v.handling(device_model::LockRule);
    // The plain array is passed directly instead of an Enumeration, as it needs no conditions.
    v.enum_type(1, detail::notice_fault);
}

// The process error being configured: only the sound-velocity ranges follow
// their channels.
inline void VarAttrs_SUPERVISIONASSIGNPROCERROR(frame::Variable& v) {
    using device_model::channel_on;
    // Built once. Only 16 and 17 follow channel_on<1> and channel_on<2>; 19 to 23 are offered
    // whatever the channel state.
    static const frame::Enumeration entries =
        frame::Enumeration()
            .entry(0, frame::texts::cancel)
            .when(channel_on<1>, {{16, u"|en|S.V. RANGE CH1|de|SCHALLBEREI.K1|fr|S.V. RANGE CH1|it|CAMPoVEL.SuCH1"}})
            .when(channel_on<2>, {{17, u"|en|S.V. RANGE CH2|de|SCHALLBEREI.K2|fr|S.V. RANGE CH2|it|CAMPoVEL.SuCH2"}})
            .entry(19, u"|en|INTERFERENCE CH1|de|INTERFERENZ K1|fr|INTERFERENCE CH1|it|INTERFERENCE CH1")
            .entry(20, u"|en|INTERFERENCE CH2|de|INTERFERENZ K2|fr|INTERFERENCE CH2|it|INTERFERENCE CH2")
            .entry(22, u"|en|PIPE DATA? CH1|de|ROHRDATEN? K1|fr|PIPE DATA? CH1|it|PIPE DATA? CH1")
            .entry(23, u"|en|PIPE DATA? CH2|de|ROHRDATEN? K2|fr|PIPE DATA? CH2|it|PIPE DATA? CH2");
    v.classes({2});
    v.label(u"|en|ASSIGN PROC.ERR.|de|ZUORD.PROZESSF.|fr|AFFEC.ERR.PROC.|it|ASSEGN.ERR.PROC.");
    v.handling(device_model::LockRule);
    // Size 1, like every enumerated variable in this header.
    v.enum_type(1, entries);
}

inline void VarAttrs_SUPERVISIONRECEIPTFAILURE(frame::Variable& v) {
    v.classes({2});
    v.label(u"|en|ACKNOWL. FAULTS|de|QUITT. STöRUNGEN|fr|ACQUI. DEFAUT|it|ACQUISIZ. GUASTO");
    v.handling(device_model::LockRule);
    // frame::texts::off_on, the same table as the status input's simulation switch.
    v.enum_type(1, frame::texts::off_on);
}

inline void VarAttrs_SUPERVISIONALARMDELAY(frame::Variable& v) {
    v.classes({2});
    v.label(u"|en|ALARM DELAY|de|ALARM VERZöGER.|fr|TEMPORISAT.ALARM|it|RITARDO ALLARME");
    v.handling(device_model::LockRule);
    v.unit(u"|en|s");
    // Accepts 0 to 100 s, with the 5.0f format string asking for no decimals.
    v.float_type().format(u"5.0f").min(0).max(100);
}

inline void VarAttrs_SUPERVISIONPRESENTSYSCONDSTRING(frame::Variable& v) {
    v.classes({2});
    // Label comes from the shared frame::texts, while the previous condition keeps its own
    // literal.
    v.label(frame::texts::actual_system_condition);
    v.handling(frame::ReadOnly);
    // Read-only, 17 characters long, the same as the previous condition.
    v.ascii_type(17);
}

inline void VarAttrs_SUPERVISIONPREVIOUSSYSCONDSTRING(frame::Variable& v) {
    v.classes({2});
    v.label(u"|en|PREV.SYS.COND|de|ALT.SYST.ZUST|fr|DEFAUTS PREC.|it|COND.SIST.PREC.");
    v.handling(frame::ReadOnly);
    // Length 17, matching the present-condition string.
    v.ascii_type(17);
}

// System reset: the transmitter's original data from service access on, the
// production resets to the administrator only.
inline void VarAttrs_SUPERVISIONRST(frame::Variable& v) {
    // Entry 3 needs service or administrator access, while 4, 6 and 7 need administrator access
    // alone. So service access without administrator access offers 0, 1 and 3.
    static const frame::Enumeration entries =
        frame::Enumeration()
            .entry(0, frame::texts::no)
            .entry(1, u"|en|RESTART SYSTEM|de|NEUSTART|fr|REINITAL. SYST.|it|RIAVVIAM.SISTEMA")
            .when(service_access || administrator_access,
                  {{3, u"|en|ORIG.TRANSM.DATA|de|ORIG.TRANSM.DAT.|fr|DATA.TRANS.ORIG.|it|DATITRASMET.ORIG"}})
            .when(administrator_access,
                  {
                      {4, u"|en|PRODUCTION RESET"},
                      {6, u"|en|DELETE V-MEM|de|DELETE V-MEM|fr|DELETE V-MEM|it|DELETE V-MEM"},
                      {7, u"|en|DELETE AMPEEPROM|de|DELETE AMPEEPROM|fr|DELETE AMPEEPROM|it|DELETE AMPEEPROM"},
                  });
    v.classes({2});
    v.label(u"|en|SYSTEM RESET|de|SYSTEM RESET|fr|RAZ SYSTEME|it|RESET SISTEMA");
    v.handling(device_model::LockRule);
    // Enumeration of size 1 over the access-dependent table.
    v.enum_type(1, entries);
}

// Reset of a function block after a failure, in service access only; the
// output and input blocks while their modules are fitted. Both module tests
// are read as written: four and nine lookups.
inline void VarAttrs_SUPERVISIONRSTFCTBLOCKFAILURE(frame::Variable& v) {
    using device_model::pulse_output_fitted;
    using device_model::relay_output_fitted;
    using device_model::status_input_fitted;
    // Entry 8 needs pulse_output_fitted<1> or <2>, entry 9 needs relay_output_fitted<1> or <2>,
    // and entry 10 needs the status input module. Every other entry is always offered. With only
    // relay output 1 fitted, 9 appears and 8 and 10 do not.
    static const frame::Enumeration entries =
        frame::Enumeration()
            .entry(0, frame::texts::cancel)
            .entry(1, frame::texts::measuring_values)
            .entry(2, frame::texts::system_units)
            .entry(4, u"|en|QUICK SETUP|de|QUICK SETUP|fr|QUICK SETUP|it|PROGRAMM. RAPIDA")
            .entry(5, frame::texts::user_interface)
            .entry(6, u"|en|TOTALIZER|de|SUMMENZÄHLER|fr|TOTALISATEUR|it|TOTALIZZATORE")
            .entry(7, texts::current_output)
            .when(pulse_output_fitted<1> || pulse_output_fitted<2>, {{8, texts::pulse_frequency_output}})
            .when(relay_output_fitted<1> || relay_output_fitted<2>,
                  {{9, u"|en|RELAY OUTPUT|de|RELAISAUSGANG|fr|RELAIS|it|RELE"}})
            .when(status_input_fitted, {{10, frame::texts::status_input}})
            .entry(12, u"|en|COMMUNICATION|de|KOMMUNIKATION|fr|COMMUNICATION|it|COMUNICAZIONE")
            .entry(13, u"|en|PROCESSPARAMETER|de|PROZESSPARAMETER|fr|PARAM.PROCESS|it|PARAMET.PROCESSO")
            .entry(14, u"|en|SYSTEM PARAMETER|de|SYSTEMPARAMETER|fr|PARAM.SYSTEME|it|PARAMET.SISTEMA")
            .entry(15, u"|en|SENSOR DATA|de|AUFNEHMER-DATEN|fr|PARAM. CAPTEUR|it|DATI SENSORE")
            .entry(18, u"|en|AMP PARAMETERS")
            .entry(19, frame::texts::supervision)
            .entry(20, frame::texts::version_info)
            .entry(21, frame::texts::service_analysis)
            .entry(22, u"|en|PRODUCTION INFO");
    v.classes({2});
    v.label(u"|en|TROUBLESHOOTING|de|FEHLERBEHEBUNG|fr|REPAR.DEFAUT|it|RIPARAZ. ERRORE");
    v.handling(device_model::LockRule);
    // Size 1 over the module-dependent table.
    v.enum_type(1, entries);
}

// Operating hours, in service access only; the device counts seconds, shown
// in hours by the second scaling factor.
inline void VarAttrs_SUPERVISIONOPERATIONHOURS(frame::Variable& v) {
    // Class 9 as well as 2, the same pair the status input's actual state uses.
    v.classes({2, 9});
    v.label(u"|en|OPERATION HOURS|de|BETRIEBSSTUNDEN|fr|TEMPS DE FONCTI.|it|ORE DI LAVORO");
    v.handling(frame::ReadOnly);
    v.unit(u"|en|hr");
    // The factor 0.00027778 is close to 1/3600: a raw 3600 s gives 1.000008 hr under 7.6f.
    // frame::no_limit sets the upper bound, and 0 the lower.
    v.float_type().format(u"7.6f").min(0).max(frame::no_limit).scaling(0.00027778);
}

}  // namespace device
