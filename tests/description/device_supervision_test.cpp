// The error supervision: the lookups of the gated enumerations, one by one;
// the entries that the module table, the assignment flags, the channels and
// the access state offer; the worked types of the alarm delay and the
// operating hours.
#include <set>

#include "tests/description/device_support.h"
#include "tests/figures.h"

namespace {

using namespace device_tests;
using testing_support::Description;
using Names = std::vector<std::string>;
using Values = std::vector<std::pair<std::u16string, int>>;

// Fixture whose plain_device() resets every input that the gated enumerations read. Each case
// calls it first, so no case inherits the settings of the one before.
class Supervision : public Description {
protected:
    refkit::DDVariable& var(std::u16string_view name) { return computed<refkit::DDVariable>(host::Kind::var, name); }

    // A plain device: locked, no modules, both channels off, all flags 0.
    void plain_device() {
        // Exactly the twelve names that make up the read lists below: access state 0, every module
        // entry 255, both modes and all six flags 0.
        for (const auto& [name, value] : Values{{u"HMISTATELOCKING", 0},
                                                {u"HWBLOCKTABLEENTRY2", 255},
                                                {u"HWBLOCKTABLEENTRY3", 255},
                                                {u"HWBLOCKTABLEENTRY4", 255},
                                                {u"SENSSONICPARAMEASUREMENT1", 0},
                                                {u"SENSSONICPARAMEASUREMENT2", 0},
                                                {u"is_FreqAssign1", 0},
                                                {u"is_FreqAssign2", 0},
                                                {u"is_PulseAssign1", 0},
                                                {u"is_PulseAssign2", 0},
                                                {u"is_StateAssign1", 0},
                                                {u"is_StateAssign2", 0}})
            set(name, value);
    }
};

// Where the system errors' entries live, and this file, which holds their figures.
constexpr const char* supervision_h = "variables/device/supervision.h";
// Both paths are handed only to the figures helpers and to failure messages.
constexpr const char* this_file = "tests/description/device_supervision_test.cpp";

// The limit of SUPERVISIONASSIGNSYSERROR by EnumLimitRule, whatever is offered (the row
// of SUPERVISIONASSIGNSYSERROR in tests/description/device_sweep_test.cpp holds it too).
constexpr LONG system_error_limit = 1576;

// std::string copies of the read names, so they compare directly with what reads() returns.
const std::string L = "HMISTATELOCKING", E2 = "HWBLOCKTABLEENTRY2", E3 = "HWBLOCKTABLEENTRY3",
                  E4 = "HWBLOCKTABLEENTRY4", M1 = "SENSSONICPARAMEASUREMENT1", M2 = "SENSSONICPARAMEASUREMENT2",
                  F1 = "is_FreqAssign1", F2 = "is_FreqAssign2", P1 = "is_PulseAssign1", P2 = "is_PulseAssign2",
                  S1 = "is_StateAssign1", S2 = "is_StateAssign2";

// Every operand is looked up as written, left to right, whatever an earlier
// one has decided; nothing is kept between entries.
TEST_F(Supervision, LookupsOfTheGatedEnumerations) {
    plain_device();
    // Grouped by the entries whose conditions are read, with the entry numbers beside them; 46
    // names in all, as the figure below states.
    const Names system_error = {
        L,  L,                                   // handling, the service block
        E2, E3, E2, E3,                          // 20, 21
        F1, F2, P1, P2,                          // 23, 24, 27, 28
        E2, E3, E2, E3,                          // 32, 33
        F1, F2, P1, P2,                          // 35, 36, 39, 40
        M1, M2, M1, M2, M1, M2, M1, M2,          // 51 to 59
        E2, E3, E2, E3,                          // 61, 62
        F1, F2, S1, S2,                          // 64, 65, 72, 73
        E2, E3, E4, E2, E3, E3, E4, E2, E4, E4,  // 76, 77, 84
        M1, M2,                                  // 90, 91
    };
    const Names system_error_read = reads(trace(host::Kind::var, u"SUPERVISIONASSIGNSYSERROR"));
    // Checks the count separately, so a changed length is reported as such before the element-wise
    // comparison below.
    const figures::Figure figures[] = {
        figures::figure("reads of SUPERVISIONASSIGNSYSERROR", 46, system_error_read.size(), supervision_h),
    };
    EXPECT_TRUE(figures::agree(figures, "Supervision.LookupsOfTheGatedEnumerations (" + std::string(this_file) + ")"));
    // On a mismatch, the figures::update message names this list and both files.
    EXPECT_EQ(system_error_read, system_error) << figures::update(
        "the list `system_error` of Supervision.LookupsOfTheGatedEnumerations", this_file, supervision_h);
    // Process errors read the access state, then both modes; the resets read only the access
    // state, four times.
    EXPECT_EQ(reads(trace(host::Kind::var, u"SUPERVISIONASSIGNPROCERROR")), Names({L, M1, M2}));
    EXPECT_EQ(reads(trace(host::Kind::var, u"SUPERVISIONRST")), Names({L, L, L, L}));
    // After two access-state reads, the block failure reads the same ten-name E2/E3/E4 run that
    // closes the system-error list's entries 76, 77 and 84.
    const Names block_failure = {L, L, E2, E3, E2, E3, E2, E3, E4, E2, E3, E3, E4, E2, E4, E4};
    EXPECT_EQ(reads(trace(host::Kind::var, u"SUPERVISIONRSTFCTBLOCKFAILURE")), block_failure);
}

// The trace is compared from the first SetHandling line on, so earlier lines are not checked. The
// enum limit must equal system_error_limit even on the plain device, and CANCEL (0) comes first.
TEST_F(Supervision, SystemErrorEditActionsAndLimit) {
    plain_device();
    const Lines t = trace(host::Kind::var, u"SUPERVISIONASSIGNSYSERROR");
    const Lines expected = Lines{"Obj: IDDVariable.SetHandling(1, true)"} +
                           actions(1, 2, "IsPulseFreqAssign", "SetPreEditActions") +
                           actions(2, 3, "give_update_notice", "SetPostEditActions") + on_type("SetKind(4)") +
                           on_type("SetSize(1)") + on_type("SetEnumLimit(" + std::to_string(system_error_limit) + ")") +
                           entry(1, 0, "|en|CANCEL|de|ABBRECHEN|fr|ANNULATION|it|ANNULLA");
    const auto at = std::find(t.begin(), t.end(), expected.front());
    ASSERT_NE(at, t.end());
    // The slice is cut at the trace's end, so a trace shorter than expected compares a shorter
    // range and fails rather than reading past the end.
    EXPECT_EQ(Lines(at, at + std::min<std::ptrdiff_t>(t.end() - at, static_cast<std::ptrdiff_t>(expected.size()))),
              expected)
        << figures::update("`expected` of Supervision.SystemErrorEditActionsAndLimit (its limit: system_error_limit)",
                           this_file, supervision_h);
}

// The entries of one list that another lacks, each as its value and its text.
Lines not_in(const std::vector<LONG>& these, const std::vector<LONG>& list, const refkit::DDVariable& v) {
    // Walks `these` in order, so the lines keep that order and a repeated value appears twice; an
    // empty `these` gives no lines.
    Lines out;
    for (LONG value : these)
        if (std::find(list.begin(), list.end(), value) == list.end())
            out.push_back(std::to_string(value) + " " + com::utf8(entry_text(v, value)));
    return out;
}

// Each case adds its settings to the plain device. A non-empty offered is the exact list, every
// present entry must be offered, and every absent one must not be.
TEST_F(Supervision, SystemErrorsOfferedByTheDevice) {
    const char* where = "SUPERVISIONASSIGNSYSERROR (variables/device/supervision.h)";
    struct Case {
        const char* what;
        Values values;
        std::vector<LONG> offered;      // exactly these, where given
        std::vector<LONG> present, absent;
    };
    // The plain device offers 0, 19, 31, 60 and 88. Access states 1 and 3 alone change nothing,
    // and flag values 2 and -1 count as off. The frequency flag of output 2 opens 24, 36 and 65
    // but not 23, 35 and 64.
    const Case cases[] = {
        {"plain device", {}, {0, 19, 31, 60, 88}, {}, {}},
        {"service, two current outputs, status input, channel 1",
         {{u"HMISTATELOCKING", 2}, {u"HWBLOCKTABLEENTRY2", 96}, {u"HWBLOCKTABLEENTRY3", 96},
          {u"HWBLOCKTABLEENTRY4", 76}, {u"SENSSONICPARAMEASUREMENT1", 1}},
         {0, 1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 19, 20, 21, 31, 32, 33, 51, 54, 57, 60, 61, 62, 84, 88, 90},
         {}, {}},
        {"administrator", {{u"HMISTATELOCKING", 3}}, {0, 19, 31, 60, 88}, {}, {}},
        {"customer", {{u"HMISTATELOCKING", 1}}, {0, 19, 31, 60, 88}, {}, {}},
        {"current output and pulse/frequency output",
         {{u"HWBLOCKTABLEENTRY2", 96}, {u"HWBLOCKTABLEENTRY3", 68}}, {}, {20, 32, 61}, {21, 33, 62}},
        {"one relay output", {{u"HWBLOCKTABLEENTRY3", 72}}, {}, {76}, {77}},
        {"two relay outputs", {{u"HWBLOCKTABLEENTRY2", 72}, {u"HWBLOCKTABLEENTRY4", 72}}, {}, {76, 77}, {84}},
        {"relay outputs in slots 3 and 4", {{u"HWBLOCKTABLEENTRY3", 72}, {u"HWBLOCKTABLEENTRY4", 72}}, {}, {76, 77}, {}},
        {"frequency function of output 2",
         {{u"is_FreqAssign2", 1}, {u"is_FreqAssign1", 0}}, {}, {24, 36, 65}, {23, 35, 64}},
        {"flags that are not 1",
         {{u"is_FreqAssign1", 2}, {u"is_FreqAssign2", -1}, {u"is_PulseAssign1", 2}, {u"is_StateAssign2", -1}},
         {0, 19, 31, 60, 88}, {}, {}},
        {"pulse and status functions",
         {{u"is_PulseAssign1", 1}, {u"is_PulseAssign2", 1}, {u"is_StateAssign1", 1}, {u"is_StateAssign2", 1}},
         {0, 19, 27, 28, 31, 39, 40, 60, 72, 73, 88}, {}, {}},
        {"both channels on", {{u"SENSSONICPARAMEASUREMENT1", 3}, {u"SENSSONICPARAMEASUREMENT2", 5}},
         {0, 19, 31, 51, 52, 54, 55, 57, 58, 59, 60, 88, 90, 91}, {}, {}},
    };
    // run() labels each case before its check(); agree() afterwards must hold, meaning every case
    // gave the same limit.
    figures::RowChecks limit;  // the same in every case
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        limit.run(std::string("the case \"") + c.what + "\"");
        plain_device();
        for (const auto& [name, value] : c.values) set(name, value);
        auto& v = var(u"SUPERVISIONASSIGNSYSERROR");
        const auto values = entry_values(v);
        // Both differences are rendered with their entry texts, so a failure shows which entries
        // are extra or missing.
        const Lines offered_too = not_in(values, c.offered, v), missing = not_in(c.offered, values, v);
        if (!c.offered.empty()) {
            EXPECT_EQ(offered_too, Lines{}) << where << ": offered, but not in this case's list in this test";
            EXPECT_EQ(missing, Lines{}) << where << ": in this case's list in this test, but not offered";
            // The order is compared only once both lists hold the same values, so a missing entry
            // is not also reported as a wrong order.
            if (offered_too.empty() && missing.empty()) {
                EXPECT_EQ(values, c.offered) << where << ": the order differs";
            }
        }
        EXPECT_EQ(not_in(c.present, values, v), Lines{}) << where << ": this case's present entries, not offered";
        // Collects the absent entries that are offered after all. not_in against an empty list
        // then turns each into its value and text for the message.
        const std::vector<LONG> absent_offered = [&] {
            std::vector<LONG> out;
            for (LONG value : c.absent)
                if (std::find(values.begin(), values.end(), value) != values.end()) out.push_back(value);
            return out;
        }();
        EXPECT_EQ(not_in(absent_offered, {}, v), Lines{}) << where << ": this case's absent entries, offered";
        limit.check("limit of SUPERVISIONASSIGNSYSERROR", system_error_limit, v.type().enum_limit(), supervision_h);
    }
    EXPECT_TRUE(limit.agree("system_error_limit in " + std::string(this_file)));
}

