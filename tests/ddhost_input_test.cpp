// What ddhost takes and what it refuses: every name and option checked once,
// wherever it comes from; input read within bounds; suggestions that help;
// access codes never echoed; failures that name their file and member.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "com/text.h"
#include "host/access_codes.h"
#include "host/input.h"
#include "host/kinds.h"
#include "host/names.h"
#include "host/options.h"
#include "host/run.h"
#include "host/script.h"
#include "host/session.h"
#include "host/text.h"
#include "host/values.h"
#include "host/work.h"
#include "refkit/trace.h"
#include "tests/ddhost_process.h"
#include "tests/scratch_files.h"

namespace {

using ddhost_process::ddhost;
using ddhost_process::Launch;
using ddhost_process::Process;
using ddhost_process::shown;

// Script files and other paths in a directory of their own.
struct Files : ScratchFiles {
    Files() : ScratchFiles("ddhost_input_") {}
};

std::string component() {
    return ddhost_process::bin_dir() + "/QIRMVS_H7B3E0305.so";
}

// What ddhost refuses args with, found in this process through the host's
// library as ddhost reads its input: the options, the scripts, the names
// given to --set and show, and a run; nothing where it takes them.
std::optional<std::string> refused_in_process(const std::vector<std::string>& args, host::Session& session) {
    std::vector<std::string> words = {"ddhost"};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    try {
        const host::Options o = host::parse_options(static_cast<int>(argv.size()), argv.data());
        const host::RunInput input = host::run_input(o);
        const auto& registry = session.kit().registry();
        host::check_variables(registry, input.values);
        if (o.words[0] == "show") {
            const LONG kind = host::item_kind(*host::parse_kind(o.words[1]));
            if (auto miss = host::unregistered(registry, kind, com::utf16(o.words[2]))) return *miss;
        } else if (o.words[0] == "run") {
            std::ostringstream out;
            host::run_method(session, o.words[1], input, o.trace, out);
        }
    } catch (const host::BadInput& e) {
        return e.message;
    }
    return std::nullopt;
}

// The registered names of itemKind.
std::vector<std::u16string_view> names_of(const refkit::DDItemRegistry& registry, LONG itemKind) {
    std::vector<std::u16string_view> names;
    for (const auto& item : registry.items())
        if (const refkit::DDReference* r = item->owner().reference(); r && r->kind() == itemKind && !r->name().null)
            names.push_back(r->name().value);
    return names;
}

// The most characters that finding the names close to a name and those
// containing it may compare, whatever its length: for each registered name
// of itemKind, four times the square of its length and two, as many as a
// few comparisons with a name about as long take.
std::uintmax_t most_characters_compared(const refkit::DDItemRegistry& registry, LONG itemKind) {
    std::uintmax_t sum = 0;
    for (const std::u16string_view name : names_of(registry, itemKind))
        sum += 4 * (name.size() + 2) * (name.size() + 2);
    return sum;
}

// Each row is one way a user got something past ddhost, or was told
// something untrue: now bad input is one line on standard error and status
// 2 with nothing on standard output, a failure one line naming the file and
// the member and status 1.
TEST(DdhostInput, EachReproIsOneLineThatSaysWhy) {
    host::Session session(host::Component::default_path());
    ASSERT_EQ(session.init_all(), S_OK);
    const auto& registry = session.kit().registry();
    const LONG variable = kit::ItemKind::variable;
    const std::size_t variables = names_of(registry, variable).size();
    const Files files;
    const std::string misspelt = files.write("misspelt.txt", "set CURROUTPADJSEL=1\n");
    const std::string blank = files.write("blank.txt", "# the device's value\ndevice CURROUTPADJVAL1 =3\n");
    const std::string unused = files.write("unused.txt", "answer ok\n\nreply 38 none\n");
    const std::string bom = files.write("bom.txt", "\xEF\xBB\xBFsay hello\n");
    const std::string big = files.write("big.txt", std::string(host::max_script_size + 1, '#'));
    const std::string fifo = files.path("fifo");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::filesystem::create_directories(files.path("new\nline"));
    const std::string split = files.write("new\nline/bad.txt", "answer maybe\n");
    const std::string long_name(65536, 'A');
    const std::string code_script = files.write("code.txt", "set HMIACCESSCODE_LOCAL=4711x\n");
    const std::string code_case = files.write("case.txt", "device hmiaccesscode_local=I2:4711\n");
    const std::string shifted = files.write("shifted.txt", "set CURROUTPADJSEL1=1\nanswer 4.02\n");
    const std::string too_large = files.write("large.txt", "set CURROUTPADJSEL1=1\nanswer ok\nanswer ok\nanswer 1e22\n");
    const std::string no_status = files.write("status.txt", "reply 174 ok\nreply 175 none,status=0x40\n");
    const std::string late = files.write("late.txt", "abort after 3\n");
    const std::string boms = files.write("boms.txt", "\xEF\xBB\xBF\xEF\xBB\xBFset tag=1\n");
    const std::string huge = files.write("huge.txt", "set " + std::string(900000, 'B') + "=1\n");
    const std::string cut_name(131000, 'A');
    // 302 bytes of invalid UTF-8, each read as U+FFFD (3 bytes) but counted as given.
    const std::string invalid(302, '\xFF');
    std::string replaced;
    for (std::size_t i = 0; i < host::max_shown / 3; ++i) replaced += "\xEF\xBF\xBD";
    const std::string invalid_shown = "'" + replaced + "\xE2\x80\xA6' (302 bytes)";
    const std::string invalid_script = files.write("invalid.txt", "set " + invalid + "=1\n");
    const std::string language = files.write("language.txt", "set CURROUTPADJSEL1=1\nlanguage xx  # no text has it\n");
    const std::string open_quote = files.write("open.txt", "set SYSUNITARBITRARYVOL=\"a#b  # a comment?\n");
    // The most answers that the scripts of one run can hold, and two
    // scripts that hold one byte more than a run's scripts may together.
    const std::size_t most_answers = host::max_script_size / 10;
    std::string answers;
    for (std::size_t i = 0; i < most_answers; ++i) answers += "answer ok\n";
    const std::string full = files.write("full.txt", answers);
    const std::string half = files.write("half.txt", std::string(host::max_script_size / 2 + 1, '#'));
    std::vector<std::string> copies = {"run", "give_update_notice"};
    for (int i = 0; i < 40; ++i) copies.insert(copies.end(), {"--script", full});
    const std::string together =
        "the run's scripts hold more than " + std::to_string(host::max_script_size) + " bytes together (";

    // A trim at 4 mA with the meter's reading entered.
    const auto trim_entry = [](std::string entry) -> std::vector<std::string> {
        return {"--set", "CURROUTPADJSEL1=1", "run", "TrimmCurrOutp1", "--answer", "ok", "--answer", "ok", "--answer",
                entry};
    };
    struct Row {
        std::vector<std::string> args;
        int status;
        std::string says;       // in the one line on standard error
        std::string prints{};   // in standard output
        std::string out_file{};  // standard output to this file
        // The most work that reading this input may take, if bounded: the
        // row is read again in this process (refused_in_process, refused
        // with the same line) and the host's count of its work held
        // against this, field by field. A run that held every copy of its
        // scripts, read past their bound, went through its answers once for
        // each or compared a long name character by character with every
        // name does many times the work.
        std::optional<host::Work> most{};
    };
    std::vector<Row> rows = {
        // Script names go through the registry check, with the line.
        {{"run", "TrimmCurrOutp1", "--script", misspelt},
         2,
         "script " + misspelt + " line 1: no variable is named 'CURROUTPADJSEL'; nearest: CURROUTPADJSEL1, "
         "CURROUTPADJSEL2, CURROUTPADJSEL3\n"},
        {{"run", "TrimmCurrOutp1", "--script", blank},
         2,
         "script " + blank + " line 2: no variable is named 'CURROUTPADJVAL1 '; nearest: CURROUTPADJVAL1"},
        // Options that only run reads, elsewhere.
        {{"--script", "missing.txt", "info"}, 2, "--script goes with run only"},
        {{"--reply", "175:ok", "tree"}, 2, "--reply goes with run only"},
        {{"--trace", "info"}, 2, "--trace goes with run only"},
        {{"items", "--answer", "ok"}, 2, "--answer goes with run only"},
        {{"show", "var", "tag", "--abort-after", "2"}, 2, "--abort-after goes with run only"},
        // Answers and replies that the run never used.
        {{"run", "give_update_notice", "--answer", "3.98", "--reply", "999:none"},
         2,
         "run give_update_notice left unused: answer a value (--answer #1), reply 999:none (--reply #1)"},
        {{"run", "give_update_notice", "--script", unused},
         2,
         "left unused: answer ok (script " + unused + " line 1), reply 38:none (script " + unused + " line 3)"},
        // As many as a run can be given: the first few named, the rest
        // counted, in the time of reading a script as long.
        {{"run", "give_update_notice", "--script", full},
         2,
         "answer ok (script " + full + " line " + std::to_string(host::max_unused_shown) + ") and " +
             std::to_string(most_answers - host::max_unused_shown) + " more; the run completed before any prompt\n",
         "",
         "",
         // The script read once; each answer taken four times (from its
         // line, into the run's input, into the operator's queue, into the
         // count of those left), no name compared.
         host::Work{.script_bytes = answers.size(), .answers_taken = 4 * most_answers}},
        // Scripts that a run may not hold together.
        {{"run", "give_update_notice", "--script", half, "--script", half},
         2,
         "cannot read script " + half + ": " + together + std::to_string(host::max_script_size + 2) + " with this one)\n"},
        {copies,
         2,
         "cannot read script " + full + ": " + together + std::to_string(2 * answers.size()) + " with this one)\n",
         "",
         "",
         // The first script read and its answers taken; the second refused
         // by its size, before a byte of it is read.
         host::Work{.script_bytes = answers.size(), .answers_taken = most_answers}},
        // A value where a prompt asks for ok or abort: a script shifted by
        // one prompt.
        {{"--set", "CURROUTPADJSEL1=1", "run", "TrimmCurrOutp1", "--answer", "ok", "--answer", "3.98"},
         2,
         "run TrimmCurrOutp1: a value (--answer #2) answered the prompt \"Connect reference meter\", which asks for "
         "ok or abort"},
        {{"run", "TrimmCurrOutp1", "--script", shifted, "--lang", "de"},
         2,
         "a value (script " + shifted + " line 2) answered the prompt \"WARNUNG-Automat. Steuerg. sollte abgeschaltet "
         "werd\""},
        {{"--set", "CURROUTPADJSEL1=1", "run", "TrimmCurrOutp1", "--answer", "4711"},
         2,
         "a value (--answer #1) answered the prompt"},
        // A value that the variable prompted for cannot hold, refused as
        // --set refuses it, before the variable or the device takes it.
        {{"--set", "CURROUTPADJSEL1=1", "run", "TrimmCurrOutp1", "--answer", "ok", "--answer", "ok", "--answer",
          "\"abc\""},
         2,
         "run TrimmCurrOutp1: the value '\"abc\"' (--answer #3) at the prompt \"Enter meter value\" for "
         "CURROUTPADJVAL1 is refused: not a number for a float of 4 bytes"},
        {{"run", "TrimmCurrOutp1", "--script", too_large, "--trace"},
         2,
         "the value '1e22' (script " + too_large + " line 4) at the prompt \"Enter meter value\" for CURROUTPADJVAL1 is "
         "refused: above its maximum 1e+21"},
        // Read for the variable's type, a float of 4 bytes: rounded to
        // single precision, its limits at that precision, the bound crossed
        // quoted.
        {trim_entry("3.4028235e38"), 2, "'3.4028235e38' (--answer #3) at the prompt \"Enter meter value\" for "
         "CURROUTPADJVAL1 is refused: above its maximum 1e+21\n"},
        {trim_entry("-3.4028236e38"), 2, "is refused: below the smallest value of a float of 4 bytes (-3.4028235e+38)\n"},
        {trim_entry("1e-46"), 2, "is refused: rounds to 0 in a float of 4 bytes (its smallest non-zero magnitude is "
         "1e-45)\n"},
        {trim_entry("-1e-320"), 2, "is refused: rounds to 0 in a float of 4 bytes"},
        {trim_entry("R8:1.0000001e21"), 2, "is refused: above its maximum 1e+21\n"},
        // The typed forms keep their own checks before the run.
        {trim_entry("R4:1e-46"), 2, "malformed --answer #3 'R4:1e-46': out of the range of R4\n"},
        {trim_entry("1e"), 2, "malformed --answer #3 '1e': not ok, abort or a value (see --help)\n"},
        {trim_entry("nan"), 2, "malformed --answer #3 'nan': not a finite number\n"},
        {trim_entry("-inf"), 2, "malformed --answer #3 '-inf': not a finite number\n"},
        // One grammar of numbers everywhere: the 0x digits take no sign of
        // their own, and a number's digits have no bound but its type's.
        {trim_entry("0x-5"), 2, "malformed --answer #3 '0x-5': not ok, abort or a value (see --help)\n"},
        {trim_entry("-0x-5"), 2, "malformed --answer #3 '-0x-5': not ok, abort or a value (see --help)\n"},
        {trim_entry("R4:0x-5"), 2, "malformed --answer #3 'R4:0x-5': not a number for R4\n"},
        {{"--set", "CURROUTPADJSEL1=I2:0x-5", "info"},
         2,
         "bad value in --set 'CURROUTPADJSEL1=I2:0x-5': not a whole number for I2\n"},
        {{"run", "TrimmCurrOutp1", "--abort-after", "-0x-5"},
         2,
         "malformed --abort-after '-0x-5': expected a whole number from 1 to 1000000\n"},
        {{"run", "TrimmCurrOutp1", "--reply", "175:status=0x-5"},
         2,
         "malformed --reply #1 '175:status=0x-5': status=N takes a whole number from 0 to 255, not '0x-5'\n"},
        {trim_entry("1" + std::string(400, '0')), 2,
         "' (401 bytes) (--answer #3) at the prompt \"Enter meter value\" for CURROUTPADJVAL1 is refused: above the "
         "largest value of a float of 4 bytes (3.4028235e+38)\n"},
        {{"--set", "CURROUTPADJSEL1=1", "--set", "CURROUTPASSIGN1=null", "run", "TrimmCurrOutp1", "--answer", "ok",
          "--answer", "ok", "--answer", "4"},
         2,
         "for CURROUTPADJVAL1 is refused: its type cannot be computed (ComputeVarType -> FAILED 0x80020005)"},
        // Answers, replies and abort points: the word as written, which one,
        // why, and the bound.
        {{"run", "TrimmCurrOutp1", "--answer", "ok", "--answer", "4,02"},
         2,
         "malformed --answer #2 '4,02': not ok, abort or a value (see --help)"},
        {{"run", "TrimmCurrOutp1", "--answer", "I2:70000"},
         2,
         "malformed --answer #1 'I2:70000': out of the range of I2 (-32768 to 32767)"},
        {{"run", "TrimmCurrOutp1", "--answer", "o\nk"}, 2, "malformed --answer #1 'o\\nk': not ok, abort or a value"},
        {{"run", "TrimmCurrOutp1", "--abort-after", "1000001"},
         2,
         "malformed --abort-after '1000001': expected a whole number from 1 to 1000000"},
        {{"run", "TrimmCurrOutp1", "--reply", "175:status=256"},
         2,
         "malformed --reply #1 '175:status=256': status=N takes a whole number from 0 to 255, not '256'"},
        {{"run", "TrimmCurrOutp1", "--reply", "0x10000:ok"},
         2,
         "malformed --reply #1 '0x10000:ok': the command '0x10000' is neither a whole number from 0 to 32767 nor all"},
        {{"run", "TrimmCurrOutp1", "--reply", "175:ok,,abort"}, 2, "malformed --reply #1 '175:ok,,abort': an empty entry"},
        // A reply that contradicts itself.
        {{"run", "TrimmCurrOutp1", "--reply", "174:ok", "--reply", "175:ok,none"},
         2,
         "malformed --reply #2 '175:ok,none': ok and none contradict each other"},
        {{"run", "TrimmCurrOutp1", "--reply", "175:result=1,abort,result=1"},
         2,
         "malformed --reply #1 '175:result=1,abort,result=1': result= given twice"},
        {{"run", "TrimmCurrOutp1", "--reply", "all:none,response=5"},
         2,
         "'all:none,response=5': none and response= contradict each other: only a reply carries a response code"},
        {{"run", "TrimmCurrOutp1", "--script", no_status},
         2,
         "script " + no_status + " line 2: malformed reply '175 none,status=0x40': none and status= contradict each "
         "other"},
        // An abort point that the run never reaches.
        {{"run", "give_update_notice", "--abort-after", "1"},
         2,
         "run give_update_notice left unused: abort after 1 (--abort-after: the run made 0 sends, prompts and response "
         "displays)"},
        {{"run", "TrimmCurrOutp1", "--script", late, "--answer", "abort"},
         2,
         "run TrimmCurrOutp1 left unused: abort after 3 (script " + late + " line 1: the run made 2 sends"},
        // Script files that are no script.
        {{"run", "give_update_notice", "--script", "."}, 2, "cannot read script .: it is a directory"},
        {{"run", "give_update_notice", "--script", "/dev/zero"}, 2, "cannot read script /dev/zero: not a regular file"},
        {{"run", "give_update_notice", "--script", "/dev/null"}, 2, "cannot read script /dev/null: not a regular file"},
        {{"run", "give_update_notice", "--script", fifo}, 2, "not a regular file"},
        {{"run", "give_update_notice", "--script", big}, 2, "larger than 1048576 bytes (1048577)"},
        {{"run", "give_update_notice", "--script", files.path("no\nsuch")}, 2, "cannot read script "},
        {{"run", "give_update_notice", "--script", split}, 2, "new\\nline/bad.txt line 1: malformed answer 'maybe': not ok, abort or a value"},
        {{"run", "give_update_notice", "--script", bom}, 2, "script " + bom + " line 1: unknown word 'say'"},
        // A long name answers at once, names far off are not offered, a
        // name of another kind says so.
        {{"show", "var", long_name},
         2,
         "; no close name",
         "",
         "",
         // Each name compared at most twice (close, containing), with no
         // more characters than a name about as long as each would take.
         host::Work{.names_compared = 2 * variables,
                    .characters_compared = most_characters_compared(registry, variable)}},
        {{"tree", "SYSUNITVOL"}, 2, "no menu is named 'SYSUNITVOL'; it is a variable"},
        {{"show", "menu", "TrimmCurrOutp1"}, 2, "no menu is named 'TrimmCurrOutp1'; it is a method"},
        {{"show", "var", "q"}, 2, "no variable is named 'q'; no close name\n"},
        // A name of any length offers the names that start with it, the
        // nearest three.
        {{"show", "var", "x"},
         2,
         "no variable is named 'x'; nearest: xmtr_specific_status_0, xmtr_specific_status_1, xmtr_specific_status_2\n"},
        // A name remembered in part: the names that contain it, after the
        // close ones.
        {{"show", "var", "DAMPING"},
         2,
         "no variable is named 'DAMPING'; containing it: HMIDAMPING, SYSPARAFLOWDAMPING1, SYSPARAFLOWDAMPING2\n"},
        {{"show", "var", "TIMECONST"},
         2,
         "no variable is named 'TIMECONST'; containing it: CURROUTPTIMECONST1, CURROUTPTIMECONST2, "
         "CURROUTPTIMECONST3, FREQOUTPTIMECONST1, FREQOUTPTIMECONST2 and 4 more\n"},
        {{"show", "var", "damp"},
         2,
         "no variable is named 'damp'; nearest: date; containing it: HMIDAMPING, SYSPARAFLOWDAMPING1, "
         "SYSPARAFLOWDAMPING2\n"},
        // Invisible characters that would change how the line reads, and
        // names too long for a line.
        {{"show", "var", "\xE2\x80\xAEtag"}, 2, "no variable is named '\\u202Etag'; nearest: tag\n"},
        {{"--set", "ta\xE2\x80\x8Bg\xE2\x81\xA6=1", "info"},
         2,
         "--set 'ta\\u200Bg\\u2066=1': no variable is named 'ta\\u200Bg\\u2066'; nearest: tag\n"},
        {{"run", "give_update_notice", "--script", boms}, 2, "line 1: unknown word '\\uFEFFset'\n"},
        {{"show", "var", cut_name},
         2,
         "no variable is named '" + std::string(host::max_shown, 'A') + "\xE2\x80\xA6' (131000 bytes); no close name\n"},
        {{"run", "give_update_notice", "--script", huge},
         2,
         "line 1: no variable is named '" + std::string(host::max_shown, 'B') + "\xE2\x80\xA6' (900000 bytes); no close name\n"},
        // A name a little over the bound shows whole: cut, it would be longer.
        {{"show", "var", std::string(host::max_shown + 1, 'A')},
         2,
         "no variable is named '" + std::string(host::max_shown + 1, 'A') + "'; no close name\n"},
        // A variation selector that would make a name look registered.
        {{"show", "var", "CURROUTPADJVAL1\xEF\xB8\x8F"},
         2,
         "no variable is named 'CURROUTPADJVAL1\\uFE0F'; nearest: CURROUTPADJVAL1"},
        {{"show", "var", "CURROUTPADJVAL1\xE3\x85\xA4"}, 2, "no variable is named 'CURROUTPADJVAL1\\u3164'"},
        // Invalid UTF-8, its length as given wherever a name or word is echoed.
        {{"show", "var", invalid}, 2, "no variable is named " + invalid_shown + "; no close name\n"},
        {{"tree", invalid}, 2, "no menu is named " + invalid_shown + "; no close name\n"},
        {{"run", invalid}, 2, "no method is named " + invalid_shown + "; no close name\n"},
        {{"--set", invalid + "=1", "info"}, 2, "' (304 bytes): no variable is named " + invalid_shown + "; no close"},
        {{"run", "give_update_notice", "--script", invalid_script}, 2, "line 1: no variable is named " + invalid_shown},
        {{"items", invalid}, 2, "unknown item kind " + invalid_shown + " ("},
        // Access codes masked in each error form.
        {{"--set", "HMIACCESSCODE_LOCAL=4711x", "info"},
         2,
         "bad value in --set 'HMIACCESSCODE_LOCAL=****': not a value (see --help)"},
        {{"--set", "HMIACCESSCODE_LOCAL=UI1:4711", "info"},
         2,
         "bad value in --set 'HMIACCESSCODE_LOCAL=****': out of the range of UI1"},
        {{"--set", "hmiaccesscode_local=4711", "info"},
         2,
         "--set 'hmiaccesscode_local=****': no variable is named 'hmiaccesscode_local'; nearest: HMIACCESSCODE_LOCAL"},
        {{"--set", "HMIACCESCODE_LOCAL=4711", "info"}, 2, "--set 'HMIACCESCODE_LOCAL=****': no variable"},
        {{"--set", "HmiPrivateCode=I4:4711", "info"}, 2, "--set 'HmiPrivateCode=****': no variable"},
        {{"run", "set_locking_state_offline", "--script", code_script},
         2,
         "script " + code_script + " line 1: bad value in set 'HMIACCESSCODE_LOCAL=****'"},
        {{"run", "set_locking_state_offline", "--script", code_case},
         2,
         "script " + code_case + " line 1: no variable is named 'hmiaccesscode_local'"},
        {{"run", "set_locking_state_offline", "--answer", "4711"},
         2,
         "run set_locking_state_offline left unused: answer a value (--answer #1)"},
        // A failed call stays failed in the masked trace; run failures name
        // the file and the method.
        {{"--set", "HMIACCESSCODE_LOCAL=1234", "--set", "HMIPRIVATECODE=BSTR:x", "run", "set_locking_state_offline",
          "--trace"},
         1,
         component() + ": ExecuteMethodBody(\"set_locking_state_offline\") failed: 0x80020005",
         "DDBuiltins#1: IDDBuiltins.LongValue(\"HMIPRIVATECODE\") -> FAILED 0x80020005\n"},
        {{"--set", "CURROUTPADJSEL1=BSTR:x", "run", "TrimmCurrOutp1"},
         1,
         component() + ": ExecuteMethodBody(\"TrimmCurrOutp1\") failed: 0x80020005",
         "outcome: failed at DDBuiltins#1: IDDBuiltins.IntegerValue(\"CURROUTPADJSEL1\") -> FAILED 0x80020005\n"},
        {{"--set", "HMISTATELOCKING=null", "show", "var", "tag"}, 1, component() + ": ComputeVarAttrs(\"tag\") failed: "},
        // A language that no text carries.
        {{"--lang", "xx", "tree"}, 2, "no text of the description is in language 'xx' (en, "},
        {{"run", "TrimmCurrOutp1", "--lang", "zz"}, 2, "no text of the description is in language 'zz' (en, "},
        // A script's language line located as every bad line is; the
        // command line's language wins over it.
        {{"run", "TrimmCurrOutp1", "--script", language},
         2,
         "ddhost: script " + language + " line 2: no text of the description is in language 'xx' (en, "},
        {{"run", "TrimmCurrOutp1", "--script", language, "--lang", "yy"},
         2,
         "ddhost: no text of the description is in language 'yy' (en, "},
        // A quoted value whose quote is left open.
        {{"run", "give_update_notice", "--script", open_quote},
         2,
         "ddhost: script " + open_quote + " line 1: the quoted value has no closing quote\n"},
    };
    // Output that cannot be written, whether it fails while a command writes
    // or when the rest is flushed at the end.
    for (const char* command : {"tree", "items var", "--help", "info", "run give_update_notice", "show var tag",
                                "trace var tag"})
        rows.push_back({ddhost_process::words(command), 1,
                        "cannot write to standard output: No space left on device\n", "", "/dev/full"});
    for (const Row& row : rows) {
        Launch launch;
        launch.out_file = row.out_file;
        const Process r = ddhost(row.args, launch);
        const std::string what = shown(row.args).substr(0, 200);
        // What a row expects and found, one line each; where the change is
        // meant (a name added shows among the close names), the row follows it.
        const auto against = [](const std::string& found, const std::string& expected) {
            return found + (found.ends_with('\n') ? "" : "\n") + "it should hold: " + expected +
                   (expected.ends_with('\n') ? "" : "\n") +
                   "if the change is meant, update the row of this command in `rows` of "
                   "DdhostInput.EachReproIsOneLineThatSaysWhy in tests/ddhost_input_test.cpp";
        };
        EXPECT_EQ(r.status, row.status) << what << ": " << r.err;
        EXPECT_EQ(r.err.rfind("ddhost: ", 0), 0u) << what << ": " << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << what << ": " << r.err.substr(0, 300);
        EXPECT_NE(r.err.find(row.says), std::string::npos)
            << what << ": " << against(r.err.substr(0, 300), row.says.substr(0, 300));
        EXPECT_LE(r.err.size(), 4 * host::max_shown) << what;
        if (row.status == 2) {
            EXPECT_EQ(r.out, "") << what;
        }
        EXPECT_NE(r.out.find(row.prints), std::string::npos) << what << ": " << against(r.out, row.prints);
        EXPECT_EQ(r.err.find("4711"), std::string::npos) << what << ": " << r.err;
        EXPECT_EQ(r.out.find("4711"), std::string::npos) << what;
        if (row.most) {
            host::work() = {};
            const auto refusal = refused_in_process(row.args, session);
            const host::Work done = host::work();
            EXPECT_EQ("ddhost: " + refusal.value_or("(taken)") + "\n", r.err) << what;
            const struct {
                const char* what;
                std::uintmax_t done, most;
            } counts[] = {
                {"bytes read from scripts", done.script_bytes, row.most->script_bytes},
                {"answers taken", done.answers_taken, row.most->answers_taken},
                {"names compared", done.names_compared, row.most->names_compared},
                {"characters compared", done.characters_compared, row.most->characters_compared},
            };
            for (const auto& c : counts) EXPECT_LE(c.done, c.most) << what << ": " << c.what;
        }
    }
}

// Every echoed name goes through the printable form, on standard output too.
TEST(DdhostInput, AnUncheckedNameIsEchoedPrintably) {
    const struct {
        std::string name;
        std::string shown;
    } cases[] = {
        {"A\nB", "A\\nB"},
        {"\xE2\x80\xAEtag", "\\u202Etag"},
        {std::string(131000, 'A'), std::string(host::max_shown, 'A') + "\xE2\x80\xA6 (131000 bytes)"},
        {"CURROUTPADJVAL1\xEF\xB8\x8F", "CURROUTPADJVAL1\\uFE0F"},
        {std::string(302, '\xFF'),
         [] {
             std::string s;
             for (std::size_t i = 0; i < host::max_shown / 3; ++i) s += "\xEF\xBF\xBD";
             return s + "\xE2\x80\xA6 (302 bytes)";
         }()},
    };
    for (const auto& c : cases) {
        const Process r = ddhost({"--unchecked", "show", "var", c.name});
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.out.rfind("(no variable is registered as " + c.shown +
                                  ": computed on a new object of the host)\n"
                                  "computed validity: true\n"
                                  "variable " +
                                  c.shown + "\n",
                              0),
                  0u)
            << r.out.substr(0, 600);
    }
}

