// When a current output's variables are valid. Output 1 is built in; outputs
// 2 and 3 come with current-output modules in the I/O slots. The assignment
// and the terminal number exist while the output is fitted; every other
// parameter also needs an assignment other than OFF.
#pragma once

#include "frame/builders.h"
#include "frame/condition.h"
#include "hart/device_model.h"

namespace current_outputs {

using device_model::current_output_assigned;
using device_model::service_access;

// The assignment and the terminal number: output 1 always (SetValidity(true)
// alone), outputs 2 and 3 while fitted.
template <int N>
inline constexpr auto fitted = [] {
    if constexpr (N == 1)
        return frame::always_valid;
    else
        return device_model::current_output_fitted<N>;
}();

// A parameter of output N with a further term: output 1 while assigned and the
// term holds (every operand read); outputs 2 and 3 test their module first and
// read the assignment and the term only while the output is fitted.
template <int N, frame::Condition Term>
constexpr auto valid_while_assigned(Term term) {
    const auto assigned = current_output_assigned<N> && term;
    if constexpr (N == 1)
        return assigned;
    else
        return frame::when(device_model::current_output_fitted<N>, assigned, false);
}

// A parameter of output N (not its assignment or terminal number): output 1
// while CURROUTPASSIGN1 <> 0; outputs 2 and 3 while fitted and assigned.
template <int N>
inline constexpr auto parameter_valid = [] {
    if constexpr (N == 1)
        return current_output_assigned<N>;
    else
        return frame::when(device_model::current_output_fitted<N>, current_output_assigned<N>, false);
}();

}  // namespace current_outputs
