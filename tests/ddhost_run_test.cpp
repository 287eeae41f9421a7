// `ddhost run`: a method run as a user runs it, against the simulated device
// and operator: the dialogue, the exit status, the script, and the service
// access code kept out of every output.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

#include "host/run.h"
#include "host/session.h"
#include "host/text.h"
#include "tests/ddhost_process.h"

namespace {

using ddhost_process::Process;
using ddhost_process::words;

// ddhost with the blank-separated words of args, under the environment
// assignments env.
Process ddhost(const std::string& args, const std::string& env = "") {
    ddhost_process::Launch launch;
    if (!env.empty()) launch.env = {env};
    return ddhost_process::ddhost(words(args), launch);
}

std::string script(const std::string& name, const std::string& text) {
    const std::string path = testing::TempDir() + std::to_string(getpid()) + "_" + name;
    std::ofstream(path) << text;
    return path;
}

TEST(DdhostRun, AReadThroughTheParameterTableWordForWord) {
    const std::string file = script("read.txt",
                                    "# the device holds another liner than the host\n"
                                    "set PROCPARALINERMATERIAL1=1\n"
                                    "device PROCPARALINERMATERIAL1=2   # steel\n"
                                    "\n");
    const Process r = ddhost("run rd_PROCPARALINERMATERIAL1 --script " + file);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out,
              "run rd_PROCPARALINERMATERIAL1\n"
              "  varIdx21 := 8332\n"
              "  send 176, varIdx21 = 8332 (PROCPARALINERMATERIAL1): response code 0, device status 0x00, result 0\n"
              "    PROCPARALINERMATERIAL1 := 2 (from the device)\n"
              "outcome: completed\n"
              "changed:\n"
              "  PROCPARALINERMATERIAL1: 1 -> 2\n"
              "  __QIR__LASTCOMMUNICATIONSTATUS: empty -> 0\n"
              "  device_status: empty -> 0\n"
              "  response_code: empty -> 0\n"
              "  varIdx21: empty -> 8332\n");
}

TEST(DdhostRun, ATrimWithAnEntryAndAnAbort) {
    const Process entered =
        ddhost("--set CURROUTPADJSEL1=1 run TrimmCurrOutp1 --answer ok --answer ok --answer 3.98 --lang fr");
    EXPECT_EQ(entered.status, 0) << entered.err;
    for (const char* line : {"  prompt: \"ATTENTION- Sortir la boucle du mode automatique\"\n    answer: ok\n",
                             "  prompt: \"Saisir la valeur de l'indicateur\"\n"
                             "    answer: 3.98 (CURROUTPADJVAL1 := 3.98)\n",
                             "    device: CURROUTPADJVAL1 := 3.98\n", "  CURROUTPADJVAL1: empty -> 3.98\n"})
        EXPECT_NE(entered.out.find(line), std::string::npos) << line << "\n" << entered.out;

    // Aborted at the write: return_to_normal runs, nothing else of the trim.
    const Process aborted = ddhost("--set CURROUTPADJSEL1=1 run TrimmCurrOutp1 --reply 175:abort --answer ok");
    EXPECT_EQ(aborted.status, 0) << aborted.err;
    const std::string tail =
        "    device: CURROUTPADJVAL1 := 4\n"
        "  aborted\n"
        "  abort method return_to_normal\n"
        "    prompt: \"NOTE-Loop may be returned to automatic control\"\n"
        "      answer: ok\n"
        "outcome: aborted\n"
        "changed:\n";
    EXPECT_NE(aborted.out.find(tail), std::string::npos) << aborted.out;
}