// The printable form at its edges: each hidden character (format
// characters, default-ignorable code points assigned or not) escaped, those
// beyond the BMP (given as a surrogate pair) as \UNNNNNNNN, a text cut only
// where the cut form is shorter than the whole, and then between characters,
// never inside an escape or a surrogate pair; a quoted form says the length
// after its quote.
TEST(DdhostInput, ThePrintableFormAtItsEdges) {
    for (char16_t c : {0x200B, 0x200F, 0x202A, 0x202E, 0x2060, 0x2064, 0x2065, 0x2066, 0x2069, 0x206A, 0x206F, 0xFEFF,
                       0x034F, 0x115F, 0x1160, 0x17B4, 0x17B5, 0x180B, 0x180F, 0x3164, 0xFE00, 0xFE0F, 0xFFA0, 0xFFF0,
                       0xFFF8}) {
        char escape[8];
        std::snprintf(escape, sizeof escape, "\\u%04X", static_cast<unsigned>(c));
        EXPECT_EQ(host::printable(std::u16string(1, c)), escape);
    }
    // Their neighbours show as themselves.
    for (char16_t c : {0x034E, 0x0350, 0x115E, 0x1161, 0x180A, 0x1810, 0x200A, 0x2010, 0x2070, 0x3163, 0x3165, 0xFDFF,
                       0xFE10, 0xFEFE, 0xFF9F, 0xFFA1})
        EXPECT_EQ(host::printable(std::u16string(1, c)), com::utf8(std::u16string(1, c))) << static_cast<unsigned>(c);
    const struct {
        std::u16string text;
        std::string shown;
    } characters[] = {
        {u"x\u061Cy", "x\\u061Cy"},                          // Arabic letter mark
        {u"soft\u00ADhyphen", "soft\\u00ADhyphen"},           // soft hyphen
        {u"\u0600\u0605", "\\u0600\\u0605"},                  // Arabic number signs
        {u"a\U000E0001b", "a\\U000E0001b"},                   // language tag, a surrogate pair
        {u"\U000E0020\U000E007F", "\\U000E0020\\U000E007F"},  // the tags' first and last
        {u"\U000110BD\U0001D173", "\\U000110BD\\U0001D173"},  // Kaithi number sign, a musical format
        {std::u16string(u"a") + char16_t(0xD800) + u"b" + char16_t(0xDC00), "a\\uD800b\\uDC00"},  // lone surrogates
        {u"\u0085\u009F", "\\u0085\\u009F"},                  // C1 controls
        {u"\x01\x7F", "\\x01\\x7F"},                          // C0 and DEL
        {u"line\u2028para\u2029", "line\\u2028para\\u2029"},  // the separators
        {u"caf\u00E9 \U0001F600 \u00A0", "caf\xC3\xA9 \xF0\x9F\x98\x80 \xC2\xA0"},  // nothing hidden: raw
        {u"\u2764\uFE0F", "\xE2\x9D\xA4\\uFE0F"},             // a variation selector after what it selects
        {u"\U0001F600\U000E0100\U000E01EF", "\xF0\x9F\x98\x80\\U000E0100\\U000E01EF"},  // supplementary selectors
        {u"\U000E0000\U000E0002\U000E0FFF", "\\U000E0000\\U000E0002\\U000E0FFF"},  // unassigned default-ignorables
        {u"\u1160\u3164\uFFA0", "\\u1160\\u3164\\uFFA0"},     // Hangul fillers
    };
    for (const auto& c : characters) {
        EXPECT_EQ(host::printable(c.text), c.shown) << c.shown;
        EXPECT_EQ(refkit::quote(c.text), "\"" + c.shown + "\"") << c.shown;
    }
    const std::size_t n = host::max_shown;
    const std::string cut = "\xE2\x80\xA6";
    auto note = [](std::size_t bytes) { return " (" + std::to_string(bytes) + " bytes)"; };
    auto repeated = [](std::size_t count, std::u16string_view piece) {
        std::u16string s;
        for (std::size_t i = 0; i < count; ++i) s += piece;
        return s;
    };
    auto shown = [](std::size_t count, std::string_view piece) {
        std::string s;
        for (std::size_t i = 0; i < count; ++i) s += piece;
        return s;
    };
    // A cut form of a 3-digit length takes the bound, 3 bytes of "…" and 12
    // of the note: a form of up to n + 15 bytes shows whole.
    const struct {
        std::u16string text;
        std::string shown;
    } cases[] = {
        {std::u16string(n, u'a'), std::string(n, 'a')},
        {std::u16string(n + 1, u'a'), std::string(n + 1, 'a')},
        {std::u16string(n + 15, u'a'), std::string(n + 15, 'a')},
        {std::u16string(n + 16, u'a'), std::string(n, 'a') + cut + note(n + 16)},
        {std::u16string(n - 1, u'a') + u"\n", std::string(n - 1, 'a') + "\\n"},
        {std::u16string(n - 1, u'a') + repeated(16, u"\n"), std::string(n - 1, 'a') + cut + note(n + 15)},
        {std::u16string(n - 2, u'a') + u"\U0001F600", std::string(n - 2, 'a') + "\xF0\x9F\x98\x80"},
        {std::u16string(n - 2, u'a') + repeated(4, u"\U0001F600"), std::string(n - 2, 'a') + cut + note(n + 14)},
        {repeated(n / 6 + 1, u"\u202E"), shown(n / 6 + 1, "\\u202E")},
        {repeated(n / 6 + 3, u"\u202E"), shown(n / 6, "\\u202E") + cut + note(3 * (n / 6 + 3))},
        {repeated(n / 10 + 1, u"\U000E0001"), shown(n / 10 + 1, "\\U000E0001")},
        {repeated(n / 10 + 2, u"\U000E0001"), shown(n / 10, "\\U000E0001") + cut + note(4 * (n / 10 + 2))},
    };
    for (const auto& c : cases) EXPECT_EQ(host::printable(c.text), c.shown) << c.shown;
    // Every length up to well past the bound: a cut form is shorter than the
    // whole, and a form that could be shortened is cut.
    for (const std::u16string_view piece : {u"a", u"\u00E9", u"\n", u"\u202E", u"\U0001F600", u"\U000E0001"})
        for (std::size_t count = 0; count * piece.size() <= 2 * n; ++count) {
            const std::u16string text = repeated(count, piece);
            const std::string whole = com::printable(text, false, std::nullopt).shown, echoed = host::printable(text);
            EXPECT_LE(echoed.size(), whole.size()) << count;
            const std::size_t cut_form = n + cut.size() + note(com::utf8(text).size()).size();
            if (echoed != whole) EXPECT_EQ(echoed.find(cut), echoed.size() - cut_form + n) << count;
            else EXPECT_LE(whole.size(), cut_form) << count;
        }
    std::string quotes;
    for (std::size_t i = 0; i < n / 2; ++i) quotes += "\\\"";
    EXPECT_EQ(host::quoted(std::u16string(n + 1, u'"')), "\"" + quotes + cut + "\"" + note(n + 1));
    EXPECT_EQ(host::word(std::string(n + 5, 'x')), "'" + std::string(n + 5, 'x') + "'");
    EXPECT_EQ(host::word(std::string(n + 16, 'x')), "'" + std::string(n, 'x') + cut + "'" + note(n + 16));
    // The note counts an input's own bytes, each invalid one as one, however
    // its printable form reads it.
    EXPECT_EQ(host::word(std::string(302, '\xFF')), "'" + shown(n / 3, "\xEF\xBF\xBD") + cut + "'" + note(302));
    EXPECT_EQ(host::printable(std::string_view(std::string(302, '\xFF'))), shown(n / 3, "\xEF\xBF\xBD") + cut + note(302));
}

