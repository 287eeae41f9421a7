// The switching outputs call for call where the order is fixed (the switch-on
// values of a status and a relay output, a measuring mode with its
// conditional entry), the units that follow the switch function, and the
// entries that the switch functions offer.
#include <map>

#include "tests/description/switching_support.h"

namespace {

using namespace switching_support;
using testing_support::Description;

const std::string on_label = "|en|ON-VALUE|de|EINSCHALTPUNKT|fr|POINT ENCLENCH|it|VALORE ECCITAZ.";

class SwitchingOutputs : public Description {
protected:
    void set_all(const std::map<std::u16string, int>& values) {
        for (const auto& [name, value] : values) set(name, value);
    }
    std::vector<LONG> entry_values(std::u16string_view name) {
        std::vector<LONG> out;
        for (const auto& e : computed<refkit::DDVariable>(host::Kind::var, name).type().enum_values())
            out.push_back(e.key);
        return out;
    }
    std::u16string entry_text(std::u16string_view name, LONG value) {
        auto& type = computed<refkit::DDVariable>(host::Kind::var, name).type();
        const auto* entry = type.enum_value(value);
        return entry ? entry->description().value : u"<none>";
    }
};

// The host asks for the switch-on value of status output 1: fitted in slot 2,
// in operation mode 2, with a volume-flow limit.
TEST_F(SwitchingOutputs, SwitchOnValueOfStatusOutputOneCallForCall) {
    set_all({{u"HWBLOCKTABLEENTRY2", 68}, {u"HWBLOCKTABLEENTRY3", 96}, {u"PULSEFREQOUTPOPERATIONMODE1", 2},
             {u"STATEOUTPASSIGN1", 62}, {u"HMISTATELOCKING", 1}, {u"SYSUNITVOLFLOW", 10}});
    ExpectedTrace e;
    e.validity(true)
        .read("HWBLOCKTABLEENTRY2", 68)
        .read("HWBLOCKTABLEENTRY3", 96)
        .read("PULSEFREQOUTPOPERATIONMODE1", 2)
        .read("STATEOUTPASSIGN1", 62)
        .read("STATEOUTPASSIGN1", 62)
        .validity(true)
        .class_flags({2})
        .label(on_label)
        .lock_rule(1)
        .actions("SetPostEditActions", {"give_update_notice"})
        .unit("")
        .read("HWBLOCKTABLEENTRY2", 68)
        .read("HWBLOCKTABLEENTRY3", 96)
        .read("STATEOUTPASSIGN1", 62)
        .read("SYSUNITVOLFLOW", 10)
        .unit("|en|m³/h")
        .float_type("7.6f", "R8:-1e+21", "R8:1e+21");
    EXPECT_EQ(trace(host::Kind::var, u"STATEOUTPONVAL1"), e.lines());
    // The variable type member takes the same path.
    EXPECT_EQ(trace(host::Kind::var_type, u"STATEOUTPONVAL1"), e.lines());
}

// The relay outputs' switch-on values, for relay output 1 and 2.
TEST_F(SwitchingOutputs, SwitchOnValuesOfTheRelayOutputsCallForCall) {
    struct Case {
        const char16_t* name;
        int e2, e3, e4, assign, locking;
        const char* selector;  // nullptr: none read
        int selector_value;
        std::string unit;  // "" with two empty units
    };
    const Case cases[] = {
        // Relay output 1 in slot 4 alone.
        {u"STATERELOUTPVALON1", 96, 68, 72, 62, 0, "SYSUNITVOLFLOW", 10, "|en|m³/h"},
        // Relay output 2 by the pair of slots 2 and 4; a flow direction.
        {u"STATERELOUTPVALON2", 72, 96, 72, 57, 3, "SYSUNITVOLFLOW", 24, "|en|Ml/s MEGA"},
        // Inside 19 to 83 but no unit-bearing function: valid, no unit.
        {u"STATERELOUTPVALON2", 72, 72, 255, 22, 2, nullptr, 0, ""},
        // Relay output 2 with a single relay module: absent.
        {u"STATERELOUTPVALON2", 255, 72, 96, 62, 1, nullptr, 0, ""},
        // Off: invalid, no unit.
        {u"STATERELOUTPVALON1", 72, 72, 72, 3, 1, nullptr, 0, ""},
    };
    for (const Case& c : cases) {
        const bool relay2 = std::u16string_view(c.name).ends_with(u"2");
        const std::string assignment = relay2 ? "STATERELOUTPASSIGN2" : "STATERELOUTPASSIGN1";
        set_all({{u"HWBLOCKTABLEENTRY2", c.e2}, {u"HWBLOCKTABLEENTRY3", c.e3}, {u"HWBLOCKTABLEENTRY4", c.e4},
                 {relay2 ? u"STATERELOUTPASSIGN2" : u"STATERELOUTPASSIGN1", c.assign},
                 {u"HMISTATELOCKING", c.locking}, {u"SYSUNITVOLFLOW", c.selector_value}});
        const int relays = (c.e2 == 72) + (c.e3 == 72) + (c.e4 == 72);
        const bool fitted_now = relays >= (relay2 ? 2 : 1);
        const bool valid = fitted_now && c.assign >= 19 && c.assign <= 83;
        auto presence = [&](ExpectedTrace& e) {
            if (relay2) {
                e.read("HWBLOCKTABLEENTRY2", c.e2).read("HWBLOCKTABLEENTRY3", c.e3).read("HWBLOCKTABLEENTRY3", c.e3);
                e.read("HWBLOCKTABLEENTRY4", c.e4).read("HWBLOCKTABLEENTRY2", c.e2).read("HWBLOCKTABLEENTRY4", c.e4);
            } else {
                e.read("HWBLOCKTABLEENTRY2", c.e2).read("HWBLOCKTABLEENTRY3", c.e3).read("HWBLOCKTABLEENTRY4", c.e4);
            }
        };
        ExpectedTrace e;
        e.validity(true);
        presence(e);
        if (fitted_now) e.read(assignment, c.assign).read(assignment, c.assign);
        e.validity(valid)
            .class_flags({2})
            .label(on_label)
            .lock_rule(c.locking)
            .actions("SetPostEditActions", {"give_update_notice"})
            .unit("");
        presence(e);
        if (fitted_now) e.read(assignment, c.assign);
        if (c.selector) e.read(c.selector, c.selector_value);
        e.unit(c.unit).float_type("7.6f", "R8:-1e+21", "R8:1e+21");
        EXPECT_EQ(trace(host::Kind::var, c.name), e.lines()) << com::utf8(c.name) << " assign " << c.assign;
        kit().values().clear();
    }
}

// A measuring mode: the symmetry method before editing, SYMMETRY offered by
// the flag that it sets.
TEST_F(SwitchingOutputs, MeasuringModeCallForCall) {
    for (int flag : {1, 0}) {
        set_all({{u"HWBLOCKTABLEENTRY2", 68}, {u"HWBLOCKTABLEENTRY3", 68}, {u"PULSEFREQOUTPOPERATIONMODE2", 2},
                 {u"STATEOUTPASSIGN2", 62}, {u"HMISTATELOCKING", 2}, {u"is_State2Symmetry", flag}});
        ExpectedTrace e;
        e.validity(true).read("HWBLOCKTABLEENTRY2", 68).read("HWBLOCKTABLEENTRY3", 68);
        for (int i = 0; i < 4; ++i) e.read("STATEOUTPASSIGN2", 62);
        e.read("PULSEFREQOUTPOPERATIONMODE2", 2)
            .validity(true)
            .class_flags({2})
            .label("|en|MEASURING MODE|de|MESSMODUS|fr|MODE MESURE|it|MODO MISURA")
            .lock_rule(2)
            .actions("SetPreEditActions", {"IsState2Symmetry"})
            .enum_type(1)
            .entry(0, "|en|STANDARD|de|STANDARD|fr|STANDARD|it|STANDARD")
            .read("is_State2Symmetry", flag);
        if (flag == 1) e.entry(1, "|en|SYMMETRY|de|SYMMETRIE|fr|SYMETRIQUE|it|SIMMETRICO");
        EXPECT_EQ(trace(host::Kind::var, u"STATEOUTPMEASURINGMODE2"), e.lines()) << "flag " << flag;
    }
}

// The pre-edit method and the flag of each output's measuring mode; any flag
// value but 1 leaves STANDARD alone, and the limit stays 1.
TEST_F(SwitchingOutputs, MeasuringModeEntriesFollowTheOutputsOwnFlag) {
    struct Case {
        const char16_t* name;
        const char16_t* flag;
        const char* method;
    };
    const Case cases[] = {
        {u"STATEOUTPMEASURINGMODE1", u"is_State1Symmetry", "IsState1Symmetry"},
        {u"STATEOUTPMEASURINGMODE2", u"is_State2Symmetry", "IsState2Symmetry"},
        {u"STATERELOUTPMEASURINGMODE1", u"is_Rel1Symmetry", "IsRel1Symmetry"},
        {u"STATERELOUTPMEASURINGMODE2", u"is_Rel2Symmetry", "IsRel2Symmetry"},
    };
    for (const Case& c : cases) {
        for (int value : {1, 0, 2, -1}) {
            for (const Case& other : cases) set(other.flag, other.flag == c.flag ? value : 1 - (value == 1));
            const Lines t = trace(host::Kind::var, c.name);
            EXPECT_LT(nth_line(t, std::string("IDDReference.Init(\"") + c.method + "\", 4)"), t.size());
            EXPECT_EQ(entry_values(c.name), (value == 1 ? std::vector<LONG>{0, 1} : std::vector<LONG>{0}))
                << com::utf8(c.name) << " flag " << value;
            EXPECT_EQ(computed<refkit::DDVariable>(host::Kind::var, c.name).type().enum_limit(), 1);
        }
    }
}

// The unit of the switch values by the switch function, and what the unit
// step reads: the module entries again, the assignment once, at most one
// selector.
TEST_F(SwitchingOutputs, SwitchValueUnitsFollowTheSwitchFunction) {
    struct Case {
        const char16_t* name;
        std::map<std::u16string, int> values;
        std::string unit;
        int unit_calls;
        std::vector<std::string> unit_reads;
    };
    const std::vector<std::string> status1 = {"HWBLOCKTABLEENTRY2", "HWBLOCKTABLEENTRY3", "STATEOUTPASSIGN1"};
    const std::vector<std::string> status2 = {"HWBLOCKTABLEENTRY2", "HWBLOCKTABLEENTRY3", "STATEOUTPASSIGN2"};
    const std::vector<std::string> relay1 = {"HWBLOCKTABLEENTRY2", "HWBLOCKTABLEENTRY3", "HWBLOCKTABLEENTRY4",
                                             "STATERELOUTPASSIGN1"};
    auto plus = [](std::vector<std::string> a, std::string b) {
        a.push_back(std::move(b));
        return a;
    };
    const std::map<std::u16string, int> s1 = {{u"HWBLOCKTABLEENTRY2", 68}, {u"PULSEFREQOUTPOPERATIONMODE1", 2}};
    const std::map<std::u16string, int> s2 = {
        {u"HWBLOCKTABLEENTRY2", 68}, {u"HWBLOCKTABLEENTRY3", 68}, {u"PULSEFREQOUTPOPERATIONMODE2", 2}};
    const std::map<std::u16string, int> r1 = {{u"HWBLOCKTABLEENTRY4", 72}};
    auto with = [](std::map<std::u16string, int> base, std::map<std::u16string, int> more) {
        base.insert(more.begin(), more.end());
        return base;
    };
    const std::map<std::u16string, int> totalizer_units = {
        {u"TOTUNITVOL1", 10}, {u"TOTUNITVOL2", 2}, {u"TOTUNITVOL3", 21}};
    const Case cases[] = {
        // Totalizer limits: each its own totalizer's unit, the same for both outputs.
        {u"STATEOUTPONVAL1", with(with(s1, totalizer_units), {{u"STATEOUTPASSIGN1", 19}}), "|en|ozf", 2,
         plus(status1, "TOTUNITVOL1")},
        {u"STATEOUTPONVAL1", with(with(s1, totalizer_units), {{u"STATEOUTPASSIGN1", 20}}), "|en|m³", 2,
         plus(status1, "TOTUNITVOL2")},
        {u"STATEOUTPONVAL2", with(with(s2, totalizer_units), {{u"STATEOUTPASSIGN2", 21}}), "my unit", 2,
         plus(plus(status2, "TOTUNITVOL3"), "SYSUNITARBITRARYVOL")},
        {u"STATEOUTPOFFVAL1", with(s1, {{u"STATEOUTPASSIGN1", 19}, {u"TOTUNITVOL1", 22}}), "", 1,
         plus(status1, "TOTUNITVOL1")},
        // Flow direction: a switch-on unit only.
        {u"STATEOUTPONVAL1", with(s1, {{u"STATEOUTPASSIGN1", 57}, {u"SYSUNITVOLFLOW", 10}}), "|en|m³/h", 2,
         plus(status1, "SYSUNITVOLFLOW")},
        {u"STATEOUTPOFFVAL1", with(s1, {{u"STATEOUTPASSIGN1", 57}, {u"SYSUNITVOLFLOW", 10}}), "", 2, status1},
        {u"STATEOUTPONVAL1", with(s1, {{u"STATEOUTPASSIGN1", 57}, {u"SYSUNITVOLFLOW", 85}}), "my unit", 2,
         plus(plus(status1, "SYSUNITVOLFLOW"), "SYSUNITARBITRARYVOL")},
        {u"STATEOUTPONVAL1", with(s1, {{u"STATEOUTPASSIGN1", 57}, {u"SYSUNITVOLFLOW", 88}}), "", 1,
         plus(status1, "SYSUNITVOLFLOW")},
        // Volume-flow limits; the customer text without a time base.
        {u"STATEOUTPOFFVAL2", with(s2, {{u"STATEOUTPASSIGN2", 64}, {u"SYSUNITVOLFLOW", 85}}), "my unit", 2,
         plus(plus(status2, "SYSUNITVOLFLOW"), "SYSUNITARBITRARYVOL")},
        {u"STATEOUTPOFFVAL1", with(s1, {{u"STATEOUTPASSIGN1", 66}, {u"SYSUNITVOLFLOW", 83}}),
         "|en|imp.bbl/d PETR.", 2, plus(status1, "SYSUNITVOLFLOW")},
        // Velocity limits, sound and flow alike.
        {u"STATEOUTPOFFVAL1", with(s1, {{u"STATEOUTPASSIGN1", 73}, {u"SYSUNITFLOWSPEED", 1}}), "|en|ft/s", 2,
         plus(status1, "SYSUNITFLOWSPEED")},
        {u"STATEOUTPONVAL1", with(s1, {{u"STATEOUTPASSIGN1", 81}, {u"SYSUNITFLOWSPEED", 0}}), "|en|m/s", 2,
         plus(status1, "SYSUNITFLOWSPEED")},
        {u"STATEOUTPONVAL1", with(s1, {{u"STATEOUTPASSIGN1", 74}, {u"SYSUNITFLOWSPEED", 2}}), "", 1,
         plus(status1, "SYSUNITFLOWSPEED")},
        // Functions without a unit, inside the ranges or not.
        {u"STATEOUTPONVAL1", with(s1, {{u"STATEOUTPASSIGN1", 30}}), "", 2, status1},
        {u"STATEOUTPOFFVAL1", with(s1, {{u"STATEOUTPASSIGN1", 67}}), "", 2, status1},
        {u"STATEOUTPONVAL1", with(s1, {{u"STATEOUTPASSIGN1", 4}}), "", 2, status1},
        // Fitted but in another operation mode: invalid, with the unit all the same.
        {u"STATEOUTPONVAL1", with(s1, {{u"PULSEFREQOUTPOPERATIONMODE1", 0}, {u"STATEOUTPASSIGN1", 63}, {u"SYSUNITVOLFLOW", 2}}),
         "|en|cm³/h", 2, plus(status1, "SYSUNITVOLFLOW")},
        // Not fitted: the empty unit twice; neither assignment nor selector read.
        {u"STATEOUTPONVAL2", with(s1, {{u"STATEOUTPASSIGN2", 62}}), "", 2,
         {"HWBLOCKTABLEENTRY2", "HWBLOCKTABLEENTRY3"}},
        // Relay outputs: the same tables.
        {u"STATERELOUTPVALON1", with(r1, {{u"STATERELOUTPASSIGN1", 20}, {u"TOTUNITVOL2", 9}}), "|en|ft³", 2,
         plus(relay1, "TOTUNITVOL2")},
        {u"STATERELOUTPVALON1", with(r1, {{u"STATERELOUTPASSIGN1", 83}, {u"SYSUNITFLOWSPEED", 1}}), "|en|ft/s", 2,
         plus(relay1, "SYSUNITFLOWSPEED")},
        {u"STATERELOUTPVALON1", with(r1, {{u"STATERELOUTPASSIGN1", 57}, {u"SYSUNITVOLFLOW", 86}}), "my unit", 2,
         plus(plus(relay1, "SYSUNITVOLFLOW"), "SYSUNITARBITRARYVOL")},
        {u"STATERELOUTPVALOFF1", with(r1, {{u"STATERELOUTPASSIGN1", 19}, {u"TOTUNITVOL1", 13}}),
         "|en|US bbl NORM.FL.", 2, plus(relay1, "TOTUNITVOL1")},
        {u"STATERELOUTPVALOFF2", with(r1, {{u"STATERELOUTPASSIGN2", 62}}), "", 2,
         {"HWBLOCKTABLEENTRY2", "HWBLOCKTABLEENTRY3", "HWBLOCKTABLEENTRY3", "HWBLOCKTABLEENTRY4", "HWBLOCKTABLEENTRY2",
          "HWBLOCKTABLEENTRY4"}},
    };
    for (const Case& c : cases) {
        kit().values().clear();
        set_all(c.values);
        set(u"SYSUNITARBITRARYVOL", com::Variant::text(u"my unit"));
        const Lines t = trace(host::Kind::var, c.name);
        const std::size_t first = nth_line(t, "IDDVariable.SetConstantUnit(");
        const std::size_t type = nth_line(t, "new DDVarType");
        std::vector<std::string> calls;
        for (std::size_t i = first; i < type; ++i)
            if (t[i].starts_with("Obj: IDDVariable.SetConstantUnit(")) calls.push_back(t[i]);
        const std::string where = com::utf8(c.name) + " " + std::to_string(c.values.size()) + " values, unit " + c.unit;
        ASSERT_EQ(calls.size(), static_cast<std::size_t>(c.unit_calls)) << where;
        EXPECT_EQ(calls.front(), "Obj: IDDVariable.SetConstantUnit(\"\")") << where;
        EXPECT_EQ(calls.back(), "Obj: IDDVariable.SetConstantUnit(\"" + c.unit + "\")") << where;
        EXPECT_EQ(reads(t, first, type), c.unit_reads) << where;
    }
}

// The entries of the switch functions follow the totalizers and channels that
// exist; the limit is 892 whatever is offered, and the entries are built
// whether or not the variable is valid.
TEST_F(SwitchingOutputs, SwitchFunctionEntriesFollowTheirSources) {
    struct Case {
        int t1, t2, t3, c1, c2;
        std::vector<LONG> offered;
    };
    const std::vector<LONG> fixed = {0, 1, 2, 3, 4};
    auto plus = [&](std::vector<LONG> more) {
        std::vector<LONG> all = fixed;
        all.insert(all.end(), more.begin(), more.end());
        return all;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 0, fixed},
        {0, 10, 0, 1, 0, plus({20, 57, 62, 72, 81})},
        {0, 0, 0, 0, 5, plus({58, 63, 73, 82})},
        {14, 0, 12, 0, 3, plus({19, 21, 58, 63, 73, 82})},
        {10, 11, 13, 2, 4,
         plus({19, 20, 21, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 72, 73, 74, 81, 82, 83})},
    };
    for (const char16_t* name : {u"STATEOUTPASSIGN1", u"STATEOUTPASSIGN2", u"STATERELOUTPASSIGN1", u"STATERELOUTPASSIGN2"}) {
        for (const Case& c : cases) {
            kit().values().clear();
            set_all({{u"TOTASSIGN1", c.t1}, {u"TOTASSIGN2", c.t2}, {u"TOTASSIGN3", c.t3},
                     {u"SENSSONICPARAMEASUREMENT1", c.c1}, {u"SENSSONICPARAMEASUREMENT2", c.c2},
                     // Status output 1 fitted in frequency mode: invalid.
                     {u"HWBLOCKTABLEENTRY2", 68}, {u"PULSEFREQOUTPOPERATIONMODE1", 1}});
            const auto& obj = computed<refkit::DDVariable>(host::Kind::var, name);
            EXPECT_FALSE(obj.validity());
            EXPECT_EQ(obj.type().enum_limit(), 892);
            EXPECT_EQ(entry_values(name), c.offered) << com::utf8(name) << " channels " << c.c1 << c.c2;

            // Every gate read on every call: three totalizers, then the
            // channels four times over (C1, C2, C1, C2 per group).
            std::vector<std::string> gates = {"TOTASSIGN1", "TOTASSIGN2", "TOTASSIGN3"};
            for (int group = 0; group < 4; ++group)
                for (const char* ch : {"SENSSONICPARAMEASUREMENT1", "SENSSONICPARAMEASUREMENT2",
                                       "SENSSONICPARAMEASUREMENT1", "SENSSONICPARAMEASUREMENT2"})
                    gates.push_back(ch);
            const Lines t = trace(host::Kind::var, name);
            EXPECT_EQ(reads(t, nth_line(t, "IDDVarType.SetEnumLimit")), gates);
        }
    }
}

