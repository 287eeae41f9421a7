// Every variable of the pulse/frequency outputs under a grid of the values
// that their conditions read: the rules every attribute builder keeps
// (validity first and twice, class flags cleared before set, handling
// cleared before granted, a new float type before any type call), the
// validity ladder with exactly the reads it makes, and the totals of the
// subsystem (flags, handling, edit actions, enumeration limits).
#include <algorithm>
#include <map>

#include "frame/catalogue.h"
#include "tests/description/fixture.h"
#include "tests/description/template_order.h"
#include "tests/description/trace_lines.h"
#include "tests/figures.h"

namespace {

using testing_support::Description;
using testing_support::find_line;
using testing_support::Lines;
using testing_support::lines_with;
using testing_support::reads;

// The condition a kind's validity rests on beyond fitting; ladder turns each gate into its
// expected result and the operands read for it.
enum class Gate { fitted, frequency_assignment, frequency, failsafe_value, simulation_value, pulse_assignment, pulse };

struct Kind {
    const char* name;  // the item name without its digit
    // The gate whose reads and result ladder models for this kind.
    Gate gate;
    // A read-only kind must never be writable, whatever HMISTATELOCKING holds; each one also
    // counts towards the figure of 4 read-only items.
    bool read_only;
    int enum_limit;       // -1: a float
    const char* action;   // "Pre:method", "Post:method" or ""; "#" stands for the digit
};

// One entry per kind, each standing for two variables with digits 1 and 2: 21 kinds give the 42
// variables, 2 read-only kinds give 4, one pre-edit kind gives 2 and 7 post-edit kinds give 14,
// the figures checked at the end.
constexpr Kind kinds[] = {
    {"PULSEFREQOUTPOPERATIONMODE", Gate::fitted, false, 2, "Post:give_update_notice"},
    {"PULSEFREQOUTPTERMINALNO", Gate::fitted, true, 3, ""},
    {"FREQOUTPASSIGN", Gate::frequency_assignment, false, 359, "Post:give_update_notice"},
    {"FREQOUTPSTARTFREQ", Gate::frequency, false, -1, ""},
    {"FREQOUTPENDFREQ", Gate::frequency, false, -1, ""},
    {"FREQOUTPNOMINALVAL", Gate::frequency, true, -1, ""},
    {"FREQOUTPSTARTVAL", Gate::frequency, false, -1, "Post:give_update_notice"},
    {"FREQOUTPENDVAL", Gate::frequency, false, -1, "Post:give_update_notice"},
    {"FREQOUTPMEASURINGMODE", Gate::frequency, false, 3, "Pre:IsFreq#Symmetry"},
    {"FREQOUTPTIMECONST", Gate::frequency, false, -1, ""},
    {"FREQOUTPFAILSAFEMODE", Gate::frequency, false, 3, "Post:give_update_notice"},
    {"FREQOUTPFAILSAFEVAL", Gate::failsafe_value, false, -1, ""},
    {"FREQOUTPSIMMODE", Gate::frequency, false, 1, "Post:give_update_notice"},
    {"FREQOUTPSIMVAL", Gate::simulation_value, false, -1, ""},
    {"FREQOUTPSIGNAL", Gate::frequency, false, 3, ""},
    {"PULSEOUTPASSIGN", Gate::pulse_assignment, false, 92, "Post:give_update_notice"},
    {"PULSEOUTPVAL", Gate::pulse, false, -1, ""},
    {"PULSEOUTPWIDTH", Gate::pulse, false, -1, ""},
    {"PULSEOUTPMEASURINGMODE", Gate::pulse, false, 2, ""},
    {"PULSEOUTPSIGNAL", Gate::pulse, false, 3, ""},
    {"PULSEOUTPFAILSAFEMODE", Gate::pulse, false, 3, ""},
};

// Matches only an item exactly one character longer than a kind name and starting with it, so
// "FREQOUTPSIMVAL1" finds FREQOUTPSIMVAL; the trailing character is not checked to be a digit. An
// unknown item gives nullptr, which the test asserts against.
const Kind* kind_of(const std::string& item) {
    for (const Kind& k : kinds)
        if (item.size() == std::string(k.name).size() + 1 && item.starts_with(k.name)) return &k;
    return nullptr;
}

std::string with_digit(std::string text, int n) {
    // Every '#' becomes the output's digit: "Pre:IsFreq#Symmetry" with n = 2 gives
    // "Pre:IsFreq2Symmetry"; n must be a single digit for the cast to give one character.
    std::replace(text.begin(), text.end(), '#', static_cast<char>('0' + n));
    return text;
}

// The values of one grid row.
struct Row {
    // Values of HWBLOCKTABLEENTRY2 and HWBLOCKTABLEENTRY3; fitted() treats 68 as a fitted slot.
    int e2, e3;
    // Index 0 holds output 1's value and index 1 output 2's, as apply() writes them.
    int mode[2], freq_assign[2], pulse_assign[2], failsafe_mode[2], sim_mode[2];
    // Written to HMISTATELOCKING; above 0, a kind that is not read-only is expected to be
    // writable.
    int locking;
};

// Output 1 needs 68 in either slot, output 2 in both: slots 72/68 fit output 1 only, 68/68 fit
// both, and 255/255 fit neither.
bool fitted(const Row& r, int n) {
    return n == 1 ? (r.e2 == 68 || r.e3 == 68) : (r.e2 == 68 && r.e3 == 68);
}

// What the ladder gives, and the operands it reads in order.
std::pair<bool, std::vector<std::string>> ladder(const Kind& k, const Row& r, int n) {
    const std::string d = std::to_string(n);
    const int i = n - 1;
    // Both slot entries are read first for every kind, so an unfitted output reads these two and
    // nothing more.
    std::vector<std::string> read = {"HWBLOCKTABLEENTRY2", "HWBLOCKTABLEENTRY3"};
    if (!fitted(r, n)) return {false, read};
    const std::string mode = "PULSEFREQOUTPOPERATIONMODE" + d;
    // A frequency output needs operation mode 1 and a nonzero frequency assignment; a pulse output
    // needs mode 0 and a nonzero pulse assignment. Modes 2 and 3 make both false.
    const bool frequency = r.mode[i] == 1 && r.freq_assign[i] != 0;
    const bool pulse = r.mode[i] == 0 && r.pulse_assign[i] != 0;
    // Appends names in the order given, which must be the order of the builder's reads.
    auto also = [&](std::initializer_list<std::string> names) { read.insert(read.end(), names); };
    switch (k.gate) {
    case Gate::fitted: return {true, read};
    // The assignments depend on the mode alone, so only the mode is read; the frequency assignment
    // is valid at mode 1 even when it holds 0.
    case Gate::frequency_assignment: also({mode}); return {r.mode[i] == 1, read};
    case Gate::frequency: also({mode, "FREQOUTPASSIGN" + d}); return {frequency, read};
    // All three operands are expected to be read for this gate, whatever the mode and assignment
    // hold; the result needs a frequency output and failsafe mode 1.
    case Gate::failsafe_value:
        also({mode, "FREQOUTPASSIGN" + d, "FREQOUTPFAILSAFEMODE" + d});
        return {frequency && r.failsafe_mode[i] == 1, read};
    case Gate::simulation_value:
        also({mode, "FREQOUTPASSIGN" + d, "FREQOUTPSIMMODE" + d});
        return {frequency && r.sim_mode[i] == 1, read};
    case Gate::pulse_assignment: also({mode}); return {r.mode[i] == 0, read};
    case Gate::pulse: also({mode, "PULSEOUTPASSIGN" + d}); return {pulse, read};
    }
    // Not reached while the switch covers every Gate; it gives false with no reads.
    return {};
}

// The template's rules, in the fixed order; every pulse/frequency-output
// variable decides its validity by a condition.
std::string broken_rule(const Lines& t) {
    // The shared template rules come first, with true saying the validity is set by a condition;
    // their first failure is returned as it stands.
    if (std::string broken = testing_support::broken_template_rule(t, true); !broken.empty()) return broken;
    std::size_t validity_calls = 0;
    // Each line beginning with the validity call adds 1 through the bool-to-size conversion.
    for (const auto& l : t) validity_calls += l.starts_with("Obj: IDDVariable.SetValidity(");
    // Exactly two calls, the opening true and the computed result; any other count is reported,
    // e.g. "validity set 3 times".
    if (validity_calls != 2) return "validity set " + std::to_string(validity_calls) + " times";
    return {};
}

class PulseOutputsSweep : public Description {
protected:
    // Writes every operand the ladder reads, plus the locking, so each row replaces all the values
    // the previous row left behind.
    void apply(const Row& r) {
        set(u"HWBLOCKTABLEENTRY2", r.e2);
        set(u"HWBLOCKTABLEENTRY3", r.e3);
        for (int n = 1; n <= 2; ++n) {
            const int i = n - 1;
            // The digit as UTF-16 text, matching n, used to suffix each per-output operand.
            const std::u16string d = n == 1 ? u"1" : u"2";
            set(u"PULSEFREQOUTPOPERATIONMODE" + d, r.mode[i]);
            set(u"FREQOUTPASSIGN" + d, r.freq_assign[i]);
            set(u"PULSEOUTPASSIGN" + d, r.pulse_assign[i]);
            set(u"FREQOUTPFAILSAFEMODE" + d, r.failsafe_mode[i]);
            set(u"FREQOUTPSIMMODE" + d, r.sim_mode[i]);
        }
        set(u"HMISTATELOCKING", r.locking);
    }
};

TEST_F(PulseOutputsSweep, EveryVariableUnderAGridOfValues) {
    // The pulse-output names as the catalogue lists them; the sweep walks all of them on every
    // row.
    const auto names = testing_support::variables_of(frame::catalogue::Subsystem::pulse_outputs);
    const figures::Figure known[] = {
        figures::figure("variables of the pulse outputs that this sweep's model knows", 42, names.size(),
                        "variables/outputs/pulse/pulse_outputs_table.h; the model of this sweep"),
    };
    // Stops the test if the catalogue holds a count other than the 42 variables this sweep's model
    // covers.
    ASSERT_TRUE(figures::agree(known, "PulseOutputsSweep (tests/description/pulse_outputs_sweep_test.cpp)"));

    // Slot pairs: output 1 by slot 2, output 1 by slot 3, both, none.
    const std::pair<int, int> slots[] = {{68, 96}, {72, 68}, {68, 68}, {255, 255}};
    // Counts rows from 1; the number names the row in failure traces, and row 1 alone feeds the
    // totals.
    std::size_t rows = 0;
    // Keyed by kind name plus digit, so each of the 42 variables keeps its own counts of rows
    // found valid and invalid.
    std::map<std::string, std::pair<int, int>> seen_kinds;  // valid, invalid
    // Counted on row 1 only, so each variable adds at most 1 to each total.
    std::size_t read_only_items = 0, flag_9_items = 0, pre_edit_items = 0, post_edit_items = 0;

    // 4 slot pairs × 4 modes × 3 assignments × 2 switch settings give 96 rows; modes 2 and 3 make
    // an output neither pulse nor frequency.
    for (auto [e2, e3] : slots) {
        for (int mode = 0; mode <= 3; ++mode) {
            for (int assign : {0, 29, 41}) {
                for (int a : {0, 1}) {
                    // b is the complement of a, so the twins' failsafe and simulation switches are
                    // opposite, and locking is 2 exactly when a is 0.
                    const int b = 1 - a;
                    // The twins differ: output 2 runs one mode further, with
                    // the other switches.
                    const Row r{e2,
                                e3,
                                {mode, (mode + 1) % 4},
                                {assign, assign == 0 ? 29 : 0},
                                {a ? 30 : 0, a ? 0 : 33},
                                {a, b},
                                {b, a},
                                b ? 2 : 0};
                    // Example: slots 68/96, mode 3, assignment 0 and a = 0 give output 1 mode 3
                    // with both assignments 0, output 2 mode 0 with frequency assignment 29 and
                    // pulse assignment 33, and locking 2.
                    apply(r);
                    ++rows;
                    for (const auto& name16 : names) {
                        const std::string name = com::utf8(name16);
                        SCOPED_TRACE(name + " row " + std::to_string(rows));
                        // Every catalogued name must belong to a kind in the table; otherwise this
                        // row stops here.
                        const Kind* k = kind_of(name);
                        ASSERT_NE(k, nullptr);
                        // The trailing character gives the output: '1' - '0' is 1.
                        const int n = name.back() - '0';
                        const auto [expected, operands] = ladder(*k, r, n);
                        auto& seen = seen_kinds[k->name + std::to_string(n)];
                        // Each variable tallies whether this row makes it valid or invalid.
                        expected ? ++seen.first : ++seen.second;

                        // The validity builder: the ladder's reads, then True and the result.
                        const auto check = compute(host::Kind::var_validity, name16);
                        // The operands it reads must be exactly the ladder's, in the same order,
                        // and no others.
                        EXPECT_EQ(reads(check.trace), operands);
                        EXPECT_EQ(check.validity, expected);
                        // Guards the front() call and the end-minus-one slice below against a
                        // short trace.
                        ASSERT_GE(check.trace.size(), 3u);
                        EXPECT_EQ(check.trace.front(), "Obj: IDDVariable.SetValidity(true)");
                        // Everything but the last line of the validity trace; this prefix must
                        // open the attribute trace unchanged.
                        const Lines validity_steps(check.trace.begin(), check.trace.end() - 1);

                        // The attribute builder: its validity step is the validity builder.
                        const Lines attrs = trace(host::Kind::var, name16);
                        // An empty string means no rule checked by broken_rule failed.
                        EXPECT_EQ(broken_rule(attrs), "");
                        // Guards the prefix slice from reaching beyond a shorter attribute trace.
                        ASSERT_GE(attrs.size(), validity_steps.size());
                        EXPECT_EQ(Lines(attrs.begin(), attrs.begin() + validity_steps.size()), validity_steps);

                        // The registered object of this variable, looked up under its name with 0
                        // and inspected directly rather than through the trace.
                        auto* v = refkit::impl<refkit::DDVariable>(kit().registry().find(name16, 0)->object());
                        EXPECT_EQ(v->validity(), expected);
                        EXPECT_TRUE(v->readable());
                        // With locking 0 or 2 in the grid, a kind that is not read-only alternates
                        // between writable and not across rows, while a read-only kind stays
                        // unwritable.
                        EXPECT_EQ(v->writable(), !k->read_only && r.locking > 0);
                        const auto flags = v->class_flags().on();
                        // Flag 2 must be on for every variable; flag 9 may be on as well, and only
                        // the exact pair {2, 9} counts as flag 9.
                        const bool flag_9 = flags == std::vector<LONG>{2, 9};
                        EXPECT_TRUE(flags == std::vector<LONG>{2} || flag_9);
                        // No variable of the subsystem gets its help written.
                        EXPECT_EQ(v->help().written, false);

                        // An empty action stays empty, so kinds without one take the first branch.
                        const std::string action = with_digit(k->action, n);
                        const auto* pre = v->pre_edit_actions();
                        const auto* post = v->post_edit_actions();
                        if (action.empty()) {
                            EXPECT_EQ(pre, nullptr);
                            EXPECT_EQ(post, nullptr);
                        } else {
                            // Exactly one edit-action list is set, and the text before the colon
                            // picks the setter: "Post:give_update_notice" needs a line starting
                            // "Obj: IDDVariable.SetPost".
                            const Lines set = lines_with(attrs, "EditActions(");
                            ASSERT_EQ(set.size(), 1u);
                            const auto colon = action.find(':');
                            EXPECT_TRUE(set.front().starts_with("Obj: IDDVariable.Set" + action.substr(0, colon)));
                            // Exactly one method is added, the text after the colon, with kind 4
                            // and the arguments 1, 0.
                            const Lines added = lines_with(attrs, "IDDReferenceList.Add(");
                            ASSERT_EQ(added.size(), 1u);
                            EXPECT_NE(added.front().find("(\"" + action.substr(colon + 1) + "\",4), 1, 0)"),
                                      std::string::npos);
                        }

                        const auto& type = v->type();
                        // A nonnegative limit marks an enumeration: kind 4, size 1 and the table's
                        // limit.
                        if (k->enum_limit >= 0) {
                            EXPECT_EQ(type.kind(), 4);
                            EXPECT_EQ(type.size(), 1);
                            EXPECT_EQ(type.enum_limit(), k->enum_limit);
                            // find_line gives the trace size when no line matches, so an
                            // enumeration must never create a new type.
                            EXPECT_EQ(find_line(attrs, "new DDVarType"), attrs.size());
                            // Starts below 0 so an entry with key 0 passes; keys must rise
                            // strictly and stay at or below the limit, while how many entries
                            // appear may vary with the row.
                            LONG last = -1;
                            for (const auto& e : type.enum_values()) {
                                EXPECT_GT(e.key, last) << "entries ascending";
                                EXPECT_LE(e.key, k->enum_limit);
                                EXPECT_EQ(e.entry->help(), u"");
                                last = e.key;
                            }
                        } else {
                            // Floats keep kind 0 and must create their type in the trace, with a
                            // scaling factor and arithmetic option 0.
                            EXPECT_EQ(type.kind(), 0);
                            EXPECT_LT(find_line(attrs, "new DDVarType"), attrs.size());
                            ASSERT_NE(type.scaling_factor(), nullptr);
                            EXPECT_EQ(type.arithmetic_option(), 0);
                        }

                        // Row 1 (slots 68/96, output modes 0 and 1, locking 2) alone feeds the
                        // totals.
                        if (rows == 1) {
                            read_only_items += k->read_only;
                            flag_9_items += flag_9;
                            pre_edit_items += pre != nullptr;
                            post_edit_items += post != nullptr;
                        }
                    }
                }
            }
        }
    }
    // Every item met both valid and invalid.
    for (const auto& [item, seen] : seen_kinds) {
        EXPECT_GT(seen.first, 0) << item << " never valid";
        EXPECT_GT(seen.second, 0) << item << " never invalid";
    }
    // The source named in the figures' messages.
    constexpr const char* table = "variables/outputs/pulse/pulse_outputs_table.h and its builders";
    const figures::Figure figures[] = {
        figures::figure("pulse-output variables seen", 42, seen_kinds.size(), table),
        figures::figure("read-only (terminal numbers and actual frequencies)", 4, read_only_items, table),
        figures::figure("with class flag 9 (the actual frequencies)", 2, flag_9_items, table),
        figures::figure("with pre-edit actions (the frequency measuring modes)", 2, pre_edit_items, table),
        figures::figure("with post-edit actions (modes, assignments, scale values, failsafe, simulation)", 14,
                        post_edit_items, table),
    };
    // Compares all five totals against their expected counts.
    EXPECT_TRUE(figures::agree(figures, "PulseOutputsSweep (tests/description/pulse_outputs_sweep_test.cpp)"));
}

}  // namespace