// The scripts of one run are bounded together: up to the bound taken, one
// byte more refused.
TEST(DdhostInput, TheScriptsOfARunAreBoundedTogether) {
    const Files files;
    const std::uintmax_t half = host::max_script_size / 2;
    const std::string script = files.write("half.txt", std::string(half, '#'));
    host::RunInput input;
    EXPECT_EQ(host::read_script_file(script, input, host::max_script_size - half), half);
    EXPECT_THROW(host::read_script_file(script, input, host::max_script_size - half + 1), host::BadInput);
}

// Hexadecimal forms are taken wherever whole numbers are, to the same effect.
TEST(DdhostInput, HexFormsWhereverWholeNumbersAre) {
    const Files files;
    const std::string hex = files.write("hex.txt", "set CURROUTPADJSEL1=0x1\nabort after 0x5\nreply 0xAF status=0x40\n");
    const std::string decimal = files.write("decimal.txt", "set CURROUTPADJSEL1=1\nabort after 5\nreply 175 status=64\n");
    const Process a = ddhost({"run", "TrimmCurrOutp1", "--script", hex, "--answer", "ok", "--reply", "0xAE:response=0x0"});
    const Process b = ddhost({"run", "TrimmCurrOutp1", "--script", decimal, "--answer", "ok", "--reply", "174:response=0"});
    EXPECT_EQ(a.status, 0) << a.err;
    EXPECT_EQ(a.out, b.out);
    EXPECT_NE(a.out.find("send 175, varIdx11 = 2927 (CURROUTPADJVAL1): response code 0, device status 0x40"),
              std::string::npos)
        << a.out;
    EXPECT_NE(a.out.find("  aborted\n"), std::string::npos) << a.out;
    const Process set = ddhost({"--set", "device_status=0x40", "--set", "CURROUTPASSIGN1=-0x1", "info"});
    EXPECT_EQ(set.status, 0) << set.err;
    for (const char* bad : {"0x", "0x-5", "-0x", "0xG", "0x1.8"}) {
        const Process r = ddhost({"--set", std::string("device_status=") + bad, "info"});
        EXPECT_EQ(r.status, 2) << bad;
    }
}

