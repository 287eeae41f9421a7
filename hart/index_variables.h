// The index variables of the parameter arrays (varIdx11, varIdx21, varIdx12,
// varIdx13, varIdx14) and varSubIdx, the sub-index that the device sends back.
// Their validity builders set nothing: the host's default validity stands.
#pragma once

#include "frame/builders.h"
#include "hart/parameter_arrays.h"

namespace hart {

// Label, class 12, then the index type over the array of the same block and
// sub-index: kind 6, size 2 on the type the variable already holds, the
// array, and a new list of its element indices in element order.
template <int Block, int SubIndex>
void VarAttrs_varIdx(frame::Variable& v) {
    static constexpr const ParameterArray& array = parameter_array(Block, SubIndex);
    v.label(array.index_label);
    v.classes({12});
    v.index_type(array.array);
}

// Sets nothing.
void VarValidity_untouched(frame::Variable& v);

void VarAttrs_varSubIdx(frame::Variable& v);

inline constexpr frame::VarBuilder VarAttrs_varIdx11 = VarAttrs_varIdx<1, 1>;
inline constexpr frame::VarBuilder VarAttrs_varIdx21 = VarAttrs_varIdx<2, 1>;
inline constexpr frame::VarBuilder VarAttrs_varIdx12 = VarAttrs_varIdx<1, 2>;
inline constexpr frame::VarBuilder VarAttrs_varIdx13 = VarAttrs_varIdx<1, 3>;
inline constexpr frame::VarBuilder VarAttrs_varIdx14 = VarAttrs_varIdx<1, 4>;
inline constexpr frame::VarBuilder VarValidity_varIdx11 = VarValidity_untouched;
inline constexpr frame::VarBuilder VarValidity_varIdx21 = VarValidity_untouched;
inline constexpr frame::VarBuilder VarValidity_varIdx12 = VarValidity_untouched;
inline constexpr frame::VarBuilder VarValidity_varIdx13 = VarValidity_untouched;
inline constexpr frame::VarBuilder VarValidity_varIdx14 = VarValidity_untouched;
inline constexpr frame::VarBuilder VarValidity_varSubIdx = VarValidity_untouched;

}  // namespace hart
