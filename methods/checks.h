// The symmetry and assignment checks: pre-edit actions that compute the
// flags other items test before they offer an entry. A symmetry check sets
// its output's flag to 0 only when the output's module is fitted, the
// output is assigned and its two scale values lie on opposite sides of zero,
// else to 1. IsPulseFreqAssign sets, per pulse/frequency output, the flag of
// the mode it works in to whether that mode has an assignment.
#pragma once

#include <cfloat>
#include <limits>
#include <type_traits>

#include "frame/condition.h"
#include "frame/method.h"
#include "frame/numbered.h"
#include "hart/device_model.h"
#include "kit/kit.h"
#include "methods/attributes.h"
#include "methods/run.h"
#include "variables/outputs/current/current_output_model.h"

namespace methods {

using frame::numbered;

namespace detail {

// A condition of the device model over integer values, each operand's value
// given by value_of (a value read before), left to right, both sides of every
// and/or.
template <class ValueOf>
bool holds(const ValueOf& value_of, const frame::Comparison& c) {
    const auto value = value_of(c.operand.name);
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
template <class ValueOf, class L, class R>
bool holds(const ValueOf& value_of, const frame::And<L, R>& c) {
    const bool a = holds(value_of, c.lhs);
    const bool b = holds(value_of, c.rhs);
    return a && b;
}
template <class ValueOf, class L, class R>
bool holds(const ValueOf& value_of, const frame::Or<L, R>& c) {
    const bool a = holds(value_of, c.lhs);
    const bool b = holds(value_of, c.rhs);
    return a || b;
}

template <class C>
inline constexpr bool is_and = false;
template <class L, class R>
inline constexpr bool is_and<frame::And<L, R>> = true;

// A condition of the device model, each operand read anew through the
// method's context (its name checked as the condition is instantiated), left
// to right, both sides of every and/or.
template <const auto& C>
bool holds_now(Steps& run) {
    using Condition = std::remove_cvref_t<decltype(C)>;
    if constexpr (std::is_same_v<Condition, frame::Comparison>) {
        const SHORT value = run.integer_value(var_named<C.operand.name>);
        return holds([value](frame::Name) { return value; }, C);
    } else {
        const bool a = holds_now<C.lhs>(run);
        const bool b = holds_now<C.rhs>(run);
        return is_and<Condition> ? a && b : a || b;
    }
}

}  // namespace detail

// Whether the I/O modules that an output needs are fitted, read through the
// method's context.
using ModuleTest = bool (*)(Steps& run);
template <const auto& Fitted>
bool modules_fitted(Steps& run) {
    return detail::holds_now<Fitted>(run);
}
// The current outputs are not tested: nothing read.
inline bool no_module_test(Steps&) {
    return true;
}

// What counts as an assignment: any but OFF, or one of the limits (the switch
// functions with a switch-off value).
enum class Assigned { not_zero, to_a_limit };

struct SymmetryCheck {
    frame::Name label;  // the check's own name
    Var flag;
    ModuleTest modules;
    Var assignment;
    Assigned assigned;
    Var value_a;
    Var value_b;
};

// The check of each family's output: a current output's, its names read
// from its traits entry (not tested for modules), and output N of the
// pulse/frequency outputs' frequency and status modes and of the relay
// outputs.
template <class Out>
constexpr SymmetryCheck current_output_check() {
    return {.label = *Out::symmetry_method,
            .flag = var_named<Out::symmetry_flag>,
            .modules = no_module_test,
            .assignment = var_named<Out::assignment.name>,
            .assigned = Assigned::not_zero,
            .value_a = var_named<Out::value_4mA.name>,
            .value_b = var_named<Out::value_20mA.name>};
}
template <int N>
constexpr SymmetryCheck frequency_output_check() {
    return {.label = numbered<u"IsFreq", N, u"Symmetry">,
            .flag = var_named<numbered<u"is_Freq", N, u"Symmetry">>,
            .modules = modules_fitted<device_model::pulse_output_fitted<N>>,
            .assignment = var_named<device_model::frequency_assignment<N>.name>,
            .assigned = Assigned::not_zero,
            .value_a = var_named<numbered<u"FREQOUTPSTARTVAL", N>>,
            .value_b = var_named<numbered<u"FREQOUTPENDVAL", N>>};
}
template <int N>
constexpr SymmetryCheck status_output_check() {
    return {.label = numbered<u"IsState", N, u"Symmetry">,
            .flag = var_named<numbered<u"is_State", N, u"Symmetry">>,
            .modules = modules_fitted<device_model::pulse_output_fitted<N>>,
            .assignment = var_named<device_model::status_assignment<N>.name>,
            .assigned = Assigned::to_a_limit,
            .value_a = var_named<numbered<u"STATEOUTPONVAL", N>>,
            .value_b = var_named<numbered<u"STATEOUTPOFFVAL", N>>};
}
template <int N>
constexpr SymmetryCheck relay_output_check() {
    return {.label = numbered<u"IsRel", N, u"Symmetry">,
            .flag = var_named<numbered<u"is_Rel", N, u"Symmetry">>,
            .modules = modules_fitted<device_model::relay_output_fitted<N>>,
            .assignment = var_named<device_model::relay_assignment<N>.name>,
            .assigned = Assigned::to_a_limit,
            .value_a = var_named<numbered<u"STATERELOUTPVALON", N>>,
            .value_b = var_named<numbered<u"STATERELOUTPVALOFF", N>>};
}

// Each check, named after its method.
inline constexpr SymmetryCheck IsCurr2Symmetry = current_output_check<current_outputs::Output2>();
inline constexpr SymmetryCheck IsCurr3Symmetry = current_output_check<current_outputs::Output3>();
inline constexpr SymmetryCheck IsFreq1Symmetry = frequency_output_check<1>();
inline constexpr SymmetryCheck IsFreq2Symmetry = frequency_output_check<2>();
inline constexpr SymmetryCheck IsState1Symmetry = status_output_check<1>();
inline constexpr SymmetryCheck IsState2Symmetry = status_output_check<2>();
inline constexpr SymmetryCheck IsRel1Symmetry = relay_output_check<1>();
inline constexpr SymmetryCheck IsRel2Symmetry = relay_output_check<2>();

namespace detail {

// Every operand's value: x, read before.
inline auto read_before(LONG x) {
    return [x](frame::Name) { return x; };
}

// Whether an assignment, read as x, holds a quantity or function.
inline bool assigned(Var assignment, LONG x) {
    return holds(read_before(x), device_model::assigned(frame::var(assignment.name())));
}

// Whether the check's assignment, read as x, counts.
inline bool assignment_holds(const SymmetryCheck& check, LONG x) {
    if (check.assigned == Assigned::not_zero) return assigned(check.assignment, x);
    return holds(read_before(x), device_model::switch_off_range(frame::var(check.assignment.name())));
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
    Run<status_local> run(kernel, model, name, obj, inAbort);
    bool flag = true;
    run.assign_boolean(Check.flag, flag);
    run.check_handling();
    if (Check.modules(run)) {
        const LONG x = run.integer_value(Check.assignment);
        if (detail::assignment_holds(Check, x)) {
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
// (indexed by the mode's value) its flag and assignment.
struct PulseFreqOutput {
    ModuleTest modules;
    Var mode;
    Var flags[3];
    Var assignments[3];
};

using Mode = device_model::PulseOutputMode;
static_assert(Mode::pulse == 0 && Mode::frequency == 1 && Mode::status == 2, "the modes index flags and assignments");

template <int N>
inline constexpr PulseFreqOutput pulse_freq_output{
    modules_fitted<device_model::pulse_output_fitted<N>>,
    var_named<device_model::pulse_output_mode<N>.name>,
    {var_named<numbered<u"is_PulseAssign", N>>, var_named<numbered<u"is_FreqAssign", N>>,
     var_named<numbered<u"is_StateAssign", N>>},
    {var_named<device_model::pulse_assignment<N>.name>, var_named<device_model::frequency_assignment<N>.name>,
     var_named<device_model::status_assignment<N>.name>}};

inline constexpr PulseFreqOutput pulse_freq_outputs[] = {pulse_freq_output<1>, pulse_freq_output<2>};

}  // namespace detail

inline void MethodBody_IsPulseFreqAssign(IKernel* kernel, IComponentModel* model, BSTR name, IDDItem* obj,
                                         bool inAbort) {
    Run<status_local> run(kernel, model, name, obj, inAbort);
    for (const detail::PulseFreqOutput& output : detail::pulse_freq_outputs)
        for (const Var flag : output.flags) run.assign_boolean(flag, false);
    run.check_handling();
    for (const detail::PulseFreqOutput& output : detail::pulse_freq_outputs) {
        if (!output.modules(run)) continue;
        const SHORT mode = run.integer_value(output.mode);
        if (mode < detail::Mode::pulse || mode > detail::Mode::status) continue;
        const LONG x = run.integer_value(output.assignments[mode]);
        run.assign_boolean(output.flags[mode], detail::assigned(output.assignments[mode], x));
    }
    run.save_values();
    run.check_handling();
}

inline void MethodAttrs_IsPulseFreqAssign(frame::Method& m) {
    label_and_class(m, u"IsPulseFreqAssign", method_class::action);
}

}  // namespace methods
