// The symmetry and assignment checks: pre-edit actions that compute the
// flags other items test before they offer an entry. A symmetry check sets
// its output's flag to 0 only when the output's module is fitted, the
// output is assigned and its two scale values lie on opposite sides of zero,
// else to 1. IsPulseFreqAssign sets, per pulse/frequency output, the flag of
// the mode it works in to whether that mode has an assignment.
#pragma once

#include <cfloat>
#include <limits>

#include "frame/condition.h"
#include "frame/method.h"
#include "hart/device_model.h"
#include "kit/kit.h"
#include "methods/attributes.h"
#include "methods/run.h"

namespace methods {

namespace detail {

// A condition of the device model read through the method's context: each
// operand read anew as an integer value, left to right, both sides of every
// and/or.
inline bool holds(Run& run, const frame::Comparison& c) {
    const SHORT value = run.integer_value(c.operand.name);
    switch (c.op) {
        case frame::Compare::eq: return value == c.constant;
        case frame::Compare::ne: return value != c.constant;
        case frame::Compare::gt: return value > c.constant;
        case frame::Compare::ge: return value >= c.constant;
        case frame::Compare::lt: return value < c.constant;
        case frame::Compare::le: return value <= c.constant;
    }
    return false;
}
template <class L, class R>
bool holds(Run& run, const frame::And<L, R>& c) {
    const bool a = holds(run, c.lhs);
    const bool b = holds(run, c.rhs);
    return a && b;
}
template <class L, class R>
bool holds(Run& run, const frame::Or<L, R>& c) {
    const bool a = holds(run, c.lhs);
    const bool b = holds(run, c.rhs);
    return a || b;
}

}  // namespace detail

// Whether the I/O modules that an output needs are fitted, read through the
// method's context.
using ModuleTest = bool (*)(Run& run);
template <const auto& Fitted>
bool modules_fitted(Run& run) {
    return detail::holds(run, Fitted);
}
// The current outputs are not tested: nothing read.
inline bool no_module_test(Run&) {
    return true;
}

// What counts as an assignment: any, or one of the limit assignments
// (19 to 21 the totalizers', 62 to 83 the measured values').
enum class Assigned { not_zero, to_a_limit };

struct SymmetryCheck {
    frame::Name label;  // the check's own name
    frame::Name flag;
    ModuleTest modules;
    frame::Name assignment;
    Assigned assigned;
    frame::Name value_a;
    frame::Name value_b;
};

// The module tests of the outputs, from the device model.
inline constexpr ModuleTest first_pulse_output = modules_fitted<device_model::pulse_output_fitted<1>>;
inline constexpr ModuleTest second_pulse_output = modules_fitted<device_model::pulse_output_fitted<2>>;
inline constexpr ModuleTest first_relay_output = modules_fitted<device_model::relay_output_fitted<1>>;
inline constexpr ModuleTest second_relay_output = modules_fitted<device_model::relay_output_fitted<2>>;

// Each check, named after its method.
// clang-format off
inline constexpr SymmetryCheck IsCurr2Symmetry{u"IsCurr2Symmetry", u"is_Curr2Symmetry", no_module_test,
    u"CURROUTPASSIGN2", Assigned::not_zero, u"CURROUTPASSIGNEDVAL04MA2", u"CURROUTPASSIGNEDVAL20MA2"};
inline constexpr SymmetryCheck IsCurr3Symmetry{u"IsCurr3Symmetry", u"is_Curr3Symmetry", no_module_test,
    u"CURROUTPASSIGN3", Assigned::not_zero, u"CURROUTPASSIGNEDVAL04MA3", u"CURROUTPASSIGNEDVAL20MA3"};
inline constexpr SymmetryCheck IsFreq1Symmetry{u"IsFreq1Symmetry", u"is_Freq1Symmetry", first_pulse_output,
    u"FREQOUTPASSIGN1", Assigned::not_zero, u"FREQOUTPSTARTVAL1", u"FREQOUTPENDVAL1"};
inline constexpr SymmetryCheck IsFreq2Symmetry{u"IsFreq2Symmetry", u"is_Freq2Symmetry", second_pulse_output,
    u"FREQOUTPASSIGN2", Assigned::not_zero, u"FREQOUTPSTARTVAL2", u"FREQOUTPENDVAL2"};
inline constexpr SymmetryCheck IsState1Symmetry{u"IsState1Symmetry", u"is_State1Symmetry", first_pulse_output,
    u"STATEOUTPASSIGN1", Assigned::to_a_limit, u"STATEOUTPONVAL1", u"STATEOUTPOFFVAL1"};
inline constexpr SymmetryCheck IsState2Symmetry{u"IsState2Symmetry", u"is_State2Symmetry", second_pulse_output,
    u"STATEOUTPASSIGN2", Assigned::to_a_limit, u"STATEOUTPONVAL2", u"STATEOUTPOFFVAL2"};
inline constexpr SymmetryCheck IsRel1Symmetry{u"IsRel1Symmetry", u"is_Rel1Symmetry", first_relay_output,
    u"STATERELOUTPASSIGN1", Assigned::to_a_limit, u"STATERELOUTPVALON1", u"STATERELOUTPVALOFF1"};
inline constexpr SymmetryCheck IsRel2Symmetry{u"IsRel2Symmetry", u"is_Rel2Symmetry", second_relay_output,
    u"STATERELOUTPASSIGN2", Assigned::to_a_limit, u"STATERELOUTPVALON2", u"STATERELOUTPVALOFF2"};
// clang-format on

namespace detail {

constexpr bool assignment_holds(Assigned assigned, LONG x) {
    if (assigned == Assigned::not_zero) return x != 0;
    return (x >= 19 && x <= 21) || (x >= 62 && x <= 83);
}

// A value rounded to single precision; beyond the single range it keeps its
// sign as an infinity.
inline float single(double d) {
    if (d > FLT_MAX) return std::numeric_limits<float>::infinity();
    if (d < -FLT_MAX) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(d);
}

// The same-sign rule of two scale values: each rounded to single precision,
// both at most 0 or both at least 0. A value that is not a number has no
// sign: the rule does not hold with it.
inline bool same_sign(double a, double b) {
    const float x = single(a);
    const float y = single(b);
    return (x <= 0.0f && y <= 0.0f) || (x >= 0.0f && y >= 0.0f);
}

}  // namespace detail

template <const SymmetryCheck& Check>
void MethodBody_IsSymmetry(IKernel* kernel, IComponentModel* model, BSTR name, IDDItem* obj, bool inAbort) {
    Run run(kernel, model, name, obj, inAbort, status_local);
    bool flag = true;
    run.assign_boolean(Check.flag, flag);
    run.check_handling();
    if (Check.modules(run)) {
        const LONG x = run.integer_value(Check.assignment);
        if (detail::assignment_holds(Check.assigned, x)) {
            const double a = run.float_value(Check.value_a);
            const double b = run.float_value(Check.value_b);
            flag = detail::same_sign(a, b);
        }
        run.assign_boolean(Check.flag, flag);
    }
    run.save_values();
    run.check_handling();
}

template <const SymmetryCheck& Check>
void MethodAttrs_IsSymmetry(frame::Method& m) {
    label_and_class(m, Check.label, method_class::action);
}

namespace detail {

// A pulse/frequency output: its modules, its operation mode, and per mode
// (0 pulse, 1 frequency, 2 status) its flag and assignment.
struct PulseFreqOutput {
    ModuleTest modules;
    frame::Name mode;
    frame::Name flags[3];
    frame::Name assignments[3];
};

inline constexpr PulseFreqOutput pulse_freq_outputs[] = {
    {first_pulse_output,
     u"PULSEFREQOUTPOPERATIONMODE1",
     {u"is_PulseAssign1", u"is_FreqAssign1", u"is_StateAssign1"},
     {u"PULSEOUTPASSIGN1", u"FREQOUTPASSIGN1", u"STATEOUTPASSIGN1"}},
    {second_pulse_output,
     u"PULSEFREQOUTPOPERATIONMODE2",
     {u"is_PulseAssign2", u"is_FreqAssign2", u"is_StateAssign2"},
     {u"PULSEOUTPASSIGN2", u"FREQOUTPASSIGN2", u"STATEOUTPASSIGN2"}},
};

}  // namespace detail

inline void MethodBody_IsPulseFreqAssign(IKernel* kernel, IComponentModel* model, BSTR name, IDDItem* obj,
                                         bool inAbort) {
    Run run(kernel, model, name, obj, inAbort, status_local);
    for (const detail::PulseFreqOutput& output : detail::pulse_freq_outputs)
        for (frame::Name flag : output.flags) run.assign_boolean(flag, false);
    run.check_handling();
    for (const detail::PulseFreqOutput& output : detail::pulse_freq_outputs) {
        if (!output.modules(run)) continue;
        const SHORT mode = run.integer_value(output.mode);
        if (mode < 0 || mode > 2) continue;
        const bool assigned = run.integer_value(output.assignments[mode]) != 0;
        run.assign_boolean(output.flags[mode], assigned);
    }
    run.save_values();
    run.check_handling();
}

inline void MethodAttrs_IsPulseFreqAssign(frame::Method& m) {
    label_and_class(m, u"IsPulseFreqAssign", method_class::action);
}

}  // namespace methods
