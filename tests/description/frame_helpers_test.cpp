// The builder helpers on their own: lock rules, enumeration limits, edit
// action order, table units.
#include <gtest/gtest.h>

#include "frame/numbered.h"
#include "frame/variable.h"
#include "hart/lock_rules.h"
#include "refkit/kit.h"

namespace {

// Numbered names: the number in decimal between stem and tail, one storage
// per name.
static_assert(frame::numbered<u"CURROUTPSPAN", 2> == u"CURROUTPSPAN2");
// With a tail, the number sits between the stem and the tail.
static_assert(frame::numbered<u"CurrOutp", 3, u"Group_Menu"> == u"CurrOutp3Group_Menu");
static_assert(frame::numbered<u"X", 12, u"_y"> == u"X12_y");
// Zero still gives the digit 0, not an empty number.
static_assert(frame::numbered<u"X", 0> == u"X0");
static_assert(frame::numbered<u"X", 2>.data() == frame::numbered<u"X", 2>.data());

using refkit::impl;

// Works on its own kit and one variable object, with no session or data model.
class Helpers : public testing::Test {
protected:
    // obj is released first because it was made from *kit; a live count of zero then shows that
    // every kit object made during the test was released.
    void TearDown() override {
        obj.reset();
        kit.reset();
        EXPECT_EQ(refkit::KitObject::live(), 0);
    }

    // Registers a variable with a current value.
    void given(std::u16string_view name, com::Variant value) {
        // Registers only on the first call for a name; later calls just change the value, so case
        // loops can call given repeatedly.
        if (!kit->registry().find(name, 0)) {
            auto v = refkit::make<refkit::DDVariable>(*kit);
            auto r = refkit::make<refkit::DDReference>(*kit);
            r->init(name, 0);
            v->set_reference(r.get());
            v->set_host_filled();
            com::check(kit->registry().Add(v->item_view().get()));
        }
        kit->values().set(name, std::move(value));
    }
    // Integers are stored as I2 values.
    void given(std::u16string_view name, int value) { given(name, com::Variant::i2(static_cast<SHORT>(value))); }

    // Each call makes a new builder over the same obj, so state written by one builder persists
    // into the next.
    frame::Variable builder() { return frame::Variable(&kit->kernel(), &kit->component_model(), obj.get()); }
    refkit::DDVariable& state() { return *obj; }
    // Clears the trace, labels obj as "Obj" in its lines, runs the steps on a fresh builder and
    // returns only the lines those steps produced.
    std::vector<std::string> traced(const std::function<void(frame::Variable&)>& steps) {
        kit->trace().clear();
        kit->trace().set_role(obj.get(), "Obj");
        kit->trace().start();
        frame::Variable v = builder();
        steps(v);
        kit->trace().stop();
        return kit->trace().lines();
    }

