// The two variables that belong to a pulse/frequency output whatever it
// does: its operation mode and its terminal numbers (valid while the output
// is fitted).
#pragma once

#include "frame/texts.h"
#include "frame/variable.h"
#include "variables/outputs/pulse/pulse_output_model.h"
#include "variables/outputs/pulse/shared_settings.h"

namespace pulse_outputs {

inline constexpr frame::EnumEntry operation_modes[] = {
    {PulseOutputMode::pulse, u"|en|PULSE|de|IMPULS|fr|IMPULSION|it|IMPULSO"},
    {PulseOutputMode::frequency, u"|en|FREQUENCY|de|FREQUENZ|fr|FREQUENCE|it|FREQUENZA"},
    {PulseOutputMode::status, u"|en|STATUS|de|STATUS|fr|ETAT|it|STATO"},
};

inline void VarAttrs_PULSEFREQOUTPOPERATIONMODE(frame::Variable& v) {
    setting(v, u"|en|OPERATION MODE|de|BETRIEBSART|fr|TYPE COMPTAGE|it|MODO OPERATIVO");
    v.post_edit_actions({u"give_update_notice"});
    v.enum_type(1, operation_modes);
}

// The device's own value: read only.
inline void VarAttrs_PULSEFREQOUTPTERMINALNO(frame::Variable& v) {
    v.classes({2});
    v.label(frame::texts::terminal_number);
    v.handling(frame::ReadOnly);
    v.enum_type(1, frame::texts::terminal_pairs);
}

}  // namespace pulse_outputs
