// The host kit's reserved variables, the header variables and the helper
// variables: their attributes as the host holds them, the handling of
// header_status over the values it reads, and the order of their steps.
#include <algorithm>
#include <optional>

#include "frame/catalogue.h"
#include "tests/description/fixture.h"
#include "tests/figures.h"

namespace {

using testing_support::Description;
using testing_support::Lines;

// Fixture for the kit and header variables; variable() asks computed<> for the var kind of the
// named variable and returns it typed as a DDVariable, read for the host values set just before
// the call.
class HartKitVariables : public Description {
protected:
    refkit::DDVariable& variable(std::u16string_view name) { return computed<refkit::DDVariable>(host::Kind::var, name); }
};

// True when any trace line contains the marker as a substring, so a bare marker such as
// "SetHandling" matches every handling call, whatever its arguments.
bool calls(const Lines& trace, const std::string& marker) {
    return std::any_of(trace.begin(), trace.end(), [&](const std::string& l) { return l.find(marker) != std::string::npos; });
}

// The steps of a builder, each named at its first call.
std::vector<std::string> step_order(const Lines& trace) {
    // Both "new DDVarType" and SetKind map to "type", so a builder that creates a type object and
    // one that reuses the held one both show a "type" step, placed at whichever of the two comes
    // first.
    const std::pair<const char*, const char*> steps[] = {
        {"IDDVariable.SetLabel(", "label"},       {"IDDVariable.SetHelp(", "help"},
        {"IDDVariable.ClassFlags", "classes"},    {"IDDVariable.SetHandling(", "handling"},
        {"new DDVarType", "type"},                {"IDDVarType.SetKind(", "type"},
    };
    std::vector<std::string> order;
    // Lines are scanned in trace order, and a step is recorded only the first time any of its
    // markers appears. The two SetHandling clears and the later grants therefore give a single
    // "handling" step, at the first clear.
    for (const std::string& line : trace)
        for (const auto& [marker, step] : steps)
            if (line.find(marker) != std::string::npos && std::find(order.begin(), order.end(), step) == order.end())
                order.push_back(step);
    return order;
}

// The value and text of each enumeration entry in the order the kit got them;
// every entry's help must be "".
std::vector<std::pair<LONG, std::u16string>> entries(const refkit::DDVariable& v) {
    // Entries are walked in the order enum_values() holds them; a mismatch between the stored key
    // and the entry's own value, or a non-empty help, fails with the key printed.
    std::vector<std::pair<LONG, std::u16string>> out;
    for (const auto& [key, entry] : v.type().enum_values()) {
        EXPECT_EQ(entry->value(), key);
        EXPECT_TRUE(entry->help() == u"") << key;
        out.emplace_back(key, entry->description().value);
    }
    return out;
}

// The same host object is recomputed for each row, so each row also shows that nothing carries
// over from the values of the row before.
TEST_F(HartKitVariables, HeaderStatusHandlingOverItsTwoValues) {
    struct Case {
        std::optional<int> last_status;  // nothing: the host has set no value (empty)
        // As with last_status, nothing means the host holds an empty value.
        std::optional<int> header_state;
        // Whether the finished variable grants read and write.
        bool read, write;
        // Whether the builder initialises a reference to header_state, seen by its Init line in
        // the trace.
        bool state_read;
    };
    // Asked again and again on the same host object: each call follows the
    // values of that moment.
    const Case cases[] = {
        {0, 0, false, true, true},
        {0, 1, true, false, true},
        {5, 0, true, true, false},
        {5, 1, true, true, false},
        {std::nullopt, std::nullopt, false, true, true},
        {0, std::nullopt, false, true, true},
        {std::nullopt, 1, true, false, true},
        {-1, 0, true, true, false},
        {0, 0, false, true, true},
    };
    // From the table: a last status of 0 or empty makes the builder read header_state, which
    // grants write when it is 0 or empty and read when it is 1. Any other last status, such as 5
    // or -1, grants both rights and leaves header_state unread. The last row repeats the first
    // one.
    for (const Case& c : cases) {
        // Values are stored as I2 variants, and an empty optional stores a default Variant, which
        // models a host value that was never set.
        kit().values().set(u"__QIR__LASTCOMMUNICATIONSTATUS",
                           c.last_status ? com::Variant::i2(static_cast<SHORT>(*c.last_status)) : com::Variant());
        kit().values().set(u"header_state",
                           c.header_state ? com::Variant::i2(static_cast<SHORT>(*c.header_state)) : com::Variant());
        // Names the row in every failure message, e.g. "last status empty, header state 1".
        const std::string what = "last status " + (c.last_status ? std::to_string(*c.last_status) : "empty") +
                                 ", header state " + (c.header_state ? std::to_string(*c.header_state) : "empty");
        const Lines t = trace(host::Kind::var, u"header_status");
        const auto& v = variable(u"header_status");
        EXPECT_EQ(v.readable(), c.read) << what;
        EXPECT_EQ(v.writable(), c.write) << what;
        // The marker includes the quoted name and reference kind 0, so it matches only the
        // reference to header_state.
        EXPECT_EQ(calls(t, "Init(\"header_state\", 0)"), c.state_read) << what;

        // The handling step closes the builder: cleared, then the reads, then
        // the grants.
        const auto clear = std::find(t.begin(), t.end(), "Obj: IDDVariable.SetHandling(0, false)");
        // The clearing call must be present in every row, including rows that later grant both
        // rights.
        ASSERT_NE(clear, t.end()) << what;
        // Leaves room for the two clears, the line after them, the last-status Init and the
        // grants, so the dereferences below stay inside the trace.
        ASSERT_GE(t.end() - clear, 6) << what;
        // Both rights are cleared, write (0) first and then read (1), before anything is looked
        // up.
        EXPECT_EQ(*(clear + 1), "Obj: IDDVariable.SetHandling(1, false)");
        // Three lines after the first clear, the builder's first reference is initialised to the
        // last status, so the lookup comes after the clears.
        EXPECT_EQ(*(clear + 3), "DDReference#1: IDDReference.Init(\"__QIR__LASTCOMMUNICATIONSTATUS\", 0)");
        // Every SetHandling from two lines after the first clear onward, which skips both clears.
        // When both rights are granted, read (1) comes before write (0).
        Lines grants;
        for (auto it = clear + 2; it != t.end(); ++it)
            if (it->find("SetHandling") != std::string::npos) grants.push_back(*it);
        Lines expected;
        if (c.read) expected.push_back("Obj: IDDVariable.SetHandling(1, true)");
        if (c.write) expected.push_back("Obj: IDDVariable.SetHandling(0, true)");
        EXPECT_EQ(grants, expected) << what;
    }
}

// A failed lookup ends the builder: label, classes and entries stay, the
// handling stays cleared.
TEST_F(HartKitVariables, HeaderStatusFailedLookupLeavesHandlingCleared) {
    const Lines full = trace(host::Kind::var, u"header_status");
    const auto lookup = std::find_if(full.begin(), full.end(),
                                     [](const std::string& l) { return l.starts_with("Kernel: IKernel.GetVariable"); });
    ASSERT_NE(lookup, full.end());
    // The calls are numbered as the trace lines, but for object creation;
    // find the failing call by trying each number up to that line.
    for (long n = 1; n <= static_cast<long>(full.size()); ++n) {
        // The trace is cleared before each run so that call numbers count from this computation,
        // and the fault is removed right after it so that later runs and the fixture are
        // unaffected.
        kit().trace().clear();
        kit().trace().fail_call(n, E_FAIL);
        const auto result = session().compute(host::Kind::var, u"header_status");
        kit().trace().clear_fault();
        // An empty trace, or one ending elsewhere, means the fault hit another call; the next
        // number is tried.
        if (result.trace.empty() || !result.trace.back().starts_with("Kernel: IKernel.GetVariable")) continue;
        EXPECT_EQ(result.hr, E_FAIL);
        auto* v = refkit::impl<refkit::DDVariable>(result.object.get());
        ASSERT_NE(v, nullptr);
        // Neither right is granted: the clears made before the lookup stay in force.
        EXPECT_FALSE(v->readable());
        EXPECT_FALSE(v->writable());
        // Label, class flag 12 and the two entries were all set before the lookup, so they survive
        // the failure.
        EXPECT_TRUE(v->label() == u"Device status|de|Gerätestatus");
        EXPECT_EQ(v->class_flags().on(), (std::vector<LONG>{12}));
        EXPECT_EQ(v->type().enum_values().size(), 2u);
        return;
    }
    // Reached only when no call number made the lookup the last traced call.
    FAIL() << "the lookup never failed";
}

TEST_F(HartKitVariables, EightKitAndHeaderVariables) {
    struct Case {
        const char16_t* name;
        const char16_t* label;
        bool help;
        std::vector<std::string> steps;
        LONG kind;
        SHORT size;
        std::optional<LONG> limit;  // enumerations only
        // Read-only variables are the only ones, apart from header_status, that make a handling
        // call.
        bool read_only;             // else no handling call (header_status aside)
    };
    // Step order of the three refresh variables that carry help: help follows label, and no
    // handling call is made.
    const std::vector<std::string> enum_help = {"label", "help", "classes", "type"};
    const Case cases[] = {
        {u"__QIR__PatchRev", u"Patch Rev.", false, {"label", "type", "classes", "handling"}, 4, 1, 0, true},
        {u"__QIR__LASTCOMMUNICATIONSTATUS", u"Last Communication Status", false, {"label", "classes", "type"}, 2, 1,
         std::nullopt, false},
        {u"__QIR__DynAvailTime", u"Dynamic Parameter Refresh|de|Aktualisierung dynamischer Parameter", true, enum_help,
         4, 1, 60, false},
        {u"__QIR__StaticAvailTime", u"Static Parameter Refresh|de|Aktualisierung statischer Parameter", true,
         enum_help, 4, 2, 3600, false},
        {u"__QIR__RefreshOnConnect", u"Refresh on Connect|de|Aktualisierung beim Verbindungsaufbau", true, enum_help,
         4, 1, 1, false},
        {u"__QIR__InterfaceVersion", u"Interface Version", false, {"label", "classes", "type"}, 4, 1, 252, false},
        {u"header_status", u"Device status|de|Gerätestatus", false, {"label", "classes", "type", "handling"}, 4, 1, 1,
         false},
        {u"header_state", u"Device status|de|Gerätestatus", false, {"label", "classes", "type"}, 2, 1, std::nullopt,
         false},
    };
    // PatchRev alone puts the type step before classes; the two kind 2 variables, the last status
    // and header_state, are the only ones that create a new type object.
    for (const Case& c : cases) {
        SCOPED_TRACE(com::utf8(c.name));
        const Lines t = trace(host::Kind::var, c.name);
        EXPECT_EQ(step_order(t), c.steps);
        EXPECT_EQ(calls(t, "new DDVarType"), c.kind == 2);
        EXPECT_FALSE(calls(t, "SetValidity"));
        // header_status makes handling calls without being read-only; the handling test above
        // covers it.
        if (c.name != std::u16string_view(u"header_status")) {
            EXPECT_EQ(calls(t, "SetHandling"), c.read_only);
        }
        const auto& v = variable(c.name);
        EXPECT_TRUE(v.label() == c.label);
        // help().written records whether SetHelp was called at all, independent of the text.
        EXPECT_EQ(v.help().written, c.help);
        EXPECT_EQ(v.class_flags().on(), (std::vector<LONG>{12}));
        EXPECT_FALSE(v.unit().written);
        // Only read-only variables are checked for writability here.
        if (c.read_only) {
            EXPECT_FALSE(v.writable());
        }
        EXPECT_EQ(v.type().kind(), c.kind);
        EXPECT_EQ(v.type().size(), c.size);
        // In every case the limit equals the largest entry key, as the Enumerations test shows:
        // InterfaceVersion's keys 252, 0 and 1 give 252, and Static's highest code 3600 gives
        // 3600. Kind 2 variables have no limit.
        EXPECT_EQ(v.type().enum_limit(), c.limit);
        // Kind 2 types carry %G display and edit formats, arithmetic option 0, and no minimum or
        // maximum.
        if (c.kind == 2) {
            EXPECT_TRUE(v.type().display_format() == u"%G");
            EXPECT_TRUE(v.type().edit_format() == u"%G");
            EXPECT_EQ(v.type().arithmetic_option(), 0);
            EXPECT_EQ(v.type().min_value(), nullptr);
            EXPECT_EQ(v.type().max_value(), nullptr);
        }
    }
}

TEST_F(HartKitVariables, Enumerations) {
    using Entries = std::vector<std::pair<LONG, std::u16string>>;
    // Entries are compared in the order received, so InterfaceVersion's 252 "unknown" comes before
    // 0 and 1, and RefreshOnConnect's 1 comes before 0.
    EXPECT_EQ(entries(variable(u"__QIR__PatchRev")), (Entries{{0, u"P1"}}));
    EXPECT_EQ(entries(variable(u"__QIR__InterfaceVersion")),
              (Entries{{252, u"unknown"}, {0, u"PACTware IDL"}, {1, u"FDT 1.2"}}));
    EXPECT_EQ(entries(variable(u"__QIR__RefreshOnConnect")),
              (Entries{{1, u"Refresh Data Set|de|Datensatz Aktualisieren"},
                       {0, u"No Refresh|de|keine Aktualisierung "}}));
    EXPECT_EQ(entries(variable(u"header_status")),
              (Entries{{0, u"System OK"}, {1, u"Errors, see menu Diagnosis|de|Fehler, siehe Menü Diagnose"}}));
    // The two refresh-time tables are compared by their codes only; of their texts, just the first
    // and last are checked.
    const Entries dynamic = entries(variable(u"__QIR__DynAvailTime"));
    const Entries fixed = entries(variable(u"__QIR__StaticAvailTime"));
    std::vector<LONG> dynamic_codes, static_codes;
    for (const auto& e : dynamic) dynamic_codes.push_back(e.first);
    for (const auto& e : fixed) static_codes.push_back(e.first);
    EXPECT_EQ(dynamic_codes, (std::vector<LONG>{0, 5, 10, 20, 30, 60}));
    EXPECT_EQ(static_codes, (std::vector<LONG>{0, 120, 300, 600, 1200, 1800, 3600}));
    // Only the refresh-on-connect entry 0 ends in a blank.
    EXPECT_EQ(dynamic.front().second, u"No Refresh|de|keine Aktualisierung");
    EXPECT_EQ(fixed.front().second, u"No Refresh|de|keine Aktualisierung");
    EXPECT_EQ(fixed.back().second, u"after 60 min|de|nach 60 Min.");
}

TEST_F(HartKitVariables, RefreshOnConnectHelp) {
    // The help is one string of 649 code units; it is split on CRLF into five lines, of which the
    // 2nd and 4th are not checked.
    const std::u16string help = variable(u"__QIR__RefreshOnConnect").help().value;
    EXPECT_EQ(help.size(), 649u);
    std::vector<std::u16string> lines;
    // When no CRLF remains, find returns npos and substr takes the rest of the string before the
    // loop breaks, so a trailing CRLF would yield an empty last line.
    for (std::size_t from = 0;;) {
        const auto at = help.find(u"\r\n", from);
        lines.push_back(help.substr(from, at - from));
        if (at == std::u16string::npos) break;
        from = at + 2;
    }
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], u"Sets the behavior for the connect.");
    EXPECT_EQ(lines[2], u"If refresh is switched on, all data will be loaded from the device.|de|Legt das Verhalten "
                        u"während eines Verbindungsaufbaus fest.");
    EXPECT_EQ(lines[4], u"Wird die Aktualisierung eingeschaltet, werden alle benötigten Daten direkt vom Gerät neu "
                        u"geladen.");
    // The first LF in the help sits right after the first CR, so no bare LF comes before the first
    // CRLF.
    EXPECT_EQ(help.find(u'\n'), help.find(u"\r\n") + 1);
}

