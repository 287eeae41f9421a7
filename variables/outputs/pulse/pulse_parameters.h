// The pulse output's pulse width, measuring mode, output signal and failsafe
// mode: valid while the output is fitted, in pulse mode and assigned.
#pragma once

#include "frame/texts.h"
#include "frame/variable.h"
#include "variables/outputs/pulse/shared_settings.h"

namespace pulse_outputs {

inline void VarAttrs_PULSEOUTPWIDTH(frame::Variable& v) {
    setting(v, u"|en|PULSE WIDTH|de|IMPULSBREITE|fr|DUREE IMPULSION|it|AMPIEZZA IMPULSO");
    v.unit(u"|en|ms");
    v.float_type().format(u"5.2f").min(0.5).max(2000);
}

inline void VarAttrs_PULSEOUTPMEASURINGMODE(frame::Variable& v) {
    setting(v, frame::texts::measuring_mode);
    v.enum_type(1, measuring_modes);
}

inline void VarAttrs_PULSEOUTPSIGNAL(frame::Variable& v) {
    setting(v, output_signal_label);
    v.enum_type(1, output_signals);
}

inline void VarAttrs_PULSEOUTPFAILSAFEMODE(frame::Variable& v) {
    setting(v, frame::texts::failsafe_mode);
    v.enum_type(1, pulse_failsafe_modes);
}

}  // namespace pulse_outputs
