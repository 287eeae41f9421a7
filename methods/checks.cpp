/*
 * Computes the symmetry flags of eight outputs and the assignment flags of the two pulse/frequency
 * outputs, reading I/O slot entries, assignments and scale values through a Run. Each body writes
 * its flags first and runs check_handling, then computes, saves the values and runs check_handling
 * again.
 */
#include "methods/checks.h"

#include <cfloat>
#include <cmath>
#include <limits>

#include "methods/attributes.h"
#include "methods/run.h"

namespace methods {

namespace {

constexpr SHORT pulse_module = 68;
constexpr SHORT relay_module = 72;

// Whether I/O slot 2, 3 or 4 holds that module: one read of its entry.
bool fitted(Run& run, int slot, SHORT module) {
    constexpr Name entries[] = {u"HWBLOCKTABLEENTRY2", u"HWBLOCKTABLEENTRY3", u"HWBLOCKTABLEENTRY4"};
    // The slot must be 2, 3 or 4, since it indexes the entries from slot 2.
    return run.integer_value(entries[slot - 2]) == module;
}

// The module test: every operand read, left to right, no short cut.
bool modules_fitted(Run& run, Modules modules) {
    switch (modules) {
        case Modules::none: return true;
        case Modules::pulse_in_2_or_3: {
            const bool e2 = fitted(run, 2, pulse_module);
            const bool e3 = fitted(run, 3, pulse_module);
            return e2 || e3;
        }
        case Modules::pulse_in_2_and_3: {
            const bool e2 = fitted(run, 2, pulse_module);
            const bool e3 = fitted(run, 3, pulse_module);
            return e2 && e3;
        }
        case Modules::relay_in_one_of_3: {
            const bool e2 = fitted(run, 2, relay_module);
            const bool e3 = fitted(run, 3, relay_module);
            const bool e4 = fitted(run, 4, relay_module);
            return (e2 || e3) || e4;
        }
        // Six reads, one per operand, so slots 2, 3 and 4 are each read twice.
        case Modules::relay_in_two_of_3: {
            const bool a2 = fitted(run, 2, relay_module);
            const bool a3 = fitted(run, 3, relay_module);
            const bool b3 = fitted(run, 3, relay_module);
            const bool b4 = fitted(run, 4, relay_module);
            const bool c2 = fitted(run, 2, relay_module);
            const bool c4 = fitted(run, 4, relay_module);
            return ((a2 && a3) || (b3 && b4)) || (c2 && c4);
        }
    }
    // Reached only for a value outside the enumerators.
    return false;
}

bool assignment_holds(Assigned assigned, LONG x) {
    if (assigned == Assigned::not_zero) return x != 0;
    // A limit assignment is 19 to 21 or 62 to 83: 20 holds, 22 does not.
    return (x >= 19 && x <= 21) || (x >= 62 && x <= 83);
}

// A value rounded to single precision; beyond the single range it keeps its
// sign as an infinity.
float single(double d) {
    // Example: 1e39 gives +infinity, so it still counts as at least 0.
    if (d > FLT_MAX) return std::numeric_limits<float>::infinity();
    if (d < -FLT_MAX) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(d);
}

}  // namespace

bool same_sign(double a, double b) {
    const float x = single(a);
    const float y = single(b);
    // Zero lies on both sides, so 0 and -5 pass. A NaN fails every comparison, so the rule fails
    // with it.
    return (x <= 0.0f && y <= 0.0f) || (x >= 0.0f && y >= 0.0f);
}

template <Symmetry S>
void MethodBody_IsSymmetry(IKernel* kernel, IComponentModel* model, BSTR name, IDDItem* obj, bool inAbort) {
    // The table is indexed by the enumerator's value, so its order must follow Symmetry's.
    const SymmetryCheck& check = symmetry_checks[static_cast<int>(S)];
    Run run(kernel, model, name, obj, inAbort, status_local);
    // The flag is written as 1 before anything is read. It stays 1 when the modules are not fitted
    // or the assignment does not count.
    bool flag = true;
    run.assign_boolean(check.flag, flag);
    run.check_handling();
    if (modules_fitted(run, check.modules)) {
        const LONG x = run.integer_value(check.assignment);
        if (assignment_holds(check.assigned, x)) {
            const double a = run.float_value(check.value_a);
            const double b = run.float_value(check.value_b);
            // Example: 4 and -20 give 0; 4 and 20 give 1.
            flag = same_sign(a, b);
        }
        run.assign_boolean(check.flag, flag);
    }
    run.save_values();
    run.check_handling();
}

template <Symmetry S>
void MethodAttrs_IsSymmetry(frame::Method& m) {
    label_and_class(m, symmetry_checks[static_cast<int>(S)].method, method_class::action);
}

#define QIR_SYMMETRY(S)                                                                       \
    template void MethodBody_IsSymmetry<S>(IKernel*, IComponentModel*, BSTR, IDDItem*, bool); \
    template void MethodAttrs_IsSymmetry<S>(frame::Method&);

// Only these eight instances of the two templates are built.
QIR_SYMMETRY(Symmetry::curr2)
QIR_SYMMETRY(Symmetry::curr3)
QIR_SYMMETRY(Symmetry::freq1)
QIR_SYMMETRY(Symmetry::freq2)
QIR_SYMMETRY(Symmetry::state1)
QIR_SYMMETRY(Symmetry::state2)
QIR_SYMMETRY(Symmetry::rel1)
QIR_SYMMETRY(Symmetry::rel2)

#undef QIR_SYMMETRY

namespace {

// A pulse/frequency output: its modules, its operation mode, and per mode
// (0 pulse, 1 frequency, 2 status) its flag and assignment.
struct PulseFreqOutput {
    Modules modules;
    Name mode;
    Name flags[3];
    Name assignments[3];
};

constexpr PulseFreqOutput pulse_freq_outputs[] = {
    {Modules::pulse_in_2_or_3,
     u"PULSEFREQOUTPOPERATIONMODE1",
     {u"is_PulseAssign1", u"is_FreqAssign1", u"is_StateAssign1"},
     {u"PULSEOUTPASSIGN1", u"FREQOUTPASSIGN1", u"STATEOUTPASSIGN1"}},
    {Modules::pulse_in_2_and_3,
     u"PULSEFREQOUTPOPERATIONMODE2",
     {u"is_PulseAssign2", u"is_FreqAssign2", u"is_StateAssign2"},
     {u"PULSEOUTPASSIGN2", u"FREQOUTPASSIGN2", u"STATEOUTPASSIGN2"}},
};

}  // namespace

// All six flags start at 0, so an output whose modules are missing or whose mode is not 0, 1 or 2
// keeps all three at 0.
void MethodBody_IsPulseFreqAssign(IKernel* kernel, IComponentModel* model, BSTR name, IDDItem* obj, bool inAbort) {
    Run run(kernel, model, name, obj, inAbort, status_local);
    for (const PulseFreqOutput& output : pulse_freq_outputs)
        for (Name flag : output.flags) run.assign_boolean(flag, false);
    run.check_handling();
    for (const PulseFreqOutput& output : pulse_freq_outputs) {
        if (!modules_fitted(run, output.modules)) continue;
        const SHORT mode = run.integer_value(output.mode);
        if (mode < 0 || mode > 2) continue;
        // The mode indexes the flags and assignments: mode 1 with FREQOUTPASSIGN1 nonzero sets
        // is_FreqAssign1 to 1. Only the current mode's flag can become 1.
        const bool assigned = run.integer_value(output.assignments[mode]) != 0;
        run.assign_boolean(output.flags[mode], assigned);
    }
    run.save_values();
    run.check_handling();
}

void MethodAttrs_IsPulseFreqAssign(frame::Method& m) {
    label_and_class(m, u"IsPulseFreqAssign", method_class::action);
}

}  // namespace methods
