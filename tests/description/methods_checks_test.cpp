// The symmetry and assignment checks: a worked trace, the same-sign rule,
// the read order of each module test, every check against a model over a
// grid of modules, assignments and values, and IsPulseFreqAssign.
#include <cmath>
#include <limits>

#include "tests/description/methods_support.h"

namespace {

using namespace methods_tests;

// The four handling calls a method makes on its context; the expected traces show them once before
// the body and once after SaveValues.
Lines settings(int context = 1) {
    return {on(context, "SetErrorHandlingA(0)"), on(context, "SetStatusHandlingA(255, 0)"),
            on(context, "SetErrorHandlingB(0)"), on(context, "SetStatusHandlingB(255, 0)")};
}

// Expected trace of a successful AssignBoolean of v to the named flag on context 1.
std::string flag(const std::string& name, int v) {
    return on(1, "AssignBoolean(\"" + name + "\", " + std::to_string(v) + ") -> true");
}

// Fixture with no members of its own; every setup comes from Methods.
class Checks : public Methods {};

TEST_F(Checks, CurrentOutputTwoWithValuesOnBothSidesOfZero) {
    set(u"CURROUTPASSIGN2", 5);
    set(u"CURROUTPASSIGNEDVAL04MA2", com::Variant::r8(-4));
    set(u"CURROUTPASSIGNEDVAL20MA2", com::Variant::r8(20));
    // The flag is first written with 1. Then the assignment 5 is read, and because -4 and 20 have
    // opposite signs the flag is written again with 0 before SaveValues.
    const Lines expected =
        arrays({{1, 3}}) + opening("IsCurr2Symmetry") + Lines{flag("is_Curr2Symmetry", 1)} + settings() +
        Lines{on(1, "IntegerValue(\"CURROUTPASSIGN2\") -> 5"), on(1, "FloatValue(\"CURROUTPASSIGNEDVAL04MA2\") -> -4"),
              on(1, "FloatValue(\"CURROUTPASSIGNEDVAL20MA2\") -> 20"), flag("is_Curr2Symmetry", 0),
              on(1, "SaveValues() -> 0")} +
        settings();
    EXPECT_EQ(traced(u"IsCurr2Symmetry"), expected);
    // The flag is stored as a 2-byte integer, not as a boolean variant.
    EXPECT_EQ(value(u"is_Curr2Symmetry").type(), VT_I2);
    EXPECT_EQ(value(u"is_Curr2Symmetry").get().iVal, 0);

    // Unassigned: the flag written with 1 twice, the values not read.
    set(u"CURROUTPASSIGN2", 0);
    // With assignment 0 the two floats are not read, but the flag is still written a second time,
    // again with 1.
    const Lines unassigned = arrays({{1, 3}}) + opening("IsCurr2Symmetry") + Lines{flag("is_Curr2Symmetry", 1)} +
                             settings() +
                             Lines{on(1, "IntegerValue(\"CURROUTPASSIGN2\") -> 0"), flag("is_Curr2Symmetry", 1),
                                   on(1, "SaveValues() -> 0")} +
                             settings();
    EXPECT_EQ(traced(u"IsCurr2Symmetry"), unassigned);
}

// The flags that are expected show the signs being compared after narrowing to single precision.
// Both 1e-50 and -1e-46 narrow to zero and give 1, while -1e-40 stays a nonzero subnormal and
// gives 0. The value 1e300 becomes infinite, so with -1 it gives 0. Either NaN case gives 0.
TEST_F(Checks, TheSameSignRuleInSinglePrecision) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double a, b;
        int flag;
    };
    const Case cases[] = {{-4, 20, 0},         {0, -7, 1},  {-0.0, 5, 1},   {1e-50, -3, 1}, {-1e-50, 3, 1},
                          {1, 2, 1},           {-1, -2, 1}, {3, -1e-46, 1}, {3, -1e-40, 0}, {1e300, -1, 0},
                          {-1e300, -1e300, 1}, {nan, 1, 0}, {nan, -1, 0},   {0, 0, 1}};
    set(u"CURROUTPASSIGN3", 1);
    for (const Case& c : cases) {
        set(u"CURROUTPASSIGNEDVAL04MA3", com::Variant::r8(c.a));
        set(u"CURROUTPASSIGNEDVAL20MA3", com::Variant::r8(c.b));
        // The trace is discarded; only the resulting flag is checked.
        traced(u"IsCurr3Symmetry");
        EXPECT_EQ(value(u"is_Curr3Symmetry").get().iVal, c.flag) << c.a << ", " << c.b;
    }
}

