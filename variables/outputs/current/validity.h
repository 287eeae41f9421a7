// When a current output's variables are valid. The assignment and the
// terminal number exist while the output is fitted; every other parameter
// also needs an assignment other than OFF.
#pragma once

#include "frame/builders.h"
#include "frame/condition.h"
#include "hart/device_model.h"
#include "variables/outputs/current/current_output_model.h"

namespace current_outputs {

using device_model::service_access;

// A parameter of the output with a further term: while the output is assigned
// and the term holds (every operand read); a module output tests its module
// first and reads the assignment and the term only while it is fitted.
template <class Out, frame::Condition Term>
constexpr auto valid_while_assigned(Term term) {
    const auto assigned = Out::assigned && term;
    if constexpr (module_output<Out>)
        return frame::when(Out::fitted, assigned, false);
    else
        return assigned;
}

// A parameter of the output (not its assignment or terminal number): while
// it is fitted and assigned.
template <class Out>
inline constexpr auto parameter_valid = [] {
    if constexpr (module_output<Out>)
        return frame::when(Out::fitted, Out::assigned, false);
    else
        return Out::assigned;
}();

}  // namespace current_outputs