TEST(DdhostRun, ExitStatus) {
    struct Case {
        std::string args;
        int status;
        std::string err;         // the start of the one line on standard error
        std::string out_file{};  // standard output to this file
        std::string then{};      // a second line on standard error, whole
    };
    const std::string component = ddhost_process::bin_dir() + "/QIRMVS_H7B3E0305.so";
    const std::string bad_line = script("bad.txt", "answer ok\n\n# fine so far\nreply 175 sometimes\n");
    const std::string bad_word = script("word.txt", "device X=1\nsay hello\n");
    const Case cases[] = {
        {"run give_update_notice", 0, ""},
        {"--reply all:none run reset_config_change_flag", 0, ""},
        {"--set CURROUTPADJSEL1=BSTR:x run TrimmCurrOutp1", 1,
         "ddhost: " + component + ": ExecuteMethodBody(\"TrimmCurrOutp1\") failed: 0x80020005"},
        // A member's failure and a failed write: neither hides the other.
        {"--set CURROUTPADJSEL1=BSTR:x run TrimmCurrOutp1", 1,
         "ddhost: " + component + ": ExecuteMethodBody(\"TrimmCurrOutp1\") failed: 0x80020005", "/dev/full",
         "ddhost: cannot write to standard output: No space left on device"},
        // A refused run says how it ended and the last prompt it reached:
        // CURROUTPADJSEL1 (0) chooses no trim, so only the closing prompt
        // comes.
        {"run TrimmCurrOutp1 --answer ok --answer ok --answer 3.98", 2,
         "ddhost: run TrimmCurrOutp1 left unused: answer ok (--answer #2), answer a value (--answer #3); the run "
         "completed after the prompt \"NOTE-Loop may be returned to automatic control\"\n"},
        {"--set CURROUTPADJSEL1=1 run TrimmCurrOutp1 --reply 175:abort --abort-after 9 --lang de", 2,
         "ddhost: run TrimmCurrOutp1 left unused: abort after 9 (--abort-after: the run made 6 sends, prompts and "
         "response displays); the run was aborted after the prompt \"HINWEIS- Autom. Steuerg ev. wieder "
         "einschalten\"\n"},
        {"--set CURROUTPADJSEL1=BSTR:x run TrimmCurrOutp1 --answer ok", 2,
         "ddhost: run TrimmCurrOutp1 left unused: answer ok (--answer #1); the run failed before any prompt\n"},
        {"run trimmcurroutp1", 2, "ddhost: no method is named 'trimmcurroutp1'"},
        {"run CURROUTPADJSEL1", 2, "ddhost: no method is named 'CURROUTPADJSEL1'"},
        {"run", 2, "ddhost: run takes NAME"},
        {"run TrimmCurrOutp1 extra", 2, "ddhost: run takes one NAME, not 'extra' after it\n"},
        {"run TrimmCurrOutp1 --reply 175", 2, "ddhost: malformed --reply"},
        {"run TrimmCurrOutp1 --reply 175:often", 2, "ddhost: malformed --reply"},
        {"run TrimmCurrOutp1 --answer", 2, "ddhost: --answer needs"},
        {"run TrimmCurrOutp1 --answer 3,5", 2, "ddhost: malformed --answer"},
        {"run TrimmCurrOutp1 --abort-after 0", 2, "ddhost: malformed --abort-after"},
        {"run TrimmCurrOutp1 --lang french", 2, "ddhost: malformed --lang"},
        {"run TrimmCurrOutp1 --script /nonexistent/script", 2, "ddhost: cannot read script"},
    };
    for (const Case& c : cases) {
        ddhost_process::Launch launch;
        launch.out_file = c.out_file;
        const Process r = ddhost_process::ddhost(words(c.args), launch);
        EXPECT_EQ(r.status, c.status) << c.args << ": " << r.err;
        EXPECT_EQ(r.err.rfind(c.err, 0), 0u) << c.args << ": " << r.err;
        EXPECT_LE(std::count(r.err.begin(), r.err.end(), '\n'), c.then.empty() ? 1 : 2) << c.args << ": " << r.err;
        if (!c.then.empty()) {
            EXPECT_EQ(r.err.substr(r.err.find('\n') + 1), c.then + "\n") << c.args;
        }
    }
    const Process line = ddhost("run TrimmCurrOutp1 --script " + bad_line);
    EXPECT_EQ(line.status, 2);
    EXPECT_EQ(line.err, "ddhost: script " + bad_line +
                            " line 4: malformed reply '175 sometimes': unknown entry 'sometimes' (ok, none, abort, "
                            "result=N, response=N, status=N)\n");
    EXPECT_EQ(line.out, "");
    const Process word = ddhost("run TrimmCurrOutp1 --script " + bad_word);
    EXPECT_EQ(word.err, "ddhost: script " + bad_word + " line 2: unknown word 'say'\n");
}