// Collects only the IntegerValue reads of each check and compares their order, repeats included.
TEST_F(Checks, ModuleTestsReadEveryOperandInOrder) {
    struct Case {
        const char16_t* method;
        // The HWBLOCKTABLEENTRY slots read, in order, before the assignment; IsRel2Symmetry reads
        // six times.
        std::vector<int> slots;
        const char* assignment;
    };
    const Case cases[] = {
        {u"IsCurr2Symmetry", {}, "CURROUTPASSIGN2"},
        {u"IsCurr3Symmetry", {}, "CURROUTPASSIGN3"},
        {u"IsFreq1Symmetry", {2, 3}, "FREQOUTPASSIGN1"},
        {u"IsFreq2Symmetry", {2, 3}, "FREQOUTPASSIGN2"},
        {u"IsState1Symmetry", {2, 3}, "STATEOUTPASSIGN1"},
        {u"IsState2Symmetry", {2, 3}, "STATEOUTPASSIGN2"},
        {u"IsRel1Symmetry", {2, 3, 4}, "STATERELOUTPASSIGN1"},
        {u"IsRel2Symmetry", {2, 3, 3, 4, 2, 4}, "STATERELOUTPASSIGN2"},
    };
    // Every module fitted everywhere, so each test holds whatever it reads.
    for (int slot : {2, 3, 4}) set(u"HWBLOCKTABLEENTRY" + com::utf16(std::to_string(slot)), 68);
    for (const Case& c : cases) {
        const std::string m = com::utf8(c.method);
        const bool relay = m.find("Rel") != std::string::npos;
        // Relay checks need 72 in every slot and the others need 68, so every module condition
        // holds and no read is skipped.
        for (int slot : {2, 3, 4}) set(u"HWBLOCKTABLEENTRY" + com::utf16(std::to_string(slot)), relay ? 72 : 68);
        const Lines trace = traced(c.method);
        Lines reads;
        for (const auto& line : trace)
            if (line.find("IntegerValue(") != std::string::npos) reads.push_back(line);
        Lines expected;
        for (int slot : c.slots)
            expected.push_back(
                on(1, "IntegerValue(\"HWBLOCKTABLEENTRY" + std::to_string(slot) + "\") -> " + (relay ? "72" : "68")));
        // The assignment is read last. It answers 0, which is unassigned under both rules, so no
        // float reads follow.
        expected.push_back(on(1, "IntegerValue(\"" + std::string(c.assignment) + "\") -> 0"));
        EXPECT_EQ(reads, expected) << m;
    }
}

// The model of a symmetry check's result, and whether the flag is written twice.
struct Row {
    const char16_t* method;
    const char16_t* flag;
    const char16_t* assignment;
    // True selects the ranged assignment rule (19 to 21 or 62 to 83) instead of any nonzero value.
    bool limits;
    // a and b name the two float variables whose signs are compared.
    const char16_t* a;
    const char16_t* b;
    int modules;  // 0 none, 1 pulse in 2 or 3, 2 pulse in 2 and 3, 3 relay in one, 4 relay in two
};
const Row rows[] = {
    {u"IsCurr2Symmetry", u"is_Curr2Symmetry", u"CURROUTPASSIGN2", false, u"CURROUTPASSIGNEDVAL04MA2",
     u"CURROUTPASSIGNEDVAL20MA2", 0},
    {u"IsCurr3Symmetry", u"is_Curr3Symmetry", u"CURROUTPASSIGN3", false, u"CURROUTPASSIGNEDVAL04MA3",
     u"CURROUTPASSIGNEDVAL20MA3", 0},
    {u"IsFreq1Symmetry", u"is_Freq1Symmetry", u"FREQOUTPASSIGN1", false, u"FREQOUTPSTARTVAL1", u"FREQOUTPENDVAL1", 1},
    {u"IsFreq2Symmetry", u"is_Freq2Symmetry", u"FREQOUTPASSIGN2", false, u"FREQOUTPSTARTVAL2", u"FREQOUTPENDVAL2", 2},
    {u"IsState1Symmetry", u"is_State1Symmetry", u"STATEOUTPASSIGN1", true, u"STATEOUTPONVAL1", u"STATEOUTPOFFVAL1", 1},
    {u"IsState2Symmetry", u"is_State2Symmetry", u"STATEOUTPASSIGN2", true, u"STATEOUTPONVAL2", u"STATEOUTPOFFVAL2", 2},
    {u"IsRel1Symmetry", u"is_Rel1Symmetry", u"STATERELOUTPASSIGN1", true, u"STATERELOUTPVALON1", u"STATERELOUTPVALOFF1",
     3},
    {u"IsRel2Symmetry", u"is_Rel2Symmetry", u"STATERELOUTPASSIGN2", true, u"STATERELOUTPVALON2", u"STATERELOUTPVALOFF2",
     4},
};