// Status and relay switch functions differ in the Italian texts of 62 and 63
// alone.
TEST_F(SwitchingOutputs, StatusAndRelaySwitchFunctionTexts) {
    set_all({{u"TOTASSIGN1", 10}, {u"TOTASSIGN2", 10}, {u"TOTASSIGN3", 10}, {u"SENSSONICPARAMEASUREMENT1", 1},
             {u"SENSSONICPARAMEASUREMENT2", 1}});
    for (LONG code : entry_values(u"STATEOUTPASSIGN1")) {
        const std::u16string status = entry_text(u"STATEOUTPASSIGN1", code);
        const std::u16string relay = entry_text(u"STATERELOUTPASSIGN2", code);
        EXPECT_EQ(entry_text(u"STATEOUTPASSIGN2", code), status);
        EXPECT_EQ(entry_text(u"STATERELOUTPASSIGN1", code), relay);
        if (code == 62 || code == 63) {
            const std::u16string digit = code == 62 ? u"1" : u"2";
            EXPECT_TRUE(status.ends_with(u"|it|LIM.PORT.VOL. CH" + digit)) << code;
            EXPECT_TRUE(relay.ends_with(u"|it|LIM.PORT.VOL.CH" + digit)) << code;
        } else {
            EXPECT_EQ(status, relay) << code;
        }
    }
    EXPECT_EQ(entry_text(u"STATEOUTPASSIGN1", 0), u"|en|OFF|de|AUS|fr|ARRET|it|INATTIVO");
    EXPECT_EQ(entry_text(u"STATEOUTPASSIGN1", 57), u"|en|FLOW DIRECT. CH1|de|DURCHFL.RICHT.K1|fr|SENS ECOUL.  CH1|it|DIR.FLUSSO   CH1");
}

