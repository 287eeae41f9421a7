// The switch-on delay (STATEOUTPPICKUPDELAYn, STATERELOUTPPICKUPDELAYn), the
// switch-off delay (STATEOUTPDROPOUTDELAYn, STATERELOUTPDROPOUTDELAYn) and the
// time constant (STATEOUTPTIMECONSTn, STATERELOUTPTIMECONSTn) of each
// switching output, in seconds: valid over the switch-on range (19 to 83),
// the switch-off delay over the switch-off range (19 to 21 or 62 to 83). They
// read no variable of their output, so each builder serves its kind's outputs.
#pragma once

#include "frame/texts.h"
#include "frame/variable.h"
#include "hart/lock_rules.h"

namespace switching_outputs {

namespace detail {

// Seconds, 0 to 100 (whole numbers), shown and edited in the given format.
inline void seconds(frame::Variable& v, frame::Name label, frame::Name format) {
    v.classes({2});
    v.label(label);
    v.handling(device_model::LockRule);
    v.unit(u"|en|s");
    v.float_type().format(format).min(0).max(100);
}

inline void switch_on_delay(frame::Variable& v) {
    seconds(v, u"|en|SWITCH-ON DELAY|de|EINSCHLTVERZÖGR.|fr|TEMPO. ENCLENCH.|it|RITARDO ECCITAZ.", u"5.4f");
}

inline void switch_off_delay(frame::Variable& v) {
    seconds(v, u"|en|SWITCH-OFF DELAY|de|AUSSCHLTVERZÖGR.|fr|TEMPO. DECLENCH.|it|RITARDO DISECC.", u"5.4f");
}

inline void time_constant(frame::Variable& v) {
    seconds(v, frame::texts::time_constant, u"5.2f");
}

}  // namespace detail

inline void VarAttrs_STATEOUTPPICKUPDELAY(frame::Variable& v) {
    detail::switch_on_delay(v);
}

inline void VarAttrs_STATERELOUTPPICKUPDELAY(frame::Variable& v) {
    detail::switch_on_delay(v);
}

inline void VarAttrs_STATEOUTPDROPOUTDELAY(frame::Variable& v) {
    detail::switch_off_delay(v);
}

inline void VarAttrs_STATERELOUTPDROPOUTDELAY(frame::Variable& v) {
    detail::switch_off_delay(v);
}

inline void VarAttrs_STATEOUTPTIMECONST(frame::Variable& v) {
    detail::time_constant(v);
}

inline void VarAttrs_STATERELOUTPTIMECONST(frame::Variable& v) {
    detail::time_constant(v);
}

}  // namespace switching_outputs
