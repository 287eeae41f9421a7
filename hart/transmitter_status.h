// The 25 transmitter-specific status bytes xmtr_specific_status_0 to
// xmtr_specific_status_24, which command 48 reads together: one builder,
// parameterised by the byte's number, over the table of each byte's bits.
#pragma once

#include "frame/variable.h"

namespace hart {

// Builds status byte `byte` (0 to 24) on v.
void build_status_byte(frame::Variable& v, int byte);

template <int N>
    requires(N >= 0 && N <= 24)
void VarAttrs_xmtr_specific_status(frame::Variable& v) {
    build_status_byte(v, N);
}

}  // namespace hart