// Over the configurations that open them, the system errors number 50, the
// function blocks 19 and the process errors 7.
TEST_F(Supervision, EveryEntryIsOfferedSomewhere) {
    // All inputs on; then modules 68/72/72; then only 76 in entry 4. The unions give 50 system
    // errors up to 91, 19 block failures and the exact set of process errors.
    const std::vector<Values> configurations = {
        {{u"HMISTATELOCKING", 2}, {u"HWBLOCKTABLEENTRY2", 96}, {u"HWBLOCKTABLEENTRY3", 96}, {u"HWBLOCKTABLEENTRY4", 76},
         {u"SENSSONICPARAMEASUREMENT1", 1}, {u"SENSSONICPARAMEASUREMENT2", 1}, {u"is_FreqAssign1", 1},
         {u"is_FreqAssign2", 1}, {u"is_PulseAssign1", 1}, {u"is_PulseAssign2", 1}, {u"is_StateAssign1", 1},
         {u"is_StateAssign2", 1}},
        {{u"HMISTATELOCKING", 2}, {u"HWBLOCKTABLEENTRY2", 68}, {u"HWBLOCKTABLEENTRY3", 72}, {u"HWBLOCKTABLEENTRY4", 72}},
        {{u"HMISTATELOCKING", 2}, {u"HWBLOCKTABLEENTRY2", 255}, {u"HWBLOCKTABLEENTRY3", 255}, {u"HWBLOCKTABLEENTRY4", 76}},
    };
    // std::set drops duplicates across configurations and keeps ascending order, so rbegin() is
    // the largest value.
    std::set<LONG> system, blocks, process;
    for (const Values& c : configurations) {
        plain_device();
        for (const auto& [name, value] : c) set(name, value);
        for (LONG value : entry_values(var(u"SUPERVISIONASSIGNSYSERROR"))) system.insert(value);
        for (LONG value : entry_values(var(u"SUPERVISIONRSTFCTBLOCKFAILURE"))) blocks.insert(value);
        for (LONG value : entry_values(var(u"SUPERVISIONASSIGNPROCERROR"))) process.insert(value);
    }
    // The empty check keeps rbegin() from being dereferenced when nothing was offered.
    const figures::Figure figures[] = {
        figures::figure("values SUPERVISIONASSIGNSYSERROR offers", 50, system.size(), supervision_h),
        figures::figure("the last value SUPERVISIONASSIGNSYSERROR offers", 91, system.empty() ? 0 : *system.rbegin(),
                        supervision_h),
        figures::figure("values SUPERVISIONRSTFCTBLOCKFAILURE offers", 19, blocks.size(), supervision_h),
    };
    EXPECT_TRUE(figures::agree(figures, "Supervision.EveryEntryIsOfferedSomewhere (" + std::string(this_file) + ")"));
    EXPECT_EQ(process, std::set<LONG>({0, 16, 17, 19, 20, 22, 23}));
}