// The command line wins over a script where both give one thing; answers
// queue up, the command line's first.
TEST(DdhostInput, TheCommandLineWinsOverAScript) {
    const Files files;
    const std::string script = files.write("french.txt", "language fr\nset CURROUTPADJSEL1=0\n");
    const Process script_only = ddhost({"run", "TrimmCurrOutp1", "--script", script});
    EXPECT_EQ(script_only.status, 0) << script_only.err;
    EXPECT_NE(script_only.out.find("prompt: \"NOTA- La boucle"), std::string::npos) << script_only.out;
    const Process both = ddhost({"--set", "CURROUTPADJSEL1=1", "--lang", "de", "run", "TrimmCurrOutp1", "--script", script});
    EXPECT_EQ(both.status, 0) << both.err;
    EXPECT_NE(both.out.find("prompt: \"WARNUNG-Automat. Steuerg. sollte abgeschaltet werd\""), std::string::npos)
        << both.out;
    const std::string answers = files.write("answers.txt", "answer 4.5\n");
    const Process queued = ddhost({"--set", "CURROUTPADJSEL1=1", "run", "TrimmCurrOutp1", "--script", answers,
                                   "--answer", "ok", "--answer", "ok"});
    EXPECT_EQ(queued.status, 0) << queued.err;
    EXPECT_NE(queued.out.find("answer: 4.5 (CURROUTPADJVAL1 := 4.5)"), std::string::npos) << queued.out;
}

