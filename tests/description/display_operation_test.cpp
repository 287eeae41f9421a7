// The operation settings of the local display: the calculated value offered
// only with both channels on, the numeric ranges, and the entry lists.
#include "tests/description/display_support.h"

namespace {

using namespace display_tests;
using testing_support::Description;

// Empty fixture: each test gets the fresh host session that Description::SetUp opens, so values
// set in one test never reach another.
class DisplayOperation : public Description {};

// Channel 1 on and channel 2 off makes the validity false. The attribute request still writes the
// label, the access-state read and the three calculated entries, and caps the enumeration at 5.
TEST_F(DisplayOperation, CalculatedValueCallForCall) {
    set(u"SENSSONICPARAMEASUREMENT1", 1);
    set(u"SENSSONICPARAMEASUREMENT2", 0);
    set(u"HMISTATELOCKING", 3);
    // Both requests begin with this validity prefix. The value is set true, the two channels are
    // read, and then false is set because channel 2 is 0.
    const Lines validity = Lines{"Obj: IDDVariable.SetValidity(true)"} +
                           read(1, 1, "SENSSONICPARAMEASUREMENT1", "I2:1") +
                           read(2, 2, "SENSSONICPARAMEASUREMENT2", "I2:0") +
                           Lines{"Obj: IDDVariable.SetValidity(false)"};
    const Lines expected =
        validity + class_flag(2) +
        Lines{"Obj: IDDVariable.SetLabel(\"|en|XLINE CALC.M.VAL|de|XZEILE BE.HAUPTW|fr|XLINE CALC.M.VAL|it|CONT.VAL. "
              "MISURA\")"} +
        clear_handling() + read(3, 3, "HMISTATELOCKING", "I2:3") + grant(true) + on_type("SetKind(4)") +
        on_type("SetSize(1)") + on_type("SetEnumLimit(5)") +
        entry(1, 3, "|en|(CH1 + CH2) / 2|de|(K1 + K2) / 2|fr|(CH1 + CH2) / 2|it|(CH1 + CH2) / 2") +
        entry(2, 4, "|en|CH1 + CH2|de|K1 + K2|fr|CH1 + CH2|it|CH1 + CH2") +
        entry(3, 5, "|en|CH1 - CH2|de|K1 - K2|fr|CH1 - CH2|it|CH1 - CH2");
    // The attribute request repeats the validity prefix and then builds the rest. With the access
    // state at 3, the trace expects grant(true).
    EXPECT_EQ(trace(host::Kind::var, u"HMICONFIGMEASVALUES"), expected);
    // The validity request stops after the condition and reports the value it left, here false.
    EXPECT_EQ(trace(host::Kind::var_validity, u"HMICONFIGMEASVALUES"),
              validity + Lines{"Obj: IDDVariable.Validity -> false"});
}

// The validity holds only when both channels are nonzero. For example, 1/0 and 0/2 fail, while 1/5
// passes.
TEST_F(DisplayOperation, CalculatedValueNeedsBothChannels) {
    struct Case {
        int channel1, channel2;
        bool valid;
    };
    const Case cases[] = {{0, 0, false}, {1, 0, false}, {0, 2, false}, {1, 5, true}, {3, 4, true}, {5, 5, true}};
    for (const Case& c : cases) {
        set(u"SENSSONICPARAMEASUREMENT1", c.channel1);
        set(u"SENSSONICPARAMEASUREMENT2", c.channel2);
        // Only the validity member is computed. Each case overwrites both channel values before
        // its request.
        const auto result = compute(host::Kind::var_validity, u"HMICONFIGMEASVALUES");
        // The channel pair is streamed so that a failure names its case.
        EXPECT_EQ(result.validity, c.valid) << c.channel1 << "/" << c.channel2;
    }
}

// Damping has no condition, so its trace has a single SetValidity(true). Access state 0 gives
// grant(false) here, where state 3 above gave grant(true).
TEST_F(DisplayOperation, DampingCallForCall) {
    set(u"HMISTATELOCKING", 0);
    const Lines expected =
        Lines{"Obj: IDDVariable.SetValidity(true)"} + class_flag(2) +
        Lines{"Obj: IDDVariable.SetLabel(\"|en|DISPLAY DAMPING|de|DÄMPFUNG ANZEIGE|fr|AMORTISS.AFFICH.|it|SMORZAM. "
              "DISPLAY\")"} +
        clear_handling() + read(1, 1, "HMISTATELOCKING", "I2:0") + grant(false) +
        Lines{"Obj: IDDVariable.SetConstantUnit(\"|en|s\")"} + float_type("4.0f", "I2:0", "I2:100");
    EXPECT_EQ(trace(host::Kind::var, u"HMIDAMPING"), expected);
}

// The contrast limits are VT_I2 values from 10 to 100, with a percent unit.
TEST_F(DisplayOperation, ContrastRange) {
    auto& contrast = computed<refkit::DDVariable>(host::Kind::var, u"HMILCDCONTRAST");
    EXPECT_EQ(contrast.unit(), u"|en|%");
    // The ASSERT stops the test before the null minimum would be dereferenced.
    ASSERT_NE(contrast.type().min_value(), nullptr);
    EXPECT_EQ(contrast.type().min_value()->get().vt, VT_I2);
    EXPECT_EQ(contrast.type().min_value()->get().iVal, 10);
    EXPECT_EQ(contrast.type().max_value()->get().iVal, 100);
}

// The language list must not change with the access state. Each of the twelve entries is keyed by
// its index and has English text only.
TEST_F(DisplayOperation, LanguagesAndDisplayTest) {
    const std::u16string languages[] = {u"ENGLISH", u"DEUTSCH", u"FRANCAIS", u"ESPANOL",
                                        u"ITALIANO", u"NEDERLANDS", u"DANSK", u"NORSK",
                                        u"SVENSKA", u"SUOMI", u"BAHASA INDONESIA", u"JAPANESE"};
    for (int state : {0, 2}) {
        set(u"HMISTATELOCKING", state);
        auto& language = computed<refkit::DDVariable>(host::Kind::var, u"HMILANGUAGE");
        // The ASSERT keeps the indexed loop below from running past a shorter list.
        ASSERT_EQ(language.type().enum_values().size(), std::size(languages));
        for (LONG i = 0; i < static_cast<LONG>(std::size(languages)); ++i) {
            const auto& e = language.type().enum_values()[static_cast<std::size_t>(i)];
            EXPECT_EQ(e.key, i);
            EXPECT_EQ(e.entry->description(), u"|en|" + languages[i]);
        }
    }
    // The test variable has exactly two entries: key 0 is OFF and key 1 is ON, each in four
    // languages.
    auto& test = computed<refkit::DDVariable>(host::Kind::var, u"HMITST");
    ASSERT_EQ(test.type().enum_values().size(), 2u);
    EXPECT_EQ(test.type().enum_value(0)->description(), u"|en|OFF|de|AUS|fr|ARRET|it|INATTIVO");
    EXPECT_EQ(test.type().enum_value(1)->description(), u"|en|ON|de|EIN|fr|MARCHE|it|ATTIVO");
}

}  // namespace
