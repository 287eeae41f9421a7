// The switch-on delay (STATEOUTPPICKUPDELAYn, STATERELOUTPPICKUPDELAYn), the
// switch-off delay (STATEOUTPDROPOUTDELAYn, STATERELOUTPDROPOUTDELAYn) and the
// time constant (STATEOUTPTIMECONSTn, STATERELOUTPTIMECONSTn) of each
// switching output, in seconds: valid over the switch-on range (19 to 83),
// the switch-off delay over the switch-off range (19 to 21 or 62 to 83).
#pragma once

#include "frame/texts.h"
#include "frame/variable.h"

namespace switching_outputs {

namespace detail {

// Seconds, 0 to 100 (whole numbers), shown and edited in the given format.
inline void seconds(frame::Variable& v, frame::Name label, frame::Name format) {
    v.classes({2});
    v.label(label);
    v.handling(frame::LockRule);
    v.unit(u"|en|s");
    v.float_type().format(format).min(0).max(100);
}

}  // namespace detail

template <class Out>
void VarAttrs_SwitchOnDelay(frame::Variable& v) {
    detail::seconds(v, u"|en|SWITCH-ON DELAY|de|EINSCHLTVERZÖGR.|fr|TEMPO. ENCLENCH.|it|RITARDO ECCITAZ.", u"5.4f");
}

template <class Out>
void VarAttrs_SwitchOffDelay(frame::Variable& v) {
    detail::seconds(v, u"|en|SWITCH-OFF DELAY|de|AUSSCHLTVERZÖGR.|fr|TEMPO. DECLENCH.|it|RITARDO DISECC.", u"5.4f");
}

template <class Out>
void VarAttrs_TimeConstant(frame::Variable& v) {
    detail::seconds(v, frame::texts::time_constant, u"5.2f");
}

}  // namespace switching_outputs