// What a run is given, in the order it is taken: the command line wins
// where both give one thing, answers and replies to a command queue up.
TEST(DdhostInput, TheRunsInputInOrder) {
    const Files files;
    const std::string script = files.write("all.txt",
                                           "reply all none\nreply 38 none\nabort after 4\nlanguage fr\n"
                                           "set tag=BSTR:script\nanswer abort\n");
    std::vector<std::string> args = {"ddhost", "--reply", "all:ok", "--reply", "38:response=5", "--abort-after", "2",
                                     "--lang", "de", "--set", "tag=BSTR:command line", "--answer", "ok", "run",
                                     "give_update_notice", "--script", script};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    const host::Options options = host::parse_options(static_cast<int>(argv.size()), argv.data());
    const host::RunInput in = host::run_input(options);
    ASSERT_EQ(in.answers.size(), 2u);
    EXPECT_EQ(in.answers[0].origin, "--answer #1");
    EXPECT_EQ(in.answers[1].origin, "script " + script + " line 6");
    ASSERT_EQ(in.replies.size(), 3u);  // the script's reply to every send gives way
    EXPECT_EQ(in.replies[0].text, "all:ok");
    EXPECT_EQ(in.replies[1].text, "38:response=5");
    EXPECT_EQ(in.replies[2].text, "38:none");
    EXPECT_EQ(in.replies[2].origin, "script " + script + " line 2");
    ASSERT_TRUE(in.abort_after);
    EXPECT_EQ(in.abort_after->after, 2);
    EXPECT_EQ(in.abort_after->origin, "--abort-after");
    EXPECT_EQ(in.language, u"de");
    EXPECT_EQ(in.language_origin, "");  // the command line's
    ASSERT_EQ(in.values.size(), 2u);  // set in this order: the command line's last
    EXPECT_EQ(in.values[1].origin, "--set 'tag=BSTR:command line'");
}