// A value entered at the prompt for the meter's reading is taken only if
// CURROUTPADJVAL1 (a float of 4 bytes, -1e21 to 1e21) can hold it, and as it
// holds it: rounded to single precision, the value that the dialogue shows,
// the host keeps and the device gets. A refused one reaches neither the
// variable nor the device: the run stops at the prompt and prints nothing.
TEST(DdhostRun, AnEntryIsTakenAsTheVariableHoldsItOrStopsTheRunAtItsPrompt) {
    const struct {
        const char* entry;
        const char* held;  // as the dialogue shows it; nullptr: refused
    } cases[] = {
        {"4.02", "4.02"},
        {"4.000000001", "4"},
        {"16777217", "16777216"},
        {"R8:4.000000001", "4"},
        {"I4:16777217", "16777216"},
        {"I2:4", "4"},
        {"-0x1E", "-30"},
        {"R8:-0x1E", "-30"},
        {"00004.5", "4.5"},
        {"5000000000", "5e+09"},
        {"-1e21", "-1e+21"},
        {"1e21", "1e+21"},
        {"R4:1e21", "1e+21"},
        {"R8:1e21", "1e+21"},
        {"1000000000000000000000", "1e+21"},
        {"1.000001e21", nullptr},
        {"3.4028235e38", nullptr},
        {"1e-46", nullptr},
        {"1e-320", nullptr},
        {"\"abc\"", nullptr},
        {"BSTR:4", nullptr},
        {"empty", nullptr},
        {"null", nullptr},
    };
    host::Session session(host::Component::default_path());
    ASSERT_EQ(session.init_all(), S_OK);
    refkit::Kit& kit = session.kit();
    for (const auto& c : cases) {
        kit.values().clear();
        kit.values().set(u"CURROUTPADJSEL1", com::Variant::i2(1));
        host::RunInput input;
        for (const char* answer : {"ok", "ok", c.entry})
            input.answers.push_back(
                host::parse_answer(answer, {"--answer #" + std::to_string(input.answers.size() + 1), {}}));
        std::ostringstream out;
        std::string held;
        try {
            EXPECT_EQ(host::run_method(session, "TrimmCurrOutp1", input, false, out), 0) << c.entry;
            ASSERT_TRUE(c.held) << c.entry << " was taken:\n" << out.str();
            const std::string value = c.held;
            EXPECT_NE(out.str().find(" (CURROUTPADJVAL1 := " + value + ")\n"), std::string::npos) << out.str();
            EXPECT_NE(out.str().find("device: CURROUTPADJVAL1 := " + value + "\n"), std::string::npos) << out.str();
            kit.trace().format(held, kit.values().get(u"CURROUTPADJVAL1").get());
            EXPECT_EQ(held, "R4:" + value) << c.entry;
            std::string sent;
            kit.trace().format(sent, kit.method_contexts().device().get(u"CURROUTPADJVAL1").get());
            EXPECT_EQ(sent, held) << c.entry;
        } catch (const host::BadInput& e) {
            EXPECT_FALSE(c.held) << c.entry << " was refused: " << e.message;
            EXPECT_EQ(out.str(), "") << c.entry;
            // The preset stays in the host, the device keeps what it had, and
            // nothing was sent after the prompt.
            kit.trace().format(held, kit.values().get(u"CURROUTPADJVAL1").get());
            EXPECT_EQ(held, "R4:4") << c.entry;
            EXPECT_EQ(kit.method_contexts().device().get(u"CURROUTPADJVAL1").type(), VT_EMPTY) << c.entry;
            const auto& dialogue = kit.method_contexts().dialogue();
            ASSERT_FALSE(dialogue.empty());
            EXPECT_EQ(dialogue.back().rfind("    answer: ", 0), 0u) << dialogue.back();
            EXPECT_NE(dialogue.back().find(" refused: "), std::string::npos) << dialogue.back();
        }
    }
}

// What each entry of a reply does to a run: result=N is only what the send
// returns (no method reads it), a non-zero response=N carries nothing out of
// the reply, status=N is the device status byte the host takes.
TEST(DdhostRun, WhatARepliesEntriesDoToARun) {
    const struct {
        std::string args;
        std::vector<std::string> shown, not_shown;
    } cases[] = {
        {"--set CURROUTPADJSEL1=1 run TrimmCurrOutp1 --reply 175:result=3",
         {"device status 0x40, result 3\n    device: CURROUTPADJVAL1 := 4\n", "outcome: completed\n"},
         {}},
        {"--set CURROUTPADJSEL1=1 run TrimmCurrOutp1 --reply 175:response=5",
         {"send 175, varIdx11 = 2927 (CURROUTPADJVAL1): response code 5, device status 0x00, result 0\n",
          "outcome: completed\n", "  response_code: empty -> 5\n"},
         {"device: CURROUTPADJVAL1"}},
        {"--set CURROUTPADJSEL1=1 --set CURROUTPADJVAL1=3.9 run TrimmCurrOutp1 --reply 174:response=16",
         {"response code 16, device status 0x00, result 0\n  prompt: "},
         {"(from the device)"}},
        {"--set device_status=0x40 run reset_config_change_flag --reply 38:response=5",
         {"send 38: response code 5, device status 0x40, result 0\n", "outcome: completed\n"},
         {"configuration-changed bit cleared"}},
        {"run __QIR__ResetCCFMethod --reply 38:response=5",
         {"response shown: command 38, status 5\n", "outcome: completed\n"},
         {}},
        {"run rd_HMISTATELOCKING --reply 174:status=0x81,result=-1",
         {"device status 0x81, result -1\n", "  device_status: empty -> 129\n", "outcome: completed\n"},
         {}},
    };
    for (const auto& c : cases) {
        const Process r = ddhost(c.args);
        EXPECT_EQ(r.status, 0) << c.args << ": " << r.err;
        for (const auto& line : c.shown)
            EXPECT_NE(r.out.find(line), std::string::npos) << c.args << ": " << line << "\n" << r.out;
        for (const auto& line : c.not_shown)
            EXPECT_EQ(r.out.find(line), std::string::npos) << c.args << ": " << line << "\n" << r.out;
    }
}

