// The measured quantities that a frequency or pulse output represents: the
// codes of FREQOUTPASSIGNn and PULSEOUTPASSIGNn, the channels that must be on
// for a code to be offered, and the unit table each code selects. The
// numbering is these two assignments' own.
#pragma once

#include <array>

#include "frame/condition.h"
#include "frame/texts.h"

namespace pulse_outputs {

// The measuring channels that must be on for a quantity to be offered.
enum class Channels {
    first,   // channel 1
    second,  // channel 2
    both,    // a value of both channels (average, sum, difference)
};

// The unit of the values that follow an assignment code.
enum class AssignedUnit {
    volume_flow,  // VolumeFlowUnitTexts by SYSUNITVOLFLOW (pulse value: PulseValueUnitTexts by SYSUNITVOL)
    velocity,     // VelocityUnitTexts by SYSUNITFLOWSPEED
};

struct PulseFreqAssignCode {
    SHORT code;
    frame::Name text;
    AssignedUnit unit;
    bool pulse;  // the pulse assignment offers it as well
    Channels offered;
};

// The quantity codes, ascending.
// clang-format off
inline constexpr auto assign_codes = std::to_array<PulseFreqAssignCode>({
    {29, frame::texts::volume_flow_ch1, AssignedUnit::volume_flow, true, Channels::first},
    {30, frame::texts::volume_flow_ch2, AssignedUnit::volume_flow, true, Channels::second},
    {31, frame::texts::volume_flow_avg, AssignedUnit::volume_flow, true, Channels::both},
    {32, frame::texts::volume_flow_sum, AssignedUnit::volume_flow, true, Channels::both},
    {33, frame::texts::volume_flow_diff, AssignedUnit::volume_flow, true, Channels::both},
    {39, frame::texts::sound_velocity_ch1, AssignedUnit::velocity, false, Channels::first},
    {40, frame::texts::sound_velocity_ch2, AssignedUnit::velocity, false, Channels::second},
    {41, frame::texts::sound_velocity_avg, AssignedUnit::velocity, false, Channels::both},
    {48, u"|en|FLOW VELOC.  CH1|de|DURCHF.GESCHW.K1|fr|FLOW VELOC.  CH1|it|VELOC.DEFLUS.CH1", AssignedUnit::velocity, false, Channels::first},
    {49, u"|en|FLOW VELOC.  CH2|de|DURCHF.GESCHW.K2|fr|FLOW VELOC.  CH2|it|VELOC.DEFLUS.CH2", AssignedUnit::velocity, false, Channels::second},
    {50, u"|en|FLOW VELOC.  AVG|de|MITTL.DURCHF.GES|fr|FLOW VELOC.AVG|it|VELOC.DEFL.MEDIA", AssignedUnit::velocity, false, Channels::both},
});
// clang-format on

}  // namespace pulse_outputs
