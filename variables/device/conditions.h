// The conditions that the builders of the totalizers, the status input, the
// supervision and the version information test, defined once for the
// attribute and the validity builders alike. Each is read anew at every call.
#pragma once

#include <array>

#include "frame/condition.h"
#include "frame/variable.h"

namespace device {

// The access state: service access exactly (not 3, administrator), and
// administrator access.
inline constexpr auto service_access = frame::HMISTATELOCKING == 2;
inline constexpr auto administrator_access = frame::HMISTATELOCKING == 3;

// The I/O module table, one entry per I/O slot 2, 3 and 4, and its codes.
inline constexpr frame::Operand E2 = frame::var(u"HWBLOCKTABLEENTRY2");
inline constexpr frame::Operand E3 = frame::var(u"HWBLOCKTABLEENTRY3");
inline constexpr frame::Operand E4 = frame::var(u"HWBLOCKTABLEENTRY4");
inline constexpr int current_output_module = 96;
inline constexpr int pulse_frequency_module = 68;
inline constexpr int relay_module = 72;
inline constexpr int status_input_module = 76;

// The status input module sits in slot 4.
inline constexpr auto status_input_fitted = E4 == status_input_module;

// The measuring mode of each channel; a channel is on while it is not 0.
inline constexpr frame::Operand M1 = frame::var(u"SENSSONICPARAMEASUREMENT1");
inline constexpr frame::Operand M2 = frame::var(u"SENSSONICPARAMEASUREMENT2");
inline constexpr auto channel1_on = M1 != 0;
inline constexpr auto channel2_on = M2 != 0;

// The variable of totalizer n (1 to 3) among three names.
template <int N>
constexpr frame::Name nth(const std::array<frame::Name, 3>& names) {
    static_assert(N >= 1 && N <= 3);
    return names[N - 1];
}

// Totalizer n's assignment and volume unit.
template <int N>
inline constexpr frame::Operand TOTASSIGN = frame::var(nth<N>({u"TOTASSIGN1", u"TOTASSIGN2", u"TOTASSIGN3"}));
template <int N>
inline constexpr frame::Operand TOTUNITVOL = frame::var(nth<N>({u"TOTUNITVOL1", u"TOTUNITVOL2", u"TOTUNITVOL3"}));

// A totalizer's own variables (all but its assignment) exist while it is
// assigned.
template <int N>
inline constexpr auto totalizer_assigned = TOTASSIGN<N> != 0;

// The validity step with or without a condition: SetValidity(True), then the
// condition's result where there is one.
struct AlwaysValid {};
inline constexpr AlwaysValid always_valid{};

inline void validity(frame::Variable& v, AlwaysValid) { v.validity(); }
template <frame::Condition R>
void validity(frame::Variable& v, const R& rule) {
    v.validity(rule);
}

}  // namespace device