TEST_F(HartKitVariables, HelperVariables) {
    struct Case {
        std::u16string name;
        std::u16string label;
        std::vector<std::string> steps;
        LONG kind;
        // nullopt where the type holds no size, as for OFFVALUE.
        std::optional<SHORT> size;
        // The single class flag the variable sets.
        LONG flag;
        bool read_only;  // else no handling call
        bool new_type;
    };
    std::vector<Case> cases;
    // k runs from 2 to 4 and gives HWBLOCKTABLEENTRY2, 3 and 4; building the digit as '0' + k only
    // works for single digits.
    for (int k = 2; k <= 4; ++k) {
        const std::u16string n(1, static_cast<char16_t>(u'0' + k));
        // Block table entries set classes before the label and take kind 2, size 1, class flag 8,
        // a read-only grant and a new type object.
        cases.push_back({u"HWBLOCKTABLEENTRY" + n, u"|en|HWBlockTableEntry" + n,
                         {"classes", "label", "handling", "type"}, 2, 1, 8, true, true});
    }
    // OFFVALUE is kind 0 with no size, flag 12, read-only and a new type.
    cases.push_back({u"OFFVALUE", u"|en|OffValue", {"classes", "label", "handling", "type"}, 0, std::nullopt, 12,
                     true, true});
    // dummy_unit is a kind 4 enumeration that reuses the held type and makes no handling call.
    cases.push_back({u"dummy_unit", u"|en|Dummy unit", {"label", "classes", "type"}, 4, 1, 12, false, false});
    const std::u16string_view flags[] = {
        u"is_Curr2Symmetry",  u"is_Curr3Symmetry", u"is_Freq1Symmetry", u"is_Freq2Symmetry", u"is_State1Symmetry",
        u"is_State2Symmetry", u"is_Rel1Symmetry",  u"is_Rel2Symmetry",  u"is_PulseAssign1",  u"is_FreqAssign1",
        u"is_StateAssign1",   u"is_PulseAssign2",  u"is_FreqAssign2",   u"is_StateAssign2"};
    // Every flag is kind 3, size 1, class flag 12, with no handling call and no new type.
    for (std::u16string_view flag : flags)
        cases.push_back({std::u16string(flag),
                         u"|en|" + std::u16string(flag),
                         {"label", "classes", "type"},
                         3,
                         1,
                         12,
                         false,
                         false});
    // The flags are every catalogued variable named is_…, in catalogue order.
    std::string listed, catalogued;
    // Both lists are joined one name per line so that a mismatch prints as readable text; the
    // message names the list to update and its file.
    for (std::u16string_view flag : flags) listed += com::utf8(flag) + "\n";
    for (std::u16string_view name : frame::catalogue::variables)
        if (name.starts_with(u"is_")) catalogued += com::utf8(name) + "\n";
    EXPECT_EQ(listed, catalogued) << "the flags of frame/catalogue.h (is_flags in hart/helper_variables.h): "
                                  << figures::update("`flags` of HartKitVariables.HelperVariables",
                                                     "tests/description/hart_kit_variables_test.cpp");

    for (const Case& c : cases) {
        SCOPED_TRACE(com::utf8(c.name));
        const Lines t = trace(host::Kind::var, c.name);
        EXPECT_EQ(step_order(t), c.steps);
        EXPECT_EQ(calls(t, "new DDVarType"), c.new_type);
        EXPECT_EQ(calls(t, "SetHandling"), c.read_only);
        EXPECT_FALSE(calls(t, "SetValidity"));
        // No helper variable sets validity, a minimum or a maximum.
        EXPECT_FALSE(calls(t, "SetMinValue") || calls(t, "SetMaxValue"));

        const auto& v = variable(c.name);
        EXPECT_TRUE(v.label() == c.label);
        EXPECT_FALSE(v.help().written);
        EXPECT_FALSE(v.unit().written);
        EXPECT_EQ(v.class_flags().on(), (std::vector<LONG>{c.flag}));
        if (c.read_only) {
            EXPECT_FALSE(v.writable());
        }
        EXPECT_EQ(v.type().kind(), c.kind);
        EXPECT_EQ(v.type().size(), c.size);
        // Every kind except the kind 4 enumeration gets %G formats, arithmetic option 0 and a
        // scaling factor.
        if (c.kind != 4) {
            EXPECT_TRUE(v.type().display_format() == u"%G");
            EXPECT_TRUE(v.type().edit_format() == u"%G");
            EXPECT_EQ(v.type().arithmetic_option(), 0);
            ASSERT_NE(v.type().scaling_factor(), nullptr);
        }
    }

    // dummy_unit's single entry, 251 "|en|None", also sets its limit to 251.
    const auto& unit = variable(u"dummy_unit");
    EXPECT_EQ(unit.type().enum_limit(), 251);
    EXPECT_EQ(entries(unit), (std::vector<std::pair<LONG, std::u16string>>{{251, u"|en|None"}}));
}

}  // namespace
