// Every variable of the current outputs under a grid of the values that their
// conditions read: the calls every attribute builder must keep in order, and
// validity, write permission, classes, units and entries against a model of
// the three outputs.
#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <set>

#include "frame/catalogue.h"
#include "tests/description/fixture.h"
#include "tests/description/template_order.h"
#include "tests/description/trace_lines.h"
#include "tests/figures.h"

namespace {

using testing_support::Description;
using testing_support::find_line;
using testing_support::Lines;

// A variable counts as read when the trace holds its Init line with the argument 0; find_line
// returns t.size() when no line matches, so any smaller index means found.
bool mentions(const Lines& t, const std::string& variable) {
    return find_line(t, "Init(\"" + variable + "\", 0)") < t.size();
}

// The template's rules, in the fixed order; every current-output variable
// has class 2 alone and is an enumeration or a float.
std::string broken_rule(const Lines& t, bool enumerated) {
    // Returns the first rule the trace breaks, or the empty string when all hold. The shared
    // template rules go first, then the class flag, then the type kind: SetKind(4) must appear
    // exactly when the variable is enumerated, so an enumeration without it and a float with it
    // both fail.
    if (std::string broken = testing_support::broken_template_rule(t, true); !broken.empty()) return broken;
    if (find_line(t, "IDDVarClassFlags.SetFlag(2, true)") == t.size()) return "no class 2";
    if (enumerated != (find_line(t, "IDDVarType.SetKind(4)") < t.size())) return "another kind of type";
    return {};
}

// The values the conditions of the current outputs read.
struct State {
    // Indices 0 to 2 of the arrays are outputs 1 to 3, and slot2 and slot3 are the module table
    // entries 2 and 3.
    int slot2, slot3;
    std::array<int, 3> assign, sim_mode, adj_sel;
    int locking;
    int channel1, channel2;
    std::array<int, 2> symmetry_flag;  // outputs 2 and 3
    // Only output 1's scale values are kept, since only output 1 tests their signs itself; outputs
    // 2 and 3 use symmetry_flag instead.
    double value_4ma1, value_20ma1;
    int volume_flow_unit, velocity_unit;
};

// The outputs the model knows: those its arrays hold. The sweep checks first
// that every output of the subsystem is one of them, and names the output
// the model lacks (a family grown by one); the arrays are read with at() all
// the same.
constexpr int modelled_outputs = static_cast<int>(std::tuple_size_v<decltype(State::assign)>);

// What the description says of one variable in one state.
struct Expected {
    // expected() leaves limit empty for floats, and the sweep uses limit.has_value() to tell an
    // enumeration from a float.
    bool valid;
    bool writable;
    std::vector<LONG> classes;
    std::optional<LONG> limit;  // enumerations
    std::vector<LONG> entries;  // enumerations
    std::u16string unit;        // floats
};

// Output 1 is built in; output 2 needs code 96 in either slot, output 3 in both. For example,
// slots {96, 68} give output 2 but not output 3.
bool present(const State& s, int n) {
    if (n == 1) return true;
    if (n == 2) return s.slot2 == 96 || s.slot3 == 96;
    return s.slot2 == 96 && s.slot3 == 96;
}

// The module slot whose entry output n's fitted rule reads first; 0 for
// output 1, built in, which reads none.
int first_slot(int n) {
    return n == 1 ? 0 : 2;
}

// Entry codes are pushed in ascending order, so the vector compares directly with the keys the
// type lists. A channel is on when its value is nonzero, and the service state is locking 2. For
// example, channel1 = 2, channel2 = 0 and locking 2 give {0, 30, 40, 49, 54, 56}.
std::vector<LONG> assignment_entries(const State& s) {
    const bool c1 = s.channel1 != 0, c2 = s.channel2 != 0, service = s.locking == 2;
    std::vector<LONG> e = {0};
    if (c1) e.push_back(30);
    if (c2) e.push_back(31);
    if (c1 && c2) e.insert(e.end(), {32, 33, 34});
    if (c1) e.push_back(40);
    if (c2) e.push_back(41);
    if (c1 && c2) e.push_back(42);
    if (c1) e.push_back(49);
    if (c2) e.push_back(50);
    if (c1 && c2) e.push_back(51);
    if (c1 && service) e.push_back(54);
    if (c2 && service) e.push_back(55);
    if (c1 && service) e.push_back(56);
    if (c2 && service) e.push_back(57);
    return e;
}

// Only the units the grid selects are modelled: volume flow 10, the user's unit at 86 (apply()
// writes "Gal" there), and 88, which gives nothing. For velocity, code 2 gives nothing.
std::u16string scale_unit(const State& s, int n) {
    if (!present(s, n)) return u"";
    const int a = s.assign.at(static_cast<std::size_t>(n - 1));
    if (a >= 30 && a <= 34) {
        if (s.volume_flow_unit == 10) return u"|en|m³/h";
        if (s.volume_flow_unit == 86) return u"Gal";  // the user's own text
        return u"";
    }
    if ((a >= 40 && a <= 42) || (a >= 49 && a <= 51)) {
        if (s.velocity_unit == 0) return u"|en|m/s";
        if (s.velocity_unit == 1) return u"|en|ft/s";
        return u"";
    }
    if (a == 54 || a == 55) return u"ns";
    if (a == 56 || a == 57) return u"us";
    return u"";
}

// assigned tests presence before the assignment, matching the builders, which never read an absent
// output's assignment. Writable follows the lock rule whenever locking is above 0, except for the
// read-only terminal number and actual current.
Expected expected(const State& s, const std::string& family, int n) {
    const std::size_t i = static_cast<std::size_t>(n - 1);
    const bool assigned = present(s, n) && s.assign.at(i) != 0;
    const bool lock_rule = s.locking > 0;
    if (family == "CURROUTPASSIGN") return {present(s, n), lock_rule, {2}, 590, assignment_entries(s), {}};
    if (family == "CURROUTPTERMINALNO") return {present(s, n), false, {2}, 3, {0, 1, 2, 3}, {}};
    if (family == "CURROUTPSPAN") {
        if (n == 1) return {assigned, lock_rule, {2}, 9, {2, 5, 7, 9}, {}};
        return {assigned, lock_rule, {2}, 8, {0, 1, 3, 4, 6, 8}, {}};
    }
    if (family == "CURROUTPMEASURINGMODE") {
        // For output 1, a zero counts as either sign, so {0, -5} is symmetric and {-2, 10} is not.
        // Outputs 2 and 3 use symmetry_flag at n - 2, and only a flag of 1 offers entry 1.
        const bool symmetric =
            n == 1 ? (s.value_4ma1 <= 0 && s.value_20ma1 <= 0) || (s.value_4ma1 >= 0 && s.value_20ma1 >= 0)
                   : s.symmetry_flag.at(i - 1) == 1;
        return {assigned, lock_rule, {2}, 3, symmetric ? std::vector<LONG>{0, 1, 2} : std::vector<LONG>{0, 2}, {}};
    }
    if (family == "CURROUTPFAILSAFEMODE") return {assigned, lock_rule, {2}, 3, {0, 1, 2, 3}, {}};
    if (family == "CURROUTPTIMECONST") return {assigned, lock_rule, {2}, {}, {}, u"|en|s"};
    if (family == "CURROUTPASSIGNEDVAL04MA" || family == "CURROUTPASSIGNEDVAL20MA")
        return {assigned, lock_rule, {2}, {}, {}, scale_unit(s, n)};
    if (family == "CURROUTPSIMMODE") return {assigned, lock_rule, {2}, 1, {0, 1}, {}};
    if (family == "CURROUTPSIMVAL") return {assigned && s.sim_mode.at(i) == 1, lock_rule, {2}, {}, {}, u"|en|mA"};
    if (family == "CURROUTPNOMINALCURR") return {assigned, false, {2, 9}, {}, {}, u"|en|mA"};
    if (family == "CURROUTPADJSEL") return {assigned && s.locking == 2, lock_rule, {2}, 2, {0, 1, 2}, {}};
    if (family == "CURROUTPADJVAL")
        return {assigned && s.adj_sel.at(i) != 0 && s.locking == 2, lock_rule, {2}, {}, {}, u"|en|mA"};
    // An unknown family fails the test and returns an all-default expectation, so that the row's
    // other checks still run.
    ADD_FAILURE() << "unknown family " << family;
    return {};
}

class CurrentOutputsSweep : public Description {
protected:
    // Every operand the conditions read is rewritten for each row, so no value carries over from
    // the previous one. The user's unit text is fixed and must match scale_unit's case 86.
    void apply(const State& s) {
        set(u"HWBLOCKTABLEENTRY2", s.slot2);
        set(u"HWBLOCKTABLEENTRY3", s.slot3);
        const std::u16string digits = u"123";
        for (std::size_t i = 0; i < 3; ++i) {
            const std::u16string n(1, digits[i]);
            set(u"CURROUTPASSIGN" + n, s.assign.at(i));
            set(u"CURROUTPSIMMODE" + n, s.sim_mode.at(i));
            set(u"CURROUTPADJSEL" + n, s.adj_sel.at(i));
        }
        set(u"HMISTATELOCKING", s.locking);
        set(u"SENSSONICPARAMEASUREMENT1", s.channel1);
        set(u"SENSSONICPARAMEASUREMENT2", s.channel2);
        set(u"is_Curr2Symmetry", s.symmetry_flag.at(0));
        set(u"is_Curr3Symmetry", s.symmetry_flag.at(1));
        set(u"CURROUTPASSIGNEDVAL04MA1", com::Variant::r8(s.value_4ma1));
        set(u"CURROUTPASSIGNEDVAL20MA1", com::Variant::r8(s.value_20ma1));
        set(u"SYSUNITVOLFLOW", s.volume_flow_unit);
        set(u"SYSUNITARBITRARYVOL", com::Variant::text(u"Gal"));
        set(u"SYSUNITFLOWSPEED", s.velocity_unit);
    }
};

TEST_F(CurrentOutputsSweep, EveryVariableUnderAGridOfValues) {
    for (const std::u16string_view name : testing_support::variables_of(frame::catalogue::Subsystem::current_outputs)) {
        // The last character of the name is the output number; for example, CURROUTPSPAN3 gives 3.
        const int n = name.back() - u'0';
        ASSERT_TRUE(n >= 1 && n <= modelled_outputs)
            << com::utf8(name) << " is of current output " << n << ", which the model of this sweep lacks: it knows "
            << "outputs 1 to " << modelled_outputs
            << " (extend State, present(), first_slot(), apply() and the grid's rows here)";
    }
    // 4 slot pairs × 4 locking states × 4 channel pairs give 64 rows. The slot pairs give outputs
    // {1,2}, {1,2}, {1,2,3} and {1}. Assignment 0 appears twice so that unassigned outputs are
    // common.
    const std::pair<int, int> slots[] = {{96, 68}, {68, 96}, {96, 96}, {255, 255}};
    const std::pair<int, int> channels[] = {{0, 0}, {1, 0}, {0, 3}, {2, 5}};
    const int assignments[] = {0, 30, 41, 54, 56, 0, 49};
    const std::pair<double, double> scale[] = {{0, -5}, {-2, 10}, {3, 4}, {-1, -0.5}};
    const int volume_units[] = {10, 86, 88};
    const int velocity_units[] = {0, 1, 2};

    std::set<std::string> with_builder, with_condition, validity_varies;
    std::map<std::string, bool> first_validity;
    int row = 0;
    for (const auto& [slot2, slot3] : slots) {
        for (int locking = 0; locking <= 3; ++locking) {
            for (const auto& [channel1, channel2] : channels) {
                ++row;
                const auto r = static_cast<std::size_t>(row);
                // row is 1 to 64, and each field steps through its own list with a different
                // offset, so the three outputs differ within a row. For example, row 1 gives
                // assign {30, 54, 49}, sim_mode {1, 0, 0}, adj_sel {1, 2, 0}, scale {-2, 10},
                // volume flow 86 and velocity 0.
                State s{slot2,
                        slot3,
                        {assignments[r % 7], assignments[(r + 2) % 7], assignments[(r + 5) % 7]},
                        {row % 2, (row / 2) % 2, (row + 1) % 2},
                        {row % 3, (row + 1) % 3, (row + 2) % 3},
                        locking,
                        channel1,
                        channel2,
                        {row % 3, (row + 1) % 3},
                        scale[r % 4].first,
                        scale[r % 4].second,
                        volume_units[r % 3],
                        velocity_units[(r / 3) % 3]};
                apply(s);

                for (const std::u16string_view name :
                     testing_support::variables_of(frame::catalogue::Subsystem::current_outputs)) {
                    const std::string text = com::utf8(name);
                    const std::string family = text.substr(0, text.size() - 1);
                    const int n = text.back() - '0';
                    SCOPED_TRACE(text + " in row " + std::to_string(row));
                    const Expected want = expected(s, family, n);
                    const bool enumerated = want.limit.has_value();

                    const auto attrs = compute(host::Kind::var, name);
                    // An empty trace means the variable has no builder; it is then skipped and not
                    // counted in with_builder.
                    if (attrs.trace.empty()) continue;
                    with_builder.insert(text);
                    EXPECT_EQ(broken_rule(attrs.trace, enumerated), "");
                    auto& v = *refkit::impl<refkit::DDVariable>(attrs.object.get());

                    // The validity builder makes the attribute builder's first
                    // calls, no more, and both give the model's validity.
                    const auto validity = compute(host::Kind::var_validity, name);
                    ASSERT_FALSE(validity.trace.empty());
                    // The last line of the validity trace is not one of the builder's steps; the
                    // steps before it must be the attribute trace's opening lines, call for call.
                    const Lines steps(validity.trace.begin(), validity.trace.end() - 1);
                    EXPECT_EQ(testing_support::slice(attrs.trace, 0, steps.size()), steps);
                    EXPECT_EQ(validity.validity, want.valid);
                    EXPECT_EQ(v.validity(), want.valid);
                    // A validity trace of SetValidity alone means no condition; more than one step
                    // means something was read first.
                    if (steps.size() > 1) with_condition.insert(text);
                    // The validity seen in a variable's first row is kept, and any later row that
                    // differs marks the variable as varying.
                    if (!first_validity.contains(text)) first_validity[text] = want.valid;
                    if (first_validity[text] != want.valid) validity_varies.insert(text);

                    // Output 1 never reads the module table, another output
                    // reads it first where first_slot() says; an absent
                    // output reads none of its own operands.
                    if (const int slot = first_slot(n); slot == 0) {
                        for (const char* entry : {"HWBLOCKTABLEENTRY2", "HWBLOCKTABLEENTRY3", "HWBLOCKTABLEENTRY4"})
                            EXPECT_FALSE(mentions(attrs.trace, entry)) << entry;
                    } else {
                        EXPECT_TRUE(mentions(attrs.trace, "HWBLOCKTABLEENTRY" + std::to_string(slot)))
                            << "the slot that first_slot() here gives output " << n;
                    }
                    if (!present(s, n)) {
                        const std::string digit(1, static_cast<char>('0' + n));
                        for (const char* operand : {"CURROUTPASSIGN", "CURROUTPSIMMODE", "CURROUTPADJSEL"}) {
                            EXPECT_FALSE(mentions(attrs.trace, operand + digit)) << operand;
                        }
                    }

                    EXPECT_TRUE(v.readable());
                    EXPECT_EQ(v.writable(), want.writable);
                    EXPECT_EQ(v.class_flags().on(), want.classes);
                    EXPECT_FALSE(v.help().written);
                    const refkit::DDVarType& type = v.type();
                    // Each enumeration has kind 4 and size 1, each entry's value equals its key
                    // and has empty help, and no unit is written. Floats have kind 0, with neither
                    // a size nor a limit.
                    if (enumerated) {
                        EXPECT_EQ(type.kind(), 4);
                        EXPECT_EQ(type.size(), 1);
                        EXPECT_EQ(type.enum_limit(), want.limit);
                        std::vector<LONG> keys;
                        for (const auto& e : type.enum_values()) {
                            keys.push_back(e.key);
                            EXPECT_EQ(e.entry->value(), e.key);
                            EXPECT_TRUE(e.entry->help() == u"");
                        }
                        EXPECT_EQ(keys, want.entries);
                        EXPECT_FALSE(v.unit().written);
                    } else {
                        EXPECT_EQ(type.kind(), 0);
                        EXPECT_FALSE(type.size().has_value());
                        EXPECT_FALSE(type.enum_limit().has_value());
                        EXPECT_TRUE(v.unit() == want.unit) << com::utf8(v.unit().value);
                    }
                }
            }
        }
    }
    // All 39 have builders; all but the assignment and terminal number of
    // output 1 have a condition, and each of those conditions can fail.
    constexpr const char* table = "variables/outputs/current/current_outputs_table.h";
    // The two counts are checked against the figures the current-output table is expected to give;
    // agree() reports any mismatch under this test's name.
    const figures::Figure figures[] = {
        figures::figure("current-output variables with a builder", 39, with_builder.size(), table),
        figures::figure("current-output variables with a condition", 37, with_condition.size(), table),
    };
    EXPECT_TRUE(figures::agree(figures, "CurrentOutputsSweep (tests/description/current_outputs_sweep_test.cpp)"));
    EXPECT_FALSE(with_condition.contains("CURROUTPASSIGN1"));
    EXPECT_FALSE(with_condition.contains("CURROUTPTERMINALNO1"));
    // Equality means every variable with a condition was both valid and invalid somewhere in the
    // grid, and no variable without a condition ever changed validity.
    EXPECT_EQ(validity_varies, with_condition);
}

}  // namespace
