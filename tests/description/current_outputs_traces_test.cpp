// The current outputs call for call where the order of the calls is the
// point: the reads of each condition, the presence test before the
// assignment, the entries between their conditions, the edit actions and the
// unit step of the scale values.
#include <algorithm>
#include <sstream>
#include <string>

#include "tests/description/fixture.h"
#include "tests/description/trace_lines.h"

namespace {

using testing_support::Description;
using testing_support::ExpectedTrace;
using testing_support::Lines;
using testing_support::reads;

std::size_t count(const Lines& trace, const std::string& line) {
    return static_cast<std::size_t>(std::count(trace.begin(), trace.end(), line));
}

class CurrentOutputTraces : public Description {
protected:
    Lines validity_trace(std::u16string_view name) {
        Lines t = trace(host::Kind::var_validity, name);
        if (!t.empty()) t.pop_back();  // the dispatcher's Validity read
        return t;
    }
};

// The assignment of output 2 with both channels on at the service access
// state: the presence test, the write rule, the update notice and every
// entry, each block after its own reads.
TEST_F(CurrentOutputTraces, AssignmentOfOutputTwoOffersEveryQuantity) {
    set(u"HWBLOCKTABLEENTRY2", 68);
    set(u"HWBLOCKTABLEENTRY3", 96);
    set(u"SENSSONICPARAMEASUREMENT1", 1);
    set(u"SENSSONICPARAMEASUREMENT2", 2);
    set(u"HMISTATELOCKING", 2);
    ExpectedTrace e;
    e.validity(true).read("HWBLOCKTABLEENTRY2", 68).read("HWBLOCKTABLEENTRY3", 96).validity(true);
    e.class_flags({2}).label("|en|ASSIGN CURRENT|de|ZUORDNUNG STROM|fr|AFFECT.SOR.COUR.|it|ASSEGN. CORRENTE");
    e.lock_rule(2).actions("SetPostEditActions", {"give_update_notice"}).enum_type(590);
    e.entry(0, "|en|OFF|de|AUS|fr|ARRET|it|INATTIVO");
    const auto one = [&] { e.read("SENSSONICPARAMEASUREMENT1", 1); };
    const auto two = [&] { e.read("SENSSONICPARAMEASUREMENT2", 2); };
    const auto service = [&] { e.read("HMISTATELOCKING", 2); };
    one();
    e.entry(30, "|en|VOLUME FLOW  CH1|de|VOLUMENFLUSS  K1|fr|DEBIT VOLUME CH1|it|PORTATAVOLUM.CH1");
    two();
    e.entry(31, "|en|VOLUME FLOW  CH2|de|VOLUMENFLUSS  K2|fr|DEBIT VOLUME CH2|it|PORTATAVOLUM.CH2");
    one(), two();
    e.entry(32, "|en|VOLUME FLOW  AVG|de|MITTL. VOL.FLUSS|fr|VOLUME FLOW AVG|it|PORT.VOLUM.MEDIA");
    e.entry(33, "|en|VOLUME FLOW SUM|de|VOLUMENFL. SUMME|fr|VOLUME FLOW SUM|it|SOMMA PORT.VOLUM");
    e.entry(34, "|en|VOLUME FLOW DIFF|de|VOLUMENFL. DIFF.|fr|VOLUME FLOW DIFF|it|DIFF. PORT.VOLUM");
    one();
    e.entry(40, "|en|SOUND VELOC. CH1|de|SCHALLGESCHW. K1|fr|VITESSE SON  CH1|it|VELOC.SUONO  CH1");
    two();
    e.entry(41, "|en|SOUND VELOC. CH2|de|SCHALLGESCHW. K2|fr|VITESSE SON  CH2|it|VELOC.SUONO  CH2");
    one(), two();
    e.entry(42, "|en|SOUND VELOC. AVG|de|MITTLERE SCHALLG|fr|VIT.MOYEN. SON|it|VELOC.SUONOMEDIA");
    one();
    e.entry(49, "|en|FLOW VELOC.  CH1|de|DURCHF.GESCHW.K1|fr|FLOW VELOC. CH1|it|VELOC.DEFLUS.CH1");
    two();
    e.entry(50, "|en|FLOW VELOC.  CH2|de|DURCHF.GESCHW.K2|fr|FLOW VELOC. CH2|it|VELOC.DEFLUS.CH2");
    one(), two();
    e.entry(51, "|en|FLOW VELOC. AVG|de|MITTL.DURCHF.GES|fr|FLOW VELOC.AVG|it|VELOC.DEFL.MEDIA");
    one(), service();
    e.entry(54, "|en|DELTA T      CH1|de|DELTA T       K1|fr|DELTA T      CH1|it|DELTA T      CH1");
    two(), service();
    e.entry(55, "|en|DELTA T      CH2|de|DELTA T       K2|fr|DELTA T      CH2|it|DELTA T      CH2");
    one(), service();
    e.entry(56, "|en|ACT.T.TIME   CH1|de|GEM.LAUFZEIT  K1|fr|T.TRANS.INST.CH1|it|TEMPOTRANSATTCH1");
    two(), service();
    e.entry(57, "|en|ACT.T.TIME   CH2|de|GEM.LAUFZEIT  K2|fr|T.TRANS.INST.CH2|it|TEMPOTRANSATTCH2");
    const Lines attrs = trace(host::Kind::var, u"CURROUTPASSIGN2");
    EXPECT_EQ(attrs, e.lines());
    EXPECT_EQ(reads(attrs).size(), 23u);

    // Output 1 reads no module table: one lookup for the write rule and
    // twenty for the entries, whatever the entries offered.
    set(u"SENSSONICPARAMEASUREMENT1", 0);
    set(u"SENSSONICPARAMEASUREMENT2", 0);
    EXPECT_EQ(reads(trace(host::Kind::var, u"CURROUTPASSIGN1")).size(), 21u);
    EXPECT_EQ(validity_trace(u"CURROUTPASSIGN1"), Lines{"Obj: IDDVariable.SetValidity(true)"});
}

// A terminal number of an output the device lacks: invalid, read only, all
// four terminal pairs.
TEST_F(CurrentOutputTraces, TerminalNumberOfAnAbsentOutput) {
    set(u"HWBLOCKTABLEENTRY2", 96);
    set(u"HWBLOCKTABLEENTRY3", 68);
    set(u"HMISTATELOCKING", 3);
    ExpectedTrace e;
    e.validity(true).read("HWBLOCKTABLEENTRY2", 96).read("HWBLOCKTABLEENTRY3", 68).validity(false);
    e.class_flags({2}).label("|en|TERMINAL NO.|de|KLEMMENNUMMER|fr|NUMEROS BORNES|it|MORSETTO No.");
    e.clear_handling().grant(false).enum_type(3);
    e.entry(0, "|en|26+ / 27-").entry(1, "|en|24+ / 25-").entry(2, "|en|22+ / 23-").entry(3, "|en|20+ / 21-");
    EXPECT_EQ(trace(host::Kind::var, u"CURROUTPTERMINALNO3"), e.lines());
}

// Output 1 tests the sign of its two scale values itself, four reads in a
// fixed order; 0 counts as either sign.
TEST_F(CurrentOutputTraces, MeasuringModeOfOutputOneTestsTheSignsOfItsScaleValues) {
    struct Case {
        double low, high;
        bool symmetric;
    };
    for (const Case c : {Case{0, -5, true}, Case{-2, 10, false}, Case{4, 0, true}, Case{3, 20, true}}) {
        set(u"CURROUTPASSIGN1", 30);
        set(u"HMISTATELOCKING", 1);
        set(u"CURROUTPASSIGNEDVAL04MA1", com::Variant::r8(c.low));
        set(u"CURROUTPASSIGNEDVAL20MA1", com::Variant::r8(c.high));
        const auto value = [](double x) {
            std::ostringstream s;
            s << "R8:" << x;
            return s.str();
        };
        ExpectedTrace e;
        e.validity(true).read("CURROUTPASSIGN1", 30).validity(true);
        e.class_flags({2}).label("|en|MEASURING MODE|de|MESSMODUS|fr|MODE MESURE|it|MODO MISURA").lock_rule(1);
        e.enum_type(3).entry(0, "|en|STANDARD|de|STANDARD|fr|STANDARD|it|STANDARD");
        e.read("CURROUTPASSIGNEDVAL04MA1", value(c.low)).read("CURROUTPASSIGNEDVAL20MA1", value(c.high));
        e.read("CURROUTPASSIGNEDVAL04MA1", value(c.low)).read("CURROUTPASSIGNEDVAL20MA1", value(c.high));
        if (c.symmetric) e.entry(1, "|en|SYMMETRY|de|SYMMETRIE|fr|SYMETRIQUE|it|SIMMETRICO");
        e.entry(2, "|en|PULSATING FLOW|de|PULS.DURCHFLUSS|fr|DEBIT PULSE|it|PORTATA PULSANTE");
        EXPECT_EQ(trace(host::Kind::var, u"CURROUTPMEASURINGMODE1"), e.lines()) << c.low << " " << c.high;
    }
}

// Outputs 2 and 3 test the flag their symmetry method leaves, and name that
// method as the pre-edit action.
TEST_F(CurrentOutputTraces, MeasuringModeOfOutputThreeTestsItsSymmetryFlag) {
    set(u"HWBLOCKTABLEENTRY2", 96);
    set(u"HWBLOCKTABLEENTRY3", 96);
    set(u"CURROUTPASSIGN3", 49);
    set(u"HMISTATELOCKING", 0);
    for (int flag : {0, 1, 2}) {
        set(u"is_Curr3Symmetry", flag);
        ExpectedTrace e;
        e.validity(true).read("HWBLOCKTABLEENTRY2", 96).read("HWBLOCKTABLEENTRY3", 96);
        e.read("CURROUTPASSIGN3", 49).validity(true);
        e.class_flags({2}).label("|en|MEASURING MODE|de|MESSMODUS|fr|MODE MESURE|it|MODO MISURA").lock_rule(0);
        e.actions("SetPreEditActions", {"IsCurr3Symmetry"});
        e.enum_type(3).entry(0, "|en|STANDARD|de|STANDARD|fr|STANDARD|it|STANDARD");
        e.read("is_Curr3Symmetry", flag);
        if (flag == 1) e.entry(1, "|en|SYMMETRY|de|SYMMETRIE|fr|SYMETRIQUE|it|SIMMETRICO");
        e.entry(2, "|en|PULSATING FLOW|de|PULS.DURCHFLUSS|fr|DEBIT PULSE|it|PORTATA PULSANTE");
        EXPECT_EQ(trace(host::Kind::var, u"CURROUTPMEASURINGMODE3"), e.lines()) << "flag " << flag;
    }
}

// The adjustment selector: valid at the service state only, with its two
// post-edit actions added trim first, so that the host runs the send first.
TEST_F(CurrentOutputTraces, AdjustmentSelectorOfOutputThree) {
    set(u"HWBLOCKTABLEENTRY2", 96);
    set(u"HWBLOCKTABLEENTRY3", 96);
    set(u"CURROUTPASSIGN3", 30);
    set(u"HMISTATELOCKING", 2);
    ExpectedTrace e;
    e.validity(true).read("HWBLOCKTABLEENTRY2", 96).read("HWBLOCKTABLEENTRY3", 96);
    e.read("CURROUTPASSIGN3", 30).read("HMISTATELOCKING", 2).validity(true);
    e.class_flags({2}).label("|en|CURRENT ADJUST|de|STROMABGLEICH|fr|ADJUST.COURANT|it|REGOLAZ.CORRENTE").lock_rule(2);
    e.actions("SetPostEditActions", {"TrimmCurrOutp3", "send_CURROUTPADJSEL3"});
    e.enum_type(2).entry(0, "|en|OFF|de|AUS|fr|ARRET|it|INATTIVO").entry(1, "|en|4 mA").entry(2, "|en|20 mA");
    auto result = compute(host::Kind::var, u"CURROUTPADJSEL3");
    EXPECT_EQ(result.trace, e.lines());

    const auto* list = refkit::impl<refkit::DDVariable>(result.object.get())->post_edit_actions();
    ASSERT_NE(list, nullptr);
    std::vector<std::u16string> order;
    for (const auto& r : list->list().entries())
        order.push_back(refkit::impl<refkit::DDReference>(r.get())->name().value);
    EXPECT_EQ(order, (std::vector<std::u16string>{u"send_CURROUTPADJSEL3", u"TrimmCurrOutp3"}));
}

// The float families: the actual current is read only and reads no access
// state; simulation and adjustment values read their sibling in the validity.
TEST_F(CurrentOutputTraces, FloatFamiliesOfSimulationAndAdjustment) {
    set(u"HWBLOCKTABLEENTRY2", 68);
    set(u"HWBLOCKTABLEENTRY3", 96);
    set(u"CURROUTPASSIGN2", 40);
    set(u"HMISTATELOCKING", 1);
    ExpectedTrace nominal;
    nominal.validity(true).read("HWBLOCKTABLEENTRY2", 68).read("HWBLOCKTABLEENTRY3", 96);
    nominal.read("CURROUTPASSIGN2", 40).validity(true);
    nominal.class_flags({2, 9}).label("|en|ACTUAL CURRENT|de|ISTWERT STROM|fr|COURANT NOM.|it|CORRENTENOMIN.");
    nominal.clear_handling().grant(false).unit("|en|mA").float_type("5.2f", "I2:0", "R8:1e+21");
    EXPECT_EQ(trace(host::Kind::var, u"CURROUTPNOMINALCURR2"), nominal.lines());

    set(u"CURROUTPSIMMODE2", 1);
    ExpectedTrace simulated;
    simulated.validity(true).read("HWBLOCKTABLEENTRY2", 68).read("HWBLOCKTABLEENTRY3", 96);
    simulated.read("CURROUTPASSIGN2", 40).read("CURROUTPSIMMODE2", 1).validity(true);
    simulated.class_flags({2}).label("|en|VALUE SIM.CURR.|de|WERT SIMUL.STROM|fr|VALEUR.COUR.SIM.|it|VALORE SIM.CORR.");
    simulated.lock_rule(1).unit("|en|mA").float_type("5.2f", "I2:4", "I2:25");
    EXPECT_EQ(trace(host::Kind::var, u"CURROUTPSIMVAL2"), simulated.lines());

    // Output 1: every operand read, in the written order.
    set(u"CURROUTPASSIGN1", 0);
    set(u"CURROUTPADJSEL1", 2);
    set(u"HMISTATELOCKING", 2);
    ExpectedTrace adjusted;
    adjusted.validity(true).read("CURROUTPASSIGN1", 0).read("CURROUTPADJSEL1", 2).read("HMISTATELOCKING", 2);
    adjusted.validity(false);
    EXPECT_EQ(validity_trace(u"CURROUTPADJVAL1"), adjusted.lines());
    const Lines attrs = trace(host::Kind::var, u"CURROUTPADJVAL1");
    EXPECT_EQ(testing_support::slice(attrs, attrs.size() - 20, 20),
              ExpectedTrace().float_type("5.4f", "R8:-1e+21", "R8:1e+21").lines());
}

// The time constant of outputs 2 and 3 tests presence first and reads the
// assignment only while the output is present.
TEST_F(CurrentOutputTraces, TimeConstantOfOutputsTwoAndThree) {
    set(u"HWBLOCKTABLEENTRY2", 96);
    set(u"HWBLOCKTABLEENTRY3", 68);
    set(u"CURROUTPASSIGN2", 0);
    set(u"CURROUTPASSIGN3", 30);
    ExpectedTrace two;
    two.validity(true).read("HWBLOCKTABLEENTRY2", 96).read("HWBLOCKTABLEENTRY3", 68);
    two.read("CURROUTPASSIGN2", 0).validity(false);
    EXPECT_EQ(validity_trace(u"CURROUTPTIMECONST2"), two.lines());
    ExpectedTrace three;
    three.validity(true).read("HWBLOCKTABLEENTRY2", 96).read("HWBLOCKTABLEENTRY3", 68).validity(false);
    EXPECT_EQ(validity_trace(u"CURROUTPTIMECONST3"), three.lines());

    for (const char16_t* name : {u"CURROUTPTIMECONST2", u"CURROUTPTIMECONST3"}) {
        const auto& type = computed<refkit::DDVariable>(host::Kind::var, name).type();
        ASSERT_NE(type.min_value(), nullptr);
        EXPECT_EQ(type.min_value()->type(), VT_R8);
        EXPECT_EQ(type.min_value()->get().dblVal, 0.01);
        ASSERT_NE(type.max_value(), nullptr);
        EXPECT_EQ(type.max_value()->type(), VT_I2);
        EXPECT_EQ(type.max_value()->get().iVal, 100);
    }
}

// A scale value of an absent output: invalid, its assignment read by neither
// builder, the empty unit set twice.
TEST_F(CurrentOutputTraces, ScaleValueOfAnAbsentOutput) {
    set(u"HWBLOCKTABLEENTRY2", 68);
    set(u"HWBLOCKTABLEENTRY3", 96);
    set(u"CURROUTPASSIGN3", 30);
    set(u"HMISTATELOCKING", 0);
    ExpectedTrace e;
    e.validity(true).read("HWBLOCKTABLEENTRY2", 68).read("HWBLOCKTABLEENTRY3", 96).validity(false);
    e.class_flags({2}).label("|en|VALUE 0_4mA|de|WERT 0_4mA|fr|VALEUR 0_4mA|it|VALORE 0-4mA").lock_rule(0);
    e.actions("SetPostEditActions", {"give_update_notice"}).unit("");
    e.read("HWBLOCKTABLEENTRY2", 68).read("HWBLOCKTABLEENTRY3", 96).unit("");
    e.float_type("7.6f", "R8:-1e+21", "R8:1e+21");
    EXPECT_EQ(trace(host::Kind::var, u"CURROUTPASSIGNEDVAL04MA3"), e.lines());
    EXPECT_EQ(validity_trace(u"CURROUTPASSIGNEDVAL20MA3"), testing_support::slice(e.lines(), 0, 10));
}

// The unit of a scale value for every assignment code: the quantity's unit in
// the current selection, read once and only where the quantity needs it.
TEST_F(CurrentOutputTraces, ScaleValueUnitFollowsTheAssignment) {
    struct Case {
        int assign, volume_flow, velocity;
        std::u16string unit;
        std::vector<std::string> unit_reads;  // after the assignment
    };
    const std::vector<std::string> volume = {"SYSUNITVOLFLOW"};
    const std::vector<std::string> customer = {"SYSUNITVOLFLOW", "SYSUNITARBITRARYVOL"};
    const std::vector<std::string> velocity = {"SYSUNITFLOWSPEED"};
    const Case cases[] = {
        {30, 10, 1, u"|en|m³/h", volume},
        {31, 0, 1, u"|en|cm³/s", volume},
        {32, 27, 1, u"|en|Ml/d MEGA", volume},
        {33, 83, 1, u"|en|imp.bbl/d PETR.", volume},
        {34, 84, 1, u"Gal.", customer},
        {30, 86, 0, u"Gal.", customer},
        {30, 87, 0, u"Gal.", customer},
        {30, 88, 0, u"", volume},
        {30, -1, 0, u"", volume},
        {40, 10, 0, u"|en|m/s", velocity},
        {41, 10, 1, u"|en|ft/s", velocity},
        {42, 10, 1, u"|en|ft/s", velocity},
        {49, 10, 1, u"|en|ft/s", velocity},
        {50, 10, 0, u"|en|m/s", velocity},
        {51, 10, 2, u"", velocity},
        {54, 10, 1, u"ns", {}},
        {55, 10, 1, u"ns", {}},
        {56, 10, 1, u"us", {}},
        {57, 10, 1, u"us", {}},
        {0, 10, 1, u"", {}},
        {35, 10, 1, u"", {}},
        {43, 10, 1, u"", {}},
        {53, 10, 1, u"", {}},
    };
    set(u"HWBLOCKTABLEENTRY2", 96);
    set(u"HWBLOCKTABLEENTRY3", 68);
    set(u"SYSUNITARBITRARYVOL", com::Variant::text(u"Gal."));
    set(u"HMISTATELOCKING", 1);
    for (const Case& c : cases) {
        set(u"CURROUTPASSIGN1", c.assign);
        set(u"CURROUTPASSIGN2", c.assign);
        set(u"SYSUNITVOLFLOW", c.volume_flow);
        set(u"SYSUNITFLOWSPEED", c.velocity);
        for (const char16_t* name : {u"CURROUTPASSIGNEDVAL04MA1", u"CURROUTPASSIGNEDVAL20MA1",
                                     u"CURROUTPASSIGNEDVAL04MA2", u"CURROUTPASSIGNEDVAL20MA2"}) {
            SCOPED_TRACE(com::utf8(name) + " assigned " + std::to_string(c.assign) + ", units " +
                         std::to_string(c.volume_flow) + "/" + std::to_string(c.velocity));
            auto result = compute(host::Kind::var, name);
            const auto& v = *refkit::impl<refkit::DDVariable>(result.object.get());
            EXPECT_TRUE(v.unit() == c.unit) << com::utf8(v.unit().value);
            EXPECT_EQ(v.validity(), c.assign != 0);

            // The unit step reads the assignment (after the presence test on
            // output 2), then only the selections it needs.
            const std::vector<std::string> all = reads(result.trace);
            const bool two = name[std::char_traits<char16_t>::length(name) - 1] == u'2';
            std::vector<std::string> want =
                two ? std::vector<std::string>{"HWBLOCKTABLEENTRY2", "HWBLOCKTABLEENTRY3"} : std::vector<std::string>{};
            want.push_back(two ? "CURROUTPASSIGN2" : "CURROUTPASSIGN1");
            want.insert(want.end(), c.unit_reads.begin(), c.unit_reads.end());
            ASSERT_GE(all.size(), want.size());
            EXPECT_EQ(std::vector<std::string>(all.end() - static_cast<std::ptrdiff_t>(want.size()), all.end()), want);
            // The empty unit first; again where no quantity gives one.
            const Lines& t = result.trace;
            const bool other = c.unit_reads.empty() && c.unit.empty();
            EXPECT_EQ(count(t, "Obj: IDDVariable.SetConstantUnit(\"\")"), other ? 2u : 1u);
        }
    }
}

}  // namespace
