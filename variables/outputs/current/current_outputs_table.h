// The builders of the current outputs, one line per item: name and builders.
#pragma once

#include <array>

#include "frame/builders.h"
#include "variables/outputs/current/time_constant.h"

namespace current_outputs {

inline constexpr std::array<frame::VariableEntry, 1> variables{{
    {u"CURROUTPTIMECONST1", VarAttrs_CURROUTPTIMECONST<1>, VarValidity_CURROUTPTIMECONST<1>},
}};

}  // namespace current_outputs
