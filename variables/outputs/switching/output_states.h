// The states a switching output reports as its actual state and takes as its
// simulated state.
#pragma once

#include "frame/variable.h"

namespace switching_outputs {

// StatusOutputStateCode: 0 non-conductive, 1 conductive.
inline constexpr frame::EnumEntry status_output_states[] = {
    {0, u"|en|NON CONDUCTIVE|de|NICHT LEITEND|fr|NON CONDUCTEUR|it|NON CONDUCEAPER"},
    {1, u"|en|CONDUCTIVE|de|LEITEND|fr|CONDUCTEUR|it|CONDUCE CHIUSO"},
};

// RelayContactStateCode: make and break contact, closed or open.
inline constexpr frame::EnumEntry relay_contact_states[] = {
    {0, u"|en|MAKE CONT.CLOSED|de|SCHLIESS.GESCHL.|fr|CONT.TRAV.FERME|it|CONT.N.A. CHIUSO"},
    {1, u"|en|MAKE CONT. OPEN|de|SCHLIESSER OFFEN|fr|CONT.TRAV.OUVERT|it|CONT.N.A. APERTO"},
    {2, u"|en|BREAK CON.CLOSED|de|öFFNER GESCHL.|fr|CONT.REPO.FERME|it|CONT.N.C. CHIUSO"},
    {3, u"|en|BREAK CONT.OPEN|de|öFFNER OFFEN|fr|CONT.REPO.OUVERT|it|CONT.N.C. APERTO"},
};

}  // namespace switching_outputs
