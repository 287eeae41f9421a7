// Every display, operation and access variable under a grid of the values
// that its conditions read: the order that every attribute builder keeps,
// the same validity from both builders, and the attributes that each of the
// variables must carry whatever the values are.
#include <optional>
#include <string>
#include <vector>

#include "frame/catalogue.h"
#include "tests/description/display_support.h"
#include "tests/description/template_order.h"
#include "tests/description/trace_lines.h"
#include "tests/description/variable_checks.h"
#include "tests/figures.h"

namespace {

using testing_support::Description;
using testing_support::count_lines;
using testing_support::find_line;
using testing_support::Lines;
using testing_support::method_names;
using testing_support::Write;
using testing_support::writable;

// One row per display variable: the single class flag it may carry, its write rule, its
// enumeration limit, the post-edit method it runs, and whether its validity depends on a
// condition.
struct Expected {
    std::u16string_view name;
    // This must be the only flag that class_flags().on() returns for the variable.
    LONG flag;
    // Together with the access state of a row, this gives writable(write, state), which is
    // compared with v.writable().
    Write write;
    std::optional<LONG> enum_limit;  // none: a float
    std::string post_edit;           // "" for none
    bool conditional;                // validity follows a condition
};

// clang-format off
const Expected expected[] = {
    {u"HMILANGUAGE", 2, Write::lock, 11, "give_update_notice", false},
    {u"HMIDAMPING", 2, Write::lock, std::nullopt, "", false},
    {u"HMILCDCONTRAST", 2, Write::lock, std::nullopt, "", false},
    {u"HMICONFIGMEASVALUES", 2, Write::lock, 5, "", true},
    {u"HMIACCESSCODE_LOCAL", 12, Write::always, std::nullopt, "set_locking_state_offline", false},
    {u"HMIACCESSCODE", 2, Write::lock, std::nullopt, "", false},
    {u"HMIPRIVATECODE", 2, Write::customer, std::nullopt, "give_update_notice", true},
    {u"HMISTATELOCKING", 2, Write::never, 3, "", false},
    {u"HMITST", 2, Write::lock, 1, "give_update_notice", false},
    {u"HMIASSIGNLINE", 2, Write::lock, 748, "give_update_notice", false},
    {u"HMIHUNDREDPERCENTVAL", 2, Write::lock, std::nullopt, "", true},
    {u"HMIFORMAT", 2, Write::lock, 4, "", true},
    {u"HMIASSIGNLINEMULTMAIN", 2, Write::lock, 748, "give_update_notice", false},
    {u"HMIHUNDREDPERCENTVALMULTMAIN", 2, Write::lock, std::nullopt, "", true},
    {u"HMIFORMATMULTMAIN", 2, Write::lock, 4, "", true},
    {u"HMIASSIGNLINEADD", 2, Write::lock, 1206, "give_update_notice", false},
    {u"HMIHUNDREDPERCENTVALADD", 2, Write::lock, std::nullopt, "", true},
    {u"HMIFORMATADD", 2, Write::lock, 4, "", true},
    {u"HMIDISPLAYMODEADD", 2, Write::lock, 1, "", true},
    {u"HMIASSIGNLINEMULTADD", 2, Write::lock, 1206, "give_update_notice", false},
    {u"HMIHUNDREDPERCENTVALMULTADD", 2, Write::lock, std::nullopt, "", true},
    {u"HMIFORMATMULTADD", 2, Write::lock, 4, "", true},
    {u"HMIDISPLAYMODEMULTADD", 2, Write::lock, 1, "", true},
    {u"HMIASSIGNLINEINFO", 2, Write::lock, 1206, "give_update_notice", false},
    {u"HMIHUNDREDPERCENTVALINFO", 2, Write::lock, std::nullopt, "", true},
    {u"HMIFORMATINFO", 2, Write::lock, 4, "", true},
    {u"HMIDISPLAYMODEINFO", 2, Write::lock, 1, "", true},
    {u"HMIASSIGNLINEMULTINFO", 2, Write::lock, 1206, "give_update_notice", false},
    {u"HMIHUNDREDPERCENTVALMULTINFO", 2, Write::lock, std::nullopt, "", true},
    {u"HMIFORMATMULTINFO", 2, Write::lock, 4, "", true},
    {u"HMIDISPLAYMODEMULTINFO", 2, Write::lock, 1, "", true},
};

// The operands that the builders read, each with the values the grid takes.
const std::vector<std::pair<std::u16string_view, std::vector<int>>> operands = {
    {u"HMISTATELOCKING", {0, 1, 2, 3, 7}},
    {u"SENSSONICPARAMEASUREMENT1", {0, 1, 5}},
    {u"SENSSONICPARAMEASUREMENT2", {0, 3, 0, 2}},
    {u"HWBLOCKTABLEENTRY2", {96, 68, 72, 76}},
    {u"HWBLOCKTABLEENTRY3", {68, 96, 255}},
    {u"TOTASSIGN1", {0, 10}},
    {u"TOTASSIGN2", {14, 0}},
    {u"TOTASSIGN3", {0, 0, 12}},
    {u"SYSUNITVOLFLOW", {0, 10, 83, 84, 87, 88}},
    {u"HMIASSIGNLINE", {0, 1, 3, 4, 5, 6, 7, 35, 36, 37, 38, 39, 45, 50, 57, 58, 62, 69, 73, 74}},
    {u"HMIASSIGNLINEMULTMAIN", {0, 1, 3, 4, 5, 6, 7, 35, 36, 37, 38, 39, 45, 50, 57, 58, 62, 69, 73, 74}},
    {u"HMIASSIGNLINEADD", {0, 1, 3, 4, 5, 6, 7, 35, 36, 37, 38, 39, 45, 50, 57, 58, 62, 69, 73, 74}},
    {u"HMIASSIGNLINEMULTADD", {0, 1, 3, 4, 5, 6, 7, 35, 36, 37, 38, 39, 45, 50, 57, 58, 62, 69, 73, 74}},
    {u"HMIASSIGNLINEINFO", {0, 1, 3, 4, 5, 6, 7, 35, 36, 37, 38, 39, 45, 50, 57, 58, 62, 69, 73, 74}},
    {u"HMIASSIGNLINEMULTINFO", {0, 1, 3, 4, 5, 6, 7, 35, 36, 37, 38, 39, 45, 50, 57, 58, 62, 69, 73, 74}},
};
// clang-format on

// The template's rules, in the fixed order; one class flag, and a float or
// an enumeration as listed.
std::string broken_rule(const Lines& t, bool is_float) {
    // The shared template rules are checked first, and the first broken rule is the one reported.
    if (std::string broken = testing_support::broken_template_rule(t, true); !broken.empty()) return broken;
    // Every template must write exactly 14 SetFlag lines; any other count is reported.
    if (count_lines(t, "IDDVarClassFlags.SetFlag(") != 14) return "other class-flag calls";
    // find_line returns t.size() when no line matches. So a trace counts as a float exactly when
    // it contains SetKind(0).
    if (is_float != (find_line(t, "IDDVarType.SetKind(0)") < t.size())) return "another kind of type";
    // An empty string means no rule is broken, which is what the sweep expects.
    return {};
}

class DisplaySweep : public Description {};

// Both lists are joined with newlines in order. The comparison therefore fails on a missing or
// extra name and on a changed order.
TEST_F(DisplaySweep, TheExpectationsAreTheSubsystemsVariables) {
    std::string listed, catalogued;
    // Names are collected in the order of the rows of `expected`.
    for (const auto& e : expected) listed += com::utf8(e.name) + "\n";
    for (auto name : testing_support::variables_of(frame::catalogue::Subsystem::display))
        catalogued += com::utf8(name) + "\n";
    EXPECT_EQ(listed, catalogued) << "the rows of `expected` in this file differ from the display's variables in "
                                     "frame/catalogue.h (variables/display/display_table.h)";
}

// The arbitrary volume unit is set once, as text, and stays outside the grid.
TEST_F(DisplaySweep, EveryVariableUnderAGridOfValues) {
    set(u"SYSUNITARBITRARYVOL", com::Variant::text(u"bbl"));
    // Sixty rows, so the longest operand list, with 20 values, is walked three times.
    constexpr int rows = 60;
    // These counters are raised only in row 0, so each variable counts at most once.
    std::size_t conditional = 0, reading_state = 0, validity_reading_state = 0;
    // The attributes that each variable's row in `expected` gives, checked in every run.
    figures::RowChecks as_listed;
    for (int row = 0; row < rows; ++row) {
        as_listed.run("row " + std::to_string(row) + " of the grid");
        // Each operand steps through its values at its own offset, so that
        // the rows mix them.
        int state = 0;
        for (std::size_t i = 0; i < operands.size(); ++i) {
            const auto& values = operands[i].second;
            // Operand i starts 7·i places further along its list. For example, in row 0,
            // SENSSONICPARAMEASUREMENT2 (i=2, 4 values) takes index 14 % 4 = 2, the value 0; in
            // row 1 it takes index 3, the value 2. The access state itself cycles through 0, 1, 2,
            // 3, 7.
            const int value = values[(static_cast<std::size_t>(row) + 7 * i) % values.size()];
            set(operands[i].first, value);
            // Operand 0 is the access state; it is kept to predict whether each variable is
            // writable.
            if (i == 0) state = value;
        }
        for (const Expected& e : expected) {
            SCOPED_TRACE(com::utf8(e.name) + " in row " + std::to_string(row));
            // An absent enumeration limit marks the variable as a float.
            const bool is_float = !e.enum_limit;
            const std::string name = com::utf8(e.name), row_of = "its row (after variables/display/display_table.h)";

            const Lines attrs = trace(host::Kind::var, e.name);
            EXPECT_EQ(broken_rule(attrs, is_float), "");
            // A conditioned validity writes two SetValidity calls, true first and then the result.
            // An unconditioned one writes only the first.
            const bool conditioned = count_lines(attrs, "IDDVariable.SetValidity(") == 2;
            as_listed.check(name + ": conditional", e.conditional, conditioned, row_of);
            // No display variable may carry pre-edit or post-read actions.
            EXPECT_EQ(count_lines(attrs, "SetPreEditActions") + count_lines(attrs, "SetPostReadActions"), 0u);
            if (row == 0 && conditioned) ++conditional;
            // The access state is 0 in row 0, which is why the search looks for a read returning
            // 0.
            if (row == 0 && find_line(attrs, "(\"HMISTATELOCKING\", 0)") < attrs.size()) ++reading_state;

            // This is a second computation of the same attributes, done to inspect the host's
            // object instead of the trace.
            auto& v = computed<refkit::DDVariable>(host::Kind::var, e.name);
            as_listed.check(name + ": class flags", std::vector<LONG>{e.flag}, v.class_flags().on(), row_of);
            EXPECT_TRUE(v.readable());
            as_listed.check(name + ": writable in access state " + std::to_string(state), writable(e.write, state),
                            v.writable(), row_of);
            // The expected kind is 0 for a float and 4 for an enumeration.
            as_listed.check(name + ": kind (0 a float, where no limit)", is_float ? 0 : 4, v.type().kind(), row_of);
            as_listed.check(name + ": enumeration limit", e.enum_limit, v.type().enum_limit(), row_of);
            // A listed method is expected as its name with "/4" appended, or no action when the
            // name is empty.
            const std::vector<std::string> actions = e.post_edit.empty() ? std::vector<std::string>{}
                                                                         : std::vector{e.post_edit + "/4"};
            as_listed.check(name + ": post-edit actions", actions, method_names(v.post_edit_actions()), row_of);
            // No enumeration entry may carry help text.
            for (const auto& entry : v.type().enum_values()) EXPECT_EQ(entry.entry->help(), u"");

            // The validity builder computes the same validity, whatever the
            // host held before.
            const bool valid = v.validity();
            // The stored validity is inverted first. If the validity builder left it untouched,
            // the next check would see !valid and fail.
            v.set_validity(!valid);
            const auto validity = compute(host::Kind::var_validity, e.name);
            EXPECT_EQ(validity.validity, valid);
            // Every validity trace starts by setting true, whether a condition follows or not.
            EXPECT_EQ(validity.trace.front(), "Obj: IDDVariable.SetValidity(true)");
            if (row == 0 && find_line(validity.trace, "(\"HMISTATELOCKING\", 0)") < validity.trace.size())
                ++validity_reading_state;
            // Without a condition, the validity is always true and the trace has two lines: the
            // set call and the reported value.
            if (!e.conditional) {
                as_listed.check(name + ": valid (no condition)", true, valid, row_of);
                as_listed.check(name + ": calls of its validity builder (no condition)", 2, validity.trace.size(),
                                row_of);
            }

            // The type request builds the same as the attribute request.
            EXPECT_EQ(trace(host::Kind::var_type, e.name), attrs);
        }
    }
    // The row checks gathered in all 60 runs are judged together here, and any disagreement is
    // attributed to `expected`.
    EXPECT_TRUE(as_listed.agree("`expected` in tests/description/display_sweep_test.cpp"));
    constexpr const char* table = "variables/display/display_table.h and its builders";
    // Eighteen rows of `expected` are marked conditional. Twenty-nine of the 31 variables read the
    // access state, and only one validity does.
    const figures::Figure figures[] = {
        figures::figure("display variables with a condition", 18, conditional, table),
        figures::figure("display variables reading the access state (all but the state and the entry field)", 29,
                        reading_state, table),
        figures::figure("display validities reading the access state (the customer's code)", 1, validity_reading_state,
                        table),
    };
    EXPECT_TRUE(figures::agree(figures, "DisplaySweep (tests/description/display_sweep_test.cpp)"));
}

}  // namespace