// A value from the input prints in the printable form wherever it shows:
// controls and format characters escaped in the dialogue, the changed: lines,
// the trace, and as the user's own volume unit text in show and tree; a long
// one cut in the dialogue, show and tree, saying how long it was, and whole
// in the trace, which is a record.
TEST(DdhostRun, AValueOfTheInputPrintsEscapedAndBounded) {
    const std::string marked = "a\x01\xE2\x80\xAE" "b";  // U+0001, U+202E
    const std::string escaped = "\"a\\x01\\u202Eb\"";
    const std::string long_value(1000, 'v');
    const std::string cut = "\"" + std::string(host::max_shown, 'v') + "\xE2\x80\xA6\" (1000 bytes)";
    const struct {
        std::string value;
        std::string shown;  // in the dialogue and the changed: lines
        std::string traced;
    } cases[] = {{marked, escaped, escaped}, {long_value, cut, "\"" + long_value + "\""}};
    for (const auto& c : cases) {
        const std::string file = script("value.txt", "device CURROUTPADJVAL1=BSTR:" + c.value + "\n");
        const Process run = ddhost("--set CURROUTPADJSEL1=1 run TrimmCurrOutp1 --answer abort --script " + file);
        EXPECT_EQ(run.status, 0) << run.err;
        for (const std::string& line : {"    CURROUTPADJVAL1 := " + c.shown + " (from the device)\n",
                                       "  CURROUTPADJVAL1: empty -> " + c.shown + "\n"})
            EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n" << run.out;
        EXPECT_EQ(run.out.find(c.value), std::string::npos) << run.out;

        // The user's own volume unit text, as the unit of the first totalizer
        // and the entry of its unit selector.
        const std::string unit = "--set TOTUNITVOL1=21 --set SYSUNITARBITRARYVOL=BSTR:" + c.value;
        const Process show = ddhost(unit + " show var TOTSUM1");
        EXPECT_EQ(show.status, 0) << show.err;
        EXPECT_NE(show.out.find("\n  unit: " + c.shown + "\n"), std::string::npos) << show.out;
        const Process entries = ddhost(unit + " show var TOTUNITVOL1");
        EXPECT_NE(entries.out.find("\n    21: " + c.shown + " (help \"\")\n"), std::string::npos) << entries.out;
        const Process tree = ddhost(unit + " tree");
        EXPECT_NE(tree.out.find(" var TOTSUM1 \"SUM 1\" {0 1} invalid unit " + c.shown + "\n"), std::string::npos)
            << tree.out;
        for (const Process* p : {&show, &entries, &tree}) EXPECT_EQ(p->out.find(c.value), std::string::npos);

        // tag's computation reads HMISTATELOCKING, and fails on a text.
        const Process trace = ddhost("--set HMISTATELOCKING=BSTR:" + c.value + " trace var tag");
        EXPECT_EQ(trace.status, 1) << trace.err;
        EXPECT_NE(trace.out.find(": IDDVariable.Value -> BSTR:" + c.traced + "\n"), std::string::npos) << trace.out;
    }
}

// Whatever code is entered and whatever the device answers, no output
// carries the service access code (access codes print as ****).
TEST(DdhostRun, TheServiceCodeShowsNowhere) {
    for (const char* entered : {"4711", "1234"}) {
        for (const char* reply : {"", "--reply all:none", "--reply 174:response=16"}) {
            for (const char* form : {"", "--trace"}) {
                const std::string args = std::string("--set HMIACCESSCODE_LOCAL=") + entered +
                                         " --set HMIPRIVATECODE=1234 run set_locking_state_offline " + reply + " " +
                                         form;
                const Process r = ddhost(args, "QIRMVS_SERVICE_ACCESS_CODE=4711");
                EXPECT_EQ(r.status, 0) << args << ": " << r.err;
                EXPECT_EQ(r.out.find("4711"), std::string::npos) << args << "\n" << r.out;
                EXPECT_EQ(r.err.find("4711"), std::string::npos) << args << "\n" << r.err;
                EXPECT_NE(r.out.find("****"), std::string::npos) << args << "\n" << r.out;
            }
        }
    }
    // The state the code gives still shows.
    const Process service = ddhost("--set HMIACCESSCODE_LOCAL=4711 --reply 174:none run set_locking_state_offline",
                                   "QIRMVS_SERVICE_ACCESS_CODE=4711");
    EXPECT_NE(service.out.find("  HMISTATELOCKING := 2\n"), std::string::npos) << service.out;
    EXPECT_NE(service.out.find("send 174, varIdx11 = 1648 (HMISTATELOCKING): no reply, result 1\n"), std::string::npos)
        << service.out;
}

}  // namespace