// A byte-order mark at the start of a script is skipped.
TEST(DdhostInput, AScriptMayStartWithAByteOrderMark) {
    const Files files;
    const std::string script = files.write("bom.txt", "\xEF\xBB\xBFset CURROUTPADJSEL1=1\r\nanswer ok\r\n");
    const Process r = ddhost({"run", "TrimmCurrOutp1", "--script", script});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("prompt: \"WARN-Loop should be removed from automatic control\"\n    answer: ok\n"),
              std::string::npos)
        << r.out;
}

// With the service code 4711 and 4711 entered every way a user can, 4711
// shows in no output, trace or error line; the codes show as ****.
TEST(DdhostInput, TheServiceCodeShowsNowhere) {
    const Files files;
    const std::string set = files.write("set.txt", "set HMIACCESSCODE_LOCAL=4711\nset HMIPRIVATECODE=4711\n");
    const std::string device = files.write("device.txt", "device HMIACCESSCODE=4711\n");
    const std::string bad = files.write("bad.txt", "device HMIACCESSCODE=4711.5x\n");
    const std::string misspelt = files.write("misspelt.txt", "set HMIACCESSCODE_LOKAL=4711\n");
    const std::string answer = files.write("answer.txt", "answer 4711\n");
    const std::vector<std::vector<std::string>> ways = {
        {"--set", "HMIACCESSCODE_LOCAL=4711", "run", "set_locking_state_offline"},
        {"--set", "HMIACCESSCODE_LOCAL=4711", "run", "set_locking_state_offline", "--trace"},
        {"--set", "HMIACCESSCODE_LOCAL=0x1267", "--set", "HMIPRIVATECODE=4711", "run", "set_locking_state_offline"},
        {"--set", "HMIACCESSCODE_LOCAL=I4:4711", "run", "send_HMIACCESSCODE", "--trace"},
        {"run", "set_locking_state_offline", "--script", set},
        {"run", "set_locking_state_offline", "--script", set, "--trace"},
        {"run", "rd_HMIACCESSCODE", "--script", device},
        {"run", "rd_HMIACCESSCODE", "--script", device, "--trace"},
        {"run", "rd_HMIACCESSCODE", "--script", bad},
        {"run", "rd_HMIACCESSCODE", "--script", misspelt},
        {"run", "rd_HMIACCESSCODE", "--script", answer},
        {"--set", "HMIACCESSCODE_LOCAL=4711", "show", "var", "HMIACCESSCODE_LOCAL"},
        {"--set", "HMIACCESSCODE_LOCAL=4711", "trace", "var", "HMIACCESSCODE_LOCAL"},
        {"--set", "HMIACCESSCODE=4711", "--set", "HMISTATELOCKING=2", "tree"},
        {"--set", "HMIACCESSCODE_LOCAL=47110", "info"},
        {"--set", "HMIACCESSCODE_LOCAL=R4:4711e", "info"},
        {"--set", "hmiaccesscode=4711", "info"},
        {"--set", "HMIPRIVATCODE=BSTR:4711", "info"},
    };
    for (const auto& args : ways) {
        Launch launch;
        launch.env = {"QIRMVS_SERVICE_ACCESS_CODE=4711"};
        const Process r = ddhost(args, launch);
        EXPECT_NE(r.status, -1) << shown(args);
        EXPECT_EQ(r.out.find("4711"), std::string::npos) << shown(args) << "\n" << r.out;
        EXPECT_EQ(r.err.find("4711"), std::string::npos) << shown(args) << "\n" << r.err;
    }
}

