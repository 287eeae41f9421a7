// The status input: what its validity reads and when, the order in which the
// assignment reads its entry conditions, the entries those offer, and the
// worked order of the simulation switch and of the minimum pulse width.
#include "tests/description/device_support.h"

namespace {

using namespace device_tests;
using testing_support::Description;
using Names = std::vector<std::string>;

// Same var() shortcut as the other fixtures: the variable from computed() under Kind::var.
class StatusInput : public Description {
protected:
    refkit::DDVariable& var(std::u16string_view name) { return computed<refkit::DDVariable>(host::Kind::var, name); }
};

// Short names compared against reads(); E4 is read first by every validity below.
constexpr const char* E4 = "HWBLOCKTABLEENTRY4";
constexpr const char* L = "HMISTATELOCKING";
constexpr const char* M1 = "SENSSONICPARAMEASUREMENT1";
constexpr const char* M2 = "SENSSONICPARAMEASUREMENT2";

// The module decides first; the assignment and the simulation switch are
// read only while it is fitted.
TEST_F(StatusInput, ValidityReadsTheModuleFirst) {
    // Each case sets module entry 4, the assignment and the simulation switch. It then checks
    // which of these the named variable's validity reads, and the result.
    struct Case {
        int module, assign, sim;
        std::u16string name;
        Names reads;
        bool valid;
    };
    // Module 255 or 77 stops after the first read as invalid. With 76 the assignment and terminal
    // number are valid at once. Minimum pulse width and nominal state also read the assignment: 0
    // is invalid, 4 is valid. The simulated value reads all three, even the switch when the
    // assignment is 0, and is valid only at 4 with switch 1.
    const Case cases[] = {
        {255, 4, 1, u"STATEINPASSIGN", {E4}, false},
        {76, 0, 1, u"STATEINPASSIGN", {E4}, true},
        {76, 0, 1, u"STATEINPTERMINALNO", {E4}, true},
        {255, 4, 1, u"STATEINPACTIVELEVEL", {E4}, false},
        {77, 4, 1, u"STATEINPSIM", {E4}, false},
        {76, 0, 1, u"STATEINPMINPULSEWIDTH", {E4, "STATEINPASSIGN"}, false},
        {76, 4, 0, u"STATEINPNOMINALSTATE", {E4, "STATEINPASSIGN"}, true},
        {255, 4, 1, u"STATEINPSIMVAL", {E4}, false},
        {76, 0, 1, u"STATEINPSIMVAL", {E4, "STATEINPASSIGN", "STATEINPSIM"}, false},
        {76, 4, 0, u"STATEINPSIMVAL", {E4, "STATEINPASSIGN", "STATEINPSIM"}, false},
        {76, 4, 1, u"STATEINPSIMVAL", {E4, "STATEINPASSIGN", "STATEINPSIM"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(com::utf8(c.name) + " module " + std::to_string(c.module) + " assign " +
                     std::to_string(c.assign) + " sim " + std::to_string(c.sim));
        set(u"HWBLOCKTABLEENTRY4", c.module);
        set(u"STATEINPASSIGN", c.assign);
        set(u"STATEINPSIM", c.sim);
        // compute() under var_validity yields both the trace and the validity flag checked below.
        const auto result = compute(host::Kind::var_validity, c.name);
        EXPECT_EQ(reads(result.trace), c.reads);
        EXPECT_EQ(result.validity, c.valid);
    }
}

// All three conditions met: SetValidity(true) first, the three reads in order, then
// SetValidity(true) again and a Validity query answering true.
TEST_F(StatusInput, SimulatedValueValidityCallForCall) {
    set(u"HWBLOCKTABLEENTRY4", 76);
    set(u"STATEINPASSIGN", 4);
    set(u"STATEINPSIM", 1);
    const Lines expected = Lines{"Obj: IDDVariable.SetValidity(true)"} + read(1, 1, E4, "I2:76") +
                           read(2, 2, "STATEINPASSIGN", "I2:4") + read(3, 3, "STATEINPSIM", "I2:1") +
                           Lines{"Obj: IDDVariable.SetValidity(true)", "Obj: IDDVariable.Validity -> true"};
    EXPECT_EQ(trace(host::Kind::var_validity, u"STATEINPSIMVAL"), expected);
}

// With assignment 17 and access state 3, the switch's full trace covers the validity reads, class
// flag 2 and the label. It goes on with a handling that reads the access state and grants, and a
// post-edit action. It ends in an enum of size 1, limit 1, offering OFF (0) and ON (1).
TEST_F(StatusInput, SimulationSwitchCallForCall) {
    set(u"HWBLOCKTABLEENTRY4", 76);
    set(u"STATEINPASSIGN", 17);
    set(u"HMISTATELOCKING", 3);
    const Lines expected =
        Lines{"Obj: IDDVariable.SetValidity(true)"} + read(1, 1, E4, "I2:76") + read(2, 2, "STATEINPASSIGN", "I2:17") +
        Lines{"Obj: IDDVariable.SetValidity(true)"} + class_flags({2}) +
        Lines{"Obj: IDDVariable.SetLabel(\"|en|SIM. STATUS IN|de|SIMUL.STATUSEING|fr|SIM. ENTREE AUX.|it|SIM.INGRES.STATO\")"} +
        clear_handling() + read(3, 3, L, "I2:3") + grant(true) + actions(1, 4, "give_update_notice", "SetPostEditActions") +
        on_type("SetKind(4)") + on_type("SetSize(1)") + on_type("SetEnumLimit(1)") +
        entry(1, 0, "|en|OFF|de|AUS|fr|ARRET|it|INATTIVO") + entry(2, 1, "|en|ON|de|EIN|fr|MARCHE|it|ATTIVO");
    EXPECT_EQ(trace(host::Kind::var, u"STATEINPSIM"), expected);
}

// Only the end of the trace is compared, so the reads before it may change: unit "|en|ms", float
// "5.4f" between 20 and 100.
TEST_F(StatusInput, MinimumPulseWidthType) {
    set(u"HWBLOCKTABLEENTRY4", 76);
    set(u"STATEINPASSIGN", 1);
    set(u"HMISTATELOCKING", 0);
    const Lines t = trace(host::Kind::var, u"STATEINPMINPULSEWIDTH");
    const Lines tail = Lines{"Obj: IDDVariable.SetConstantUnit(\"|en|ms\")"} + float_type("5.4f", "I2:20", "I2:100");
    // Guards the iterator subtraction below against a trace shorter than the tail.
    ASSERT_GE(t.size(), tail.size());
    EXPECT_EQ(Lines(t.end() - static_cast<std::ptrdiff_t>(tail.size()), t.end()), tail);
}

// The conditions of the assignment's entries are read when each entry's turn
// comes, after the handling's own read; both channels before entry 14.
TEST_F(StatusInput, AssignmentReadsEachConditionInTurn) {
    set(u"HWBLOCKTABLEENTRY4", 76);
    // Module entry, then the access state twice (the handling's read, then an entry condition),
    // then the two channel modes three times over.
    const Names expected = {E4, L, L, M1, M2, M1, M2, M1, M2};
    EXPECT_EQ(reads(trace(host::Kind::var, u"STATEINPASSIGN")), expected);
}

// Entries 0 to 4 and 17 are always offered, and access state 3 adds 7. Mode 1 non-zero adds 12 and
// 18, mode 2 non-zero adds 13 and 19, and both add 14. For example, state 1 with modes 2/5 gives 0
// to 4, 12, 13, 14, 17, 18, 19.
TEST_F(StatusInput, AssignmentOffersWhatTheDeviceHas) {
    struct Case {
        int state, mode1, mode2;
        std::vector<LONG> entries;
    };
    const Case cases[] = {
        {1, 1, 0, {0, 1, 2, 3, 4, 12, 17, 18}},
        {1, 0, 4, {0, 1, 2, 3, 4, 13, 17, 19}},
        {1, 2, 5, {0, 1, 2, 3, 4, 12, 13, 14, 17, 18, 19}},
        {2, 0, 0, {0, 1, 2, 3, 4, 17}},
        {3, 0, 0, {0, 1, 2, 3, 4, 7, 17}},
        {3, 1, 1, {0, 1, 2, 3, 4, 7, 12, 13, 14, 17, 18, 19}},
        {0, 1, 1, {0, 1, 2, 3, 4, 12, 13, 14, 17, 18, 19}},
    };
    set(u"HWBLOCKTABLEENTRY4", 76);
    for (const Case& c : cases) {
        SCOPED_TRACE("state " + std::to_string(c.state) + " modes " + std::to_string(c.mode1) + "/" +
                     std::to_string(c.mode2));
        set(u"HMISTATELOCKING", c.state);
        set(u"SENSSONICPARAMEASUREMENT1", c.mode1);
        set(u"SENSSONICPARAMEASUREMENT2", c.mode2);
        auto& v = var(u"STATEINPASSIGN");
        EXPECT_EQ(entry_values(v), c.entries);
        // The limit stays 83 whatever is offered; writability follows the access state alone.
        EXPECT_EQ(v.type().enum_limit(), 83);
        EXPECT_EQ(v.writable(), c.state > 0);
    }
    // The texts with their particulars: the stroked O, the Italian channel
    // texts, the small ö, the runs of blanks.
    EXPECT_EQ(entry_text(var(u"STATEINPASSIGN"), 13), u"|en|POS.0-RET.CH2|de|M.WERTUNTER.K2|fr|POS.Ø-RET.CH2|it|RIT.0POS.CH1&2");
    // The texts are compared exactly, so Ø, ö and the blanks must be kept character for character.
    EXPECT_EQ(entry_text(var(u"STATEINPASSIGN"), 14), u"|en|POS.0.RT.CH1&2|de|M.WERTUNT.K1&2|fr|POS.Ø.RT.CH1&2|it|RIT.0 POS.CH");
    EXPECT_EQ(entry_text(var(u"STATEINPASSIGN"), 17), u"|en|RESET FAULTMESSG|de|RESET STöRMELD.|fr|RAZ DEFAUT|it|RESET GUASTO");
    EXPECT_EQ(entry_text(var(u"STATEINPASSIGN"), 19),
              u"|en|ZERO ADJT.   CH2|de|NULLABGL.     K2|fr|REGL.ZERO    CH2|it|REGOL.ZERO   CH2");
}

}  // namespace