    // kit is declared before obj so that it exists when obj is made from it.
    std::unique_ptr<refkit::Kit> kit = std::make_unique<refkit::Kit>();
    com::Ptr<refkit::DDVariable> obj = refkit::make<refkit::DDVariable>(*kit);
};

TEST_F(Helpers, LockRulesOverTheAccessStates) {
    struct Case {
        const frame::Handling* rule;
        const char* name;
        bool writable[4];  // at HMISTATELOCKING 0, 1, 2, 3
    };
    const Case cases[] = {{&device_model::LockRule, "LockRule", {false, true, true, true}},
                          {&device_model::ServiceLockRule, "ServiceLockRule", {false, false, true, false}},
                          {&device_model::CustomerLockRule, "CustomerLockRule", {false, true, false, false}},
                          {&frame::ReadOnly, "read only", {false, false, false, false}},
                          {&frame::ReadWrite, "read-write", {true, true, true, true}}};
    for (const Case& c : cases) {
        for (int state = 0; state <= 3; ++state) {
            given(u"HMISTATELOCKING", state);
            // Granting write first makes each rule clear it; a rule that never grants write would
            // otherwise pass on the stale grant.
            obj->SetHandling(kit::Handling::write, VARIANT_TRUE);  // stale grants are cleared
            builder().handling(*c.rule);
            // Every rule leaves the variable readable.
            EXPECT_TRUE(obj->readable()) << c.name << " " << state;
            EXPECT_EQ(obj->writable(), c.writable[state]) << c.name << " " << state;
        }
    }
    given(u"HMISTATELOCKING", 1);
    // WriteOnly clears both flags and then sets flag 0 again, and afterwards only writable holds,
    // so flag 0 is the write flag.
    const std::vector<std::string> writeOnly = traced([](frame::Variable& v) { v.handling(frame::WriteOnly); });
    EXPECT_EQ(writeOnly, (std::vector<std::string>{"Obj: IDDVariable.SetHandling(0, false)",
                                                   "Obj: IDDVariable.SetHandling(1, false)",
                                                   "Obj: IDDVariable.SetHandling(0, true)"}));
    EXPECT_FALSE(obj->readable());
    EXPECT_TRUE(obj->writable());
}

TEST_F(Helpers, EnumLimitRuleOfTheDeclaration) {
    const frame::AnyCondition c = frame::var(u"X") == 1;
    // SUPERVISIONRST: 0, 1, if {3}, if {4, 6, 7}.
    frame::Enumeration supervision;
    supervision.entry(0, u"a").entry(1, u"b").when(c, {{3, u"c", u"", {}}}).when(
        c, {{4, u"d", u"", {}}, {6, u"e", u"", {}}, {7, u"f", u"", {}}});
    // CURROUTPMEASURINGMODE1: 0, if {1}, 2.
    frame::Enumeration mode;
    mode.entry(0, u"a").when(c, {{1, u"b", u"", {}}}).entry(2, u"c");
    // PROCPARAPIPENOMINALSIZE1: if {2}, 3 to 9, if {10}, 11, 12, seven Ifs {13}..{19},
    // if {21}, if {22}, if {23}, 24.
    frame::Enumeration pipe;
    pipe.when(c, {{2, u"", u"", {}}});
    for (LONG v = 3; v <= 9; ++v) pipe.entry(v, u"");
    pipe.when(c, {{10, u"", u"", {}}}).entry(11, u"").entry(12, u"");
    for (LONG v : {13, 14, 15, 16, 17, 18, 19, 21, 22, 23}) pipe.when(c, {{v, u"", u"", {}}});
    pipe.entry(24, u"");
    // CURROUTPASSIGN1: 0, then thirteen Ifs.
    frame::Enumeration assign;
    assign.entry(0, u"");
    assign.when(c, {{30, u"", u"", {}}}).when(c, {{31, u"", u"", {}}});
    assign.when(c, {{32, u"", u"", {}}, {33, u"", u"", {}}, {34, u"", u"", {}}});
    for (LONG v : {40, 41, 42, 49, 50, 51, 54, 55, 56, 57}) assign.when(c, {{v, u"", u"", {}}});

    // These limits come from the declarations alone: X is only registered further down, so no
    // condition is read here.
    EXPECT_EQ(supervision.limit(), 10);
    EXPECT_EQ(mode.limit(), 3);
    EXPECT_EQ(pipe.limit(), 214);
    EXPECT_EQ(assign.limit(), 590);

    // The limit is passed whole even while gated entries are left out.
    given(u"X", 0);
    // With X at 0, both When groups are left out and only entries 0 and 1 are added; with X at 1,
    // values 3, 4, 6 and 7 join them for six, and the limit stays 10 either way.
    builder().enum_type(1, supervision);
    EXPECT_EQ(obj->type().enum_limit(), 10);
    ASSERT_EQ(obj->type().enum_values().size(), 2u);
    given(u"X", 1);
    builder().enum_type(1, supervision);
    EXPECT_EQ(obj->type().enum_values().size(), 6u);
}

TEST_F(Helpers, EditActionsReadInTheirOwnOrder) {
    // The references are made and added in reverse order, Trimm first, yet the stored list reads
    // send_ first, so each Add puts the new reference ahead of the earlier ones.
    const auto trace = traced([](frame::Variable& v) { v.post_edit_actions({u"send_CURROUTPADJSEL1", u"TrimmCurrOutp1"}); });
    const std::vector<std::string> expected = {
        "new DDReferenceList -> DDReferenceList#1",
        "new DDReference -> DDReference#1",
        "DDReference#1: IDDReference.Init(\"TrimmCurrOutp1\", 4)",
        "DDReferenceList#1: IDDReferenceList.Add(DDReference#1(\"TrimmCurrOutp1\",4), 1, 0)",
        "new DDReference -> DDReference#2",
        "DDReference#2: IDDReference.Init(\"send_CURROUTPADJSEL1\", 4)",
        "DDReferenceList#1: IDDReferenceList.Add(DDReference#2(\"send_CURROUTPADJSEL1\",4), 1, 0)",
        "Obj: IDDVariable.SetPostEditActions(DDReferenceList#1)",
    };
    EXPECT_EQ(trace, expected);
    const auto& list = obj->post_edit_actions()->list().entries();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(impl<refkit::DDReference>(list[0])->name(), u"send_CURROUTPADJSEL1");
    EXPECT_EQ(impl<refkit::DDReference>(list[1])->name(), u"TrimmCurrOutp1");
}

TEST_F(Helpers, TableUnitsAndTheCustomerUnit) {
    // The frame reads the variable that the entry names, whichever it is.
    given(u"OWNUNIT", com::Variant::text(u"Fass"));
    given(u"SYSUNITARBITRARYVOL", com::Variant::text(u"not this"));
    // Entry 84 has empty text and names OWNUNIT, so its unit is that variable's current value, not
    // the text of some other unit variable.
    const std::initializer_list<frame::UnitText> table = {
        {0, u"|en|l/s"}, {1, u"|en|m³/h"}, {84, u"", u"OWNUNIT"}};
    struct Case {
        com::Variant selector;
        std::u16string unit;
    };
    // I4 1 gives the same unit as I2 1, so integer width does not matter; selector 2 has no row
    // and gives empty; an empty variant gives row 0's unit; 0.5 matches no row.
    const Case cases[] = {{com::Variant::i2(0), u"|en|l/s"},   {com::Variant::i2(1), u"|en|m³/h"},
                          {com::Variant::i4(1), u"|en|m³/h"},  {com::Variant::i2(84), u"Fass"},
                          {com::Variant::i2(2), u""},          {com::Variant(), u"|en|l/s"},
                          {com::Variant::r8(0.5), u""}};
    for (const Case& c : cases) {
        given(u"SELECTOR", c.selector);
        // A stale unit is set before each build, so the cases that expect empty prove the builder
        // overwrote it.
        obj->SetConstantUnit(com::Bstr(u"stale").get());
        builder().unit(frame::var(u"SELECTOR"), table);
        EXPECT_EQ(obj->unit().value, c.unit);
    }
    given(u"SELECTOR", com::Variant::text(u"abc"));
    // A text selector is not taken as a number; the builder throws com::Error.
    EXPECT_THROW(builder().unit(frame::var(u"SELECTOR"), table), com::Error);
}

TEST_F(Helpers, FloatDefaultsComeBeforeTheOwnFormatAndLimitsKeepTheirTypes) {
    // The format is applied after float_type, so the float defaults do not overwrite it, and it
    // sets both the display and the edit format.
    builder().float_type().format(u"7.6f").min(-1e21).max(1e21);
    const refkit::DDVarType& t = obj->type();
    EXPECT_EQ(t.display_format(), u"7.6f");
    EXPECT_EQ(t.edit_format(), u"7.6f");
    EXPECT_EQ(t.min_value()->type(), VT_R8);
    EXPECT_EQ(t.min_value()->get().dblVal, -1e21);
    // edit_format changes only the edit side: the display format stays %G; 16777215 does not fit
    // an I2, so the limit is stored as I4.
    builder().unsigned_type(3).max(16777215).edit_format(u"8u");
    EXPECT_EQ(obj->type().max_value()->type(), VT_I4);
    EXPECT_EQ(obj->type().display_format(), u"%G");
    EXPECT_EQ(obj->type().edit_format(), u"8u");
    builder().float_type().min(-1000).max(0.5);
    // Each limit keeps its literal's type: -1000 stays I2 and 0.5 stays R8, even on a float
    // variable.
    EXPECT_EQ(obj->type().min_value()->type(), VT_I2);
    EXPECT_EQ(obj->type().min_value()->get().iVal, -1000);
    EXPECT_EQ(obj->type().max_value()->type(), VT_R8);
}

}  // namespace