// The trace keeps every call and hides only the codes' values.
TEST(DdhostInput, TheTraceMaskHidesValuesOnly) {
    const struct {
        const char* line;
        const char* shown;
    } cases[] = {
        {"DDBuiltins#1: IDDBuiltins.LongValue(\"HMIACCESSCODE_LOCAL\") -> 4711",
         "DDBuiltins#1: IDDBuiltins.LongValue(\"HMIACCESSCODE_LOCAL\") -> ****"},
        {"DDBuiltins#1: IDDBuiltins.LongValue(\"HMIPRIVATECODE\") -> FAILED 0x80020005",
         "DDBuiltins#1: IDDBuiltins.LongValue(\"HMIPRIVATECODE\") -> FAILED 0x80020005"},
        {"DDBuiltins#1: IDDBuiltins.FloatValue(\"HMIACCESSCODE\") -> 4711",
         "DDBuiltins#1: IDDBuiltins.FloatValue(\"HMIACCESSCODE\") -> ****"},
        {"DDBuiltins#1: IDDBuiltins.LongValue(\"HMISTATELOCKING\") -> 2",
         "DDBuiltins#1: IDDBuiltins.LongValue(\"HMISTATELOCKING\") -> 2"},
        {"DDBuiltins#1: IDDBuiltins.AssignLong(\"HMIACCESSCODE\", 4711) -> true",
         "DDBuiltins#1: IDDBuiltins.AssignLong(\"HMIACCESSCODE\", ****) -> true"},
        {"DDBuiltins#1: IDDBuiltins.AssignLong(\"HMIACCESSCODE\", 4711) -> FAILED 0x80004005",
         "DDBuiltins#1: IDDBuiltins.AssignLong(\"HMIACCESSCODE\", ****) -> FAILED 0x80004005"},
        {"DDBuiltins#1: IDDBuiltins.AssignLong(\"varIdx11\", 1646) -> true",
         "DDBuiltins#1: IDDBuiltins.AssignLong(\"varIdx11\", 1646) -> true"},
        // A kind is no value; a reference names the variable only.
        {"DDReference#3: IDDReference.Init(\"HMIACCESSCODE\", 0)", "DDReference#3: IDDReference.Init(\"HMIACCESSCODE\", 0)"},
        {"Kernel: IKernel.GetVariable(DDReference#3(\"HMIACCESSCODE\",0)) -> DDVariable#2",
         "Kernel: IKernel.GetVariable(DDReference#3(\"HMIACCESSCODE\",0)) -> DDVariable#2"},
        {"DDVariable#2: IDDVariable.Value -> I2:4711", "DDVariable#2: IDDVariable.Value -> ****"},
        {"DDVariable#1: IDDVariable.Value -> I2:4711", "DDVariable#1: IDDVariable.Value -> I2:4711"},
        {"DDVariable#2: IDDVariable.Value -> FAILED 0x80004005", "DDVariable#2: IDDVariable.Value -> FAILED 0x80004005"},
        {"Obj: IDDVariable.Value -> I2:4711", "Obj: IDDVariable.Value -> ****"},
    };
    host::TraceMask mask(u"HMIACCESSCODE_LOCAL");
    for (const auto& c : cases) EXPECT_EQ(mask(c.line), c.shown) << c.line;
    host::TraceMask other(u"tag");
    EXPECT_EQ(other("Obj: IDDVariable.Value -> I2:4711"), "Obj: IDDVariable.Value -> I2:4711");
}

// Names offered are close ones, at most three, those that start with the
// name whatever its length; found in work bounded by the registry's names
// whatever the name.
TEST(DdhostInput, CloseNamesOnly) {
    host::Session session(host::Component::default_path());
    ASSERT_EQ(session.init_all(), S_OK);
    const auto& registry = session.kit().registry();
    const struct {
        std::u16string name;
        LONG kind;
        std::vector<std::u16string> offered;
    } cases[] = {
        {u"hmistatelocking", kit::ItemKind::variable, {u"HMISTATELOCKING"}},
        {u"set_locking_state_ofline", kit::ItemKind::method, {u"set_locking_state_offline"}},
        {u"read_pv", kit::ItemKind::command, {u"read_pv_output_info", u"read_pv_current_and_percent_range"}},
        {u"ZZZZZZZZZZZZZZ", kit::ItemKind::menu, {}},
        // Short names: the shortest that start with them first.
        {u"Tr", kit::ItemKind::method, {u"TrimmCurrOutp1", u"TrimmCurrOutp2", u"TrimmCurrOutp3"}},
        {u"t", kit::ItemKind::method, {u"TrimmCurrOutp1", u"TrimmCurrOutp2", u"TrimmCurrOutp3"}},
    };
    for (const auto& c : cases) {
        auto offered = host::nearest_names(registry, c.kind, c.name);
        EXPECT_EQ(offered.size(), c.offered.size()) << std::string(c.name.begin(), c.name.end());
        for (std::size_t i = 0; i < std::min(offered.size(), c.offered.size()); ++i)
            EXPECT_EQ(offered[i], c.offered[i]);
    }
    EXPECT_TRUE(host::close_name(u"CURROUTPASSIGN", u"CURROUTPASSIGN1"));
    EXPECT_TRUE(host::close_name(u"cu", u"CURROUTPASSIGN1"));
    EXPECT_FALSE(host::close_name(u"tag", u"date"));  // two changes of three
    EXPECT_FALSE(host::close_name(u"", u"CURROUTPASSIGN1"));
    // 39 variables start with CU: three offered, the shortest.
    const auto cu = host::nearest_names(registry, kit::ItemKind::variable, u"CU");
    ASSERT_EQ(cu.size(), 3u);
    for (const auto& n : cu) EXPECT_EQ(n.substr(0, 2), u"CU") << com::utf8(n);
    // The work of a name of any length, as the host counts it, is bounded by
    // the registry's names: each compared at most twice (close, containing)
    // and no more characters compared than names about as long would take.
    // A search that compared a long name character by character with every
    // name would compare hundreds of times as many.
    const LONG variable = kit::ItemKind::variable;
    const std::size_t names = names_of(registry, variable).size();
    const std::uintmax_t most = most_characters_compared(registry, variable);
    for (const std::size_t length : {1, 2, 3, 15, 40, 300, 65536}) {
        for (const char16_t c : {u'A', u'C'}) {
            const std::u16string name(length, c);
            host::work() = {};
            const auto line = host::unregistered(registry, variable, name);
            ASSERT_TRUE(line);
            if (length > 300) {
                EXPECT_EQ(line->substr(line->size() - 15), "; no close name");
            }
            EXPECT_LE(host::work().names_compared, 2 * names) << length;
            EXPECT_LE(host::work().characters_compared, most) << length;
        }
    }
    for (const std::u16string_view name : names_of(registry, variable)) {
        const std::u16string near = std::u16string(name.substr(1)) + u"x";
        host::work() = {};
        host::unregistered(registry, variable, near);
        EXPECT_LE(host::work().characters_compared, most) << com::utf8(near);
    }
}

