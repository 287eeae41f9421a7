// The index variables of the parameter arrays (varIdx11, varIdx21, varIdx12,
// varIdx13, varIdx14) and varSubIdx, the sub-index that the device sends back.
// None has a validity step: the host's default validity stands.
#pragma once

#include <cstddef>

#include "frame/variable.h"
#include "hart/parameter_arrays.h"

namespace hart {

// The index variable of parameter array I (in registration order): label,
// class 12, then the index type over its array: kind 6, size 2 on the type
// the variable already holds, the array, and a new list of its element
// indices in element order.
template <std::size_t I>
void VarAttrs_varIdx(frame::Variable& v) {
    static constexpr const ParameterArray& array = std::get<I>(parameter_arrays);
    v.label(array.index_label);
    v.classes({12});
    v.index_type(array.array);
}

inline void VarAttrs_varSubIdx(frame::Variable& v) {
    v.label(u"|en|Subindex");
    v.classes({12});
    v.integer_type();
}

}  // namespace hart
