// The frequency output's assignment, its frequency range and its actual
// frequency.
#pragma once

#include "frame/variable.h"
#include "variables/outputs/pulse/assignment.h"
#include "variables/outputs/pulse/shared_settings.h"

namespace pulse_outputs {

// setting supplies the shared steps. The entries are the full frequency list, and an edit posts
// give_update_notice.
inline void VarAttrs_FREQOUTPASSIGN(frame::Variable& v) {
    setting(v, u"|en|ASSIGN FREQUENCY|de|ZUORDNG.FREQUENZ|fr|AFFECT. FREQ.|it|ASSEGN.FREQUENZA");
    v.post_edit_actions({u"give_update_notice"});
    v.enum_type(1, frequency_assignment_entries());
}

inline void VarAttrs_FREQOUTPSTARTFREQ(frame::Variable& v) {
    setting(v, u"|en|START VALUE FREQ|de|ANFANGSFREQUENZ|fr|FREQUENCE MIN|it|INIZIO SCALA FR.");
    frequency_type(v, {.min = 0, .max = 10000});
}

// Starts at 2 Hz, where the start frequency starts at 0.
inline void VarAttrs_FREQOUTPENDFREQ(frame::Variable& v) {
    setting(v, u"|en|END VALUE FREQ|de|ENDFREQUENZ|fr|FREQUENCE MAX|it|FONDO SCALA FRE.");
    frequency_type(v, {.min = 2, .max = 10000});
}

// The frequency the output gives now: read only.
inline void VarAttrs_FREQOUTPNOMINALVAL(frame::Variable& v) {
    // Does not call setting. It sets classes 2 and 9 and ReadOnly itself, and leaves the upper
    // bound open with frame::no_limit.
    v.classes({2, 9});
    v.label(u"|en|ACTUAL FREQ.|de|ISTWERT FREQ.|fr|LECTURE FREQ.|it|FREQ.ATTUALE");
    v.handling(frame::ReadOnly);
    frequency_type(v, {.min = 0, .max = frame::no_limit});
}

}  // namespace pulse_outputs