// Whole numbers in the one form: decimal, or 0x and hexadecimal digits, with
// an optional minus.
TEST(DdhostInput, WholeNumbers) {
    EXPECT_EQ(host::parse_whole("40"), 40);
    EXPECT_EQ(host::parse_whole("0x40"), 64);
    EXPECT_EQ(host::parse_whole("0XfF"), 255);
    EXPECT_EQ(host::parse_whole("-0x10"), -16);
    EXPECT_EQ(host::parse_whole("-9223372036854775808"), INT64_MIN);
    EXPECT_EQ(host::parse_whole("0x7FFFFFFFFFFFFFFF"), INT64_MAX);
    for (const char* bad : {"", "-", "0x", "0x-5", "+5", " 5", "5 ", "1e3", "0x1p3", "9223372036854775808",
                            "0x10000000000000000"})
        EXPECT_FALSE(host::parse_whole(bad)) << bad;
    EXPECT_EQ(host::parse_value("0x40")->get().iVal, 64);
    EXPECT_EQ(host::parse_value("0x8000")->type(), VT_I4);
    EXPECT_EQ(host::parse_value("UI1:0xFF")->get().bVal, 255);
    EXPECT_FALSE(host::parse_value("I2:0xFFFF"));
    // The real types take any number of the grammar, hexadecimal too.
    EXPECT_EQ(host::parse_value("R8:-0x10")->get().dblVal, -16);
    EXPECT_EQ(host::parse_value("R4:.5")->get().fltVal, 0.5f);
    for (const char* bad : {"R8:0x-5", "R8:+1", "R4:1e", "R8:0x1p3", "I4:1.0", "I2:--1", "-0x-5", "0x-5"})
        EXPECT_FALSE(host::parse_value(bad)) << bad;
}

// A script read from its text: each line's number in its message, a
// byte-order mark skipped, the forms of the command line.
TEST(DdhostInput, ScriptLines) {
    host::RunInput input;
    host::read_script("\xEF\xBB\xBF" "# a comment\n\nanswer ok\nreply all none\nreply 0xAF response=16,status=0x40\r\n"
                      "abort after 3\nlanguage fr\nset tag=BSTR:x\ndevice tag=\"y\"\n",
                      "s.txt", input);
    ASSERT_EQ(input.answers.size(), 1u);
    EXPECT_EQ(input.answers[0].origin, "script s.txt line 3");
    ASSERT_EQ(input.replies.size(), 2u);
    EXPECT_FALSE(input.replies[0].command);
    EXPECT_EQ(input.replies[1].command, 175);
    EXPECT_EQ(input.replies[1].reply.response_code, 16);
    EXPECT_EQ(input.replies[1].reply.device_status, 0x40);
    ASSERT_TRUE(input.abort_after);
    EXPECT_EQ(input.abort_after->after, 3);
    EXPECT_EQ(input.abort_after->origin, "script s.txt line 6");
    EXPECT_EQ(input.language, u"fr");
    ASSERT_EQ(input.values.size(), 1u);
    EXPECT_EQ(input.values[0].origin, "script s.txt line 8");
    ASSERT_EQ(input.device.size(), 1u);
    const struct {
        std::string text;
        std::string message;
    } bad[] = {
        {"answer ok\nanswer 3,5\n", "script s.txt line 2: malformed answer '3,5': not ok, abort or a value (see --help)"},
        {"reply 175\n", "script s.txt line 1: malformed reply '175': expected reply CMD REPLY (see --help)"},
        {"abort after 0\n", "script s.txt line 1: malformed abort after '0': expected a whole number from 1 to 1000000"},
        {"abort 3\n", "script s.txt line 1: expected abort after N, not 'abort 3'"},
        {"language french\n", "script s.txt line 1: malformed language 'french': expected a tag of two small letters"},
        {"language fr de\n", "script s.txt line 1: malformed language 'fr de': expected a tag of two small letters"},
        {"abort afterwards 3\n", "script s.txt line 1: expected abort after N, not 'abort afterwards 3'"},
        {"abort\n", "script s.txt line 1: expected abort after N"},
        // A quoted value's quote left open: its # is no comment, and the
        // value is none.
        {"answer ok\nset tag=\"a # b\n", "script s.txt line 2: the quoted value has no closing quote"},
        {"answer \"ok # \n", "script s.txt line 1: the quoted value has no closing quote"},
        {"set HMIACCESSCODE_LOCAL=\"4711\n", "script s.txt line 1: the quoted value has no closing quote"},
        {"set X\n", "script s.txt line 1: malformed set: expected NAME=VALUE"},
        {"\n\ndevice X=1x\n", "script s.txt line 3: bad value in device 'X=1x': not a value (see --help)"},
        {"say hello\n", "script s.txt line 1: unknown word 'say'"},
        {"\xEF\xBB\xBF\xEF\xBB\xBF" "answer ok\n", "script s.txt line 1: unknown word '\\uFEFFanswer'"},
        {std::string(300, 'z') + " 1\n",
         "script s.txt line 1: unknown word '" + std::string(host::max_shown, 'z') + "\xE2\x80\xA6' (300 bytes)"},
    };
    for (const auto& c : bad) {
        host::RunInput ignored;
        try {
            host::read_script(c.text, "s.txt", ignored);
            ADD_FAILURE() << c.text;
        } catch (const host::BadInput& e) {
            EXPECT_EQ(e.message, c.message) << c.text;
        }
    }
    // A comment starts at a # outside a quoted value; a value in quotes runs
    // from its first quote to the next, a backslash escaping nothing, as in
    // the forms of --set.
    const struct {
        std::string line;
        std::u16string held;  // the text that set or device gives
    } quoted[] = {
        {"set tag=\"a#b\"", u"a#b"},
        {"set tag=\"a # b\"   # the unit's text", u"a # b"},
        {"device tag=\"#\"#", u"#"},
        {"set tag=\"a\"b\" # quotes inside", u"a\"b"},
        {"set tag=\"a\\\"#b\"", u"a\\"},
        {"set tag=BSTR:a#b", u"a"},
        {"set tag=BSTR:\"a#b\"", u"\"a"},
        {"set tag=\"\" # \"an empty text\"", u""},
    };
    for (const auto& c : quoted) {
        host::RunInput read;
        host::read_script(c.line + "\n", "s.txt", read);
        const auto& given = read.values.empty() ? read.device : read.values;
        ASSERT_EQ(given.size(), 1u) << c.line;
        ASSERT_EQ(given[0].value.type(), VT_BSTR) << c.line;
        EXPECT_EQ(com::str(given[0].value.get().bstrVal), c.held) << c.line;
    }
    host::RunInput answered;
    host::read_script("answer \"a#b\" # a text\n# set tag=\"x\nanswer ok#\"\n", "s.txt", answered);
    ASSERT_EQ(answered.answers.size(), 2u);
    EXPECT_EQ(answered.answers[0].text, "\"a#b\"");
    EXPECT_EQ(answered.answers[1].text, "ok");
    EXPECT_TRUE(answered.values.empty());
}

}  // namespace
