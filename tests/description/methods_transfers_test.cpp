// The eleven parameter transfers: index variable, parameter number and
// command of each, call for call, and the pipe standard's pair in its order.
#include "methods/transfers.h"
#include "methods/trims.h"
#include "tests/description/methods_support.h"

namespace {

using namespace methods_tests;

// Transfers reuses the Methods fixture unchanged. Every helper the tests call, such as traced,
// value, set, script, kit and contexts, comes through it.
class Transfers : public Methods {};

// One row per transfer method: the name passed to traced, the index variable it assigns, the
// parameter number written into that variable, and the command it then sends.
struct Transfer {
    const char16_t* method;
    const char* index;
    int parameter;
    int command;
};

// The third test repeats these eleven rows, in this order, as pairs with parameter names. It
// asserts equal size and matching method names row by row, so a row added here needs its pair
// added there too.
const Transfer transfers[] = {
    {u"send_HMIACCESSCODE", "varIdx11", 1646, 175},         {u"rd_HMIACCESSCODE", "varIdx11", 1646, 174},
    {u"rd_HMISTATELOCKING", "varIdx11", 1648, 174},         {u"rd_SYSUNITARBITRARYVOL", "varIdx11", 890, 174},
    {u"send_CURROUTPADJSEL1", "varIdx11", 2926, 175},       {u"send_CURROUTPADJSEL2", "varIdx11", 3182, 175},
    {u"send_CURROUTPADJSEL3", "varIdx11", 3438, 175},       {u"send_PROCPARAPIPESTANDARD1", "varIdx21", 8321, 177},
    {u"rd_PROCPARALINERMATERIAL1", "varIdx21", 8332, 176},  {u"send_PROCPARAPIPESTANDARD2", "varIdx21", 13441, 177},
    {u"rd_PROCPARALINERMATERIAL2", "varIdx21", 13452, 176},
};

// Each transfer and trim takes its number and table from the parameter
// tables by its variable's name.
static_assert(methods::send_HMIACCESSCODE.parameter == 1646 && methods::send_HMIACCESSCODE.command == 175);
// These asserts run at compile time against the constants in the method headers, so a number that
// drifts from the table fails the build rather than a test.
static_assert(methods::rd_HMISTATELOCKING.parameter == 1648 && methods::rd_HMISTATELOCKING.command == 174);
static_assert(methods::send_PROCPARAPIPESTANDARD2.parameter == 13441 &&
              methods::send_PROCPARAPIPESTANDARD2.command == 177);
static_assert(methods::rd_PROCPARALINERMATERIAL1.parameter == 8332 && methods::rd_PROCPARALINERMATERIAL1.command == 176);
// The trims' adjust read and send use the parameter one above the selection's transfer. For
// example, CURROUTPADJSEL1 is sent as 2926 while TrimmCurrOutp1 reads its adjust value as 2927,
// and output 3 pairs 3438 with 3439.
static_assert(methods::TrimmCurrOutp1.read_adjust.parameter == 2927 && methods::TrimmCurrOutp1.read_adjust.command == 174);
static_assert(methods::TrimmCurrOutp3.send_adjust.parameter == 3439 && methods::TrimmCurrOutp3.send_adjust.command == 175);

// The expected trace is the method's opening, then exactly one AssignInteger, one SendCommand
// returning 0, and a check that reports no abort. The index must also end as a two-byte integer
// (VT_I2), so a right number stored in a wider type still fails.
TEST_F(Transfers, EachSetsItsIndexAndSendsItsCommand) {
    for (const Transfer& t : transfers) {
        // The UTF-8 name builds the expected opening and labels each failure, so a mismatch names
        // the transfer that caused it.
        const std::string m = com::utf8(t.method);
        const Lines expected =
            opening(m) +
            Lines{on(1, "AssignInteger(\"" + std::string(t.index) + "\", " + std::to_string(t.parameter) + ") -> true"),
                  on(1, "SendCommand(" + std::to_string(t.command) + ") -> 0"), check(false)};
        EXPECT_EQ(traced(t.method), expected) << m;
        const com::Variant& index = value(com::utf16(t.index));
        EXPECT_EQ(index.type(), VT_I2) << m;
        EXPECT_EQ(index.get().iVal, t.parameter) << m;
    }
}

// aborted_from counts the run's checks. With 1, the first check, right after the send, reports the
// abort.
TEST_F(Transfers, AnAbortAfterTheSendRunsTheContextsAbortMethods) {
    script().aborted_from = 1;
    // The abort method belongs to the script's context, not to the transfer. The expected trace
    // resolves it through the component model's item registry, runs it with its opening marked 2,
    // then lists the abort methods again and fetches give_update_notice through the kernel.
    script().abort_methods = {u"give_update_notice"};
    const Lines expected =
        opening("send_PROCPARAPIPESTANDARD2") +
        Lines{on(1, "AssignInteger(\"varIdx21\", 13441) -> true"),
              on(1, "SendCommand(177) -> 0"),
              check(true),
              on(1, "AbortMethods() -> DDReferenceList#1"),
              "DDReferenceList#1: IDDReferenceList.Count -> 1",
              "DDReferenceList#1: IDDReferenceList.Item(1) -> DDReference#1(\"give_update_notice\",4)",
              "ComponentModel: IComponentModel.Items -> DDItemRegistry#1",
              "DDItemRegistry#1: IDDItemRegistry.Item(DDReference#1(\"give_update_notice\",4)) -> DDItem#1",
              "DDItem#1: IDDItem.AsMethod() -> DDMethod#1",
              "DDReference#1: IDDReference.ItemName -> \"give_update_notice\""} +
        opening("give_update_notice", 2) +
        Lines{on(1, "AbortMethods() -> DDReferenceList#1"), "DDReferenceList#1: IDDReferenceList.Count -> 1",
              "DDReferenceList#1: IDDReferenceList.Item(1) -> DDReference#1(\"give_update_notice\",4)",
              "Kernel: IKernel.GetMethod(DDReference#1(\"give_update_notice\",4)) -> DDMethod#1"};
    EXPECT_EQ(traced(u"send_PROCPARAPIPESTANDARD2"), expected);
    // None of the transfers registers an abort method of its own.
    for (const Transfer& t : transfers) {
        kit().method_contexts().reset();
        traced(t.method);
        ASSERT_EQ(contexts().size(), 1u);
        // An empty list here shows that the abort handling in the first part came only from the
        // script's list.
        EXPECT_EQ(contexts()[0]->abort_list().list().entries().size(), 0u) << com::utf8(t.method);
    }
}

// Through the parameter tables: a read brings the device's value of the
// parameter into the host, a write takes the host's value to the device;
// the index variable's other parameters stay where they are.
TEST_F(Transfers, EachMovesItsParameterBetweenHostAndDevice) {
    // The parameter variable each method moves, keyed by method name so the loop can check it
    // walks the same row of transfers.
    const std::pair<const char16_t*, const char16_t*> parameters[] = {
        {u"send_HMIACCESSCODE", u"HMIACCESSCODE"},
        {u"rd_HMIACCESSCODE", u"HMIACCESSCODE"},
        {u"rd_HMISTATELOCKING", u"HMISTATELOCKING"},
        {u"rd_SYSUNITARBITRARYVOL", u"SYSUNITARBITRARYVOL"},
        {u"send_CURROUTPADJSEL1", u"CURROUTPADJSEL1"},
        {u"send_CURROUTPADJSEL2", u"CURROUTPADJSEL2"},
        {u"send_CURROUTPADJSEL3", u"CURROUTPADJSEL3"},
        {u"send_PROCPARAPIPESTANDARD1", u"PROCPARAPIPESTANDARD1"},
        {u"rd_PROCPARALINERMATERIAL1", u"PROCPARALINERMATERIAL1"},
        {u"send_PROCPARAPIPESTANDARD2", u"PROCPARAPIPESTANDARD2"},
        {u"rd_PROCPARALINERMATERIAL2", u"PROCPARALINERMATERIAL2"},
    };
    ASSERT_EQ(std::size(parameters), std::size(transfers));
    for (std::size_t i = 0; i < std::size(transfers); ++i) {
        const Transfer& t = transfers[i];
        const std::u16string parameter = parameters[i].second;
        ASSERT_EQ(t.method, std::u16string_view(parameters[i].first));
        // Even commands count as reads and odd as writes: 174 and 176 read, 175 and 177 write.
        const bool reads = t.command % 2 == 0;
        kit().method_contexts().reset();
        set(parameter, 11);
        set(u"HMIPRIVATECODE", 5);
        // Host holds 11 and device 22, so the outcome shows direction: after a read both hold 22,
        // after a write both hold 11.
        script().device[parameter] = com::Variant::i2(22);
        traced(t.method);
        EXPECT_EQ(value(parameter).get().iVal, reads ? 22 : 11) << com::utf8(t.method);
        EXPECT_EQ(device_value(parameter).get().iVal, reads ? 22 : 11) << com::utf8(t.method);
        // HMIPRIVATECODE shares the host but is not the selected parameter; it must stay at 5
        // after every transfer.
        EXPECT_EQ(value(u"HMIPRIVATECODE").get().iVal, 5) << com::utf8(t.method);
        // Both statuses at 0 mean the device accepted the command for a valid index.
        EXPECT_EQ(value(u"response_code").get().iVal, 0) << com::utf8(t.method);
        EXPECT_EQ(value(u"__QIR__LASTCOMMUNICATIONSTATUS").get().iVal, 0) << com::utf8(t.method);
    }
    // An index that selects no parameter: the device answers "Invalid
    // selection" and nothing moves.
    kit().method_contexts().reset();
    // A bare context is built here instead of using traced, so the test can assign its own index
    // and then send. The lambda runs at once and yields the context.
    auto context = [&] {
        com::Ptr<IDDBuiltins> c;
        com::Bstr name(u"rd_HMIACCESSCODE");
        EXPECT_EQ(kit().component_model().CreateMethodContext(item(u"rd_HMIACCESSCODE"), name.get(), c.put()), S_OK);
        return c;
    }();
    set(u"varIdx11", 619);
    LONG result = -1;
    // The call itself still succeeds with result 0; the refusal shows only as response_code 2.
    ASSERT_EQ(context->SendCommand(174, &result), S_OK);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(value(u"response_code").get().iVal, 2);
}

TEST_F(Transfers, ThePipeStandardIsWrittenThenTheLinerReadBack) {
    // The host runs the pipe standard's post-edit actions in their order.
    auto& standard = computed<refkit::DDVariable>(host::Kind::var, u"PROCPARAPIPESTANDARD1");
    ASSERT_TRUE(standard.post_edit_actions());
    std::vector<std::u16string> actions;
    for (const auto& r : standard.post_edit_actions()->list().entries())
        actions.push_back(refkit::impl<refkit::DDReference>(r)->name().value);
    ASSERT_EQ(actions, (std::vector<std::u16string>{u"send_PROCPARAPIPESTANDARD1", u"rd_PROCPARALINERMATERIAL1"}));
    Lines both;
    for (const auto& action : actions) both = both + traced(action);
    EXPECT_EQ(both[1], on(1, "AssignInteger(\"varIdx21\", 8321) -> true"));
    EXPECT_EQ(both[2], on(1, "SendCommand(177) -> 0"));
    EXPECT_EQ(both[5], on(1, "AssignInteger(\"varIdx21\", 8332) -> true"));
    EXPECT_EQ(both[6], on(1, "SendCommand(176) -> 0"));
}

}  // namespace
