// When a parameter of a current output is valid: while the output is present
// and assigned.
#pragma once

#include "frame/condition.h"

namespace current_outputs {

// Output n's parameters (not its assignment or terminal number): output 1
// while CURROUTPASSIGN1 <> 0.
template <int N>
inline constexpr auto parameter_valid = frame::var(u"CURROUTPASSIGN1") != 0;

}  // namespace current_outputs