// Models whether a check's module condition holds for the codes in slots 2 to 4. For example, kind
// 4 with 72/255/72 counts two relays and holds, while 72/255/255 does not.
bool modules_hold(int kind, int e2, int e3, int e4) {
    switch (kind) {
        case 1: return e2 == 68 || e3 == 68;
        case 2: return e2 == 68 && e3 == 68;
        case 3: return e2 == 72 || e3 == 72 || e4 == 72;
        case 4: return (e2 == 72) + (e3 == 72) + (e4 == 72) >= 2;
        default: return true;
    }
}

// Runs each check over 27 slot combinations, 10 assignments and 2 value pairs, which is 540 runs
// for each of the 8 rows.
TEST_F(Checks, EveryCheckAgainstItsModel) {
    const int codes[] = {68, 72, 255};
    // Values on both sides of each range edge (18/19, 21/22, 61/62, 83/84), plus 0 and an ordinary
    // 5.
    const int assignments[] = {0, 5, 18, 19, 21, 22, 61, 62, 83, 84};
    // One pair with opposite signs, which gives 0 when the other conditions hold, and one pair
    // with the same sign, which always gives 1.
    const std::pair<double, double> values[] = {{-4, 20}, {1, 2}};
    for (const Row& r : rows) {
        for (int e2 : codes)
            for (int e3 : codes)
                for (int e4 : codes)
                    for (int x : assignments)
                        for (auto [a, b] : values) {
                            set(u"HWBLOCKTABLEENTRY2", e2);
                            set(u"HWBLOCKTABLEENTRY3", e3);
                            set(u"HWBLOCKTABLEENTRY4", e4);
                            set(r.assignment, x);
                            set(r.a, com::Variant::r8(a));
                            set(r.b, com::Variant::r8(b));
                            const Lines trace = traced(r.method);
                            const bool fitted = modules_hold(r.modules, e2, e3, e4);
                            const bool assigned = r.limits ? (x >= 19 && x <= 21) || (x >= 62 && x <= 83) : x != 0;
                            // For example, IsState1Symmetry with 68 in slot 2, x = 20 and (-4, 20)
                            // gives 0. The same case with x = 22 gives 1.
                            const int expected = fitted && assigned && a * b < 0 ? 0 : 1;
                            ASSERT_EQ(value(r.flag).get().iVal, expected)
                                << com::utf8(r.method) << " " << e2 << "/" << e3 << "/" << e4 << " x=" << x << " " << a;
                            // The initial write always happens. The second write happens only when
                            // the modules hold, whatever the assignment.
                            const auto writes = std::count_if(trace.begin(), trace.end(), [](const std::string& l) {
                                return l.find("AssignBoolean(") != std::string::npos;
                            });
                            // The floats are read only when both the modules and the assignment
                            // hold; otherwise neither is read.
                            const auto floats = std::count_if(trace.begin(), trace.end(), [](const std::string& l) {
                                return l.find("FloatValue(") != std::string::npos;
                            });
                            ASSERT_EQ(writes, fitted ? 2 : 1) << com::utf8(r.method);
                            ASSERT_EQ(floats, fitted && assigned ? 2 : 0) << com::utf8(r.method);
                        }
    }
}

// Two relay modules (slots 2 and 4) meet kind 4 despite the 96 in slot 3. The assignment 70 lies
// in 62 to 83, and 5 with -5 have opposite signs, so the flag becomes 0.
TEST_F(Checks, RelayOutputTwoWithRelayModulesInSlotsTwoAndFour) {
    set(u"HWBLOCKTABLEENTRY2", 72);
    set(u"HWBLOCKTABLEENTRY3", 96);
    set(u"HWBLOCKTABLEENTRY4", 72);
    set(u"STATERELOUTPASSIGN2", 70);
    set(u"STATERELOUTPVALON2", com::Variant::r8(5));
    set(u"STATERELOUTPVALOFF2", com::Variant::r8(-5));
    traced(u"IsRel2Symmetry");
    EXPECT_EQ(value(u"is_Rel2Symmetry").get().iVal, 0);
}

