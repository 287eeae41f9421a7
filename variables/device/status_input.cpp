/*
 * Builds the status input's variables. Each VarAttrs_ function sets one variable's validity rule,
 * classes, label, handling and type. Its VarValidity_ partner sets only that same rule, so the two
 * of a pair must name the same rule. The rules form a chain: a fitted module gates the assignment
 * and the terminal number, a nonzero assignment gates the other settings, and STATEINPSIM equal to
 * 1 gates the simulated level. Edits to the assignment and to the simulation switch give an update
 * notice, because other variables' validity reads them.
 */
#include "variables/device/status_input.h"

#include "variables/device/conditions.h"
#include "variables/outputs/current/terminal_texts.h"

namespace device {

namespace {

constexpr frame::Operand STATEINPASSIGN = frame::var(u"STATEINPASSIGN");
constexpr frame::Operand STATEINPSIM = frame::var(u"STATEINPSIM");

// The assignment and the terminal numbers exist while the module is fitted;
// the other settings also need an assignment other than OFF (the assignment
// is read only while the module is fitted), and the simulated value a
// simulation that is on.
constexpr auto fitted = status_input_fitted;
// frame::when gives false without reading STATEINPASSIGN while the module is not fitted. With the
// module fitted, assignment 4 makes it true and assignment 0 makes it false.
constexpr auto assigned = frame::when(status_input_fitted, STATEINPASSIGN != 0, false);
// All three must hold: a fitted module, an assignment other than 0, and STATEINPSIM exactly 1. A
// simulation value of 0, or any other code, leaves the simulated level invalid.
constexpr auto simulated = frame::when(status_input_fitted, STATEINPASSIGN != 0 && STATEINPSIM == 1, false);

// Built once on the first call and shared by the active level, the present level and the simulated
// level, so all three offer the same codes, 0 LOW and 1 HIGH.
const frame::Enumeration& low_high() {
    static const frame::Enumeration entries = frame::Enumeration()
                                                  .entry(0, u"|en|LOW|de|TIEF|fr|BAS|it|ATTIVO BASSO")
                                                  .entry(1, u"|en|HIGH|de|HOCH|fr|HAUT|it|ATTIVO ALTO");
    return entries;
}

}  // namespace

// The function the input triggers; the display test is offered to the
// administrator only, the channel functions while their channels are on.
void VarAttrs_STATEINPASSIGN(frame::Variable& v) {
    // Entries added under .when appear only while their condition holds, and code 14 needs both
    // channels on. With only channel 1 on, the list offers 12 and 18 but not 13, 14 or 19. No
    // branch offers codes 5, 6, 8 to 11, 15 or 16.
    static const frame::Enumeration entries =
        frame::Enumeration()
            .entry(0, u"|en|OFF|de|AUS|fr|ARRET|it|INATTIVO")
            .entry(1, u"|en|RESET TOTAL.1|de|RESET ZÄHLER 1|fr|RAZ TOTALIS. 1|it|RESET TOTALIZZ.1")
            .entry(2, u"|en|RESET TOTAL.2|de|RESET ZÄHLER 2|fr|RAZ TOTALIS. 2|it|RESET TOTALIZZ.2")
            .entry(3, u"|en|RESET TOTAL.3|de|RESET ZÄHLER 3|fr|RAZ TOTALIS. 3|it|RESET TOTALIZZ.3")
            .entry(4, u"|en|RESET ALL TOTAL.|de|RESET ALLE ZÄHL.|fr|RAZ TOUS TOTALIS|it|RESET TUTTI TOT.")
            .when(administrator_access, {{7, u"|en|TEST DISPLAY|de|TEST ANZEIGE|fr|TEST AFFICHEUR|it|TEST DISPLAY", u"", {}}})
            .when(channel1_on, {{12, u"|en|POS.0-RET.CH1|de|M.WERTUNTER.K1|fr|POS.Ø-RET.CH1|it|RIT.0POS.CH1&2", u"", {}}})
            .when(channel2_on, {{13, u"|en|POS.0-RET.CH2|de|M.WERTUNTER.K2|fr|POS.Ø-RET.CH2|it|RIT.0POS.CH1&2", u"", {}}})
            .when(channel1_on && channel2_on,
                  {{14, u"|en|POS.0.RT.CH1&2|de|M.WERTUNT.K1&2|fr|POS.Ø.RT.CH1&2|it|RIT.0 POS.CH", u"", {}}})
            .entry(17, u"|en|RESET FAULTMESSG|de|RESET STöRMELD.|fr|RAZ DEFAUT|it|RESET GUASTO")
            .when(channel1_on,
                  {{18, u"|en|ZERO ADJT.   CH1|de|NULLABGL.     K1|fr|REGL.ZERO    CH1|it|REGOL.ZERO   CH1", u"", {}}})
            .when(channel2_on,
                  {{19, u"|en|ZERO ADJT.   CH2|de|NULLABGL.     K2|fr|REGL.ZERO    CH2|it|REGOL.ZERO   CH2", u"", {}}});
    v.validity(fitted);
    v.classes({2});
    v.label(u"|en|ASSIGN STATUS IN|de|ZUORD.STATUSEING|fr|AFFECT.ENTR.AUX.|it|ASS.INGRES.STATO");
    v.handling(frame::LockRule);
    // The active level, pulse width, present level, simulation and simulated level all read this
    // value for their validity, so an edit must announce an update.
    v.post_edit_actions({u"give_update_notice"});
    v.enum_type(1, entries);
}

void VarValidity_STATEINPASSIGN(frame::Variable& v) { v.validity(fitted); }

void VarAttrs_STATEINPACTIVELEVEL(frame::Variable& v) {
    v.validity(assigned);
    v.classes({2});
    v.label(u"|en|ACTIVE LEVEL|de|AKTIVER PEGEL|fr|NIVEAU ACTIVATI.|it|LIVELLO ATTIVO");
    v.handling(frame::LockRule);
    v.enum_type(1, low_high());
}

void VarValidity_STATEINPACTIVELEVEL(frame::Variable& v) { v.validity(assigned); }

void VarAttrs_STATEINPMINPULSEWIDTH(frame::Variable& v) {
    v.validity(assigned);
    v.classes({2});
    v.label(u"|en|MIN.PULSE WIDTH|de|MIN.PULSBREITE|fr|LARG.IMPULS.MINI|it|MIN.AMP.IMPULSO");
    v.handling(frame::LockRule);
    v.unit(u"|en|ms");
    // Edits are bounded to the range 20 to 100 ms.
    v.float_type().format(u"5.4f").min(20).max(100);
}

void VarValidity_STATEINPMINPULSEWIDTH(frame::Variable& v) { v.validity(assigned); }

// The level the device reads at the input now.
void VarAttrs_STATEINPNOMINALSTATE(frame::Variable& v) {
    v.validity(assigned);
    v.classes({2, 9});
    v.label(u"|en|ACT. STATUS IN|de|ISTZ.STATUSEING.|fr|ETAT ENTREE AUX.|it|INGRES.STATO V.N");
    v.handling(frame::ReadOnly);
    v.enum_type(1, low_high());
}

void VarValidity_STATEINPNOMINALSTATE(frame::Variable& v) { v.validity(assigned); }

void VarAttrs_STATEINPSIM(frame::Variable& v) {
    static const frame::Enumeration entries = frame::Enumeration()
                                                  .entry(0, u"|en|OFF|de|AUS|fr|ARRET|it|INATTIVO")
                                                  .entry(1, u"|en|ON|de|EIN|fr|MARCHE|it|ATTIVO");
    v.validity(assigned);
    v.classes({2});
    v.label(u"|en|SIM. STATUS IN|de|SIMUL.STATUSEING|fr|SIM. ENTREE AUX.|it|SIM.INGRES.STATO");
    v.handling(frame::LockRule);
    // The simulated level's validity reads this value, so switching it on or off must announce an
    // update.
    v.post_edit_actions({u"give_update_notice"});
    v.enum_type(1, entries);
}

void VarValidity_STATEINPSIM(frame::Variable& v) { v.validity(assigned); }

void VarAttrs_STATEINPSIMVAL(frame::Variable& v) {
    v.validity(simulated);
    v.classes({2});
    v.label(u"|en|VAL.SIM.STAT.IN|de|WERT SIM.ST.EING|fr|VAL.SIM ENT.ETAT|it|SIMUL.INGR.STATO");
    v.handling(frame::LockRule);
    v.enum_type(1, low_high());
}

void VarValidity_STATEINPSIMVAL(frame::Variable& v) { v.validity(simulated); }

void VarAttrs_STATEINPTERMINALNO(frame::Variable& v) {
    v.validity(fitted);
    v.classes({2});
    v.label(u"|en|TERMINAL NO.|de|KLEMMENNUMMER|fr|NUMEROS BORNES|it|MORSETTO No.");
    v.handling(frame::ReadOnly);
    // Read only; it takes its enumeration from the current outputs' terminal entries rather than
    // defining its own.
    v.enum_type(1, current_outputs::terminal_entries());
}

void VarValidity_STATEINPTERMINALNO(frame::Variable& v) { v.validity(fitted); }

}  // namespace device
