/*
 * Builds sixteen values once and picks each grid cell from them: rows below sixteen give one value
 * to every position, and later rows shift it by position.
 */
#include "tests/description/value_grid.h"

namespace testing_support {

const std::vector<com::Variant>& grid_values() {
    static const std::vector<com::Variant> values = {
        com::Variant(),       com::Variant::i2(0),  com::Variant::i2(1),  com::Variant::i2(2),
        com::Variant::i2(3),  com::Variant::i2(4),  com::Variant::i2(5),  com::Variant::i2(68),
        com::Variant::i2(72), com::Variant::i2(76), com::Variant::i2(96), com::Variant::i2(255),
        com::Variant::i2(-1), com::Variant::i2(21), com::Variant::i2(85), com::Variant::i2(19)};
    return values;
}

std::size_t grid_rows() {
    return 2 * grid_values().size();
}

const com::Variant& grid_value(std::size_t row, std::size_t position) {
    const auto& values = grid_values();
    // Row 20, position 3: (3 + 20) % 16 = 7, which gives i2(68).
    return values[row < values.size() ? row : (position + row) % values.size()];
}

}  // namespace testing_support
