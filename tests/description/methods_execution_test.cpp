// What every method body shares: the abort protocol, the failures of a run,
// and, over every body under several sets of values, the invariants of
// the opening, the abort checks, the handling settings and SaveValues.
#include <algorithm>
#include <map>

#include "frame/catalogue.h"
#include "tests/description/methods_support.h"

namespace {

using namespace methods_tests;

// Adds nothing to Methods; each test drives bodies through its run and traced, which clear the
// trace and mark the method's registry item as Obj before every run.
class Execution : public Methods {};

// The lines that the abort protocol writes for the first half of an abort
// method: its reference n in the list (list #1, registry #1, item n, method n).
Lines protocol_entry(int n, const std::string& method) {
    // r appears both as the result of Item and as the argument of the registry lookup, so both
    // lines must print the reference the same way.
    const std::string r = "DDReference#" + std::to_string(n) + "(\"" + method + "\",4)";
    const std::string i = "DDItem#" + std::to_string(n);
    return {"DDReferenceList#1: IDDReferenceList.Item(" + std::to_string(n) + ") -> " + r,
            "ComponentModel: IComponentModel.Items -> DDItemRegistry#1",
            "DDItemRegistry#1: IDDItemRegistry.Item(" + r + ") -> " + i,
            i + ": IDDItem.AsMethod() -> DDMethod#" + std::to_string(n),
            "DDReference#" + std::to_string(n) + ": IDDReference.ItemName -> \"" + method + "\""};
}

// With aborted_from = 1 the first abort check answers true. The trace then shows the list count
// (2), each abort method resolved and run in list order in contexts 2 and 3, and a second pass
// over the list that resolves each reference through IKernel.GetMethod.
TEST_F(Execution, AbortedRunsItsAbortMethodsInOrderWithItsObjThenAsksTheKernel) {
    // The order of this list fixes the order of contexts 2 and 3 and of the Item(1) and Item(2)
    // lines.
    script().abort_methods = {u"SetFloatValToZero", u"reset_config_change_flag"};
    script().aborted_from = 1;
    const Lines expected =
        opening("send_PROCPARAPIPESTANDARD2") +
        Lines{on(1, "AssignInteger(\"varIdx21\", 13441) -> true"), on(1, "SendCommand(177) -> 0"), check(true),
              on(1, "AbortMethods() -> DDReferenceList#1"), "DDReferenceList#1: IDDReferenceList.Count -> 2"} +
        protocol_entry(1, "SetFloatValToZero") + opening("SetFloatValToZero", 2) +
        Lines{on(2, "SetActionFloatValue(0) -> 0")} + protocol_entry(2, "reset_config_change_flag") +
        opening("reset_config_change_flag", 3) +
        // Aborted too, but running as an abort method it starts no protocol.
        Lines{on(3, "SendCommand(38) -> 0"),
              check(true, 3),
              on(1, "AbortMethods() -> DDReferenceList#1"),
              "DDReferenceList#1: IDDReferenceList.Count -> 2",
              "DDReferenceList#1: IDDReferenceList.Item(1) -> DDReference#1(\"SetFloatValToZero\",4)",
              "Kernel: IKernel.GetMethod(DDReference#1(\"SetFloatValToZero\",4)) -> DDMethod#1",
              "DDReferenceList#1: IDDReferenceList.Item(2) -> DDReference#2(\"reset_config_change_flag\",4)",
              "Kernel: IKernel.GetMethod(DDReference#2(\"reset_config_change_flag\",4)) -> DDMethod#2"};
    // The trace is compared whole, so any added, dropped or reordered call fails the test.
    EXPECT_EQ(traced(u"send_PROCPARAPIPESTANDARD2"), expected);
    // Each abort method had a context of its own, for the aborting method's item.
    ASSERT_EQ(contexts().size(), 3u);
    // Every context, those of the abort methods included, got the aborting method's item as its
    // obj rather than the abort method's own item.
    for (const auto& c : contexts()) EXPECT_EQ(c->obj(), item(u"send_PROCPARAPIPESTANDARD2"));
}

TEST_F(Execution, AnAbortMethodRunsToItsEndWhateverIsAbortedSays) {
    set(u"CURROUTPADJSEL1", 1);
    // CURROUTPADJSEL1 is set before both runs, so the plain run and the run as an abort method see
    // the same value and take the same path.
    const Lines plain = traced(u"TrimmCurrOutp1");
    script().aborted_from = 1;
    // inAbort true: every check now answers true, yet no protocol starts, so the line count must
    // equal the plain run's.
    Lines in_abort = traced(u"TrimmCurrOutp1", true);
    // The same calls; only the answers of the checks differ.
    ASSERT_EQ(in_abort.size(), plain.size()) << "lines of TrimmCurrOutp1's run as an abort method and as a plain run";
    // Line by line: where the plain run has check(false), the abort-method run must have
    // check(true) at the same index, and every other line must be identical, which shows the body
    // ignores the answer.
    for (std::size_t i = 0; i < plain.size(); ++i) {
        if (plain[i] == check(false))
            EXPECT_EQ(in_abort[i], check(true)) << "line " << i + 1 << " of TrimmCurrOutp1's run as an abort method";
        else
            EXPECT_EQ(in_abort[i], plain[i]) << "line " << i + 1 << " of TrimmCurrOutp1's run as an abort method";
    }
    // Pinning the count at 5 catches a path that skips a step even when both runs skip it alike.
    EXPECT_EQ(std::count(plain.begin(), plain.end(), check(false)), 5)
        << "abort checks of TrimmCurrOutp1 (methods/trims.h), after each send, prompt and display";

    // Nested: a trim as the abort method of another run goes through both of
    // its end points' steps although every check says aborted.
    script().aborted_from = 1;
    script().abort_methods = {u"TrimmCurrOutp1"};
    // rd_HMISTATELOCKING is aborted at its first check, so its protocol runs TrimmCurrOutp1 as its
    // abort method in context 2.
    const Lines nested = traced(u"rd_HMISTATELOCKING");
    // check(true, 2) counts only checks in context 2, the trim's. There must be five, the same
    // number as in the plain run.
    EXPECT_EQ(std::count(nested.begin(), nested.end(), check(true, 2)), 5)
        << "abort checks of TrimmCurrOutp1 (methods/trims.h) as the abort method of rd_HMISTATELOCKING";
    // The trim's SendCommand(175) in context 2 is present, so the trim went past checks that
    // answered aborted.
    EXPECT_NE(std::find(nested.begin(), nested.end(), on(2, "SendCommand(175) -> 0")), nested.end());
}

// With a list count of 0 nothing is resolved or run. The trace ends right after a second
// AbortMethods/Count pair, and the run still returns S_OK, as traced expects.
TEST_F(Execution, AnEmptyAbortListEndsTheRun) {
    script().aborted_from = 1;
    const Lines expected =
        opening("reset_config_change_flag") + Lines{on(1, "SendCommand(38) -> 0"),
                                                    check(true),
                                                    on(1, "AbortMethods() -> DDReferenceList#1"),
                                                    "DDReferenceList#1: IDDReferenceList.Count -> 0",
                                                    on(1, "AbortMethods() -> DDReferenceList#1"),
                                                    "DDReferenceList#1: IDDReferenceList.Count -> 0"};
    EXPECT_EQ(traced(u"reset_config_change_flag"), expected);
}

TEST_F(Execution, FailuresOfTheKitEndTheRunAtThatStep) {
    // An abort reference that the registry does not know.
    script().abort_methods = {u"no_such_method", u"SetFloatValToZero"};
    script().aborted_from = 1;
    auto ran = run(u"rd_SYSUNITARBITRARYVOL");
    // The failing kit call's E_INVALIDARG comes back unchanged as the run's result, and the trace
    // ends at that call.
    EXPECT_EQ(ran.hr, E_INVALIDARG);
    ASSERT_FALSE(ran.trace.empty());
    EXPECT_EQ(ran.trace.back(),
              "DDItemRegistry#1: IDDItemRegistry.Item(DDReference#1(\"no_such_method\",4)) -> FAILED 0x80070057");
    // Only the aborted method's own context exists.
    EXPECT_EQ(contexts().size(), 1u) << "no abort method ran";

    // A context without IDDBuiltinsAux: nothing after its creation.
    kit().method_contexts().reset();
    // Without IDDBuiltinsAux on the context, the body fails with E_NOINTERFACE right after
    // CreateMethodContext. The trace holds only the three arrays (sizes 3, 60, 60) and the
    // opening.
    script().offer_aux = false;
    set(u"CURROUTPADJSEL2", 1);
    ran = run(u"TrimmCurrOutp2");
    EXPECT_EQ(ran.hr, E_NOINTERFACE);
    EXPECT_EQ(ran.trace, arrays({{1, 3}, {2, 60}, {3, 60}}) + opening("TrimmCurrOutp2"));

    // A failing send: what was assigned before stays.
    kit().method_contexts().reset();
    set(u"varIdx21", 0);
    // failAt 3 makes the third kit call fail with E_FAIL; as counted beside it, that call is the
    // send.
    ran = run(u"rd_PROCPARALINERMATERIAL1", false, 3);  // context, assignment, then the send
    EXPECT_EQ(ran.hr, E_FAIL);
    EXPECT_EQ(ran.trace.back(), on(1, "SendCommand(176) -> FAILED 0x80004005"));
    // 8332 was assigned before the failing send and stays in the store; a failure undoes nothing.
    EXPECT_EQ(value(u"varIdx21").get().iVal, 8332);
}

TEST_F(Execution, ANameThatIsNoMethodRunsNothing) {
    // A different case, a trailing space, an empty name and a variable's name: each returns S_OK
    // with no trace and no context, so case and spaces count and only method names run.
    for (const char16_t* name : {u"trimmcurroutp1", u"TrimmCurrOutp1 ", u"", u"CURROUTPADJSEL1"}) {
        com::Bstr n(name);
        BSTR b = n.get();
        IDDItem* obj = item(u"TrimmCurrOutp1");
        VARIANT_BOOL abort = VARIANT_FALSE;
        // The trace is cleared and restarted per name, so each name's lines are judged alone.
        kit().trace().clear();
        kit().trace().start();
        EXPECT_EQ(session().model().ExecuteMethodBody(&kit().kernel(), &kit().component_model(), &b, &obj, &abort),
                  S_OK);
        kit().trace().stop();
        EXPECT_TRUE(kit().trace().lines().empty()) << com::utf8(name);
    }
    // None of the four names created a context.
    EXPECT_TRUE(contexts().empty());
}

// Every body under several sets of values, never aborted.
TEST_F(Execution, EveryBodyOpensOnceAndChecksAfterEachSendPromptAndDisplay) {
    using V = std::map<std::u16string, com::Variant>;
    // Three sets: the empty one keeps the kit's values, the other two override chosen variables.
    // Each set is run with response codes 0 and 9.
    const V worlds[] = {
        {},
        {{u"HWBLOCKTABLEENTRY2", com::Variant::i2(68)},
         {u"HWBLOCKTABLEENTRY3", com::Variant::i2(68)},
         {u"HWBLOCKTABLEENTRY4", com::Variant::i2(72)},
         {u"CURROUTPASSIGN2", com::Variant::i2(3)},
         {u"CURROUTPASSIGN3", com::Variant::i2(3)},
         {u"FREQOUTPASSIGN1", com::Variant::i2(3)},
         {u"FREQOUTPASSIGN2", com::Variant::i2(3)},
         {u"STATEOUTPASSIGN1", com::Variant::i2(20)},
         {u"STATEOUTPASSIGN2", com::Variant::i2(70)},
         {u"STATERELOUTPASSIGN1", com::Variant::i2(62)},
         {u"STATERELOUTPASSIGN2", com::Variant::i2(83)},
         {u"CURROUTPASSIGNEDVAL04MA2", com::Variant::r8(-4)},
         {u"CURROUTPADJSEL1", com::Variant::i2(1)},
         {u"CURROUTPADJSEL2", com::Variant::i2(2)},
         {u"CURROUTPADJSEL3", com::Variant::i2(0)},
         {u"HMIACCESSCODE_LOCAL", com::Variant::r8(1234)},
         {u"PULSEFREQOUTPOPERATIONMODE1", com::Variant::i2(1)},
         {u"device_status", com::Variant::i2(0x40)}},
        {{u"HWBLOCKTABLEENTRY2", com::Variant::i2(72)},
         {u"HWBLOCKTABLEENTRY4", com::Variant::i2(72)},
         {u"CURROUTPADJSEL1", com::Variant::i2(2)},
         {u"HMIACCESSCODE_LOCAL", com::Variant::r8(77)},
         {u"HMIPRIVATECODE", com::Variant::r8(77)},
         {u"device_status", com::Variant::i2(1)}},
    };
    const std::vector<std::u16string> saving = {u"set_locking_state_offline",
                                                u"header_status_update",
                                                u"IsCurr2Symmetry",
                                                u"IsCurr3Symmetry",
                                                u"IsFreq1Symmetry",
                                                u"IsFreq2Symmetry",
                                                u"IsState1Symmetry",
                                                u"IsState2Symmetry",
                                                u"IsRel1Symmetry",
                                                u"IsRel2Symmetry",
                                                u"IsPulseFreqAssign"};
    // These methods, plus every method whose name starts with "Is", must call SetErrorHandlingA at
    // least once.
    const std::vector<std::u16string> handling = {u"TrimmCurrOutp1", u"TrimmCurrOutp2", u"TrimmCurrOutp3",
                                                  u"__QIR__ResetCCFMethod"};
    auto contains = [](const std::vector<std::u16string>& v, std::u16string_view s) {
        return std::find(v.begin(), v.end(), s) != v.end();
    };
    // Prefix match on context 1's calls; the opening parenthesis keeps "Send(" from matching
    // "SendCommand(".
    auto calls = [](const std::string& line, const char* member) {
        return line.rfind("DDBuiltins#1: IDDBuiltins." + std::string(member) + "(", 0) == 0;
    };
    int checks = 0;
    for (std::size_t w = 0; w < std::size(worlds); ++w) {
        const V& world = worlds[w];
        for (int status : {0, 9}) {
            for (const auto& [name, v] : world) kit().values().set(name, v);
            for (std::u16string_view method : frame::catalogue::methods()) {
                SCOPED_TRACE(com::utf8(method) + " under this test's values #" + std::to_string(w + 1) +
                             ", response code " + std::to_string(status));
                // Reset per method, so contexts().size() counts only this run's contexts.
                kit().method_contexts().reset();
                script().reply.response_code = static_cast<BYTE>(status);
                const Lines trace = traced(method);
                const std::string m = com::utf8(method);
                ASSERT_EQ(contexts().size(), 1u) << m << ": method contexts created by one run";
                // The opening: arrays first, then the one context.
                std::size_t i = 0;
                // Leading array creations and SetSize calls are skipped. The first other line must
                // be the method's CreateMethodContext.
                while (i < trace.size() && (trace[i].rfind("new DDLocalCharArray", 0) == 0 ||
                                            trace[i].find(": IDDLocalCharArray.SetSize(") != std::string::npos))
                    ++i;
                ASSERT_LT(i, trace.size()) << m;
                EXPECT_EQ(trace[i], opening(m)[0]) << m;
                // An abort check right after each send, prompt and display, and nowhere else.
                for (std::size_t k = 0; k < trace.size(); ++k) {
                    // Sends, prompts and displays: the calls that must each be followed by an
                    // abort check.
                    const bool talks = calls(trace[k], "SendCommand") || calls(trace[k], "Send") ||
                                       calls(trace[k], "Acknowledge") || calls(trace[k], "GetDeviceVariableValue") ||
                                       calls(trace[k], "DisplayResponseStatus");
                    const bool next_checks = k + 1 < trace.size() && trace[k + 1] == check(false);
                    // Equality both ways: each talking call is followed by check(false), and each
                    // check(false) follows a talking call. Nothing is aborted here, so every check
                    // answers false.
                    EXPECT_EQ(talks, next_checks) << m << ": " << trace[k];
                    if (trace[k] == check(false)) ++checks;
                }
                const auto count = [&](const char* member) {
                    return std::count_if(trace.begin(), trace.end(),
                                         [&](const std::string& l) { return calls(l, member); });
                };
                // set_locking_state_offline saves under the second set (HMIACCESSCODE_LOCAL 1234)
                // and the third (77), but not under the empty set.
                const bool saves = contains(saving, method) && !(method == u"set_locking_state_offline" &&
                                                                 world.count(u"HMIACCESSCODE_LOCAL") == 0);
                EXPECT_EQ(count("SaveValues"), saves ? 1 : 0)
                    << m << ": SaveValues calls; the methods that save are this test's list `saving`";
                // substr(0, 2) == "Is" covers the Is…Symmetry names and also IsPulseFreqAssign.
                const bool sets = contains(handling, method) || method.substr(0, 2) == u"Is";
                EXPECT_EQ(count("SetErrorHandlingA") > 0, sets)
                    << m << ": whether it sets the handling; the methods that do are this test's list `handling` "
                            "and the Is…Symmetry methods";
                // Equal counts mean each SetErrorHandlingA comes with a SetStatusHandlingB.
                EXPECT_EQ(count("SetStatusHandlingB"), count("SetErrorHandlingA"))
                    << m << ": SetStatusHandlingB calls against SetErrorHandlingA calls";
            }
            for (const auto& entry : world) kit().values().erase(entry.first);
        }
    }
    EXPECT_GT(checks, 0);
}

}  // namespace
