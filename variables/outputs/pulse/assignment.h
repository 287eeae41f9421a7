// What follows from an output's assignment: the quantities it offers, and the
// unit of the values that follow it (the frequency scale values and the
// pulse value).
#pragma once

#include <initializer_list>
#include <span>

#include "frame/variable.h"
#include "variables/outputs/pulse/assign_codes.h"

namespace pulse_outputs {

// The entries of FREQOUTPASSIGNn (every quantity) or of PULSEOUTPASSIGNn
// (the volume flows only): OFF, then the quantities in blocks offered while
// their channels are on.
const frame::Enumeration& frequency_assignment_entries();
const frame::Enumeration& pulse_assignment_entries();

// The first quantity code, in ascending order, that the value equals (of the
// pulse assignment's codes only, if pulse_only); null when there is none.
const PulseFreqAssignCode* matching_assign_code(const com::Variant& value, bool pulse_only);


}  // namespace pulse_outputs
