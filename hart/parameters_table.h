// The device parameter arrays and their index variables, one row per item.
// Each array's entry in `parameter_arrays` names the array and its index
// variable; the rows are made from those entries, so that an array and its
// index variable are named once.
#pragma once

#include <array>
#include <cstddef>
#include <utility>

#include "frame/builders.h"
#include "hart/index_variables.h"
#include "hart/parameter_arrays.h"

namespace hart::parameters {

namespace detail {

template <std::size_t... I>
constexpr std::array<frame::VariableEntry, 1 + sizeof...(I)> variable_rows(std::index_sequence<I...>) {
    return {{
        frame::variable<frame::no_validity, VarAttrs_varSubIdx>(u"varSubIdx"),
        frame::variable<frame::no_validity, VarAttrs_varIdx<I>>(std::get<I>(parameter_arrays).index_variable)...,
    }};
}

template <std::size_t... I>
constexpr std::array<frame::ArrayEntry, sizeof...(I)> array_rows(std::index_sequence<I...>) {
    return {{{std::get<I>(parameter_arrays).array, ArrayAttrs_arrVarParams<I>}...}};
}

inline constexpr auto each_array = std::make_index_sequence<parameter_arrays.size()>();

}  // namespace detail

// varSubIdx, then the index variable of each array.
inline constexpr auto variables = detail::variable_rows(detail::each_array);

// Each parameter array.
inline constexpr auto arrays = detail::array_rows(detail::each_array);

}  // namespace hart::parameters