TEST_F(Supervision, ResetsFollowTheAccessStateAndTheModules) {
    plain_device();
    // Indexed by access state: states 0 and 1 offer 0 and 1, state 2 adds 3, and state 3 offers 0,
    // 1, 3, 4, 6 and 7. The limit is 10 throughout, and block failure and operating hours are
    // valid only at state 2.
    const std::vector<LONG> resets[] = {{0, 1}, {0, 1}, {0, 1, 3}, {0, 1, 3, 4, 6, 7}};
    for (int state = 0; state <= 3; ++state) {
        SCOPED_TRACE("state " + std::to_string(state));
        set(u"HMISTATELOCKING", state);
        EXPECT_EQ(entry_values(var(u"SUPERVISIONRST")), resets[state]);
        EXPECT_EQ(var(u"SUPERVISIONRST").type().enum_limit(), 10);
        EXPECT_EQ(var(u"SUPERVISIONRSTFCTBLOCKFAILURE").validity(), state == 2);
        EXPECT_EQ(var(u"SUPERVISIONOPERATIONHOURS").validity(), state == 2);
    }

    struct Case {
        int e2, e3, e4;
        std::vector<LONG> modules;  // which of 8, 9, 10 are offered
    };
    // 8 needs 68 in entry 2 or 3, 9 needs 72 in any entry, and 10 needs 76 in entry 4. So 76/76/68
    // offers none. These run with the access state left at 3 by the loop above.
    const Case cases[] = {
        {255, 255, 255, {}},     {96, 68, 255, {8}},   {68, 68, 255, {8}},  {255, 72, 255, {9}},
        {72, 255, 72, {9}},      {255, 255, 72, {9}},  {72, 72, 72, {9}},   {255, 255, 76, {10}},
        {68, 72, 76, {8, 9, 10}}, {76, 76, 68, {}},
    };
    figures::RowChecks block_failure;  // the same under every module table
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.e2) + "/" + std::to_string(c.e3) + "/" + std::to_string(c.e4));
        block_failure.run("the module table " + std::to_string(c.e2) + "/" + std::to_string(c.e3) + "/" +
                          std::to_string(c.e4));
        set(u"HWBLOCKTABLEENTRY2", c.e2);
        set(u"HWBLOCKTABLEENTRY3", c.e3);
        set(u"HWBLOCKTABLEENTRY4", c.e4);
        auto& v = var(u"SUPERVISIONRSTFCTBLOCKFAILURE");
        std::vector<LONG> modules;
        for (LONG value : entry_values(v))
            if (value >= 8 && value <= 10) modules.push_back(value);
        EXPECT_EQ(modules, c.modules);
        // Besides 8, 9 and 10, every table offers 16 other values, and the limit stays 49.
        block_failure.check("values SUPERVISIONRSTFCTBLOCKFAILURE offers besides the modules' 8, 9 and 10", 16,
                            entry_values(v).size() - modules.size(), supervision_h);
        block_failure.check("limit of SUPERVISIONRSTFCTBLOCKFAILURE", 49, v.type().enum_limit(),
                            std::string(supervision_h) + "; its row in tests/description/device_sweep_test.cpp too");
    }
    EXPECT_TRUE(
        block_failure.agree("Supervision.ResetsFollowTheAccessStateAndTheModules (" + std::string(this_file) + ")"));
}

