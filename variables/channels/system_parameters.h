// The system parameters of each channel: flow damping, installation direction
// of the sensor and positive zero return. All are valid while their channel is
// on and written under LockRule; each builder serves both channels.
#pragma once

#include "frame/texts.h"
#include "frame/variable.h"
#include "hart/lock_rules.h"
#include "variables/channels/channel.h"

namespace channels {

namespace detail {

inline constexpr frame::EnumEntry installation_directions[] = {
    {0, u"|en|NORMAL FORWARD|de|NORMAL|fr|NORMAL POSITIF|it|NORMALE AVANTI"},
    {1, u"|en|INVERS REVERSE|de|INVERS RÜCKW.|fr|INVERSENEGATIF|it|INVERSOINDIETRO"},
};

}  // namespace detail

inline void VarAttrs_SYSPARAFLOWDAMPING(frame::Variable& v) {
    head(v, {2}, u"|en|FLOW DAMPING|de|DURCHFL.DÄMPFUNG|fr|FLOW DAMPING|it|SMORZAM. PORTATA", device_model::LockRule);
    v.unit(u"|en|s");
    v.float_type().format(u"5.2f").min(0).max(100);
}

inline void VarAttrs_SYSPARAINSTALLEDDIRECTION(frame::Variable& v) {
    choice(v, u"|en|INSTL.DIR.SENSOR|de|EINBAURICHT.AUFN|fr|SENS INSTAL.CAPT|it|INST.DIR.SENSORE",
           detail::installation_directions);
}

inline void VarAttrs_SYSPARAPOSITIVEZERORETURN(frame::Variable& v) {
    choice(v, u"|en|POS. ZERO RETURN|de|MESSWERTUNTERDR.|fr|BLOCAGE MESURE|it|SISTEMA InATTESA", frame::texts::off_on);
}

}  // namespace channels
