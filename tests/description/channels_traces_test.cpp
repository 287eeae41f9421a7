// The measuring channels and units call for call: one builder of each kind,
// in the order of its steps, with every operand read where it is read.
#include "tests/description/channels_support.h"

namespace {

using namespace channels_tests;
using testing_support::Description;

// Formats an integer the way the expected reads carry an operand's value, so i2(4) gives "I2:4"
// and i2(-1) gives "I2:-1".
std::string i2(int v) {
    return "I2:" + std::to_string(v);
}
// Gives the channel suffix appended to operand and variable names: digit(2) gives "2", so
// "SENSSONICPARAMEASUREMENT" + digit(2) names channel 2's mode.
std::string digit(int n) {
    return std::to_string(n);
}

// Fixture for these tests: each sets the operands a builder reads, spells out the reads and
// attribute steps it expects in order, and compares them with the traces of the attribute and
// validity builders.
class ChannelsTraces : public Description {
protected:
    // Calls set once per pair, in list order, so one call can prepare every operand a builder will
    // read.
    void set_all(std::initializer_list<std::pair<std::u16string_view, int>> values) {
        for (auto [name, value] : values) set(name, value);
    }
    // The attribute builder's trace, and the validity builder's: its own
    // reads of the same operands.
    void expect(std::u16string_view name, const Lines& attrs, std::size_t validity_lines) {
        // Labels every failure below with the variable's name, which matters where a loop checks
        // channel 1 and channel 2 with the same expectations.
        SCOPED_TRACE(com::utf8(name));
        // The attribute trace must match line for line, so an extra, missing or reordered read
        // fails here.
        EXPECT_EQ(trace(host::Kind::var, name), attrs);
        auto v = compute(host::Kind::var_validity, name);
        // The validity builder must repeat exactly the first validity_lines lines of the attribute
        // trace, which are its own reads of the same operands. validity_lines must not exceed
        // attrs.size(); in UnitFactor it is 1, so the later HMISTATELOCKING read belongs only to
        // the attribute builder.
        Lines head(attrs.begin(), attrs.begin() + static_cast<std::ptrdiff_t>(validity_lines));
        // The validity trace ends with one getter line; an unset validity counts as false, so it
        // prints "-> false".
        head.push_back(std::string("Obj: IDDVariable.Validity -> ") + (v.validity.value_or(false) ? "true" : "false"));
        EXPECT_EQ(v.trace, head);
    }
};

// Access level 1 grants the write, and nothing is read before the first attribute block, so the
// validity trace holds only the first line.
TEST_F(ChannelsTraces, UnitFactor) {
    set(u"HMISTATELOCKING", 1);
    ExpectedTrace t;
    t.add(validity(true) + class_flags({2}) +
          label("|en|FCTOR ARB.VOLUME|de|FAKTOR VOL.EINH.|fr|FACTEUR UNITE|it|FATT.ALTRE UNITA") + clear_handling())
        .read("HMISTATELOCKING", i2(1))
        .add(grant(true) + unit("|en|/l") + float_type("7.6f", "I2:0", "R8:1e+21"));
    expect(u"SYSUNITARBITRARYVOLFACTOR", t.lines(), 1);
}

// At access level 0 the write is refused, and the edit actions are still set.
TEST_F(ChannelsTraces, VolumeFlowSelector) {
    set(u"HMISTATELOCKING", 0);
    ExpectedTrace t;
    t.add(validity(true) + class_flags({2}) +
          label("|en|UNIT VOLUME FLOW|de|EINHT.VOL.FLUSS|fr|UNITE DEBIT VOL.|it|UNITA  PORT.VOL") + clear_handling())
        .read("HMISTATELOCKING", i2(0))
        .add(grant(false))
        .actions("SetPreEditActions", {"rd_SYSUNITARBITRARYVOL"})
        .actions("SetPostEditActions", {"give_update_notice"})
        .add(enum_head(87))
        .entry(0, "|en|cm³/s")
        .entry(1, "|en|cm³/m");
    // The enumeration here is too long to spell out, so only the leading lines are compared, and
    // the remaining entries are counted.
    const Lines all = trace(host::Kind::var, u"SYSUNITVOLFLOW");
    EXPECT_EQ(testing_support::slice(all, 0, t.lines().size()), t.lines());
    // After the checked prefix with entries 0 and 1, exactly 86 more groups of six lines must
    // follow.
    EXPECT_EQ(all.size(), t.lines().size() + 86 * 6);
    // The validity trace is compared on its own because expect needs the whole attribute trace
    // spelled out.
    EXPECT_EQ(compute(host::Kind::var_validity, u"SYSUNITVOLFLOW").trace,
              (Lines{"Obj: IDDVariable.SetValidity(true)", "Obj: IDDVariable.Validity -> true"}));
}

// Blocks in order, each operand read anew: block 4 reads the mode twice, the
// access-level blocks read HMISTATELOCKING. Channel 2 reads only its own mode.
TEST_F(ChannelsTraces, SensorTypeOfEachChannel) {
    // Both channels get the same expectations except for the names; each builder must read only
    // its own channel's mode.
    for (int n = 1; n <= 2; ++n) {
        const std::string mode = "SENSSONICPARAMEASUREMENT" + digit(n);
        // The other channel's mode is set to 1, so channel 1 is checked with its own mode at 4 and
        // channel 2 with its own at 5.
        set_all({{u"SENSSONICPARAMEASUREMENT1", n == 1 ? 4 : 1},
                 {u"SENSSONICPARAMEASUREMENT2", n == 2 ? 5 : 1},
                 {u"HMISTATELOCKING", 2}});
        // The value text for the channel's own mode: "I2:4" on channel 1, "I2:5" on channel 2.
        const std::string m = i2(n == 1 ? 4 : 5);
        ExpectedTrace t;
        t.add(validity(true))
            .read(mode, m)
            .add(validity(true) + class_flags({2}) +
                 label("|en|SENSOR TYPE|de|SENSOR TYP|fr|TYPE DE CAPTEUR|it|TIPO SENSORE") + clear_handling())
            .read("HMISTATELOCKING", i2(2))
            .add(grant(true) + enum_head(98))
            .read(mode, m)  // = 1
            .read(mode, m)  // = 2
            .read(mode, m)  // = 3
            .read(mode, m)  // = 4
            .read(mode, m)  // = 5
            .entry(12, "|en|DFW-5")
            .read("HMISTATELOCKING", i2(2))  // = 3
            .read("HMISTATELOCKING", i2(2))  // = 2
            .entry(14, "|en|DEMONSTRATION|de|DEMONSTRATION|fr|DEMONSTRATION|it|DEMONSTRATION")
            .read(mode, m)   // = 1
            .read(mode, m);  // = 0
        // The validity builder's trace is the first six attribute lines plus its getter line.
        expect(u"SENSSONICPARASENSORTYPE" + com::utf16(digit(n)), t.lines(), 6);
    }
}

// Both modes read, channel 1 first, always both; the volume flow of the
// user's unit reads its text through the item.
TEST_F(ChannelsTraces, VolumeFlowAverage) {
    // The two modes differ (0 and 3) and both are still read. SYSUNITVOLFLOW at 86 selects the
    // unit whose text comes from SYSUNITARBITRARYVOL.
    set_all({{u"SENSSONICPARAMEASUREMENT1", 0}, {u"SENSSONICPARAMEASUREMENT2", 3}, {u"SYSUNITVOLFLOW", 86}});
    set(u"SYSUNITARBITRARYVOL", com::Variant::text(u"hL*"));
    ExpectedTrace t;
    // The unit is first set empty, then to the customer's text "hL*" once SYSUNITVOLFLOW has been
    // read.
    t.add(validity(true))
        .read("SENSSONICPARAMEASUREMENT1", i2(0))
        .read("SENSSONICPARAMEASUREMENT2", i2(3))
        .add(validity(false) + class_flags({2, 9}) +
             label("|en|VOLUME FLOW  AVG|de|MITTL. VOL.FLUSS|fr|VOLUME FLOW AVG|it|PORT.VOLUM.MEDIA") +
             clear_handling() + grant(false) + unit(""))
        .read("SYSUNITVOLFLOW", i2(86))
        .read_customer_text("BSTR:\"hL*\"")
        .add(unit("hL*") + float_type("5.4f", "R8:-1e+21", "R8:1e+21"));
    // Ten leading lines are shared with the validity builder, so its trace includes both mode
    // reads.
    expect(u"MEASVARVOLFLOWAVG", t.lines(), 10);
}

// Only channel 2's mode is set, and only it is read; level 3 grants the write.
TEST_F(ChannelsTraces, FlowDampingOfChannelTwo) {
    set_all({{u"SENSSONICPARAMEASUREMENT2", 2}, {u"HMISTATELOCKING", 3}});
    ExpectedTrace t;
    t.add(validity(true))
        .read("SENSSONICPARAMEASUREMENT2", i2(2))
        .add(validity(true) + class_flags({2}) +
             label("|en|FLOW DAMPING|de|DURCHFL.DÄMPFUNG|fr|FLOW DAMPING|it|SMORZAM. PORTATA") + clear_handling())
        .read("HMISTATELOCKING", i2(3))
        .add(grant(true) + unit("|en|s") + float_type("5.2f", "I2:0", "I2:100"));
    expect(u"SYSPARAFLOWDAMPING2", t.lines(), 6);
}

// The configuration is read twice before the mode; an ASCII type on the
// current type object.
TEST_F(ChannelsTraces, SensorPosition) {
    // The configuration is 3 and the mode 1 on each channel, and each builder reads its own
    // channel's names.
    for (int n = 1; n <= 2; ++n) {
        const std::string c = "SENSSONICPARASENSORCONFIG" + digit(n), m = "SENSSONICPARAMEASUREMENT" + digit(n);
        set(com::utf16(c), 3);
        set(com::utf16(m), 1);
        ExpectedTrace t;
        // The configuration read appears twice in a row before the mode; a builder that caches the
        // value would drop one line and fail.
        t.add(validity(true))
            .read(c, i2(3))
            .read(c, i2(3))
            .read(m, i2(1))
            .add(validity(true) + class_flags({2, 9}) +
                 label("|en|POS.SENSOR|de|POS.SENSOR|fr|POS. CAPTEUR|it|POS.SENSOR") + clear_handling() + grant(false) +
                 on_type("SetKind(7)") + on_type("SetSize(5)"));
        // Fourteen shared lines means the validity builder repeats all three operand reads.
        expect(u"SENSSONICPARASENSORPOSITION" + com::utf16(digit(n)), t.lines(), 14);
    }
}

// Mode twice, then the access level: the Reynolds number needs service access.
TEST_F(ChannelsTraces, ReynoldsNumber) {
    // Mode 2 and level 3: the validity reads the mode twice and then the level, yet the validity
    // still comes out false.
    set_all({{u"SENSSONICPARAMEASUREMENT1", 2}, {u"HMISTATELOCKING", 3}});
    ExpectedTrace t;
    const std::string m = "SENSSONICPARAMEASUREMENT1";
    t.add(validity(true))
        .read(m, i2(2))
        .read(m, i2(2))
        .read("HMISTATELOCKING", i2(3))
        .add(validity(false) + class_flags({2, 9}) +
             label("|en|REYNOLDS NO LOG.|de|REYNOLDSZAHL LOG|fr|NB. DE REYNOLDS|it|NUM.REYNOLDS LOG") +
             clear_handling() + grant(false) + unit("|en|") + float_type("7.4f", "I2:0", "R8:1e+21"));
    expect(u"SENSSONICPARAREYNOLDSNUMBER1", t.lines(), 14);
}

// The post-edit list: the read method added first, then the send method in
// front of it.
TEST_F(ChannelsTraces, PipeStandardOfEachChannel) {
    // Entry texts indexed by entry number, 0 to 11; the expected enumeration is built from this
    // table in order.
    const char* standards[] = {"|en|DIN PN10",      "|en|DIN PN16",      "|en|DIN 28610",
                               "|en|DIN 28614",     "|en|DIN 28615",     "|en|DIN 28619",
                               "|en|ANSI SCH. 40",  "|en|ANSI SCH. 80",  "|en|AWWA CLASS 50",
                               "|en|AWWA CLASS 53", "|en|AWWA CLASS 55", "|en|OTHERS|de|ANDERE|fr|AUTRE|it|ALTRI"};
    // Both channels use mode 5 and level 1; the post-edit action names carry the channel digit.
    for (int n = 1; n <= 2; ++n) {
        const std::string m = "SENSSONICPARAMEASUREMENT" + digit(n);
        set(com::utf16(m), 5);
        set(u"HMISTATELOCKING", 1);
        ExpectedTrace t;
        t.add(validity(true))
            .read(m, i2(5))
            .add(validity(true) + class_flags({2}) +
                 label("|en|PIPE STANDARD|de|STANDARDROHR|fr|PIPE STANDARD|it|TUBO STANDARD") + clear_handling())
            .read("HMISTATELOCKING", i2(1))
            .add(grant(true))
            .actions("SetPostEditActions",
                     {"rd_PROCPARALINERMATERIAL" + digit(n), "send_PROCPARAPIPESTANDARD" + digit(n)})
            .add(enum_head(11));
        // Twelve entries, 0 to 11, each with its text from the table; no operand is read between
        // them.
        for (int s = 0; s <= 11; ++s) t.entry(s, standards[s]);
        // Six shared lines: the first block, the mode read and the second block.
        expect(u"PROCPARAPIPESTANDARD" + com::utf16(digit(n)), t.lines(), 6);
    }
}

// Each gated size reads the standard anew for every comparison of its rule.
TEST_F(ChannelsTraces, NominalSizeReadsTheStandardPerComparison) {
    // Standard 7 on channel 2 with level 0, so the write is refused.
    set_all({{u"SENSSONICPARAMEASUREMENT2", 1}, {u"PROCPARAPIPESTANDARD2", 7}, {u"HMISTATELOCKING", 0}});
    ExpectedTrace t;
    const std::string s = "PROCPARAPIPESTANDARD2";
    t.add(validity(true))
        .read("SENSSONICPARAMEASUREMENT2", i2(1))
        .read(s, i2(7))
        .add(validity(true) + class_flags({2}) +
             label("|en|NOMINAL DIAMETER|de|NENNWEITE|fr|DIAMETRE NOMINAL|it|DIAMETRO NOMIN.") + clear_handling())
        .read("HMISTATELOCKING", i2(0))
        .add(grant(false))
        .actions("SetPostEditActions", {"give_update_notice"})
        .add(enum_head(214));
    // Four reads of the standard come before the DN50 entry, one per comparison.
    for (int k = 0; k < 4; ++k) t.read(s, i2(7));  // DN50: = 0, = 1, = 6, = 7
    // Entries 2 and 3 follow directly; entries 0 and 1 do not appear in the expected trace.
    t.entry(2, "|en|DN50/2IN").entry(3, "|en|DN80/3IN");
    // Only the leading lines are checked; the rest of the 214-entry enumeration is not spelled
    // out.
    const Lines all = trace(host::Kind::var, u"PROCPARAPIPENOMINALSIZE2");
    EXPECT_EQ(testing_support::slice(all, 0, t.lines().size()), t.lines());
}

TEST_F(ChannelsTraces, LinerThicknessOfChannelTwo) {
    // The mode is read three times before the liner material. SYSUNITNOMINALDIAMETER at 1 gives
    // the unit "in".
    set_all({{u"SENSSONICPARAMEASUREMENT2", 3},
             {u"PROCPARALINERMATERIAL2", 2},
             {u"HMISTATELOCKING", 2},
             {u"SYSUNITNOMINALDIAMETER", 1}});
    ExpectedTrace t;
    const std::string m = "SENSSONICPARAMEASUREMENT2";
    // The unit is first set empty and only filled after the unit selector is read; the post-edit
    // action comes after the unit.
    t.add(validity(true))
        .read(m, i2(3))
        .read(m, i2(3))
        .read(m, i2(3))
        .read("PROCPARALINERMATERIAL2", i2(2))
        .add(validity(true) + class_flags({2}) +
             label("|en|LINER THICKNESS|de|STÄRKE AUSKLEID.|fr|LINER THICKNESS|it|SPESS. RIVESTIM.") + clear_handling())
        .read("HMISTATELOCKING", i2(2))
        .add(grant(true) + unit(""))
        .read("SYSUNITNOMINALDIAMETER", i2(1))
        .add(unit("|en|in"))
        .actions("SetPostEditActions", {"give_update_notice"})
        .add(float_type("5.3f", "I2:0", "R8:1e+21"));
    // Eighteen shared lines: all four operand reads belong to the validity as well.
    expect(u"PROCPARALINERTHICKNESS2", t.lines(), 18);
}

TEST_F(ChannelsTraces, LongitudinalSoundVelocity) {
    // Mode 5 is read twice; level 0 refuses the write; SYSUNITFLOWSPEED at 1 gives "ft/s" with a
    // range of 800 to 6500.
    set_all({{u"SENSSONICPARAMEASUREMENT1", 5}, {u"HMISTATELOCKING", 0}, {u"SYSUNITFLOWSPEED", 1}});
    ExpectedTrace t;
    const std::string m = "SENSSONICPARAMEASUREMENT1";
    t.add(validity(true))
        .read(m, i2(5))
        .read(m, i2(5))
        .add(validity(true) + class_flags({2}) +
             label("|en|SOUND VEL.LONGI.|de|SCHALLGES.LONGI.|fr|VIT.SON LONGIT.|it|VELOC.SUONOLONG.") +
             clear_handling())
        .read("HMISTATELOCKING", i2(0))
        .add(grant(false) + unit(""))
        .read("SYSUNITFLOWSPEED", i2(1))
        .add(unit("|en|ft/s") + float_type("5.0f", "I2:800", "I2:6500"));
    // Ten shared lines cover both mode reads.
    expect(u"PROCPARAPIPESOUNDVELOCITYLONG1", t.lines(), 10);
}

TEST_F(ChannelsTraces, LiquidTemperature) {
    // SYSUNITTEMPERATURE at 2 gives "°F" with a range of -1000 to 1000; level 1 grants the write.
    set_all({{u"SENSSONICPARAMEASUREMENT1", 3}, {u"HMISTATELOCKING", 1}, {u"SYSUNITTEMPERATURE", 2}});
    ExpectedTrace t;
    t.add(validity(true))
        .read("SENSSONICPARAMEASUREMENT1", i2(3))
        .add(validity(true) + class_flags({2}) + label("|en|TEMPERATURE|de|TEMPERATUR|fr|TEMPERATURE|it|TEMPERATURA") +
             clear_handling())
        .read("HMISTATELOCKING", i2(1))
        .add(grant(true) + unit(""))
        .read("SYSUNITTEMPERATURE", i2(2))
        .add(unit("|en|°F") + float_type("6.2f", "I2:-1000", "I2:1000"));
    expect(u"PROCPARAACTUALTEMPERATURE1", t.lines(), 6);
}

TEST_F(ChannelsTraces, LowFlowSwitchOnValue) {
    // The low-flow assignment is read after the mode, and SYSUNITVOLFLOW at 10 gives "m³/h".
    set_all({{u"SENSSONICPARAMEASUREMENT2", 4},
             {u"PROCPARAASSIGNLOWFLOW2", 1},
             {u"HMISTATELOCKING", 2},
             {u"SYSUNITVOLFLOW", 10}});
    ExpectedTrace t;
    t.add(validity(true))
        .read("SENSSONICPARAMEASUREMENT2", i2(4))
        .read("PROCPARAASSIGNLOWFLOW2", i2(1))
        .add(validity(true) + class_flags({2}) +
             label("|en|ON-VAL.LF-CUTOFF|de|EINPKT SCHLEICHM|fr|VAL.ON.DEBI.FUIT|it|VAL.ECC.T.B.POR.") +
             clear_handling())
        .read("HMISTATELOCKING", i2(2))
        .add(grant(true) + unit(""))
        .read("SYSUNITVOLFLOW", i2(10))
        .add(unit("|en|m³/h") + float_type("7.6f", "R8:-1e+21", "R8:1e+21"));
    // Ten shared lines hold the mode and assignment reads.
    expect(u"PROCPARALOWFLOWCUTONVAL2", t.lines(), 10);
}

// HMISTATELOCKING is read twice: for the validity and for the write grant.
TEST_F(ChannelsTraces, AmplifierServiceValue) {
    set(u"HMISTATELOCKING", 3);
    // At level 3 the validity comes out false while the write is still granted; each purpose reads
    // the level separately.
    ExpectedTrace t;
    t.add(validity(true))
        .read("HMISTATELOCKING", i2(3))
        .add(validity(false) + class_flags({2, 9}) +
             label("|en|BURST FREQUENCY|de|ANREGUNGSFREQ.|fr|FREQ. EXCITATION|it|BOTTA FREQUENZA") + clear_handling())
        .read("HMISTATELOCKING", i2(3))
        .add(grant(true) + unit("|en|Hz") + float_type("9.4f", "R8:-1e+21", "R8:1e+21"));
    // Six shared lines include the first HMISTATELOCKING read but not the second.
    expect(u"SERVICESONICBURSTFREQ2", t.lines(), 6);
}

}  // namespace