// Channel 1 at mode 2 gives process errors without 17. With both assignments at 0, only the
// process category is valid; assigning system error 88 makes its category valid too.
TEST_F(Supervision, ProcessErrorsAndCategories) {
    plain_device();
    set(u"SENSSONICPARAMEASUREMENT1", 2);
    EXPECT_EQ(entry_values(var(u"SUPERVISIONASSIGNPROCERROR")), std::vector<LONG>({0, 16, 19, 20, 22, 23}));
    EXPECT_EQ(entry_text(var(u"SUPERVISIONASSIGNPROCERROR"), 16),
              u"|en|S.V. RANGE CH1|de|SCHALLBEREI.K1|fr|S.V. RANGE CH1|it|CAMPoVEL.SuCH1");
    set(u"SUPERVISIONASSIGNSYSERROR", 0);
    set(u"SUPERVISIONASSIGNPROCERROR", 0);
    EXPECT_FALSE(var(u"SUPERVISIONCATEGORYSYSERROR").validity());
    EXPECT_TRUE(var(u"SUPERVISIONCATEGORYPROCERROR").validity());
    set(u"SUPERVISIONASSIGNSYSERROR", 88);
    EXPECT_TRUE(var(u"SUPERVISIONCATEGORYSYSERROR").validity());
    EXPECT_EQ(entry_text(var(u"SUPERVISIONCATEGORYSYSERROR"), 1),
              u"|en|FAULT MESSAGE|de|STöRMELDUNG|fr|MESSAGE DEFAUT|it|MESSAGGIO GUASTO");
}

