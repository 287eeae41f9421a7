/*
 * Supplies the actual-state entries of a switching output: two conductive states for a status
 * output, four contact states for a relay. Both lists are built once, on the first call, and the
 * flag only picks which one is returned.
 */
#include "variables/outputs/switching/output_states.h"

namespace switching_outputs {

const frame::Enumeration& output_states(bool relay) {
    static const frame::Enumeration status_states =
        frame::Enumeration()
            .entry(0, u"|en|NON CONDUCTIVE|de|NICHT LEITEND|fr|NON CONDUCTEUR|it|NON CONDUCEAPER")
            .entry(1, u"|en|CONDUCTIVE|de|LEITEND|fr|CONDUCTEUR|it|CONDUCE CHIUSO");
    // Codes 0 to 3 pair the contact kind (make, then break) with its position (closed, then open).
    static const frame::Enumeration relay_contacts =
        frame::Enumeration()
            .entry(0, u"|en|MAKE CONT.CLOSED|de|SCHLIESS.GESCHL.|fr|CONT.TRAV.FERME|it|CONT.N.A. CHIUSO")
            .entry(1, u"|en|MAKE CONT. OPEN|de|SCHLIESSER OFFEN|fr|CONT.TRAV.OUVERT|it|CONT.N.A. APERTO")
            .entry(2, u"|en|BREAK CON.CLOSED|de|öFFNER GESCHL.|fr|CONT.REPO.FERME|it|CONT.N.C. CHIUSO")
            .entry(3, u"|en|BREAK CONT.OPEN|de|öFFNER OFFEN|fr|CONT.REPO.OUVERT|it|CONT.N.C. APERTO");
    // Both statics already exist after the first call, whichever flag that call passed.
    return relay ? relay_contacts : status_states;
}

}  // namespace switching_outputs
