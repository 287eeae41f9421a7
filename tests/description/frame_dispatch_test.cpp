// Dispatch by name: whole, case-sensitive names; anything else leaves the
// object untouched with no kit call. Refresh relations and the full sweep.
#include <algorithm>

#include "frame/catalogue.h"
#include "frame/relation_table.h"
#include "tests/description/fixture.h"
#include "tests/figures.h"

namespace {

using testing_support::Description;
using testing_support::Lines;

class Dispatch : public Description {};

// Each name is a near miss of a real item: another letter case (curroutptimeconst1, ROOT_MENU,
// hmitst_refresh), a leading or trailing blank, an empty name, or a real name asked for under
// another kind (root_menu as a variable). So lookup must match the whole name, with case, within
// the asked kind for the trace to stay empty.
TEST_F(Dispatch, NamesThatAreNoItemOfTheKindLeaveTheObjectUntouched) {
    struct Case {
        host::Kind kind;
        const char16_t* name;
    };
    const Case cases[] = {
        {host::Kind::var, u"curroutptimeconst1"}, {host::Kind::var, u"CURROUTPTIMECONST1 "},
        {host::Kind::var, u" CURROUTPTIMECONST1"}, {host::Kind::var, u""},
        {host::Kind::var, u"TAG"},                {host::Kind::var, u"read_message"},
        {host::Kind::var, u"root_menu"},          {host::Kind::var_type, u"Tag"},
        {host::Kind::relation, u"PROCPARAPIPENOMINALSIZE1_Refresh"},
        {host::Kind::relation, u"hmitst_refresh"}, {host::Kind::relation, u"HMITST"},
        {host::Kind::menu, u"__QIR__status_display"}, {host::Kind::menu, u"ROOT_MENU"},
        {host::Kind::menu, u"root_menu "},        {host::Kind::method, u"trimmcurroutp1"},
        {host::Kind::command, u"read_message "},  {host::Kind::array, u"CURROUTPASSIGN1"},
        {host::Kind::collection, u"dynamic_variables"},
    };
    for (const Case& c : cases) {
        const auto result = compute(c.kind, c.name);
        // The streamed text is only built when the expectation fails, that is when the trace is
        // not empty, so front() is never read on an empty trace.
        EXPECT_TRUE(result.trace.empty()) << com::utf8(c.name) << ": " << result.trace.front();
    }
}

TEST_F(Dispatch, ValidityIsWhatTheObjectHoldsWhenNoBuilderSetsIt) {
    // device_status and every method set no validity; an unknown name runs
    // nothing. The answer is the object's own validity, read last.
    struct Case {
        host::Kind kind;
        const char16_t* name;
        // Registry kind passed to find: 0 for the variable and 4 for the methods, the same numbers
        // the registration tests give these kinds.
        LONG itemKind;
    };
    const Case cases[] = {{host::Kind::var_validity, u"device_status", 0},
                          {host::Kind::method_validity, u"return_to_normal", 4},
                          {host::Kind::method_validity, u"TrimmCurrOutp1", 4}};
    for (const Case& c : cases) {
        // Both values are set in turn, so a result left over from the previous round cannot pass
        // by chance.
        for (bool held : {false, true}) {
            refkit::DDItem* item = kit().registry().find(c.name, c.itemKind);
            ASSERT_TRUE(item);
            // The item holds either a variable or a method; only the impl cast that yields an
            // object receives the validity, and the other is skipped.
            if (auto* v = refkit::impl<refkit::DDVariable>(item->object())) v->set_validity(held);
            if (auto* m = refkit::impl<refkit::DDMethod>(item->object())) m->set_validity(held);
            auto result = compute(c.kind, c.name);
            EXPECT_EQ(result.validity, held) << com::utf8(c.name);
            ASSERT_FALSE(result.trace.empty());
            // The last traced call must be the Validity read, so the answer is taken after every
            // builder step has run.
            EXPECT_NE(result.trace.back().find(".Validity -> "), std::string::npos) << result.trace.back();
        }
    }
    // An unknown name runs no builder, so the only traced call is the read of the object's
    // validity, which answers true here.
    auto unknown = compute(host::Kind::var_validity, u"no_such_variable");
    EXPECT_EQ(unknown.trace, Lines{"Obj: IDDVariable.Validity -> true"});
}

TEST_F(Dispatch, VarTypeRunsTheWholeAttributeBuilder) {
    set(u"CURROUTPASSIGN1", 30);
    set(u"HMISTATELOCKING", 1);
    // Both values are set first so that every conditional step takes the same branch in both runs;
    // the var_type trace must equal the full var trace call for call, not just the type steps.
    EXPECT_EQ(trace(host::Kind::var_type, u"CURROUTPTIMECONST1"), trace(host::Kind::var, u"CURROUTPTIMECONST1"));
}

TEST_F(Dispatch, RelationsGiveTheirListsRefreshSideFirst) {
    // Collects each reference's name in the list's stored order.
    auto names = [](const refkit::DDRelationItems& items) {
        std::vector<std::u16string> out;
        for (const auto& r : items.list().entries()) out.push_back(refkit::impl<refkit::DDReference>(r)->name().value);
        return out;
    };
    // Every row of the table, built twice on one object: the lists are
    // replaced, not grown, and hold the row's names in order, all of kind 0.
    for (const auto& row : frame::catalogue::relations) {
        for (int round = 0; round < 2; ++round) {
            auto& relation = computed<refkit::DDRefreshRelation>(host::Kind::relation, row.name);
            // The whole row is compared in order, so a second build that appended to the first
            // round's list would fail with doubled names.
            EXPECT_EQ(names(relation.refresh_items()), std::vector<std::u16string>(row.refresh.begin(), row.refresh.end()));
            EXPECT_EQ(names(relation.trigger_items()),
                      std::vector<std::u16string>(row.triggers.begin(), row.triggers.end()));
            // Only the refresh side's references have their kind checked.
            for (const auto& r : relation.refresh_items().list().entries())
                EXPECT_EQ(refkit::impl<refkit::DDReference>(r)->kind(), 0);
        }
    }
    auto& assign = computed<refkit::DDRefreshRelation>(host::Kind::relation, u"TOTASSIGN_Refresh");
    auto& speed = computed<refkit::DDRefreshRelation>(host::Kind::relation, u"SYSUNITFLOWSPEED_Refresh");
    auto& pipe = computed<refkit::DDRefreshRelation>(host::Kind::relation, u"PROCPARAPIPE1_Refresh");
    // PROCPARAPIPE1_Refresh refreshes exactly one variable, PROCPARAPIPESTANDARD1.
    EXPECT_EQ(names(pipe.refresh_items()), std::vector<std::u16string>{u"PROCPARAPIPESTANDARD1"});
    constexpr const char* table = "frame/relation_table.h";
    // Each figure carries a label, the expected count, the count read from the built lists and the
    // table file; agree judges them together under this test's name and file.
    const figures::Figure figures[] = {
        figures::figure("refresh items of TOTASSIGN_Refresh", 8, assign.refresh_items().list().entries().size(), table),
        figures::figure("trigger items of TOTASSIGN_Refresh", 3, assign.trigger_items().list().entries().size(), table),
        figures::figure("refresh items of SYSUNITFLOWSPEED_Refresh", 32, speed.refresh_items().list().entries().size(),
                        table),
        figures::figure("trigger items of PROCPARAPIPE1_Refresh", 9, pipe.trigger_items().list().entries().size(),
                        table),
    };
    EXPECT_TRUE(figures::agree(figures,
                               "Dispatch.RelationsGiveTheirListsRefreshSideFirst "
                               "(tests/description/frame_dispatch_test.cpp)"));

    // Each list is created and attached to the object before its single reference is made, then
    // read back through RefreshItems or TriggerItems to take the Add; the refresh side runs
    // completely before the trigger side starts.
    const Lines expected = {
        "new DDRelationItems -> DDRelationItems#1",
        "Obj: IDDRefreshRelation.SetRefreshItems(DDRelationItems#1)",
        "new DDReference -> DDReference#1",
        "DDReference#1: IDDReference.Init(\"HMITST\", 0)",
        "Obj: IDDRefreshRelation.RefreshItems -> DDRelationItems#1",
        "DDRelationItems#1: IDDRelationItems.Add(DDReference#1(\"HMITST\",0))",
        "new DDRelationItems -> DDRelationItems#2",
        "Obj: IDDRefreshRelation.SetTriggerItems(DDRelationItems#2)",
        "new DDReference -> DDReference#2",
        "DDReference#2: IDDReference.Init(\"HMITST\", 0)",
        "Obj: IDDRefreshRelation.TriggerItems -> DDRelationItems#2",
        "DDRelationItems#2: IDDRelationItems.Add(DDReference#2(\"HMITST\",0))",
    };
    EXPECT_EQ(trace(host::Kind::relation, u"HMITST_Refresh"), expected);
}

TEST_F(Dispatch, AFailingKitCallFailsTheMemberAndKeepsWhatWasWritten) {
    set(u"CURROUTPASSIGN1", 30);
    set(u"HMISTATELOCKING", 1);
    const Lines full = trace(host::Kind::var, u"CURROUTPTIMECONST1");
    const std::size_t calls = full.size();
    // One-based position of the SetLabel call: if it is the fifth line, label is 5, so failing
    // call 5 leaves the label unwritten and failing call 6 leaves it written. With no SetLabel
    // line, label is size plus one and no round expects it written.
    const auto label = static_cast<std::size_t>(
        std::find_if(full.begin(), full.end(), [](const std::string& l) { return l.find("SetLabel") != l.npos; }) -
        full.begin() + 1);
    // The member must make enough calls for the loop to fail a useful range of steps.
    ASSERT_GT(calls, 30u);
    // Fail each call in turn: the member fails with that code, nothing leaks
    // (checked at teardown), and the steps before the failure stay written.
    for (std::size_t n = 1; n <= calls; ++n) {
        refkit::DDItem* item = kit().registry().find(u"CURROUTPTIMECONST1", 0);
        // A fresh object each round, sharing the registered item's reference, so writes from an
        // earlier round cannot be mistaken for this round's.
        auto fresh = refkit::make<refkit::DDVariable>(kit());
        fresh->set_reference(refkit::impl<refkit::DDVariable>(item->object())->reference());
        IDDVariable* obj = fresh.get();
        com::Bstr name(u"CURROUTPTIMECONST1");
        BSTR b = name.get();
        com::Ptr<IDDVariable> result;
        kit().trace().start();
        // The call count starts at the trace start just above, so n counts from the member's first
        // call.
        kit().trace().fail_call(static_cast<long>(n), E_ACCESSDENIED);
        // Calls the model's entry point directly with the kernel, the component model, the name
        // and the object, so the returned HRESULT and out pointer can be checked.
        const HRESULT hr = session().model().ComputeVarAttrs(&kit().kernel(), &kit().component_model(), &b, &obj,
                                                            result.put());
        kit().trace().stop();
        // The fault is cleared so that the next round and teardown run without it.
        kit().trace().clear_fault();
        EXPECT_EQ(hr, E_ACCESSDENIED) << "call " << n;
        EXPECT_FALSE(result) << "call " << n;
        EXPECT_EQ(fresh->label().written, n > label) << "call " << n;
    }
}

TEST_F(Dispatch, FullSweepFailsNothingAndLeavesNothingAlive) {
    set(u"HMISTATELOCKING", 3);
    // Runs with lock state 3 set first; a return of 0 means no member failed.
    EXPECT_EQ(sweep(), 0);
    // Teardown checks that every kit object is released.
}

}  // namespace
