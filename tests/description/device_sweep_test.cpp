// Every variable of the totalizers, the status input, the supervision, the
// simulation and the version information under a grid of the values that
// their conditions read: the order that every attribute builder keeps, the
// validity that both builders reach (against the rule each variable states),
// and the attributes each must carry whatever the values are.
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "frame/catalogue.h"
#include "tests/description/device_support.h"
#include "tests/description/template_order.h"
#include "tests/description/trace_lines.h"
#include "tests/description/variable_checks.h"
#include "tests/figures.h"

namespace {

using namespace device_tests;
using testing_support::count_lines;
using testing_support::Description;
using testing_support::find_line;
using testing_support::method_names;
using testing_support::Write;
using testing_support::writable;

// The current values of one grid row, by name.
using Values = std::map<std::u16string, int>;
using Rule = std::function<bool(const Values&)>;

// Names the kind of type each variable is listed with. It decides which branch of the type checks
// runs and whether broken_rule expects the float kind SetKind(0).
enum class Type { enumerated, floating, ascii };

// One variable's listed attributes. classes is compared with class_flags().on(). write is turned
// into a yes or no per access state by writable(). The edit methods become method lists through
// with_kind(). Whether rule is empty must match whether the builder writes one or two SetValidity
// lines.
struct Expected {
    std::u16string name;
    std::vector<LONG> classes;
    Write write;
    Type type;
    // Compared with enum_limit() for enumerations and with size() for texts; floats carry 0, and
    // no check reads it for them.
    LONG limit_or_size;    // the enumeration limit, or the ASCII size
    std::string pre_edit;  // "" for none
    std::string post_edit;
    Rule rule;  // empty: always valid
};

// map::at throws std::out_of_range for a name missing from the row, so every name that a rule
// reads must appear in `operands`.
int at(const Values& x, const std::u16string& name) { return x.at(name); }
int L(const Values& x) { return at(x, u"HMISTATELOCKING"); }
// Only single digits come out right: 3 gives u"3", but 10 would give ':'.
std::u16string digit(int n) { return std::u16string(1, static_cast<char16_t>(u'0' + n)); }

// True when slot's hardware block table entry holds one of these four codes. For example, a row
// with HWBLOCKTABLEENTRY2 at 255 leaves sub-slot 2 unfitted.
bool fitted(const Values& x, int slot) {
    const int e = at(x, u"HWBLOCKTABLEENTRY" + digit(slot));
    return e == 96 || e == 68 || e == 72 || e == 76;
}

// The order here is checked name by name against the catalogue's order in the first test, so a new
// entry must go where the catalogue lists it.
std::vector<Expected> expectations() {
    const std::vector<LONG> plain = {2}, counter = {2, 9};
    // Valid only in access state 2, the same state in which a Write::service variable is writable.
    const Rule service = [](const Values& x) { return L(x) == 2; };
    const Rule status_input = [](const Values& x) { return at(x, u"HWBLOCKTABLEENTRY4") == 76; };
    // Builds on status_input: the input must also be assigned a nonzero function.
    const Rule status_assigned = [](const Values& x) {
        return at(x, u"HWBLOCKTABLEENTRY4") == 76 && at(x, u"STATEINPASSIGN") != 0;
    };
    std::vector<Expected> e = {
        {u"STATEINPASSIGN", plain, Write::lock, Type::enumerated, 83, "", "give_update_notice", status_input},
        {u"STATEINPACTIVELEVEL", plain, Write::lock, Type::enumerated, 1, "", "", status_assigned},
        {u"STATEINPMINPULSEWIDTH", plain, Write::lock, Type::floating, 0, "", "", status_assigned},
        {u"STATEINPNOMINALSTATE", counter, Write::never, Type::enumerated, 1, "", "", status_assigned},
        {u"STATEINPSIM", plain, Write::lock, Type::enumerated, 1, "", "give_update_notice", status_assigned},
        {u"STATEINPSIMVAL", plain, Write::lock, Type::enumerated, 1, "", "",
         [=](const Values& x) { return status_assigned(x) && at(x, u"STATEINPSIM") == 1; }},
        {u"STATEINPTERMINALNO", plain, Write::never, Type::enumerated, 3, "", "", status_input},

        {u"SUPERVISIONASSIGNSYSERROR", plain, Write::lock, Type::enumerated, 1576, "IsPulseFreqAssign",
         "give_update_notice", {}},
        {u"SUPERVISIONCATEGORYSYSERROR", plain, Write::lock, Type::enumerated, 1, "", "",
         [](const Values& x) { return at(x, u"SUPERVISIONASSIGNSYSERROR") != 0; }},
        {u"SUPERVISIONASSIGNPROCERROR", plain, Write::lock, Type::enumerated, 56, "", "", {}},
        {u"SUPERVISIONCATEGORYPROCERROR", plain, Write::lock, Type::enumerated, 1, "", "", {}},
        {u"SUPERVISIONRECEIPTFAILURE", plain, Write::lock, Type::enumerated, 1, "", "", {}},
        {u"SUPERVISIONALARMDELAY", plain, Write::lock, Type::floating, 0, "", "", {}},
        {u"SUPERVISIONPRESENTSYSCONDSTRING", plain, Write::never, Type::ascii, 17, "", "", {}},
        {u"SUPERVISIONPREVIOUSSYSCONDSTRING", plain, Write::never, Type::ascii, 17, "", "", {}},
        {u"SUPERVISIONSIMFAILSAFEMODE", plain, Write::lock, Type::enumerated, 1, "", "", {}},
        {u"SUPERVISIONSIMMEASVAR", plain, Write::lock, Type::enumerated, 3, "", "give_update_notice",
         [](const Values& x) { return at(x, u"SENSSONICPARAMEASUREMENT1") != 0; }},
        {u"SUPERVISIONSIMVAL", plain, Write::lock, Type::floating, 0, "", "",
         [](const Values& x) {
             // Both halves must hold: channel 1 measures, and a simulated quantity is chosen for
             // it. With SENSSONICPARAMEASUREMENT1 at 5 and SUPERVISIONSIMMEASVAR at 0 it is
             // invalid.
             return at(x, u"SENSSONICPARAMEASUREMENT1") != 0 && at(x, u"SUPERVISIONSIMMEASVAR") != 0;
         }},
        {u"SUPERVISIONRST", plain, Write::lock, Type::enumerated, 10, "", "", {}},
        {u"SUPERVISIONRSTFCTBLOCKFAILURE", plain, Write::lock, Type::enumerated, 49, "", "", service},
        {u"SUPERVISIONOPERATIONHOURS", counter, Write::never, Type::floating, 0, "", "", service},
        {u"SUPERVISIONSIMMEASVARCH2", plain, Write::lock, Type::enumerated, 3, "", "give_update_notice",
         [](const Values& x) { return at(x, u"SENSSONICPARAMEASUREMENT2") != 0; }},
        {u"SUPERVISIONSIMVALCH2", plain, Write::lock, Type::floating, 0, "", "",
         [](const Values& x) {
             // The channel 2 twin of SUPERVISIONSIMVAL, reading the CH2 simulation choice.
             return at(x, u"SENSSONICPARAMEASUREMENT2") != 0 && at(x, u"SUPERVISIONSIMMEASVARCH2") != 0;
         }},
    };

    // The totalizers, family by family as the catalogue lists them.
    auto assigned = [](int n) {
        // n is captured by value, so each totalizer's rule keeps reading its own TOTASSIGNn after
        // the loop has moved on.
        return Rule([n](const Values& x) { return at(x, u"TOTASSIGN" + digit(n)) != 0; });
    };
    // Families are pushed whole (TOTASSIGN1 to 3, then TOTUNITVOL1 to 3, and so on) to keep the
    // catalogue's order.
    for (int n = 1; n <= 3; ++n)
        e.push_back({u"TOTASSIGN" + digit(n), plain, Write::lock, Type::enumerated, 14, "", "give_update_notice", {}});
    for (int n = 1; n <= 3; ++n)
        e.push_back({u"TOTUNITVOL" + digit(n), plain, Write::lock, Type::enumerated, 21, "rd_SYSUNITARBITRARYVOL",
                     "give_update_notice", assigned(n)});
    for (int n = 1; n <= 3; ++n)
        e.push_back({u"TOTMODE" + digit(n), plain, Write::lock, Type::enumerated, 2, "", "", assigned(n)});
    for (int n = 1; n <= 3; ++n)
        e.push_back({u"TOTRST" + digit(n), plain, Write::lock, Type::enumerated, 1, "", "", assigned(n)});
    for (int n = 1; n <= 3; ++n)
        e.push_back({u"TOTSUM" + digit(n), counter, Write::service, Type::floating, 0, "", "", assigned(n)});
    for (int n = 1; n <= 3; ++n)
        e.push_back({u"TOTOVERFLOW" + digit(n), counter, Write::service, Type::floating, 0, "", "", assigned(n)});
    // The inventory counters follow the service rule, so they are valid only in access state 2.
    e.push_back({u"TOTSUMINVENT", counter, Write::never, Type::floating, 0, "", "", service});
    e.push_back({u"TOTOVERFLOWINVENT", counter, Write::never, Type::floating, 0, "", "", service});
    e.push_back({u"TOTALLRST", plain, Write::lock, Type::enumerated, 1, "", "", {}});
    e.push_back({u"TOTALLFAILSAFEMODE", plain, Write::lock, Type::enumerated, 3, "", "", {}});

    // The version information: all read only, class 2.
    const Rule kmodl = [](const Values& x) { return at(x, u"VERSIONINFOKMODLSTATUS") != 0; };
    // Valid when a module status is set, or in access state 2 even without one.
    const Rule kmodl_or_service = [](const Values& x) {
        return at(x, u"VERSIONINFOKMODLSTATUS") != 0 || L(x) == 2;
    };
    // Captures e by reference and is called only before e is returned. Each call prefixes
    // VERSIONINFO, so info(u"AMPHWREV", ...) lists VERSIONINFOAMPHWREV.
    auto info = [&](std::u16string name, Type type, LONG n, Rule rule) {
        e.push_back({u"VERSIONINFO" + name, plain, Write::never, type, n, "", "", std::move(rule)});
    };
    info(u"DEVICEPRODID", Type::ascii, 16, {});
    info(u"AMPHWREV", Type::ascii, 16, {});
    info(u"AMPHWID", Type::ascii, 16, service);
    info(u"AMPSWREV", Type::ascii, 16, {});
    info(u"AMPSWID", Type::ascii, 16, service);
    info(u"AMPPRODID", Type::ascii, 16, service);
    info(u"VMEMSWREV", Type::ascii, 16, {});
    info(u"KMODLSTATUS", Type::enumerated, 9, {});
    info(u"KMODLSWOPTION", Type::enumerated, 0, kmodl_or_service);
    info(u"KMODLHWREV", Type::ascii, 16, kmodl);
    info(u"KMODLHWID", Type::ascii, 16, service);
    info(u"KMODLSWREV", Type::ascii, 16, kmodl_or_service);
    info(u"KMODLSWID", Type::ascii, 16, service);
    info(u"KMODLPRODID", Type::ascii, 16, service);
    info(u"INPOUTPTYPE", Type::enumerated, 11, {});
    info(u"INPOUTPHWREV", Type::ascii, 17, {});
    info(u"INPOUTPHWID", Type::ascii, 17, service);
    info(u"INPOUTPSWREV", Type::ascii, 17, {});
    info(u"INPOUTPSWID", Type::ascii, 17, service);
    info(u"INPOUTPPRODID", Type::ascii, 17, service);
    // Sub-slot 1 has no fitted condition: its plain entries are always valid and its ID entries
    // follow only the service rule. So fitted() is never called with slot 1, and
    // HWBLOCKTABLEENTRY1 need not be an operand.
    for (int k = 1; k <= 4; ++k) {
        const Rule slot = k == 1 ? Rule() : Rule([k](const Values& x) { return fitted(x, k); });
        // For k of 2 to 4 the ID entries need both a fitted slot and access state 2.
        const Rule slot_service = k == 1 ? service : Rule([k](const Values& x) { return fitted(x, k) && L(x) == 2; });
        info(u"SUBINPOUTPTYPE" + digit(k), Type::enumerated, 11, slot);
        info(u"SUBINPOUTPHWREV" + digit(k), Type::ascii, 17, slot);
        info(u"SUBINPOUTPHWID" + digit(k), Type::ascii, 17, slot_service);
        info(u"SUBINPOUTPSWREV" + digit(k), Type::ascii, 17, slot);
        info(u"SUBINPOUTPSWID" + digit(k), Type::ascii, 17, slot_service);
        info(u"SUBINPOUTPPRODID" + digit(k), Type::ascii, 17, slot_service);
    }
    return e;
}

// The operands that the builders read, each with the values the grid takes.
const std::vector<std::pair<std::u16string, std::vector<int>>> operands = {
    {u"HMISTATELOCKING", {0, 1, 2, 3, 2}},
    {u"HWBLOCKTABLEENTRY2", {96, 68, 72, 76, 255}},
    {u"HWBLOCKTABLEENTRY3", {255, 96, 68, 72, 76, 0}},
    {u"HWBLOCKTABLEENTRY4", {76, 72, 255, 97}},
    {u"SENSSONICPARAMEASUREMENT1", {0, 1, 5}},
    {u"SENSSONICPARAMEASUREMENT2", {0, 3, 0, 2}},
    {u"TOTASSIGN1", {0, 10}},
    {u"TOTASSIGN2", {14, 0}},
    {u"TOTASSIGN3", {0, 0, 12}},
    {u"TOTUNITVOL1", {0, 10, 21, 22, -1}},
    {u"TOTUNITVOL2", {21, 2, 20}},
    {u"TOTUNITVOL3", {9, 21}},
    {u"STATEINPASSIGN", {0, 4, 19}},
    {u"STATEINPSIM", {1, 0, 1, 2, 1}},
    {u"SUPERVISIONASSIGNSYSERROR", {0, 91}},
    {u"SUPERVISIONSIMMEASVAR", {0, 1, 2, 3}},
    {u"SUPERVISIONSIMMEASVARCH2", {3, 0, 1}},
    {u"SYSUNITVOLFLOW", {9, 86, 88}},
    {u"SYSUNITFLOWSPEED", {0, 1, 2}},
    {u"VERSIONINFOKMODLSTATUS", {0, 5, 1}},
    {u"is_FreqAssign1", {0, 1, 2}},
    {u"is_FreqAssign2", {1, 0}},
    {u"is_PulseAssign1", {0, 1}},
    {u"is_PulseAssign2", {1, 0, -1}},
    {u"is_StateAssign1", {0, 1}},
    {u"is_StateAssign2", {0, 0, 1}},
};

// The template's rules, in the fixed order; only floats have a unit here,
// and each variable has the kind of type it is listed with.
std::string broken_rule(const Lines& t, Type type) {
    // Returns the first broken rule as text, or "" when every rule holds; the shared template
    // rules are checked before the two checks of this subsystem.
    if (std::string broken = testing_support::broken_template_rule(t, true); !broken.empty()) return broken;
    // find_line gives t.size() when no line matches, so the comparison means the line is present.
    if (find_line(t, "Obj: IDDVariable.SetConstantUnit(") < t.size() && type != Type::floating)
        return "unit on a variable that is no float";
    // The float kind must appear exactly when the variable is listed as floating. An enumeration
    // listed as floating, whose trace holds SetKind(4), breaks this.
    if ((type == Type::floating) != (find_line(t, "IDDVarType.SetKind(0)") < t.size())) return "another kind of type";
    return {};
}

// The one method of an action list, or none.
std::vector<std::string> with_kind(const std::string& method) {
    // "give_update_notice" becomes {"give_update_notice/4"}, and "" becomes an empty list, to
    // compare with method_names() of the action lists.
    return method.empty() ? std::vector<std::string>{} : std::vector<std::string>{method + "/4"};
}

class DeviceSweep : public Description {};

// Joins both name lists into one text each, so a failing comparison prints the two whole lists
// side by side.
TEST_F(DeviceSweep, TheExpectationsAreTheSubsystemsVariables) {
    const auto expected = expectations();
    std::vector<std::u16string> catalogue;
    for (std::u16string_view name : testing_support::variables_of(frame::catalogue::Subsystem::device))
        catalogue.emplace_back(name);
    std::vector<std::u16string> named;
    for (const Expected& e : expected) named.push_back(e.name);
    std::string listed, catalogued;
    for (const auto& name : named) listed += com::utf8(name) + "\n";
    for (const auto& name : catalogue) catalogued += com::utf8(name) + "\n";
    EXPECT_EQ(listed, catalogued) << "the names of expectations() here differ from the device's variables in "
                                     "frame/catalogue.h (variables/device/device_table.h)";
}

// Each row sets every operand, then computes and checks each listed variable with the same row of
// values.
TEST_F(DeviceSweep, EveryVariableUnderAGridOfValues) {
    const auto expected = expectations();
    set(u"SYSUNITARBITRARYVOL", com::Variant::text(u"gal2"));
    // With 60 rows each operand's few values recur many times, which is what lets every
    // conditional rule come out both ways.
    constexpr std::size_t rows = 60;
    std::map<std::u16string, std::set<bool>> validities;
    // Counted in row 0 only, so each variable adds at most one whatever the row count.
    std::size_t conditional = 0;  // as the builders give them: two validity steps
    // The attributes that each variable's entry in expectations() gives, checked in every run.
    figures::RowChecks as_listed;
    for (std::size_t row = 0; row < rows; ++row) {
        as_listed.run("row " + std::to_string(row) + " of the grid");
        // Each operand steps through its values at its own offset, so that
        // the rows mix them.
        Values x;
        // Row r takes value (r + 7i) mod size for operand i. For HWBLOCKTABLEENTRY2 (i = 1, five
        // values), row 0 takes index 2 (72) and row 1 takes index 3 (76). Repeated values, such as
        // 2 in HMISTATELOCKING, come up more often.
        for (std::size_t i = 0; i < operands.size(); ++i) {
            const auto& values = operands[i].second;
            const int value = values[(row + 7 * i) % values.size()];
            set(operands[i].first, value);
            x[operands[i].first] = value;
        }
        for (const Expected& e : expected) {
            SCOPED_TRACE(com::utf8(e.name) + " in row " + std::to_string(row));
            // row_of names the source to consult when a listed value disagrees.
            const std::string name = com::utf8(e.name), row_of = "its entry (after variables/device/device_table.h)";
            const Lines attrs = trace(host::Kind::var, e.name);
            EXPECT_EQ(broken_rule(attrs, e.type), "");
            // The type's own trace is held to the same template rules as the variable's.
            EXPECT_EQ(broken_rule(trace(host::Kind::var_type, e.name), e.type), "");
            // A conditional variable writes SetValidity twice: first true, then the answer of its
            // rule after the reads. This must match whether expectations() gives it a rule.
            const bool conditioned = count_lines(attrs, "IDDVariable.SetValidity(") == 2;
            as_listed.check(name + ": conditional", static_cast<bool>(e.rule), conditioned, row_of);
            if (row == 0 && conditioned) ++conditional;

            auto& v = computed<refkit::DDVariable>(host::Kind::var, e.name);
            // The rule is applied to the row as set, giving the validity the computed variable
            // must show.
            const bool valid = e.rule ? e.rule(x) : true;
            as_listed.check(name + ": valid by its rule", valid, v.validity(), row_of);
            // Collects the outcomes across rows so that the end of the test can demand both true
            // and false for each rule.
            validities[e.name].insert(valid);

            // The validity builder: the same reads, in the same order, and
            // the same answer, starting from either validity.
            const std::size_t flags = find_line(attrs, "IDDVarClassFlags");
            const Lines validity_part(attrs.begin(), attrs.begin() + static_cast<std::ptrdiff_t>(flags));
            // Starting once from invalid and once from valid shows that the builder sets the
            // answer itself rather than keeping a held value.
            for (bool held : {false, true}) {
                v.set_validity(held);
                const auto result = compute(host::Kind::var_validity, e.name);
                as_listed.check(name + ": its validity builder's answer by its rule", valid, result.validity, row_of);
                // Same operands read in the same order, and the same number of SetValidity steps,
                // as in the full build.
                EXPECT_EQ(reads(result.trace), reads(validity_part));
                EXPECT_EQ(count_lines(result.trace, "SetValidity("), count_lines(validity_part, "SetValidity("));
            }

            as_listed.check(name + ": class flags", e.classes, v.class_flags().on(), row_of);
            // Every variable writes a nonempty label and never writes help text.
            EXPECT_TRUE(v.label().written && !v.label().value.empty());
            EXPECT_FALSE(v.help().written);
            EXPECT_TRUE(v.readable());
            const int state = x.at(u"HMISTATELOCKING");
            // The listed write rule is evaluated in this row's access state; for example,
            // Write::service gives writable only in state 2.
            as_listed.check(name + ": writable in access state " + std::to_string(state), writable(e.write, state),
                            v.writable(), row_of);
            as_listed.check(name + ": pre-edit actions", with_kind(e.pre_edit), method_names(v.pre_edit_actions()),
                            row_of);
            as_listed.check(name + ": post-edit actions", with_kind(e.post_edit), method_names(v.post_edit_actions()),
                            row_of);
            // No variable of this subsystem carries post-read actions.
            EXPECT_EQ(v.post_read_actions(), nullptr);

            const refkit::DDVarType& type = v.type();
            switch (e.type) {
                case Type::enumerated: {
                    as_listed.check(name + ": kind (4 an enumeration)", 4, type.kind(), row_of);
                    EXPECT_EQ(type.size(), 1);
                    as_listed.check(name + ": enumeration limit", e.limit_or_size, type.enum_limit(), row_of);
                    const auto values = entry_values(v);
                    EXPECT_FALSE(values.empty());
                    // Strictly ascending values mean the entries come in order with no duplicate.
                    for (std::size_t i = 1; i < values.size(); ++i) {
                        EXPECT_LT(values[i - 1], values[i]);
                    }
                    // EnumLimitRule never lies below an entry offered.
                    if (!values.empty()) {
                        EXPECT_LE(values.back(), e.limit_or_size)
                            << "an entry offered above the limit that expectations() gives";
                    }
                    // Each entry leaves its help empty and stores the same value as its key in the
                    // type's map.
                    for (const auto& entry : type.enum_values()) {
                        auto* ev = refkit::impl<refkit::DDEnumValue>(entry.entry.get());
                        EXPECT_EQ(ev->help(), u"");
                        EXPECT_EQ(ev->value(), entry.key);
                    }
                    break;
                }
                case Type::ascii:
                    as_listed.check(name + ": kind (7 a text)", 7, type.kind(), row_of);
                    as_listed.check(name + ": size", e.limit_or_size, type.size(), row_of);
                    EXPECT_TRUE(type.enum_values().empty());
                    break;
                // Every float has arithmetic option 0, a written unit and both a minimum and a
                // maximum.
                case Type::floating:
                    as_listed.check(name + ": kind (0 a float)", 0, type.kind(), row_of);
                    EXPECT_EQ(type.arithmetic_option(), 0);
                    EXPECT_TRUE(v.unit().written);
                    EXPECT_NE(type.min_value(), nullptr);
                    EXPECT_NE(type.max_value(), nullptr);
                    break;
            }
        }
    }

    // Reports every check that disagreed in any row, once, after the whole grid.
    EXPECT_TRUE(as_listed.agree("expectations() in tests/description/device_sweep_test.cpp"));

    // Every conditional variable was seen both valid and invalid.
    for (const Expected& e : expected) {
        // Variables without a rule are valid in every row and are left out of this check.
        if (!e.rule) continue;
        // A set of size 2 means the grid drove the rule to both true and false at least once.
        EXPECT_EQ(validities[e.name].size(), 2u)
            << com::utf8(e.name)
            << " seen valid and invalid: the grid's `operands` here do not drive its rule both ways";
    }
    // The 64 conditional variables plus the 25 that are always valid in Totals make the 89 listed
    // variables.
    const figures::Figure figures[] = {
        figures::figure("device variables with a condition", 64, conditional,
                        "variables/device/device_table.h; expectations() here"),
    };
    EXPECT_TRUE(figures::agree(figures, "DeviceSweep (tests/description/device_sweep_test.cpp)"));
}

// The totals of the subsystem: which variables carry class 9, how each is
// written, which are conditional.
TEST_F(DeviceSweep, Totals) {
    // Counts the listed attributes only; nothing is computed here.
    const auto expected = expectations();
    std::map<Write, std::size_t> writes;
    std::size_t counters = 0, always = 0, enumerated = 0, floats = 0, ascii = 0;
    for (const Expected& e : expected) {
        ++writes[e.write];
        // Only counters carry two classes, {2, 9}.
        if (e.classes.size() == 2) ++counters;
        if (!e.rule) ++always;
        (e.type == Type::enumerated ? enumerated : e.type == Type::floating ? floats : ascii)++;
    }
    constexpr const char* table = "expectations() here, after variables/device/device_table.h";
    // Each grouping covers the same 89 variables: 51 + 32 + 6 for writing, 37 + 13 + 39 for types,
    // and 25 always valid plus the 64 conditional counted in the sweep.
    const figures::Figure figures[] = {
        figures::figure("device variables with class 9 (counters)", 10, counters, table),
        figures::figure("device variables always valid", 25, always, table),
        figures::figure("device variables never written", 51, writes[Write::never], table),
        figures::figure("device variables written under the lock rule", 32, writes[Write::lock], table),
        figures::figure("device variables written in service only", 6, writes[Write::service], table),
        figures::figure("device enumerations", 37, enumerated, table),
        figures::figure("device floats", 13, floats, table),
        figures::figure("device texts", 39, ascii, table),
    };
    EXPECT_TRUE(figures::agree(figures, "DeviceSweep.Totals (tests/description/device_sweep_test.cpp)"));
}

}  // namespace
