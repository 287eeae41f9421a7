// The whole description's grid of values: rows in which every catalogued
// variable takes one value, first each value everywhere (nothing, the access
// states, the modes, the module codes, a value no table holds), then the
// values shifted along the catalogue so that neighbours differ.
#pragma once

#include <cstddef>
#include <vector>

#include "com/ptr.h"

namespace testing_support {

// The values, in the order of the first rows.
const std::vector<com::Variant>& grid_values();

// The rows: twice the number of values.
std::size_t grid_rows();

// The value of the catalogued variable at `position` in `row`.
const com::Variant& grid_value(std::size_t row, std::size_t position);

}  // namespace testing_support
