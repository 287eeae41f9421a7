// The totalizers: the worked order of a sum and of a volume unit with the
// user's own unit, the units that follow the volume unit, the entries that
// follow the access state, and the three totalizers as twins.
#include "tests/description/device_support.h"

namespace {

using namespace device_tests;
using testing_support::Description;

// Adds var(), which computes a variable from the current values and returns the host's view of it.
class Totalizers : public Description {
protected:
    refkit::DDVariable& var(std::u16string_view name) { return computed<refkit::DDVariable>(host::Kind::var, name); }
};

// TOTASSIGN1 at 10 makes the rule's second SetValidity true. Lock state 2 grants writing to this
// service-written counter. The unit is first cleared, then set from TOTUNITVOL1's code 10 to
// "ozf".
TEST_F(Totalizers, SumOfTotalizerOneCallForCall) {
    set(u"TOTASSIGN1", 10);
    set(u"HMISTATELOCKING", 2);
    set(u"TOTUNITVOL1", 10);
    // The unit is set to "" before TOTUNITVOL1 is read, so the computed variable carries an empty
    // unit for codes that map to none.
    const Lines expected = Lines{"Obj: IDDVariable.SetValidity(true)"} + read(1, 1, "TOTASSIGN1", "I2:10") +
                           Lines{"Obj: IDDVariable.SetValidity(true)"} + class_flags({2, 9}) +
                           Lines{"Obj: IDDVariable.SetLabel(\"|en|SUM 1|de|SUMME 1|fr|SUM 1|it|SOMMA 1\")"} +
                           clear_handling() + read(2, 2, "HMISTATELOCKING", "I2:2") + grant(true) +
                           Lines{"Obj: IDDVariable.SetConstantUnit(\"\")"} + read(3, 3, "TOTUNITVOL1", "I2:10") +
                           Lines{"Obj: IDDVariable.SetConstantUnit(\"|en|ozf\")"} +
                           float_type("7.4f", "R8:-1e+21", "R8:1e+21");
    EXPECT_EQ(trace(host::Kind::var, u"TOTSUM1"), expected);
}

// Codes 0 to 20 take fixed texts; code 21 takes the user's own text read from SYSUNITARBITRARYVOL.
// Lock state 0 makes grant(false).
TEST_F(Totalizers, VolumeUnitOfTotalizerThreeCallForCall) {
    const char* texts[] = {"|en|cm³", "|en|dm³", "|en|m³", "|en|ml", "|en|l", "|en|hl", "|en|Ml MEGA",
                           "|en|cc", "|en|af", "|en|ft³", "|en|oz f", "|en|US gal", "|en|US Mgal",
                           "|en|US bbl NORM.FL.", "|en|US bbl BEER", "|en|US bbl PETROCH.", "|en|US bbl TANK",
                           "|en|imp.gal", "|en|imp.Mgal", "|en|imp.bbl BEER", "|en|imp.bbl PETROCH."};
    set(u"TOTASSIGN3", 12);
    set(u"HMISTATELOCKING", 0);
    set(u"SYSUNITARBITRARYVOL", com::Variant::text(u"gal2"));
    Lines expected = Lines{"Obj: IDDVariable.SetValidity(true)"} + read(1, 1, "TOTASSIGN3", "I2:12") +
                     Lines{"Obj: IDDVariable.SetValidity(true)"} + class_flags({2}) +
                     Lines{"Obj: IDDVariable.SetLabel(\"|en|UNIT TOTALIZER|de|EINH.SUMMENZÄHL.|fr|UNITE.TOTALISAT.|it|"
                           "UNITA TOTALIZZ.\")"} +
                     clear_handling() + read(2, 2, "HMISTATELOCKING", "I2:0") + grant(false) +
                     actions(1, 3, "rd_SYSUNITARBITRARYVOL", "SetPreEditActions") +
                     actions(2, 4, "give_update_notice", "SetPostEditActions") + on_type("SetKind(4)") +
                     on_type("SetSize(1)") + on_type("SetEnumLimit(21)");
    // Code k becomes enum object number k + 1, so code 0 is DDEnumValue#1 and code 20 is #21.
    for (int code = 0; code <= 20; ++code) expected = expected + entry(code + 1, code, texts[code]);
    // Entry 21: its value first, then the user's text read for it.
    expected = expected + Lines{"new DDEnumValue -> DDEnumValue#22", "DDEnumValue#22: IDDEnumValue.SetValue(21)"} +
               read_customer_text(5, 3, 1, "BSTR:\"gal2\"") +
               Lines{"DDEnumValue#22: IDDEnumValue.SetDescription(\"gal2\")", "DDEnumValue#22: IDDEnumValue.SetHelp(\"\")"} +
               on_type("SetEnumValue(21, DDEnumValue#22)");
    EXPECT_EQ(trace(host::Kind::var, u"TOTUNITVOL3"), expected);
}

// Codes 0 to 20 give a fixed unit, and the overflow puts "E7 " before it. Code 21 gives the user's
// text to both, or "" when no text is set. Codes outside 0 to 21, such as 22 and -1, give "".
TEST_F(Totalizers, SumAndOverflowUnitsFollowTheVolumeUnit) {
    struct Case {
        int unit;
        com::Variant customer;
        std::u16string sum, overflow;
    };
    const Case cases[] = {
        {0, com::Variant::text(u"gal2"), u"|en|cm³", u"|en|E7 cm³"},
        {10, com::Variant::text(u"gal2"), u"|en|ozf", u"|en|E7 ozf"},
        {13, com::Variant::text(u"gal2"), u"|en|US bbl NORM.FL.", u"|en|E7 US bbl NORM.FL."},
        {20, com::Variant::text(u"gal2"), u"|en|imp.bbl PETROCH.", u"|en|E7 imp.bbl PETROCH."},
        {21, com::Variant::text(u"gal2"), u"gal2", u"gal2"},
        {21, com::Variant(), u"", u""},
        {22, com::Variant::text(u"gal2"), u"", u""},
        {-1, com::Variant::text(u"gal2"), u"", u""},
    };
    set(u"TOTASSIGN1", 10);
    for (const Case& c : cases) {
        SCOPED_TRACE("unit " + std::to_string(c.unit));
        set(u"TOTUNITVOL1", c.unit);
        set(u"SYSUNITARBITRARYVOL", c.customer);
        // Sum and overflow take the same code, so both are checked in each case.
        for (const auto& [name, unit] : {std::pair{u"TOTSUM1", c.sum}, std::pair{u"TOTOVERFLOW1", c.overflow}}) {
            const Lines t = trace(host::Kind::var, name);
            EXPECT_EQ(var(name).unit(), unit);
            // The user's text is read for code 21 only.
            const auto names = reads(t);
            // For code 10 the user's variable is never read; for code 21 it is read exactly once.
            EXPECT_EQ(std::count(names.begin(), names.end(), "SYSUNITARBITRARYVOL"), c.unit == 21 ? 1 : 0);
        }
        // The volume unit's own entries: "oz f" with a blank, the user's text as 21.
        auto& unit = var(u"TOTUNITVOL1");
        // Codes 0 to 21 are always offered, whether or not a user text is set.
        EXPECT_EQ(entry_values(unit).size(), 22u);
        EXPECT_EQ(entry_text(unit, 10), u"|en|oz f");
        // Entry 21 shows the user's text only when the variant holds a string; an empty variant
        // leaves it "".
        EXPECT_EQ(entry_text(unit, 21), c.customer.type() == VT_BSTR ? u"gal2" : u"");
    }
}

TEST_F(Totalizers, EntriesAndWritingFollowTheAccessState) {
    set(u"TOTASSIGN1", 10);
    set(u"SENSSONICPARAMEASUREMENT1", 0);
    set(u"SENSSONICPARAMEASUREMENT2", 0);
    // Steps through states 0 to 3; other tests set the same variables in the same fixture.
    for (int state = 0; state <= 3; ++state) {
        SCOPED_TRACE("state " + std::to_string(state));
        set(u"HMISTATELOCKING", state);
        auto& failsafe = var(u"TOTALLFAILSAFEMODE");
        // Entry 3 is offered only in state 3, while the limit stays 3 in every state.
        EXPECT_EQ(entry_values(failsafe), state == 3 ? std::vector<LONG>({0, 1, 2, 3}) : std::vector<LONG>({0, 1, 2}));
        EXPECT_EQ(failsafe.type().enum_limit(), 3);
        EXPECT_EQ(entry_text(failsafe, 3), state == 3 ? u"|en|OFF|de|AUS|fr|ARRET|it|INATTIVO" : u"");
        // Written in service only, that is in state 2; TOTMODE1 is written under the lock rule, in
        // any state above 0.
        EXPECT_EQ(var(u"TOTSUM1").writable(), state == 2);
        EXPECT_EQ(var(u"TOTOVERFLOW1").writable(), state == 2);
        EXPECT_EQ(var(u"TOTMODE1").writable(), state > 0);
        // The inventory counters are valid only in state 2 and are never writable.
        EXPECT_EQ(var(u"TOTSUMINVENT").validity(), state == 2);
        EXPECT_EQ(var(u"TOTOVERFLOWINVENT").validity(), state == 2);
        EXPECT_FALSE(var(u"TOTSUMINVENT").writable());
        // With both channels off the assignment still offers every quantity.
        EXPECT_EQ(entry_values(var(u"TOTASSIGN1")), std::vector<LONG>({0, 10, 11, 12, 13, 14}));
    }
    EXPECT_EQ(var(u"TOTSUMINVENT").unit(), u"|en|m³");
    EXPECT_EQ(var(u"TOTOVERFLOWINVENT").unit(), u"|en|E7 m³");
}

// Totalizers 2 and 3 are totalizer 1 with their own instance digit, the
// label of the sum included; an unassigned totalizer leaves the others alone.
TEST_F(Totalizers, TheThreeTotalizersAreTwins) {
    set(u"HMISTATELOCKING", 2);
    set(u"SYSUNITARBITRARYVOL", com::Variant::text(u"gal2"));
    // For every family, the trace of totalizer 1 with its digits and label numbers swapped must
    // equal the traces of totalizers 2 and 3.
    for (const std::u16string family : {u"TOTASSIGN", u"TOTUNITVOL", u"TOTMODE", u"TOTRST", u"TOTSUM", u"TOTOVERFLOW"}) {
        // 0 leaves each dependent variable invalid and 11 makes it valid, so both paths of the
        // rule are compared.
        for (int assigned : {0, 11}) {
            // All three totalizers get the same values before each trace. Unit 21 makes the user's
            // text part of every unit trace.
            for (int n = 1; n <= 3; ++n) {
                const std::u16string digit(1, static_cast<char16_t>(u'0' + n));
                set(u"TOTASSIGN" + digit, assigned);
                set(u"TOTUNITVOL" + digit, 21);
            }
            const Lines first = trace(host::Kind::var, family + u"1");
            for (int n = 2; n <= 3; ++n) {
                const std::string d = std::to_string(n);
                SCOPED_TRACE(com::utf8(family) + d + " assigned " + std::to_string(assigned));
                // replaced() swaps each name and label number in order. "SUM 1" becomes "SUM 2" at
                // both its places in the label, and "SUMME 1" is swapped separately.
                EXPECT_EQ(trace(host::Kind::var, family + std::u16string(1, static_cast<char16_t>(u'0' + n))),
                          replaced(first, {{"TOTASSIGN1", "TOTASSIGN" + d},
                                           {"TOTUNITVOL1", "TOTUNITVOL" + d},
                                           {"SUM 1", "SUM " + d},
                                           {"SUMME 1", "SUMME " + d},
                                           {"SOMMA 1", "SOMMA " + d}}));
            }
        }
    }
    set(u"TOTASSIGN2", 0);
    set(u"TOTASSIGN1", 10);
    set(u"TOTASSIGN3", 13);
    // With only totalizer 2 unassigned, its dependent variables turn invalid while those of 1 and
    // 3 stay valid.
    for (const std::u16string family : {u"TOTUNITVOL", u"TOTMODE", u"TOTRST", u"TOTSUM", u"TOTOVERFLOW"}) {
        EXPECT_TRUE(var(family + u"1").validity());
        EXPECT_FALSE(var(family + u"2").validity());
        EXPECT_TRUE(var(family + u"3").validity());
    }
    // The assignment has no rule, so it stays valid with all six entries even when it is 0.
    EXPECT_TRUE(var(u"TOTASSIGN2").validity());
    EXPECT_EQ(entry_values(var(u"TOTASSIGN2")).size(), 6u);
}

}  // namespace
