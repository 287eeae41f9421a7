// Every abort point of every body that checks for one, scripted the three
// ways the kit offers (after an interaction, at a command's reply, at an
// operator's answer), each with the tail that must follow: the abort
// methods run with InAbort set, nothing more of the aborted body, and the
// values it did not get to assign, write or save. Then every body with
// a send result that is not 0: they ignore it.
#include <algorithm>
#include <map>

#include "frame/catalogue.h"
#include "tests/description/methods_support.h"
#include "tests/figures.h"

namespace {

using namespace methods_tests;

class Aborts : public Methods {};

struct Point {
    enum How { interaction, command, prompt };
    How how;
    int n;        // the interaction's number, the command, or the prompt's number
    int nth = 1;  // which send of the command
};

struct Case {
    std::u16string method;
    std::map<std::u16string, com::Variant> values;
    Point at;
    // The start of the call that the aborted check follows.
    std::string after;
    // The abort methods that run, in order.
    std::vector<std::string> abort_methods;
    // Host values after the run.
    std::map<std::u16string, com::Variant> then;
    // Device values after the run.
    std::map<std::u16string, com::Variant> device_then;
    BYTE response_code = 0;
};

std::string call(const std::string& member) {
    return on(1, member);
}

std::string label(const Case& c) {
    const char* how[] = {"interaction", "command", "prompt"};
    return com::utf8(c.method) + " aborted at " + how[c.at.how] + " " + std::to_string(c.at.n);
}

std::vector<Case> cases() {
    std::vector<Case> all;
    const auto i2 = [](int v) { return com::Variant::i2(static_cast<SHORT>(v)); };
    const auto r4 = [](float v) { return com::Variant::r4(v); };

    // The trims: every one of the ten checks, for each output.
    struct Output {
        std::u16string method, sel, val;
    };
    const Output outputs[] = {{u"TrimmCurrOutp1", u"CURROUTPADJSEL1", u"CURROUTPADJVAL1"},
                              {u"TrimmCurrOutp2", u"CURROUTPADJSEL2", u"CURROUTPADJVAL2"},
                              {u"TrimmCurrOutp3", u"CURROUTPADJSEL3", u"CURROUTPADJVAL3"}};
    const std::string warning = "Acknowledge(\"WARN-Loop should be removed from automatic control\"";
    const std::string connect = "Acknowledge(\"Connect reference meter\"";
    const std::string enter = "GetDeviceVariableValue(\"Enter meter value\"";
    for (const Output& o : outputs) {
        const auto world = [&](int sel) {
            return std::map<std::u16string, com::Variant>{{o.sel, i2(sel)}, {o.val, r4(3.5f)}};
        };
        const std::map<std::u16string, com::Variant> untouched{{o.val, r4(3.5f)}};
        all.push_back({o.method, world(0), {Point::interaction, 1}, "SendCommand(174)", {}, untouched, untouched});
        all.push_back({o.method,
                       world(0),
                       {Point::prompt, 1},
                       "Acknowledge(\"NOTE-Loop may be returned",
                       {},
                       untouched,
                       untouched});
        for (int sel : {1, 2}) {
            const float preset = sel == 1 ? 4.0f : 20.0f;
            const std::map<std::u16string, com::Variant> preset_only{{o.val, r4(preset)}};
            const std::map<std::u16string, com::Variant> entered{{o.val, r4(3.98f)}};
            all.push_back({o.method, world(sel), {Point::prompt, 1}, warning, {}, untouched, untouched});
            all.push_back(
                {o.method, world(sel), {Point::prompt, 2}, connect, {"return_to_normal"}, untouched, untouched});
            all.push_back(
                {o.method, world(sel), {Point::prompt, 3}, enter, {"return_to_normal"}, preset_only, untouched});
            all.push_back({o.method,
                           world(sel),
                           {Point::command, 175},
                           "SendCommand(175)",
                           {"return_to_normal"},
                           entered,
                           entered});
        }
    }

    // The access code: after the write and after the read.
    const std::map<std::u16string, com::Variant> codes{{u"HMIACCESSCODE_LOCAL", com::Variant::i4(1234)},
                                                       {u"HMIPRIVATECODE", com::Variant::i4(0)},
                                                       {u"HMISTATELOCKING", i2(3)}};
    all.push_back({u"set_locking_state_offline",
                   codes,
                   {Point::command, 175},
                   "SendCommand(175)",
                   {"give_update_notice"},
                   {{u"HMIACCESSCODE_LOCAL", com::Variant::i4(1234)}, {u"HMISTATELOCKING", com::Variant::i4(0)}},
                   {{u"HMIACCESSCODE", com::Variant::i4(1234)}, {u"HMISTATELOCKING", i2(1)}}});
    all.push_back({u"set_locking_state_offline",
                   codes,
                   {Point::command, 174},
                   "SendCommand(174)",
                   {"give_update_notice"},
                   {{u"HMIACCESSCODE_LOCAL", com::Variant::i4(1234)}, {u"HMISTATELOCKING", i2(1)}},
                   {{u"HMIACCESSCODE", com::Variant::i4(1234)}}});

    // The single transfers, at their one send.
    struct Transfer {
        const char16_t* method;
        int command;
    };
    for (const Transfer& t : {Transfer{u"send_HMIACCESSCODE", 175},
                              {u"rd_HMIACCESSCODE", 174},
                              {u"rd_HMISTATELOCKING", 174},
                              {u"rd_SYSUNITARBITRARYVOL", 174},
                              {u"send_CURROUTPADJSEL1", 175},
                              {u"send_CURROUTPADJSEL2", 175},
                              {u"send_CURROUTPADJSEL3", 175},
                              {u"send_PROCPARAPIPESTANDARD1", 177},
                              {u"rd_PROCPARALINERMATERIAL1", 176},
                              {u"send_PROCPARAPIPESTANDARD2", 177},
                              {u"rd_PROCPARALINERMATERIAL2", 176},
                              {u"reset_config_change_flag", 38}})
        all.push_back({t.method,
                       {},
                       {Point::command, t.command},
                       "SendCommand(" + std::to_string(t.command) + ")",
                       {"give_update_notice"},
                       {},
                       {}});

    // The configuration reset: at its send (no response shown) and at the
    // display of the response.
    Case reset{u"__QIR__ResetCCFMethod", {}, {Point::command, 38}, "Send(38", {"give_update_notice"}, {}, {}};
    reset.response_code = 16;
    all.push_back(reset);
    reset.at = {Point::interaction, 2};
    reset.after = "DisplayResponseStatus(38, 16)";
    all.push_back(reset);

    // return_to_normal run on its own.
    all.push_back({u"return_to_normal", {}, {Point::prompt, 1}, "Acknowledge(\"NOTE-", {}, {}, {}});
    return all;
}

TEST_F(Aborts, EveryAbortPointEndsTheBodyWithItsAbortMethods) {
    const std::vector<Case> table = cases();
    const figures::Figure figures[] = {
        figures::figure("abort checks of the bodies, one case each", 47, table.size(),
                        "the method bodies in methods/*.h; cases() in tests/description/methods_aborts_test.cpp"),
    };
    EXPECT_TRUE(figures::agree(figures, "Aborts (tests/description/methods_aborts_test.cpp)"));
    for (const Case& c : table) {
        const std::string name = label(c);
        kit().method_contexts().reset();
        for (const auto& [variable, v] : c.values) set(variable, v);
        script().reply.response_code = c.response_code;
        script().abort_methods = {};
        if (c.abort_methods == std::vector<std::string>{"give_update_notice"})
            script().abort_methods = {u"give_update_notice"};
        // The device is in the customer state, and a customer code that the
        // host does not know (1234) keeps it there.
        script().device[u"HMISTATELOCKING"] = com::Variant::i2(1);
        script().device[u"HMIPRIVATECODE"] = com::Variant::i4(1234);
        script().entered = com::Variant::r4(3.98f);
        switch (c.at.how) {
            case Point::interaction: script().abort_after = c.at.n; break;
            case Point::command: {
                auto& replies = script().replies[static_cast<SHORT>(c.at.n)];
                replies.assign(static_cast<std::size_t>(c.at.nth - 1), script().reply);
                refkit::Reply aborting = script().reply;
                aborting.abort = true;
                replies.push_back(aborting);
                break;
            }
            case Point::prompt:
                script().answers.assign(static_cast<std::size_t>(c.at.n - 1), refkit::Answer::ok());
                script().answers.push_back(refkit::Answer::abort());
                break;
        }

        const Lines trace = traced(c.method);
        const auto aborted = std::find(trace.begin(), trace.end(), check(true));
        ASSERT_NE(aborted, trace.end()) << name;
        ASSERT_NE(aborted, trace.begin()) << name;
        EXPECT_EQ(std::prev(aborted)->rfind(call(c.after), 0), 0u) << name << ": " << *std::prev(aborted);
        // After the check the aborted body only asks for its abort methods, twice.
        const Lines own(aborted + 1, trace.end());
        Lines calls;
        for (const auto& line : own)
            if (line.rfind(ctx(1) + ":", 0) == 0) calls.push_back(line);
        EXPECT_EQ(calls, Lines(2, call("AbortMethods() -> DDReferenceList#1"))) << name;
        EXPECT_EQ(std::count(trace.begin(), trace.end(), check(true)), 1) << name;
        // The abort methods that ran, each in a context of its own, running to
        // their end without a protocol of their own.
        std::vector<std::string> ran;
        for (std::size_t k = 1; k < contexts().size(); ++k) {
            ran.push_back(com::utf8(contexts()[k]->method_name()));
            const std::string prefix = ctx(static_cast<int>(k) + 1) + ": IDDBuiltins.AbortMethods";
            EXPECT_TRUE(std::none_of(trace.begin(), trace.end(), [&](const std::string& l) {
                return l.rfind(prefix, 0) == 0;
            })) << name;
        }
        EXPECT_EQ(ran, c.abort_methods) << name;
        EXPECT_EQ(trace.back().find("IKernel.GetMethod") != std::string::npos, !c.abort_methods.empty()) << name;
        // Nothing saved, and what was not reached is not assigned or written.
        EXPECT_TRUE(std::none_of(trace.begin(), trace.end(), [](const std::string& l) {
            return l.find("SaveValues") != std::string::npos;
        })) << name;
        for (const auto& [variable, v] : c.then)
            EXPECT_EQ(text(value(variable)), text(v)) << name << ": " << com::utf8(variable);
        for (const auto& [variable, v] : c.device_then)
            EXPECT_EQ(text(device_value(variable)), text(v)) << name << ": device " << com::utf8(variable);
        for (const auto& [variable, v] : c.values) kit().values().erase(variable);
    }
}

// A send result other than 0 changes nothing in any body: each makes the
// same calls and leaves the same values as with 0, under several worlds.
TEST_F(Aborts, NoBodyLooksAtTheResultOfASend) {
    using V = std::map<std::u16string, com::Variant>;
    const V worlds[] = {
        {{u"CURROUTPADJSEL1", com::Variant::i2(1)},
         {u"CURROUTPADJSEL2", com::Variant::i2(2)},
         {u"HMIACCESSCODE_LOCAL", com::Variant::i4(1234)},
         {u"device_status", com::Variant::i2(0x41)}},
        {{u"CURROUTPADJSEL1", com::Variant::i2(0)},
         {u"CURROUTPADJSEL3", com::Variant::i2(1)},
         {u"HMIACCESSCODE_LOCAL", com::Variant::i4(77)},
         {u"HMIPRIVATECODE", com::Variant::i4(77)}},
    };
    auto replaced = [](Lines trace) {
        for (auto& line : trace) {
            const bool sends = line.find("IDDBuiltins.SendCommand(") != std::string::npos ||
                               line.find("IDDBuiltins.Send(") != std::string::npos;
            if (sends && line.size() > 5 && line.compare(line.size() - 5, 5, " -> 5") == 0)
                line.replace(line.size() - 1, 1, "0");
        }
        return trace;
    };
    int sends = 0;
    for (const V& world : worlds) {
        for (std::u16string_view method : frame::catalogue::methods()) {
            const std::string m = com::utf8(method);
            Lines traces[2];
            std::map<std::u16string, std::string> after[2];
            for (int r = 0; r < 2; ++r) {
                kit().values().clear();
                for (const auto& [name, v] : world) set(name, v);
                kit().method_contexts().reset();
                script().reply.response_code = 16;  // so that the reset shows it
                script().reply.result = r == 0 ? 0 : 5;
                traces[r] = traced(method);
                for (const auto& [name, v] : kit().values().all()) after[r].emplace(name, text(v));
            }
            EXPECT_EQ(replaced(traces[1]), traces[0]) << m;
            EXPECT_EQ(after[1], after[0]) << m;
            sends += static_cast<int>(std::count_if(traces[1].begin(), traces[1].end(), [](const std::string& l) {
                return l.find("Send") != std::string::npos && l.find(" -> 5") != std::string::npos;
            }));
        }
    }
    EXPECT_GT(sends, 20);
}

}  // namespace
