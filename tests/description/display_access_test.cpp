// The access state and the access codes: their builders call for call, and
// what each access state grants.
#include "tests/description/display_support.h"

namespace {

using namespace display_tests;
using testing_support::Description;

// HMIACCESSCODE and HMIACCESSCODE_LOCAL use this one label in their traces.
const std::string access_code_label = "|en|ACCESS CODE|de|CODE EINGABE|fr|ENTREE CODE|it|CODICE ACCESSO";

class DisplayAccess : public Description {};

// The private code reads HMISTATELOCKING twice while it is built: once for validity (read 1) and
// once for the write grant (read 2). Validity is false only at state 0, and writing is granted
// only at state 1.
TEST_F(DisplayAccess, PrivateCodeReadsTheStateTwice) {
    for (int state : {0, 1, 2}) {
        set(u"HMISTATELOCKING", state);
        const std::string value = "I2:" + std::to_string(state);
        const std::string valid = state == 0 ? "false" : "true";
        const Lines expected = Lines{"Obj: IDDVariable.SetValidity(true)"} + read(1, 1, "HMISTATELOCKING", value) +
                               Lines{"Obj: IDDVariable.SetValidity(" + valid + ")"} + class_flag(2) +
                               Lines{"Obj: IDDVariable.SetLabel(\"|en|DEF.PRIVATE CODE|de|KUNDENCODE|fr|CODE "
                                     "UTILISATEUR|it|CODICE PRIVATO\")"} +
                               clear_handling() + read(2, 1, "HMISTATELOCKING", value) + grant(state == 1) +
                               Lines{"Obj: IDDVariable.SetConstantUnit(\"|en|\")"} +
                               post_edit(3, "give_update_notice") + float_type("4.0f", "I2:0", "I2:9999");
        EXPECT_EQ(trace(host::Kind::var, u"HMIPRIVATECODE"), expected) << "state " << state;

        // The validity-only computation stops after the first read, so it holds one state read
        // instead of two.
        const Lines validity = Lines{"Obj: IDDVariable.SetValidity(true)"} + read(1, 1, "HMISTATELOCKING", value) +
                               Lines{"Obj: IDDVariable.SetValidity(" + valid + ")",
                                     "Obj: IDDVariable.Validity -> " + valid};
        EXPECT_EQ(trace(host::Kind::var_validity, u"HMIPRIVATECODE"), validity) << "state " << state;
    }
}

// The two variables share a label but are built differently.
TEST_F(DisplayAccess, EntryFieldAndDeviceCode) {
    set(u"HMISTATELOCKING", 0);
    // The entry field never reads the state, is always granted, and ends editing with
    // set_locking_state_offline. It carries class flag 12 instead of 2.
    const Lines entry_field = Lines{"Obj: IDDVariable.SetValidity(true)"} + class_flag(12) +
                              Lines{"Obj: IDDVariable.SetLabel(\"" + access_code_label + "\")"} + clear_handling() +
                              grant(true) + Lines{"Obj: IDDVariable.SetConstantUnit(\"|en|\")"} +
                              post_edit(1, "set_locking_state_offline") + float_type("4.0f", "I2:0", "I2:9999");
    EXPECT_EQ(trace(host::Kind::var, u"HMIACCESSCODE_LOCAL"), entry_field);

    // The device code reads the state before its grant, which is false at state 0, and it has no
    // post-edit step.
    const Lines device_code = Lines{"Obj: IDDVariable.SetValidity(true)"} + class_flag(2) +
                              Lines{"Obj: IDDVariable.SetLabel(\"" + access_code_label + "\")"} + clear_handling() +
                              read(1, 1, "HMISTATELOCKING", "I2:0") + grant(false) +
                              Lines{"Obj: IDDVariable.SetConstantUnit(\"|en|\")"} +
                              float_type("4.0f", "I2:0", "I2:9999");
    EXPECT_EQ(trace(host::Kind::var, u"HMIACCESSCODE"), device_code);
}

// The state variable's trace holds no read at all. That is why the same expected lines hold for
// each state, including 9, which none of its four entries offers.
TEST_F(DisplayAccess, StateOffersAllFourEntriesAndIsNeverWritable) {
    const Lines head = Lines{"Obj: IDDVariable.SetValidity(true)"} + class_flag(2) +
                       Lines{"Obj: IDDVariable.SetLabel(\"|en|STATUS ACCESS|de|ZUSTAND ZUGRIFF|fr|ACCES ETAT "
                             "FONCT|it|STATO ACCESSO\")"} +
                       clear_handling() + grant(false) + on_type("SetKind(4)") + on_type("SetSize(1)") +
                       on_type("SetEnumLimit(3)");
    // The entries are values 0 to 3, which is why EnumLimit(3) appears in `head`.
    const Lines entries =
        entry(1, 0, "|en|LOCKED|de|VERRIEGELT|fr|VERROUILLE|it|BLOCCATO") +
        entry(2, 1, "|en|ACCESS CUSTOMER|de|ZUGRIFF KUNDE|fr|ACCES UTILISAT.|it|ACCESSO UTENTE") +
        entry(3, 2, "|en|ACCESS SERVICE|de|ZUGRIFF SERVICE|fr|ACCES SERVICE|it|ACCESSO SERVICE") +
        entry(4, 3, "|en|ACCESS ADMINISTR");
    for (int state : {0, 1, 2, 3, 9}) {
        set(u"HMISTATELOCKING", state);
        EXPECT_EQ(trace(host::Kind::var, u"HMISTATELOCKING"), head + entries) << "state " << state;
        EXPECT_EQ(trace(host::Kind::var_validity, u"HMISTATELOCKING"),
                  (Lines{"Obj: IDDVariable.SetValidity(true)", "Obj: IDDVariable.Validity -> true"}));
    }
}

// What each access state grants on the four variables; a state above 3 or
// below 0 is compared like any other value: the customer's code is offered at
// any state but locked (0), the lock rule grants writing only above it.
TEST_F(DisplayAccess, WhatEachStateGrants) {
    struct Case {
        int state;
        bool private_valid, private_writable, code_writable;
    };
    // Example: at state -1 the private code is valid, because only 0 invalidates it. Neither code
    // may be written there, since -1 is not 1 and not above 0. States 2 to 4 open the device code
    // but not the private code.
    const Case cases[] = {
        {0, false, false, false}, {1, true, true, true},  {2, true, false, true},
        {3, true, false, true},   {4, true, false, true}, {-1, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("state " + std::to_string(c.state));
        set(u"HMISTATELOCKING", c.state);
        auto& private_code = computed<refkit::DDVariable>(host::Kind::var, u"HMIPRIVATECODE");
        EXPECT_EQ(private_code.validity(), c.private_valid);
        EXPECT_TRUE(private_code.readable());
        EXPECT_EQ(private_code.writable(), c.private_writable);
        auto& code = computed<refkit::DDVariable>(host::Kind::var, u"HMIACCESSCODE");
        EXPECT_TRUE(code.validity());
        EXPECT_EQ(code.writable(), c.code_writable);
        auto& entry_field = computed<refkit::DDVariable>(host::Kind::var, u"HMIACCESSCODE_LOCAL");
        EXPECT_TRUE(entry_field.validity());
        // The entry field stays readable and writable in every row.
        EXPECT_TRUE(entry_field.readable() && entry_field.writable());
        auto& state = computed<refkit::DDVariable>(host::Kind::var, u"HMISTATELOCKING");
        EXPECT_TRUE(state.validity());
        EXPECT_TRUE(state.readable());
        // The state variable is never writable, whichever state is set.
        EXPECT_FALSE(state.writable());
    }
}

// The administrator may write what the service level may write, but the
// choices offered to the service level alone stay closed to it.
TEST_F(DisplayAccess, AdministratorIsNotService) {
    // At both states HMIASSIGNLINE is writable. `enum_value` yields nullptr for a value the type
    // does not offer, so 69 and 73 must exist at state 2 and be missing at state 3.
    for (int state : {2, 3}) {
        set(u"HMISTATELOCKING", state);
        auto& line = computed<refkit::DDVariable>(host::Kind::var, u"HMIASSIGNLINE");
        EXPECT_TRUE(line.writable());
        EXPECT_EQ(line.type().enum_value(69) != nullptr, state == 2) << "state " << state;
        EXPECT_EQ(line.type().enum_value(73) != nullptr, state == 2) << "state " << state;
    }
}

}  // namespace
