// The builders of the device parameter arrays and their index variables, one line per item: name and builders.
#pragma once

#include <array>

#include "frame/builders.h"
#include "hart/index_variables.h"
#include "hart/parameter_arrays.h"

namespace hart::parameters {

inline constexpr std::array<frame::VariableEntry, 6> variables{{
    {u"varSubIdx", VarAttrs_varSubIdx, VarValidity_varSubIdx},
    {u"varIdx11", VarAttrs_varIdx11, VarValidity_varIdx11},
    {u"varIdx21", VarAttrs_varIdx21, VarValidity_varIdx21},
    {u"varIdx12", VarAttrs_varIdx12, VarValidity_varIdx12},
    {u"varIdx13", VarAttrs_varIdx13, VarValidity_varIdx13},
    {u"varIdx14", VarAttrs_varIdx14, VarValidity_varIdx14},
}};

inline constexpr std::array<frame::ArrayEntry, 5> arrays{{
    {u"arrVarParams1SubIdx1", ArrayAttrs_arrVarParams1SubIdx1},
    {u"arrVarParams2SubIdx1", ArrayAttrs_arrVarParams2SubIdx1},
    {u"arrVarParams1SubIdx2", ArrayAttrs_arrVarParams1SubIdx2},
    {u"arrVarParams1SubIdx3", ArrayAttrs_arrVarParams1SubIdx3},
    {u"arrVarParams1SubIdx4", ArrayAttrs_arrVarParams1SubIdx4},
}};

}  // namespace hart::parameters