// The simulated state offers the actual state's codes: two for a status
// output, four contact states for a relay output; both with the same labels
// on status and relay outputs.
TEST_F(SwitchingOutputs, SimulatedStatesAreTheActualStates) {
    struct Case {
        const char16_t* actual;
        const char16_t* simulated;
        std::vector<LONG> codes;
    };
    const Case cases[] = {
        {u"STATEOUTPNOMINALSTATE1", u"STATEOUTPSIMVAL1", {0, 1}},
        {u"STATEOUTPNOMINALSTATE2", u"STATEOUTPSIMVAL2", {0, 1}},
        {u"STATERELOUTPNOMINALSTATE1", u"STATERELOUTPSIMVAL1", {0, 1, 2, 3}},
        {u"STATERELOUTPNOMINALSTATE2", u"STATERELOUTPSIMVAL2", {0, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(com::utf8(c.simulated) + " against " + com::utf8(c.actual));
        EXPECT_EQ(entry_values(c.actual), c.codes);
        EXPECT_EQ(entry_values(c.simulated), c.codes);
        for (LONG code : c.codes) EXPECT_EQ(entry_text(c.simulated, code), entry_text(c.actual, code)) << "entry " << code;
    }
    EXPECT_EQ(entry_text(u"STATERELOUTPNOMINALSTATE1", 2), u"|en|BREAK CON.CLOSED|de|öFFNER GESCHL.|fr|CONT.REPO.FERME|it|CONT.N.C. CHIUSO");
    for (const char16_t* pair : {u"STATEOUTPSIMVAL1", u"STATERELOUTPSIMVAL2"})
        EXPECT_TRUE(computed<refkit::DDVariable>(host::Kind::var, pair).label() ==
                    u"|en|VAL.SIM.SWIT.PNT|de|WERT SIM.SCHALTP|fr|VAL.COMMUT.SIM.|it|SIMULAZ. SCATTO");
    EXPECT_EQ(entry_values(u"STATERELOUTPTERMINALNO1"), (std::vector<LONG>{0, 1, 2, 3}));
    EXPECT_EQ(entry_text(u"STATERELOUTPTERMINALNO2", 3), u"|en|20+ / 21-");
}

}  // namespace