// Alarm delay ends with unit "|en|s" and float "5.0f" from 0 to 100. Operating hours end with the
// handling, unit "|en|hr", float "7.6f" from 0 to 1e+21, and then the scaling factor.
TEST_F(Supervision, AlarmDelayAndOperatingHoursTypes) {
    plain_device();
    set(u"HMISTATELOCKING", 2);
    const Lines delay = trace(host::Kind::var, u"SUPERVISIONALARMDELAY");
    const Lines delay_tail = Lines{"Obj: IDDVariable.SetConstantUnit(\"|en|s\")"} + float_type("5.0f", "I2:0", "I2:100");
    ASSERT_GE(delay.size(), delay_tail.size());
    EXPECT_EQ(Lines(delay.end() - static_cast<std::ptrdiff_t>(delay_tail.size()), delay.end()), delay_tail);

    // The scaling factor twice: Integer 1 with the defaults, the Double last.
    const Lines hours = trace(host::Kind::var, u"SUPERVISIONOPERATIONHOURS");
    const Lines hours_tail = Lines{"Obj: IDDVariable.SetHandling(1, true)", "Obj: IDDVariable.SetConstantUnit(\"|en|hr\")"} +
                             float_type("7.6f", "I2:0", "R8:1e+21") + on_type("SetScalingFactor(R8:0.00027778)");
    ASSERT_GE(hours.size(), hours_tail.size());
    EXPECT_EQ(Lines(hours.end() - static_cast<std::ptrdiff_t>(hours_tail.size()), hours.end()), hours_tail);
    // The pointer is checked before use. The exact comparison requires the stored factor to be a
    // VT_R8 holding that very literal.
    const com::Variant* factor = var(u"SUPERVISIONOPERATIONHOURS").type().scaling_factor();
    ASSERT_NE(factor, nullptr);
    EXPECT_EQ(factor->type(), VT_R8);
    EXPECT_EQ(factor->get().dblVal, 0.00027778);
}

}  // namespace
