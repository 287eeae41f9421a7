// The pulse/frequency outputs call for call: one whole attribute trace per
// group of kinds, for both twins where they differ.
#include "tests/description/fixture.h"
#include "tests/description/trace_lines.h"

namespace {

using testing_support::Description;
using testing_support::ExpectedTrace;
using testing_support::Lines;

// The post-edit method that most kinds here register.
const std::string notice = "give_update_notice";
// The slot operands that every validity step reads first.
const std::string E2 = "HWBLOCKTABLEENTRY2", E3 = "HWBLOCKTABLEENTRY3";

class PulseOutputTraces : public Description {
protected:
    // Sets both slot entries; 68 marks a fitted module.
    void slots(int e2, int e3) {
        set(u"HWBLOCKTABLEENTRY2", e2);
        set(u"HWBLOCKTABLEENTRY3", e3);
    }
};

TEST_F(PulseOutputTraces, OperationModeOfEitherOutput) {
    // n is the output digit; fitted is the validity expected from the slots.
    struct Case {
        int n, e2, e3, locking;
        bool fitted;
    };
    // Output 2 needs 68 in both slots, so 68/96 leaves it invalid, while 72/68 already fits output
    // 1.
    const Case cases[] = {
        {1, 72, 68, 0, true},   // one module, in slot 3: output 1
        {2, 68, 68, 3, true},   // both slots
        {2, 68, 96, 1, false},  // one module: no output 2
    };
    // The validity changes with the slots, yet the rest of the trace keeps the same steps in every
    // case.
    for (const Case& c : cases) {
        slots(c.e2, c.e3);
        set(u"HMISTATELOCKING", c.locking);
        const std::string name = "PULSEFREQOUTPOPERATIONMODE" + std::to_string(c.n);
        ExpectedTrace e;
        // The operation mode is gated on fitting alone: the two slot reads sit between the opening
        // true and the result.
        e.validity(true).read(E2, c.e2).read(E3, c.e3).validity(c.fitted);
        e.class_flags({2}).label("|en|OPERATION MODE|de|BETRIEBSART|fr|TYPE COMPTAGE|it|MODO OPERATIVO");
        // The locking read inside the lock rule takes the case's value, so both locking 0 and
        // positive locking are covered.
        e.lock_rule(c.locking).actions("SetPostEditActions", {notice});
        // Limit 2 with three entries, keys 0 to 2, none of them reading an operand.
        e.enum_type(2)
            .entry(0, "|en|PULSE|de|IMPULS|fr|IMPULSION|it|IMPULSO")
            .entry(1, "|en|FREQUENCY|de|FREQUENZ|fr|FREQUENCE|it|FREQUENZA")
            .entry(2, "|en|STATUS|de|STATUS|fr|ETAT|it|STATO");
        // The whole trace must match line for line.
        EXPECT_EQ(trace(host::Kind::var, com::utf16(name)), e.lines()) << name << " " << c.e2 << "/" << c.e3;
    }
}

TEST_F(PulseOutputTraces, TerminalNumbersWithNoModuleFitted) {
    // Neither slot holds 68, so output 1 is invalid.
    slots(255, 255);
    set(u"HMISTATELOCKING", 2);
    ExpectedTrace e;
    e.validity(true).read(E2, 255).read(E3, 255).validity(false);
    // Read-only: handling is set without reading HMISTATELOCKING, although it holds 2.
    e.class_flags({2}).label("|en|TERMINAL NO.|de|KLEMMENNUMMER|fr|NUMEROS BORNES|it|MORSETTO No.").read_only();
    // Four terminal entries under limit 3, keys 0 to 3.
    e.enum_type(3)
        .entry(0, "|en|26+ / 27-")
        .entry(1, "|en|24+ / 25-")
        .entry(2, "|en|22+ / 23-")
        .entry(3, "|en|20+ / 21-");
    EXPECT_EQ(trace(host::Kind::var, u"PULSEFREQOUTPTERMINALNO1"), e.lines());
}

// Each of the nine blocks reads the channel modes afresh; a channel in a
// sound-velocity mode counts as on.
TEST_F(PulseOutputTraces, FrequencyAssignmentWithChannelOneOn) {
    // Slot 2 fits output 1, and mode 1 makes its frequency assignment valid.
    slots(68, 96);
    set(u"PULSEFREQOUTPOPERATIONMODE1", 1);
    set(u"HMISTATELOCKING", 1);
    set(u"SENSSONICPARAMEASUREMENT1", 3);
    set(u"SENSSONICPARAMEASUREMENT2", 0);
    // Each channel's mode is read again by every block that needs it.
    const std::string ch1 = "SENSSONICPARAMEASUREMENT1", ch2 = "SENSSONICPARAMEASUREMENT2";
    ExpectedTrace e;
    e.validity(true).read(E2, 68).read(E3, 96).read("PULSEFREQOUTPOPERATIONMODE1", 1).validity(true);
    e.class_flags({2}).label("|en|ASSIGN FREQUENCY|de|ZUORDNG.FREQUENZ|fr|AFFECT. FREQ.|it|ASSEGN.FREQUENZA");
    e.lock_rule(1).actions("SetPostEditActions", {notice}).enum_type(359);
    // The OFF entry reads no channel.
    e.entry(0, "|en|OFF|de|AUS|fr|ARRET|it|INATTIVO");
    // Channel 1 at 3 adds the CH1 entry; in each group of three blocks, the ones that read channel
    // 2 add nothing while it holds 0.
    e.read(ch1, 3).entry(29, "|en|VOLUME FLOW  CH1|de|VOLUMENFLUSS  K1|fr|DEBIT VOLUME CH1|it|PORTATAVOLUM.CH1");
    e.read(ch2, 0).read(ch1, 3).read(ch2, 0);
    // Keys 29, 39 and 48 all lie below the limit 359.
    e.read(ch1, 3).entry(39, "|en|SOUND VELOC. CH1|de|SCHALLGESCHW. K1|fr|VITESSE SON  CH1|it|VELOC.SUONO  CH1");
    e.read(ch2, 0).read(ch1, 3).read(ch2, 0);
    e.read(ch1, 3).entry(48, "|en|FLOW VELOC.  CH1|de|DURCHF.GESCHW.K1|fr|FLOW VELOC.  CH1|it|VELOC.DEFLUS.CH1");
    e.read(ch2, 0).read(ch1, 3).read(ch2, 0);
    // The entries must follow the channel reads in trace order.
    EXPECT_EQ(trace(host::Kind::var, u"FREQOUTPASSIGN1"), e.lines());
}

TEST_F(PulseOutputTraces, ActualFrequencyIsReadOnlyWithFlagNine) {
    // Output 2 needs both slots; mode 1 with assignment 40 makes it a valid frequency output.
    slots(68, 68);
    set(u"PULSEFREQOUTPOPERATIONMODE2", 1);
    set(u"FREQOUTPASSIGN2", 40);
    set(u"HMISTATELOCKING", 3);
    ExpectedTrace e;
    // A frequency kind reads the mode and then the assignment, after the slots.
    e.validity(true).read(E2, 68).read(E3, 68).read("PULSEFREQOUTPOPERATIONMODE2", 1).read("FREQOUTPASSIGN2", 40);
    // Class flag 9 comes on in addition to 2 for this kind.
    e.validity(true).class_flags({2, 9}).label("|en|ACTUAL FREQ.|de|ISTWERT FREQ.|fr|LECTURE FREQ.|it|FREQ.ATTUALE");
    // Read-only, so locking 3 is never read; the minimum 0 comes as I2 and the maximum 1e+21 as
    // R8.
    e.read_only().unit("|en|Hz").float_type("5.4f", "I2:0", "R8:1e+21");
    EXPECT_EQ(trace(host::Kind::var, u"FREQOUTPNOMINALVAL2"), e.lines());
}

// Output 1 in slot 3: its start value takes the volume-flow unit; output 2's
// is invalid and gets the empty unit twice, its assignment unread.
TEST_F(PulseOutputTraces, ScaleValuesOfBothOutputs) {
    // 72/68 fits output 1 only, so output 2 is invalid although its mode and assignment match
    // output 1's.
    slots(72, 68);
    set(u"PULSEFREQOUTPOPERATIONMODE1", 1);
    set(u"FREQOUTPASSIGN1", 29);
    set(u"PULSEFREQOUTPOPERATIONMODE2", 1);
    set(u"FREQOUTPASSIGN2", 29);
    set(u"SYSUNITVOLFLOW", 10);
    set(u"HMISTATELOCKING", 1);
    // Both twins share this label.
    const std::string low = "|en|VALUE f LOW|de|WERT f MIN|fr|VAL. FREQ. MIN|it|FREQUENZA AL MIN";

    ExpectedTrace one;
    one.validity(true).read(E2, 72).read(E3, 68).read("PULSEFREQOUTPOPERATIONMODE1", 1).read("FREQOUTPASSIGN1", 29);
    one.validity(true).class_flags({2}).label(low).lock_rule(1).actions("SetPostEditActions", {notice});
    // The unit is first set empty, then chosen: the slots, assignment 29 and SYSUNITVOLFLOW 10 are
    // read before the volume-flow unit is set.
    one.unit("").read(E2, 72).read(E3, 68).read("FREQOUTPASSIGN1", 29).read("SYSUNITVOLFLOW", 10).unit("|en|m³/h");
    one.float_type("7.6f", "R8:-1e+21", "R8:1e+21");
    EXPECT_EQ(trace(host::Kind::var, u"FREQOUTPSTARTVAL1"), one.lines());

    // Output 2's trace has the same steps, but its validity step stops at the slots.
    ExpectedTrace two;
    two.validity(true).read(E2, 72).read(E3, 68).validity(false);
    two.class_flags({2}).label(low).lock_rule(1).actions("SetPostEditActions", {notice});
    // With output 2 unfitted, the unit step reads only the slots and sets the empty unit again.
    two.unit("").read(E2, 72).read(E3, 68).unit("");
    // The type step does not vary with validity here: both twins get the same format and limits.
    two.float_type("7.6f", "R8:-1e+21", "R8:1e+21");
    EXPECT_EQ(trace(host::Kind::var, u"FREQOUTPSTARTVAL2"), two.lines());
}

// SYMMETRY left out while the flag is 0; the limit stays 3.
TEST_F(PulseOutputTraces, FrequencyMeasuringModeOfOutputTwo) {
    // Both slots hold 68, so output 2 with mode 1 and assignment 29 is a valid frequency output.
    slots(68, 68);
    set(u"PULSEFREQOUTPOPERATIONMODE2", 1);
    set(u"FREQOUTPASSIGN2", 29);
    set(u"is_Freq2Symmetry", 0);
    set(u"HMISTATELOCKING", 0);
    ExpectedTrace e;
    e.validity(true).read(E2, 68).read(E3, 68).read("PULSEFREQOUTPOPERATIONMODE2", 1).read("FREQOUTPASSIGN2", 29);
    e.validity(true).class_flags({2}).label("|en|MEASURING MODE|de|MESSMODUS|fr|MODE MESURE|it|MODO MISURA");
    // Locking 0 grants handling 1 only; the pre-edit action names the method with output 2's
    // digit.
    e.lock_rule(0).actions("SetPreEditActions", {"IsFreq2Symmetry"}).enum_type(3);
    // After the flag reads 0, entry 1 is left out, so the keys are 0 and 2.
    e.entry(0, "|en|STANDARD|de|STANDARD|fr|STANDARD|it|STANDARD").read("is_Freq2Symmetry", 0);
    e.entry(2, "|en|PULSATING FLOW|de|PULS.DURCHFLUSS|fr|DEBIT PULSE|it|PORTATA PULSANTE");
    EXPECT_EQ(trace(host::Kind::var, u"FREQOUTPMEASURINGMODE2"), e.lines());
}

// The simulation value: valid only with the simulation switch on.
TEST_F(PulseOutputTraces, FrequencySimulationValueOfOutputOne) {
    // Slot 3 fits output 1; mode 1 with assignment 50 makes it a frequency output.
    slots(96, 68);
    set(u"PULSEFREQOUTPOPERATIONMODE1", 1);
    set(u"FREQOUTPASSIGN1", 50);
    // The switch on first, then off; only the result of the validity step changes between the two
    // runs.
    for (int sim : {1, 0}) {
        set(u"FREQOUTPSIMMODE1", sim);
        set(u"HMISTATELOCKING", 2);
        ExpectedTrace e;
        e.validity(true).read(E2, 96).read(E3, 68).read("PULSEFREQOUTPOPERATIONMODE1", 1);
        // The simulation switch is read last, and here its value alone decides the result.
        e.read("FREQOUTPASSIGN1", 50).read("FREQOUTPSIMMODE1", sim).validity(sim == 1);
        e.class_flags({2}).label("|en|VALUE SIM.FREQ.|de|WERT SIMUL.FREQ|fr|FREQ. SIMULEE|it|VALORE SIM.FREQ.");
        // The simulation value has no edit action; its maximum 12500 comes as I2.
        e.lock_rule(2).unit("|en|Hz").float_type("5.4f", "I2:0", "I2:12500");
        EXPECT_EQ(trace(host::Kind::var, u"FREQOUTPSIMVAL1"), e.lines()) << "simulation " << sim;
    }
}

// The user's own unit text, without "/P".
TEST_F(PulseOutputTraces, PulseValueInTheUsersUnit) {
    // Slot 2 fits output 1; mode 0 with pulse assignment 31 makes it a valid pulse output.
    slots(68, 96);
    set(u"PULSEFREQOUTPOPERATIONMODE1", 0);
    set(u"PULSEOUTPASSIGN1", 31);
    set(u"SYSUNITVOL", 21);
    set(u"SYSUNITARBITRARYVOL", com::Variant::text(u"bbl"));
    set(u"HMISTATELOCKING", 2);
    ExpectedTrace e;
    e.validity(true).read(E2, 68).read(E3, 96).read("PULSEFREQOUTPOPERATIONMODE1", 0).read("PULSEOUTPASSIGN1", 31);
    e.validity(true).class_flags({2});
    e.label("|en|PULSE VALUE|de|IMPULSWERTIGKEIT|fr|VALEUR IMPULSION|it|VALORE IMPULSO");
    // After the empty unit, the unit step reads the slots, the assignment and SYSUNITVOL 21 before
    // the user's text.
    e.lock_rule(2).unit("").read(E2, 68).read(E3, 96).read("PULSEOUTPASSIGN1", 31).read("SYSUNITVOL", 21);
    // The text value becomes the unit unchanged.
    e.read_customer_text("BSTR:\"bbl\"").unit("bbl");
    e.float_type("7.6f", "R8:-1e+21", "R8:1e+21");
    EXPECT_EQ(trace(host::Kind::var, u"PULSEOUTPVAL1"), e.lines());
}

TEST_F(PulseOutputTraces, PulseAssignmentOfOutputTwoWithBothChannelsOn) {
    // Output 2 is fitted in both slots, but mode 2 makes its pulse assignment invalid; the entries
    // are listed all the same.
    slots(68, 68);
    set(u"PULSEFREQOUTPOPERATIONMODE2", 2);
    set(u"HMISTATELOCKING", 1);
    set(u"SENSSONICPARAMEASUREMENT1", 1);
    set(u"SENSSONICPARAMEASUREMENT2", 5);
    ExpectedTrace e;
    // Only the mode is read beyond the slots, since the pulse assignment depends on it alone.
    e.validity(true).read(E2, 68).read(E3, 68).read("PULSEFREQOUTPOPERATIONMODE2", 2).validity(false);
    e.class_flags({2}).label("|en|ASSIGN PULSE|de|ZUORDNG.IMPULS|fr|ASSIGN PULSE|it|ASSEGN.IMPULSO");
    e.lock_rule(1).actions("SetPostEditActions", {notice}).enum_type(92);
    e.entry(0, "|en|OFF|de|AUS|fr|ARRET|it|INATTIVO");
    // Channel 1 at 1 adds the CH1 entry, and channel 2 at 5 the CH2 one.
    e.read("SENSSONICPARAMEASUREMENT1", 1);
    e.entry(29, "|en|VOLUME FLOW  CH1|de|VOLUMENFLUSS  K1|fr|DEBIT VOLUME CH1|it|PORTATAVOLUM.CH1");
    e.read("SENSSONICPARAMEASUREMENT2", 5);
    e.entry(30, "|en|VOLUME FLOW  CH2|de|VOLUMENFLUSS  K2|fr|DEBIT VOLUME CH2|it|PORTATAVOLUM.CH2");
    // With both channels read once more, the average, sum and difference entries follow.
    e.read("SENSSONICPARAMEASUREMENT1", 1).read("SENSSONICPARAMEASUREMENT2", 5);
    e.entry(31, "|en|VOLUME FLOW  AVG|de|MITTL. VOL.FLUSS|fr|VOLUME FLOW AVG|it|PORT.VOLUM.MEDIA");
    e.entry(32, "|en|VOLUME FLOW SUM|de|VOLUMENFL. SUMME|fr|VOLUME FLOW SUM|it|SOMMA PORT.VOLUM");
    // Keys 0 to 33 stay within the limit 92.
    e.entry(33, "|en|VOLUME FLOW DIFF|de|VOLUMENFL. DIFF.|fr|VOLUME FLOW DIFF|it|DIFF. PORT.VOLUM");
    EXPECT_EQ(trace(host::Kind::var, u"PULSEOUTPASSIGN2"), e.lines());
}

TEST_F(PulseOutputTraces, PulseWidthOfOutputTwo) {
    // Output 2 is a valid pulse output: mode 0 and assignment 29.
    slots(68, 68);
    set(u"PULSEFREQOUTPOPERATIONMODE2", 0);
    set(u"PULSEOUTPASSIGN2", 29);
    set(u"HMISTATELOCKING", 0);
    ExpectedTrace e;
    e.validity(true).read(E2, 68).read(E3, 68).read("PULSEFREQOUTPOPERATIONMODE2", 0).read("PULSEOUTPASSIGN2", 29);
    e.validity(true).class_flags({2}).label("|en|PULSE WIDTH|de|IMPULSBREITE|fr|DUREE IMPULSION|it|AMPIEZZA IMPULSO");
    // Locking 0 grants handling 1 only; there is no edit action; the minimum 0.5 comes as R8 and
    // the maximum 2000 as I2.
    e.lock_rule(0).unit("|en|ms").float_type("5.2f", "R8:0.5", "I2:2000");
    EXPECT_EQ(trace(host::Kind::var, u"PULSEOUTPWIDTH2"), e.lines());
}

// The type step of every float kind, both twins: formats and limits with
// their variant types.
TEST_F(PulseOutputTraces, FloatTypes) {
    // One float kind's format and limits, the limits as variant text.
    struct Case {
        const char* kind;
        const char* format;
        const char* min;
        const char* max;
    };
    // The ten float kinds of the sweep's table, those with enum limit -1.
    const Case cases[] = {
        {"FREQOUTPSTARTFREQ", "5.4f", "I2:0", "I2:10000"},  {"FREQOUTPENDFREQ", "5.4f", "I2:2", "I2:10000"},
        {"FREQOUTPNOMINALVAL", "5.4f", "I2:0", "R8:1e+21"}, {"FREQOUTPSTARTVAL", "7.6f", "R8:-1e+21", "R8:1e+21"},
        {"FREQOUTPENDVAL", "7.6f", "R8:-1e+21", "R8:1e+21"}, {"FREQOUTPTIMECONST", "5.2f", "I2:0", "I2:100"},
        {"FREQOUTPFAILSAFEVAL", "5.4f", "I2:0", "I2:12500"}, {"FREQOUTPSIMVAL", "5.4f", "I2:0", "I2:12500"},
        {"PULSEOUTPVAL", "7.6f", "R8:-1e+21", "R8:1e+21"},   {"PULSEOUTPWIDTH", "5.2f", "R8:0.5", "I2:2000"},
    };
    for (const Case& c : cases) {
        // Built once per kind and shared by both twins.
        const Lines expected = ExpectedTrace().float_type(c.format, c.min, c.max).lines();
        for (const char* n : {"1", "2"}) {
            const std::string name = std::string(c.kind) + n;
            // No operand is set here, so the fixture's own values stand; only the tail of the
            // trace is checked.
            const Lines t = trace(host::Kind::var, com::utf16(name));
            ASSERT_GE(t.size(), expected.size()) << name;
            // The type step must close the trace: its last lines must equal the expected ones.
            EXPECT_EQ(Lines(t.end() - static_cast<std::ptrdiff_t>(expected.size()), t.end()), expected) << name;
        }
    }
}

}  // namespace