TEST_F(Checks, PulseFrequencyAssignmentFlags) {
    // Output 1 in pulse mode with an assignment; output 2 fitted in pulse mode without one.
    set(u"HWBLOCKTABLEENTRY2", 68);
    set(u"HWBLOCKTABLEENTRY3", 68);
    set(u"PULSEFREQOUTPOPERATIONMODE1", 0);
    set(u"PULSEOUTPASSIGN1", 4);
    set(u"PULSEFREQOUTPOPERATIONMODE2", 0);
    set(u"PULSEOUTPASSIGN2", 0);
    // All six flags are first written with 0. Each output then reads both slots, its mode and its
    // pulse assignment, and writes one flag. Output 1, in mode 0 with assignment 4, sets
    // is_PulseAssign1 to 1; output 2, with assignment 0, writes 0.
    const Lines expected = arrays({{1, 3}}) + opening("IsPulseFreqAssign") +
                           Lines{flag("is_PulseAssign1", 0), flag("is_FreqAssign1", 0), flag("is_StateAssign1", 0),
                                 flag("is_PulseAssign2", 0), flag("is_FreqAssign2", 0), flag("is_StateAssign2", 0)} +
                           settings() +
                           Lines{on(1, "IntegerValue(\"HWBLOCKTABLEENTRY2\") -> 68"),
                                 on(1, "IntegerValue(\"HWBLOCKTABLEENTRY3\") -> 68"),
                                 on(1, "IntegerValue(\"PULSEFREQOUTPOPERATIONMODE1\") -> 0"),
                                 on(1, "IntegerValue(\"PULSEOUTPASSIGN1\") -> 4"),
                                 flag("is_PulseAssign1", 1),
                                 on(1, "IntegerValue(\"HWBLOCKTABLEENTRY2\") -> 68"),
                                 on(1, "IntegerValue(\"HWBLOCKTABLEENTRY3\") -> 68"),
                                 on(1, "IntegerValue(\"PULSEFREQOUTPOPERATIONMODE2\") -> 0"),
                                 on(1, "IntegerValue(\"PULSEOUTPASSIGN2\") -> 0"),
                                 flag("is_PulseAssign2", 0),
                                 on(1, "SaveValues() -> 0")} +
                           settings();
    EXPECT_EQ(traced(u"IsPulseFreqAssign"), expected);

    struct Case {
        int e2, e3, mode1, mode2;
        std::vector<int> flags;  // is_Pulse/Freq/StateAssign1, then 2
    };
    set(u"FREQOUTPASSIGN1", 1);
    set(u"STATEOUTPASSIGN1", 1);
    set(u"FREQOUTPASSIGN2", 1);
    set(u"STATEOUTPASSIGN2", 0);
    // Mode 1 reports the frequency assignment and mode 2 the status assignment. Output 1 needs 68
    // in either slot and output 2 needs it in both, as the cases with 68/255 and 255/68 show.
    // PULSEOUTPASSIGN1 stays 4, but with no mode 0 the pulse flags stay 0.
    const Case cases[] = {
        {68, 255, 1, 1, {0, 1, 0, 0, 0, 0}},  // output 2 not fitted: its mode is not read
        {255, 68, 2, 2, {0, 0, 1, 0, 0, 0}},
        {68, 68, 2, 2, {0, 0, 1, 0, 0, 0}},  // output 2's status function is unassigned
        {68, 68, 1, 1, {0, 1, 0, 0, 1, 0}},
        {68, 68, 3, -1, {0, 0, 0, 0, 0, 0}},  // other modes write nothing
        {96, 72, 0, 0, {0, 0, 0, 0, 0, 0}},
    };
    const char16_t* flags[] = {u"is_PulseAssign1", u"is_FreqAssign1", u"is_StateAssign1",
                               u"is_PulseAssign2", u"is_FreqAssign2", u"is_StateAssign2"};
    for (const Case& c : cases) {
        set(u"HWBLOCKTABLEENTRY2", c.e2);
        set(u"HWBLOCKTABLEENTRY3", c.e3);
        set(u"PULSEFREQOUTPOPERATIONMODE1", c.mode1);
        set(u"PULSEFREQOUTPOPERATIONMODE2", c.mode2);
        const Lines trace = traced(u"IsPulseFreqAssign");
        // Each run starts by writing all six flags with 0, so no value carries over from the
        // previous case.
        for (std::size_t i = 0; i < 6; ++i)
            EXPECT_EQ(value(flags[i]).get().iVal, c.flags[i]) << c.e2 << "/" << c.e3 << " " << i;
        const bool mode2_read =
            std::find(trace.begin(), trace.end(),
                      on(1, "IntegerValue(\"PULSEFREQOUTPOPERATIONMODE2\") -> " + std::to_string(c.mode2))) !=
            trace.end();
        // Output 2's mode appears in the trace only when both slots hold 68.
        EXPECT_EQ(mode2_read, c.e2 == 68 && c.e3 == 68);
    }
}

}  // namespace
