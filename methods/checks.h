// The symmetry and assignment checks: pre-edit actions that compute the
// flags other items test before they offer an entry. A symmetry check sets
// its output's flag to 0 only when the output's module is fitted, the
// output is assigned and its two scale values lie on opposite sides of zero,
// else to 1. IsPulseFreqAssign sets, per pulse/frequency output, the flag of
// the mode it works in to whether that mode has an assignment.
#pragma once

#include "frame/method.h"
#include "kit/kit.h"

namespace methods {

// Which I/O modules an output needs (HWBLOCKTABLEENTRY2..4 compared with
// 68, a pulse/frequency module, or 72, a relay module).
enum class Modules {
    none,               // current outputs: no test
    pulse_in_2_or_3,    // (E2 = 68) Or (E3 = 68)
    pulse_in_2_and_3,   // (E2 = 68) And (E3 = 68)
    relay_in_one_of_3,  // ((E2 = 72) Or (E3 = 72)) Or (E4 = 72)
    relay_in_two_of_3,  // (((E2 = 72) And (E3 = 72)) Or ((E3 = 72) And (E4 = 72))) Or ((E2 = 72) And (E4 = 72))
};

// What counts as an assignment: any, or one of the limit assignments
// (19 to 21 the totalizers', 62 to 83 the measured values').
enum class Assigned { not_zero, to_a_limit };

struct SymmetryCheck {
    frame::Name method;
    frame::Name flag;
    Modules modules;
    frame::Name assignment;
    Assigned assigned;
    frame::Name value_a;
    frame::Name value_b;
};

enum class Symmetry { curr2, curr3, freq1, freq2, state1, state2, rel1, rel2 };

inline constexpr SymmetryCheck symmetry_checks[] = {
    {u"IsCurr2Symmetry", u"is_Curr2Symmetry", Modules::none, u"CURROUTPASSIGN2", Assigned::not_zero,
     u"CURROUTPASSIGNEDVAL04MA2", u"CURROUTPASSIGNEDVAL20MA2"},
    {u"IsCurr3Symmetry", u"is_Curr3Symmetry", Modules::none, u"CURROUTPASSIGN3", Assigned::not_zero,
     u"CURROUTPASSIGNEDVAL04MA3", u"CURROUTPASSIGNEDVAL20MA3"},
    {u"IsFreq1Symmetry", u"is_Freq1Symmetry", Modules::pulse_in_2_or_3, u"FREQOUTPASSIGN1", Assigned::not_zero,
     u"FREQOUTPSTARTVAL1", u"FREQOUTPENDVAL1"},
    {u"IsFreq2Symmetry", u"is_Freq2Symmetry", Modules::pulse_in_2_and_3, u"FREQOUTPASSIGN2", Assigned::not_zero,
     u"FREQOUTPSTARTVAL2", u"FREQOUTPENDVAL2"},
    {u"IsState1Symmetry", u"is_State1Symmetry", Modules::pulse_in_2_or_3, u"STATEOUTPASSIGN1", Assigned::to_a_limit,
     u"STATEOUTPONVAL1", u"STATEOUTPOFFVAL1"},
    {u"IsState2Symmetry", u"is_State2Symmetry", Modules::pulse_in_2_and_3, u"STATEOUTPASSIGN2", Assigned::to_a_limit,
     u"STATEOUTPONVAL2", u"STATEOUTPOFFVAL2"},
    {u"IsRel1Symmetry", u"is_Rel1Symmetry", Modules::relay_in_one_of_3, u"STATERELOUTPASSIGN1", Assigned::to_a_limit,
     u"STATERELOUTPVALON1", u"STATERELOUTPVALOFF1"},
    {u"IsRel2Symmetry", u"is_Rel2Symmetry", Modules::relay_in_two_of_3, u"STATERELOUTPASSIGN2", Assigned::to_a_limit,
     u"STATERELOUTPVALON2", u"STATERELOUTPVALOFF2"},
};

// The same-sign rule of two scale values: each rounded to single precision,
// both at most 0 or both at least 0. A value that is not a number has no
// sign: the rule does not hold with it.
bool same_sign(double a, double b);

template <Symmetry S>
void MethodBody_IsSymmetry(IKernel* kernel, IComponentModel* model, BSTR name, IDDItem* obj, bool inAbort);
template <Symmetry S>
void MethodAttrs_IsSymmetry(frame::Method& m);

void MethodBody_IsPulseFreqAssign(IKernel* kernel, IComponentModel* model, BSTR name, IDDItem* obj, bool inAbort);
void MethodAttrs_IsPulseFreqAssign(frame::Method& m);

}  // namespace methods
