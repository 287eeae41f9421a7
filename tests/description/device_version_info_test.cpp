// The version information: the worked order of a text and of an
// enumeration, what the validity rules read, the option module and slot
// cases, and the four sub-modules as twins.
#include "tests/description/device_support.h"

namespace {

using namespace device_tests;
using testing_support::Description;
using Names = std::vector<std::string>;

// Fixture for the version-information tests. `var` hands back the built variable so that its
// entries can be inspected. `valid` runs only the validity computation.
class VersionInfo : public Description {
protected:
    refkit::DDVariable& var(std::u16string_view name) { return computed<refkit::DDVariable>(host::Kind::var, name); }
    // `value_or(false)` counts a validity computation that yields no value as invalid, so the
    // table cases below can compare plain bools.
    bool valid(std::u16string_view name) { return compute(host::Kind::var_validity, name).validity.value_or(false); }
};

// The device's product identifier has a constant validity: neither trace reads any variable. The
// type is set to kind 7 with size 16 after the label and handling lines.
TEST_F(VersionInfo, SerialNumberCallForCall) {
    const Lines expected = Lines{"Obj: IDDVariable.SetValidity(true)"} + class_flags({2}) +
                           Lines{"Obj: IDDVariable.SetLabel(\"|en|SERIAL NUMBER|de|SERIENNUMMER|fr|NUMERO DE "
                                 "SERIE|it|NUMERO SERIE\")"} +
                           clear_handling() + grant(false) + on_type("SetKind(7)") + on_type("SetSize(16)");
    EXPECT_EQ(trace(host::Kind::var, u"VERSIONINFODEVICEPRODID"), expected);
    EXPECT_EQ(trace(host::Kind::var_validity, u"VERSIONINFODEVICEPRODID"),
              Lines({"Obj: IDDVariable.SetValidity(true)", "Obj: IDDVariable.Validity -> true"}));
}

// Both operands are read even when the first decides.
TEST_F(VersionInfo, SystemOptionCallForCall) {
    set(u"VERSIONINFOKMODLSTATUS", 1);
    set(u"HMISTATELOCKING", 0);
    // With status 1 and locking state 0 the rule still ends in SetValidity(true). The enumeration
    // then offers a single entry, value 0, under EnumLimit(0).
    const Lines expected =
        Lines{"Obj: IDDVariable.SetValidity(true)"} + read(1, 1, "VERSIONINFOKMODLSTATUS", "I2:1") +
        read(2, 2, "HMISTATELOCKING", "I2:0") + Lines{"Obj: IDDVariable.SetValidity(true)"} + class_flags({2}) +
        Lines{"Obj: IDDVariable.SetLabel(\"|en|SYSTEM OPTION|de|SYSTEM OPTIONEN|fr|OPTION SYSTEME|it|OPZIONI SISTEMA\")"} +
        clear_handling() + grant(false) + on_type("SetKind(4)") + on_type("SetSize(1)") + on_type("SetEnumLimit(0)") +
        entry(1, 0, "|en|NO ENTRY|de|KEIN EINTRAG|fr|PAS DONN.ENTR.|it|NO INGRESSO");
    EXPECT_EQ(trace(host::Kind::var, u"VERSIONINFOKMODLSWOPTION"), expected);
}

// A slot's entry is read once for each module code, then the access state.
TEST_F(VersionInfo, SlotRuleReadsTheEntryFourTimes) {
    set(u"HWBLOCKTABLEENTRY2", 96);
    set(u"HMISTATELOCKING", 2);
    // The four slot reads are numbered 1 to 4 in the trace, and the access-state read is number 5.
    // With entry 96 and state 2 the identifier is valid.
    Lines expected = {"Obj: IDDVariable.SetValidity(true)"};
    for (int r = 1; r <= 4; ++r) expected = expected + read(r, 1, "HWBLOCKTABLEENTRY2", "I2:96");
    expected = expected + read(5, 2, "HMISTATELOCKING", "I2:2") +
               Lines{"Obj: IDDVariable.SetValidity(true)", "Obj: IDDVariable.Validity -> true"};
    EXPECT_EQ(trace(host::Kind::var_validity, u"VERSIONINFOSUBINPOUTPHWID2"), expected);

    const std::string e3 = "HWBLOCKTABLEENTRY3";
    // Sub-module 3's software revision reads only its own slot, four times, and never the access
    // state.
    EXPECT_EQ(reads(trace(host::Kind::var_validity, u"VERSIONINFOSUBINPOUTPSWREV3")), Names({e3, e3, e3, e3}));
    // Sub-module 1's hardware revision reads nothing, which matches the table below where
    // sub-module 1's revisions are valid in every row.
    EXPECT_EQ(reads(trace(host::Kind::var_validity, u"VERSIONINFOSUBINPOUTPHWREV1")), Names());
    // Sub-module 1's product identifier reads only the access state, so it depends on the service
    // level alone.
    EXPECT_EQ(reads(trace(host::Kind::var_validity, u"VERSIONINFOSUBINPOUTPPRODID1")), Names({"HMISTATELOCKING"}));
    // The option module's hardware revision reads only the status, matching OptionModuleCases
    // where it changes with the status.
    EXPECT_EQ(reads(trace(host::Kind::var_validity, u"VERSIONINFOKMODLHWREV")), Names({"VERSIONINFOKMODLSTATUS"}));
}

// For each slot configuration and access state, checks the six variables of each of the four
// sub-modules and the six amplifier and I/O module identifiers.
TEST_F(VersionInfo, SubModulesFollowTheirSlotsAndTheServiceLevel) {
    struct Case {
        // e2, e3 and e4 are written to HWBLOCKTABLEENTRY2 to 4. Sub-module k (2 to 4) follows
        // entry k, while sub-module 1 has no slot of its own.
        int e2, e3, e4, state;
        // Valid: type/revisions and identifiers of sub-modules 1 to 4.
        bool revisions[4], identifiers[4];
    };
    // Row {68, 255, 255, 2} makes sub-modules 1 and 2 fully valid and leaves 3 and 4 invalid. Row
    // {68, 96, 76, 3} makes every revision valid but no identifier, because state 3 is not the
    // service level. In the row {96, 97, 0, 2}, slot values 97 and 0 leave sub-modules 3 and 4
    // invalid.
    const Case cases[] = {
        {255, 255, 255, 0, {true, false, false, false}, {false, false, false, false}},
        {255, 255, 255, 2, {true, false, false, false}, {true, false, false, false}},
        {68, 255, 255, 0, {true, true, false, false}, {false, false, false, false}},
        {68, 255, 255, 2, {true, true, false, false}, {true, true, false, false}},
        {68, 96, 76, 3, {true, true, true, true}, {false, false, false, false}},
        {72, 96, 76, 2, {true, true, true, true}, {true, true, true, true}},
        {96, 97, 0, 2, {true, true, false, false}, {true, true, false, false}},
        {76, 72, 68, 1, {true, true, true, true}, {false, false, false, false}},
    };
    for (const Case& c : cases) {
        // A failure is tagged like "68/96/76 state 3", so the failing row can be found.
        SCOPED_TRACE(std::to_string(c.e2) + "/" + std::to_string(c.e3) + "/" + std::to_string(c.e4) + " state " +
                     std::to_string(c.state));
        set(u"HWBLOCKTABLEENTRY2", c.e2);
        set(u"HWBLOCKTABLEENTRY3", c.e3);
        set(u"HWBLOCKTABLEENTRY4", c.e4);
        set(u"HMISTATELOCKING", c.state);
        for (int k = 1; k <= 4; ++k) {
            // Builds the one-character suffix, for example k = 3 gives u"3". This only holds for
            // single digits.
            const std::u16string d(1, static_cast<char16_t>(u'0' + k));
            for (auto family : {u"TYPE", u"HWREV", u"SWREV"})
                EXPECT_EQ(valid(u"VERSIONINFOSUBINPOUTP" + std::u16string(family) + d), c.revisions[k - 1]) << k;
            for (auto family : {u"HWID", u"SWID", u"PRODID"})
                EXPECT_EQ(valid(u"VERSIONINFOSUBINPOUTP" + std::u16string(family) + d), c.identifiers[k - 1]) << k;
        }
        // The amplifier's and I/O module's identifiers: service level exactly.
        for (auto name : {u"VERSIONINFOAMPHWID", u"VERSIONINFOAMPSWID", u"VERSIONINFOAMPPRODID",
                          u"VERSIONINFOINPOUTPHWID", u"VERSIONINFOINPOUTPSWID", u"VERSIONINFOINPOUTPPRODID"})
            EXPECT_EQ(valid(name), c.state == 2);
    }
}

// Status and access state decide the option module's variables.
TEST_F(VersionInfo, OptionModuleCases) {
    struct Case {
        int status, state;
        bool status_valid, option, hw_rev, sw_rev, ids;
    };
    // In these rows the status is valid every time. The option is invalid only for status 0 at
    // state 0. The hardware revision is invalid at status 0. The software revision follows the
    // state when the status is 0. The identifiers are valid only at state 2.
    const Case cases[] = {
        {0, 2, true, true, false, true, true},
        {0, 0, true, false, false, false, false},
        {5, 1, true, true, true, true, false},
        {1, 3, true, true, true, true, false},
        {9, 2, true, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("status " + std::to_string(c.status) + " state " + std::to_string(c.state));
        set(u"VERSIONINFOKMODLSTATUS", c.status);
        set(u"HMISTATELOCKING", c.state);
        EXPECT_EQ(valid(u"VERSIONINFOKMODLSTATUS"), c.status_valid);
        EXPECT_EQ(valid(u"VERSIONINFOKMODLSWOPTION"), c.option);
        EXPECT_EQ(valid(u"VERSIONINFOKMODLHWREV"), c.hw_rev);
        EXPECT_EQ(valid(u"VERSIONINFOKMODLSWREV"), c.sw_rev);
        for (auto name : {u"VERSIONINFOKMODLHWID", u"VERSIONINFOKMODLSWID", u"VERSIONINFOKMODLPRODID"})
            EXPECT_EQ(valid(name), c.ids);
    }
}

// Sub-modules 2 to 4 are sub-module 2 with their own slot; the I/O module
// and every sub-module offer the same twelve types.
TEST_F(VersionInfo, SubModulesAreTwins) {
    set(u"HMISTATELOCKING", 2);
    // The comparison runs once with a slot value that the table above treats as valid (76) and
    // once with one it treats as invalid (255), so both branches of the slot rule are compared.
    for (int module : {76, 255}) {
        // All three slots get the same value, so the traces of sub-modules 2 to 4 can differ only
        // in which entry they read.
        for (int slot = 2; slot <= 4; ++slot)
            set(u"HWBLOCKTABLEENTRY" + std::u16string(1, static_cast<char16_t>(u'0' + slot)), module);
        for (auto family : {u"TYPE", u"HWREV", u"HWID", u"SWREV", u"SWID", u"PRODID"}) {
            const std::u16string base = u"VERSIONINFOSUBINPOUTP" + std::u16string(family);
            // Sub-module 2's trace serves as the reference for each family.
            const Lines second = trace(host::Kind::var, base + u"2");
            for (int k = 3; k <= 4; ++k) {
                SCOPED_TRACE(com::utf8(base) + std::to_string(k) + " module " + std::to_string(module));
                const std::string d = std::to_string(k);
                // The trace for sub-module k must equal sub-module 2's trace with every
                // HWBLOCKTABLEENTRY2 replaced by HWBLOCKTABLEENTRYk.
                EXPECT_EQ(trace(host::Kind::var, base + std::u16string(1, static_cast<char16_t>(u'0' + k))),
                          replaced(second, {{"HWBLOCKTABLEENTRY2", "HWBLOCKTABLEENTRY" + d}}));
            }
        }
    }
    // The I/O module's type list is the reference: 12 values, with value 4's text spelled out.
    auto& io = var(u"VERSIONINFOINPOUTPTYPE");
    EXPECT_EQ(entry_values(io).size(), 12u);
    EXPECT_EQ(entry_text(io, 4), u"|en|CURRENT OUTPUT|de|STROMAUSGANG|fr|SORTIE COURANT|it|USCITA CORRENTE");
    // The first and last sub-modules must offer the same values in the same order, and each value
    // must carry the I/O module's text.
    for (auto name : {u"VERSIONINFOSUBINPOUTPTYPE1", u"VERSIONINFOSUBINPOUTPTYPE4"}) {
        auto& sub = var(name);
        EXPECT_EQ(entry_values(sub), entry_values(io));
        for (LONG value : entry_values(io)) EXPECT_EQ(entry_text(sub, value), entry_text(io, value));
    }
    EXPECT_EQ(entry_values(var(u"VERSIONINFOKMODLSTATUS")).size(), 10u);
    // The status list has 10 values, and its value 5 shares its text with the I/O type's value 0.
    EXPECT_EQ(entry_text(var(u"VERSIONINFOKMODLSTATUS"), 5), entry_text(io, 0));
}

}  // namespace
