// The command-line host as a user runs it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "com/compare.h"
#include "com/text.h"
#include "host/kinds.h"
#include "host/loader.h"
#include "host/session.h"
#include "host/text.h"
#include "host/tree.h"
#include "host/values.h"
#include "tests/ddhost_process.h"
#include "tests/figures.h"

namespace {

using com::Variant;

using ddhost_process::bin_dir;
using ddhost_process::ddhost;
using ddhost_process::Process;
using ddhost_process::shown;
using ddhost_process::words;

// Runs "info" with no component option and looks for each expected line anywhere in standard
// output, so their order is not checked; a failing check names the missing line.
TEST(Ddhost, InfoShowsTheIdentity) {
    const Process r = ddhost({"info"});
    EXPECT_EQ(r.status, 0) << r.out;
    for (const char* line :
         {"ServerName: \"QIRMVS_H7B3E0305.dll\"\n", "GetLocalVersion: \" 1.4.188.39\"\n",
          "ManufacturerIcon: icon 32x32, 24 bits per pixel\n", "DeviceIcon: icon 48x48, 24 bits per pixel\n",
          "  7: \"\"\n", "  6: \"__QIR__status_display\"\n"})
        EXPECT_NE(r.out.find(line), std::string::npos) << line;
}

// --help names every kind of the host's tables, in their order, and fits a
// terminal.
TEST(Ddhost, HelpNamesEveryKind) {
    const Process r = ddhost({"--help"});
    EXPECT_EQ(r.status, 0) << r.err;
    // The words between a heading and the text after the list.
    auto listed = [&](const std::string& heading, const std::string& after) {
        // A missing heading yields an empty string, so the comparison below fails and shows the
        // difference instead of reading from a bad offset.
        const std::size_t start = r.out.find(heading);
        if (start == std::string::npos) return std::string();
        const std::size_t from = start + heading.size();
        // If the closing text is absent, find returns npos; npos minus from is then huge and
        // substr clamps it, taking the rest of the output.
        std::istringstream in(r.out.substr(from, r.out.find(after, from) - from));
        std::string words;
        // Joins the words with single spaces, so a list that help wraps over several indented
        // lines still compares equal to the one-line word list.
        for (std::string w; in >> w;) words += (words.empty() ? "" : " ") + w;
        return words;
    };
    // The item-kind list ends where the help text starts the show command's line; the second list
    // ends at the next line that opens with a parenthesis.
    EXPECT_EQ(listed("per item kind; KIND one of:", "\n  show"), host::item_kind_words(" "));
    EXPECT_EQ(listed("KIND for show and trace, one of:", "\n("), host::kind_words(" "));
    std::istringstream lines(r.out);
    // 79 characters leaves room for the cursor in an 80-column terminal.
    for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 79u) << line;
}

TEST(Ddhost, BadInputIsOneLineAndStatusTwo) {
    // The empty case gives ddhost no arguments at all; "I2:70000" is a value beyond its named
    // type, and a component path that does not exist is a refusal with status 2, not a component
    // failure.
    const char* cases[] = {"",
                           "bogus",
                           "trace nokind X",
                           "show var",
                           "items --set X",
                           "items --set =3",
                           "items --set X=abc",
                           "items --set X=I2:70000",
                           "items --frobnicate",
                           "items nokind",
                           "--component /nonexistent/x.so info"};
    for (const char* args : cases) {
        // words splits the case on spaces into separate arguments.
        const Process r = ddhost(words(args));
        EXPECT_EQ(r.status, 2) << args << ": " << r.err;
        EXPECT_EQ(r.out, "") << args;
        // rfind with position 0 can only match at the start, so this checks that standard error
        // begins with the prefix.
        EXPECT_EQ(r.err.rfind("ddhost: ", 0), 0u) << args;
        // Exactly one newline means the whole message is one line that ends the output.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << args << ": " << r.err;
    }
}

TEST(Ddhost, ShowListsTheErrorLogTextsOfTheComputation) {
    // With 35, the assignment's array element is missing, so item 1 has no reference and the
    // site's text is logged.
    const Process missing = ddhost(words("--set CURROUTPASSIGN1=35 show array dynamic_variables"));
    EXPECT_EQ(missing.status, 0) << missing.out;
    const std::string line = "error log: 7B/3E/0305X/mv3e0305x:1826, 30: reference evaluates to Nothing\n";
    EXPECT_NE(missing.out.find("    1: no reference,"), std::string::npos) << missing.out;
    EXPECT_NE(missing.out.find(line), std::string::npos) << missing.out;
    // The first place where the full expected line occurs must also be the start of the last error
    // log line, so that line is written once and nothing is logged after it.
    EXPECT_EQ(missing.out.find(line), missing.out.rfind("error log: ")) << missing.out;
    // With 30, the element exists and nothing at all goes to the error log.
    const Process found = ddhost(words("--set CURROUTPASSIGN1=30 show array dynamic_variables"));
    EXPECT_EQ(found.status, 0) << found.out;
    EXPECT_EQ(found.out.find("error log: "), std::string::npos) << found.out;
}

TEST(Ddhost, ValueForms) {
    // text is the argument as typed, type the variant type it must parse to, and value the number
    // it must equal.
    struct Case {
        const char* text;
        VARTYPE type;
        double value;
    };
    // A bare whole number takes the smallest of I2 and I4 that holds it, so "30" is I2 and "70000"
    // is I4; a decimal point gives R8, and a TYPE: prefix forces the type.
    const Case cases[] = {{"30", VT_I2, 30},        {"-32768", VT_I2, -32768}, {"70000", VT_I4, 70000},
                          {"0.5", VT_R8, 0.5},      {"I4:30", VT_I4, 30},      {"R4:1.5", VT_R4, 1.5},
                          {"UI1:255", VT_UI1, 255}, {"empty", VT_EMPTY, 0},    {"null", VT_NULL, 0}};
    for (const Case& c : cases) {
        auto v = host::parse_value(c.text);
        ASSERT_TRUE(v) << c.text;
        EXPECT_EQ(v->type(), c.type) << c.text;
        // Each parsed value is compared with an R8 of the same number through com::compare, which
        // sets order when the two can be compared.
        Variant number = Variant::r8(c.value);
        com::Order order = com::Order::unordered;
        // A VT_NULL value cannot be compared with a number, so compare returns DISP_E_TYPEMISMATCH
        // and order is left unchecked; VT_EMPTY compares equal to 0.
        ASSERT_EQ(com::compare(v->get(), number.get(), &order), c.type == VT_NULL ? DISP_E_TYPEMISMATCH : S_OK);
        if (c.type != VT_NULL) {
            EXPECT_EQ(order, com::Order::equal) << c.text;
        }
    }
    // A double-quoted argument becomes a BSTR, its UTF-8 bytes decoded to UTF-16.
    auto text = host::parse_value("\"m\xC2\xB3/h\"");
    ASSERT_TRUE(text);
    EXPECT_EQ(com::str(text->get().bstrVal), u"m³/h");
    // After the BSTR: prefix the rest is taken as text, with no quotes needed.
    EXPECT_EQ(com::str(host::parse_value("BSTR:abc")->get().bstrVal), u"abc");
    // 99999999999 is refused rather than widened to R8, so a bare whole number beyond I4 is an
    // error; "UI1:256" is one above the UI1 maximum.
    for (const char* bad : {"", "abc", "I2:x", "UI1:256", "R8:", "XX:1", "99999999999"})
        EXPECT_FALSE(host::parse_value(bad)) << bad;
}

// Every refusal: one line on standard error that says what is wrong, nothing
// on standard output, status 2; a component that fails: status 1.
TEST(Ddhost, EachRefusalIsOneLineThatSaysWhy) {
    // says is a substring that standard error must contain, not the whole message.
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string says;
    };
    // The stub's DllGetClassObject always returns CLASS_E_CLASSNOTAVAILABLE, whose value
    // 0x80040111 the last case expects in the message.
    const std::string stub = bin_dir() + "/ddhost_stub.so";
    const std::vector<Case> cases = {
        {{"info", "extra", "words"}, 2, "info takes no arguments, not 'extra'"},
        {{"--component", "", "info"}, 2, "--component needs a path"},
        {{"show", "command", "read_pv"}, 2, "no command is named 'read_pv'; nearest: "},
        {{"trace", "var", "hmistatelocking"}, 2, "no variable is named 'hmistatelocking'; nearest: HMISTATELOCKING"},
        {{"show", "method", "set_locking_state_ofline"}, 2, "nearest: set_locking_state_offline"},
        {{"--set", "CURROUTPASSIGN=1", "info"}, 2, "--set 'CURROUTPASSIGN=1': no variable is named 'CURROUTPASSIGN'"},
        {{"--set", "\xc1\x88MISTATELOCKING=1", "items"},
         2,
         "no variable is named '\xEF\xBF\xBD\xEF\xBF\xBDMISTATELOCKING'; nearest: HMISTATELOCKING"},
        {{"--set", "CURROUTPASSIGN1=99999999999999999999", "info"}, 2, "out of the range of I4"},
        {{"--set", "CURROUTPASSIGN1=99999999999", "info"}, 2, "out of the range of I4"},
        {{"--set", "CURROUTPASSIGN1=-2147483649", "info"}, 2, "out of the range of I4"},
        {{"--set", "CURROUTPASSIGN1=I2:99999999999999999999", "info"}, 2, "out of the range of I2"},
        {{"--set", "CURROUTPASSIGN1=R4:1e39", "info"}, 2, "out of the range of R4"},
        {{"--set", "CURROUTPASSIGN1=R4:1e-50", "info"}, 2, "out of the range of R4"},
        {{"--set", "CURROUTPASSIGN1=R8:1e400", "info"}, 2, "out of the range of R8"},
        {{"--set", "CURROUTPASSIGN1=1e400", "info"}, 2, "out of the range of R8"},
        {{"--set", "CURROUTPASSIGN1=R4:inf", "info"}, 2, "not a finite number for R4"},
        {{"--set", "CURROUTPASSIGN1=nan", "info"}, 2, "not a finite number for R8"},
        {{"bad\narg"}, 2, "unknown command 'bad\\narg'"},
        {{"show", "var", "A\x01\x7f\xc2\x85\xe2\x80\xa8\\B"}, 2, "'A\\x01\\x7F\\u0085\\u2028\\\\B'"},
        {{"--frob\rnicate", "info"}, 2, "unknown option '--frob\\rnicate'"},
        {{"tree", "NoSuchMenu"}, 2, "no menu is named 'NoSuchMenu'"},
        {{"tree", "root_menu", "hot_key"}, 2, "tree takes at most one MENU, not 'hot_key'\n"},
        // Every command names the word it does not take, printably.
        {{"items", "var", "x\x01"}, 2, "items takes at most one KIND, not 'x\\x01'\n"},
        {{"show", "var", "tag", "extra"}, 2, "show takes KIND NAME, not 'extra' after them\n"},
        {{"trace", "var", "tag", "a\nb", "c"}, 2, "trace takes KIND NAME, not 'a\\nb' after them\n"},
        {{"run", "TrimmCurrOutp1", "3.98"}, 2, "run takes one NAME, not '3.98' after it\n"},
        {{"run", "TrimmCurrOutp1", "\xE2\x80\xAE" "3.98"}, 2, "run takes one NAME, not '\\u202E3.98' after it\n"},
        {{"show", "var"}, 2, "show takes KIND NAME\n"},
        // The names that start with a short one are close to it.
        {{"show", "var", "CU"}, 2, "no variable is named 'CU'; nearest: "},
        {{"run", "Tr"}, 2, "no method is named 'Tr'; nearest: TrimmCurrOutp1, TrimmCurrOutp2, TrimmCurrOutp3\n"},
        {{"tree", "--lang", "english"}, 2, "malformed --lang 'english'"},
        {{"show", "var", "tag", "--lang", "de"}, 2, "--lang goes with tree and run only"},
        {{"tree", "--count"}, 2, "--count goes with items only"},
        {{"--component", stub, "info"}, 1, stub + ": DllGetClassObject for DDDataModel failed: 0x80040111"},
    };
    // The same four rules as for bad input hold for each case, plus the expected reason.
    for (const Case& c : cases) {
        const Process r = ddhost(c.args);
        EXPECT_EQ(r.status, c.status) << shown(c.args) << ": " << r.err;
        EXPECT_EQ(r.out, "") << shown(c.args);
        EXPECT_EQ(r.err.rfind("ddhost: ", 0), 0u) << shown(c.args) << ": " << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << shown(c.args) << ": " << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << shown(c.args) << ": " << r.err;
    }
}

// A method whose builder makes no call still shows up as a method.
TEST(Ddhost, ShowsEveryRegisteredNameAndOnlyThoseUnlessUnchecked) {
    // A method whose builder makes no call is still a method.
    const Process quiet = ddhost({"show", "method", "set_locking_state_offline"});
    EXPECT_EQ(quiet.status, 0) << quiet.err;
    // The output must begin with the computed validity, then the method's header with its kind
    // number.
    EXPECT_EQ(quiet.out.rfind("computed validity: true\nmethod set_locking_state_offline (kind 4)\n", 0), 0u)
        << quiet.out;
    // --unchecked lets an unknown variable be set and an unregistered command be shown; it is
    // computed on a new object and the output says so first.
    const Process unchecked = ddhost({"--unchecked", "--set", "NOSUCHVAR=1", "show", "command", "read_pv"});
    EXPECT_EQ(unchecked.status, 0) << unchecked.err;
    EXPECT_EQ(unchecked.out.rfind("(no command is registered as read_pv: computed on a new object of the host)\n"
                                  "command read_pv (kind 1)\n",
                                  0),
              0u)
        << unchecked.out;
    // Tracing an unknown variable under --unchecked succeeds and prints nothing.
    const Process traced = ddhost({"--unchecked", "trace", "var", "NOSUCHVAR"});
    EXPECT_EQ(traced.status, 0) << traced.err;
    EXPECT_EQ(traced.out, "");
}

TEST(Ddhost, DecodesArgumentsStrictly) {
    const struct {
        const char* bytes;
        std::u16string text;
    } cases[] = {
        {"plain", u"plain"},
        {"m\xC2\xB3/h \xE2\x82\xAC \xF0\x9F\x98\x80", u"m³/h € \U0001F600"},
        {"\xC1\x88X", u"\uFFFD\uFFFDX"},            // overlong two-byte form
        {"\xE0\x80\xAFX", u"\uFFFD\uFFFD\uFFFDX"},  // overlong three-byte form
        {"\xF0\x8F\xBF\xBFX", u"\uFFFD\uFFFD\uFFFD\uFFFDX"},
        {"\xED\xA0\x80X", u"\uFFFD\uFFFD\uFFFDX"},            // a surrogate
        {"\xF4\x90\x80\x80X", u"\uFFFD\uFFFD\uFFFD\uFFFDX"},  // beyond U+10FFFF
        {"\xE2\x82X", u"\uFFFDX"},                            // cut short, then a letter
        {"X\xF0\x9F\x98", u"X\uFFFD"},                        // cut short at the end
        {"\x80\xBFX\xFF", u"\uFFFD\uFFFDX\uFFFD"},            // stray bytes
    };
    // Each byte that cannot begin or continue a valid sequence becomes one U+FFFD, as in the
    // overlong, surrogate and beyond-range cases; a valid lead byte cut short by a letter or by
    // the end becomes a single U+FFFD.
    for (const auto& c : cases) EXPECT_EQ(com::utf16(c.bytes), c.text) << c.bytes;
    EXPECT_EQ(host::printable(std::u16string_view(u"a\tb\u2029\\")), "a\\tb\\u2029\\\\");
    // quoted adds surrounding double quotes and escapes inner quotes and newlines.
    EXPECT_EQ(host::quoted(u"say \"x\"\n"), "\"say \\\"x\\\"\\n\"");
}

// Each refusal must give its exact reason through the second argument, including the type's range
// where one is named.
TEST(Ddhost, ValuesBeyondTheirTypeAreRefusedWithTheReason) {
    const struct {
        const char* text;
        const char* why;
    } cases[] = {
        {"99999999999999999999", "out of the range of I4 (-2147483648 to 2147483647)"},
        {"2147483648", "out of the range of I4 (-2147483648 to 2147483647)"},
        {"I2:32768", "out of the range of I2 (-32768 to 32767)"},
        {"UI1:-1", "out of the range of UI1 (0 to 255)"},
        {"I4:1.5", "not a whole number for I4"},
        {"R4:3.5e38", "out of the range of R4"},
        {"R4:-1e39", "out of the range of R4"},
        {"R8:-1e400", "out of the range of R8"},
        {"R8:1e-400", "out of the range of R8"},
        {"R8:infinity", "not a finite number for R8"},
        {"R4:nan", "not a finite number for R4"},
        {"R8:1e", "not a number for R8"},
        {"BOOL:yes", "BOOL takes true or false"},
        {"XX:1", "unknown type (I2, I4, R4, R8, UI1, BOOL, BSTR)"},
        {"abc", "not a value (see --help)"},
    };
    for (const auto& c : cases) {
        std::string why;
        // The return value converts to false on refusal, and why receives the text that ddhost
        // prints.
        EXPECT_FALSE(host::parse_value(c.text, &why)) << c.text;
        EXPECT_EQ(why, c.why) << c.text;
    }
    // At the edges of their types, and a float read as a float.
    EXPECT_EQ(host::parse_value("-2147483648")->type(), VT_I4);
    // The largest finite float is at the R4 edge and must be accepted.
    EXPECT_EQ(host::parse_value("R4:3.4028235e38")->get().fltVal, 3.4028235e38f);
    EXPECT_EQ(host::parse_value("R4:0.1")->get().fltVal, 0.1f);
    // BSTR text follows the same decoding as arguments: an overlong two-byte form gives two
    // U+FFFD.
    EXPECT_EQ(com::str(host::parse_value("BSTR:\xC1\x88")->get().bstrVal), u"\uFFFD\uFFFD");
}

// One small menu, computed under values that take its conditions both ways,
// word for word.
TEST(Ddhost, TreeOfASmallMenu) {
    // Several --set options add up before the command; these values take the menu's conditions
    // both ways, so some items are valid and some invalid.
    const Process r = ddhost({"--set", "SENSSONICPARAMEASUREMENT1=1", "--set", "CURROUTPASSIGN1=1", "--set",
                           "HWBLOCKTABLEENTRY2=96", "--set", "HWBLOCKTABLEENTRY3=68", "--set", "CURROUTPASSIGN2=1",
                           "--set", "CURROUTPASSIGN3=1", "tree", "menu_Simulation"});
    EXPECT_EQ(r.status, 0) << r.err;
    // A clean tree writes nothing to standard error.
    EXPECT_EQ(r.err, "");
    // Two spaces of indent per depth; each var shows its label, its validity and its unit when it
    // has one, and only output channels 1 and 2 appear.
    EXPECT_EQ(r.out,
              "menu menu_Simulation \"Simulation\"\n"
              "  var SUPERVISIONSIMFAILSAFEMODE \"SIM.FAILSAFEMODE\" valid\n"
              "  menu menu_Simulation_Input_CH_1 \"SYSTEM\"\n"
              "    var SUPERVISIONSIMMEASVAR \"SIM. MEASURAND\" valid\n"
              "    var SUPERVISIONSIMVAL \"VALUE SIM. MEAS.\" invalid\n"
              "  menu menu_Simulation_Output_CH_1 \"CURRENT OUTPUT 1\"\n"
              "    var CURROUTPSIMMODE1 \"SIMULATION CURR.\" valid\n"
              "    var CURROUTPSIMVAL1 \"VALUE SIM.CURR.\" invalid unit \"mA\"\n"
              "  menu menu_Simulation_Output_CH_2 \"CURRENT OUTPUT 2\"\n"
              "    var CURROUTPSIMMODE2 \"SIMULATION CURR.\" valid\n"
              "    var CURROUTPSIMVAL2 \"VALUE SIM.CURR.\" invalid unit \"mA\"\n");
}

// The root in French with one module slot empty and an assignment whose
// array element is missing: the item without a reference keeps its place and
// qualifiers, the site's text goes to the error log twice.
TEST(Ddhost, TreeOfTheRootWithAMissingMember) {
    // HWBLOCKTABLEENTRY2=255 leaves a module slot empty, CURROUTPASSIGN1=35 leaves the array
    // element missing, and --lang fr picks French labels where the component has them.
    const Process r = ddhost({"--set", "HWBLOCKTABLEENTRY2=255", "--set", "CURROUTPASSIGN1=35", "--lang", "fr", "tree"});
    EXPECT_EQ(r.status, 0) << r.err;
    const std::string tree =
        "menu root_menu \"Exploitation\"\n"
        "  menu DeviceData_Menu \"Device Data\"\n"
        "    var tag \"R\xC3\xA9"
        "f\xC3\xA9rence\" {0} valid\n"
        "    var descriptor \"Descripteur\" {0} valid\n"
        "    var message \"Message\" {0} valid\n"
        "    var date \"Date\" {0} valid\n"
        "  menu flow_root_hart \"HART output\"\n"
        "    var polling_address \"Adresse\" valid\n"
        "    var request_preambles \"Nbr pr\xC3\xA9"
        "amb requis\" {0} valid\n"
        "  (no reference) {0 1}\n"
        "  var TOTSUM1 \"SUM 1\" {0 1} invalid unit \"cm\xC2\xB3\"\n"
        "  var CURROUTPNOMINALCURR1 \"COURANT NOM.\" {0 1} valid unit \"mA\"\n"
        "  var FREQOUTPNOMINALVAL1 \"LECTURE FREQ.\" {0 1} invalid unit \"Hz\"\n";
    // Only the start is compared, because error log lines follow the tree.
    EXPECT_EQ(r.out.substr(0, tree.size()), tree);
    // Then only error log lines, the root's own site among them twice.
    std::istringstream rest(r.out.substr(std::min(tree.size(), r.out.size())));
    int site = 0;
    for (std::string line; std::getline(rest, line);) {
        EXPECT_EQ(line.rfind("error log: ", 0), 0u) << line;
        // Adding the bool counts the lines equal to the root's site text.
        site += line == "error log: 7B/3E/0305X/mv3e0305x:10549, 32: reference evaluates to Nothing";
    }
    EXPECT_EQ(site, 2);
}

// A tree as ddhost prints it: per line the depth, the kind word, the name.
struct Line {
    // depth counts two-space indent units.
    std::size_t depth;
    // kind is "menu", "var", "method" or "none" for a no-reference line; rest keeps a menu's "
    // (above)" or " (not registered)" suffix, empty otherwise.
    std::string kind, name, rest;
};

// Lines that fit no form are added to bad, and parsing goes on with the next line.
std::vector<Line> parse_tree(const std::string& out, std::string& bad) {
    // text matches a double-quoted string with backslash escapes; qualifiers matches an optional "
    // {0}" or " {0 1}" and adds two capture groups.
    static const std::string text = R"("(?:[^"\\]|\\.)*")", qualifiers = R"(( \{[01]( [01])?\})?)";
    // Groups: 1 indent, 2 "menu", 3 its name, 4 and 5 its qualifiers, 6 its suffix, 7 "var" or
    // "method", 8 that item's name; the text parts do not capture.
    static const std::regex line_form("^((?:  )*)(?:(menu) (\\S+)(?: " + text + ")?" + qualifiers +
                                      "( \\(above\\)| \\(not registered\\))?|(var|method) (\\S+)(?: " + text + ")?" +
                                      qualifiers + " (?:valid|invalid)(?: unit " + text + ")?|\\(no reference\\)" +
                                      qualifiers + ")$");
    std::vector<Line> lines;
    std::istringstream in(out);
    for (std::string l; std::getline(in, l);) {
        // Error log lines are not part of the tree and may come anywhere in the output.
        if (l.rfind("error log: ", 0) == 0) continue;
        std::smatch m;
        if (!std::regex_match(l, m, line_form)) {
            bad += l + "\n";
            continue;
        }
        // For a no-reference line group 8 did not match, so its str() is empty and the name is
        // empty.
        Line line{static_cast<std::size_t>(m[1].length()) / 2,
                  m[2].matched   ? "menu"
                  : m[7].matched ? m[7].str()
                                 : "none",
                  m[2].matched ? m[3].str() : m[8].str(), m[6].str()};
        lines.push_back(line);
    }
    return lines;
}

// The whole trees that a host shows, under several sets of values: every line
// well formed and nested under a menu, every menu written once and referred
// to after, and the conditions of the top menus followed.
TEST(Ddhost, WholeTreesUnderSeveralValueSets) {
    // The first set takes defaults; the next two lock the display at 2 and 3 and fill slots; the
    // last empties slot 3 and switches to German.
    const std::vector<std::vector<std::string>> value_sets = {
        {},
        {"--set", "HMISTATELOCKING=2", "--set", "HWBLOCKTABLEENTRY4=76", "--set", "SENSSONICPARAMEASUREMENT2=1"},
        {"--set", "HMISTATELOCKING=3", "--set", "HWBLOCKTABLEENTRY2=96", "--set", "HWBLOCKTABLEENTRY3=96", "--set",
         "PULSEFREQOUTPOPERATIONMODE1=2"},
        {"--set", "HWBLOCKTABLEENTRY3=255", "--lang", "de"},
    };
    for (const auto& values : value_sets) {
        // has looks for an exact argument word such as "HMISTATELOCKING=2".
        auto has = [&](const std::string& s) { return std::find(values.begin(), values.end(), s) != values.end(); };
        for (const char* root : {"root_menu", "OfflineMenuDTM", "UploadMenuDTM"}) {
            std::vector<std::string> args = values;
            args.insert(args.end(), {"tree", root});
            const Process r = ddhost(args);
            ASSERT_EQ(r.status, 0) << shown(args) << ": " << r.err;
            std::string bad;
            const auto lines = parse_tree(r.out, bad);
            EXPECT_EQ(bad, "") << shown(args);
            ASSERT_FALSE(lines.empty());
            EXPECT_EQ(lines[0].name, root);
            std::set<std::string> written, names;
            std::vector<std::string> path;  // the menus open above the current line
            for (std::size_t i = 0; i < lines.size(); ++i) {
                const Line& l = lines[i];
                // A line may be at most one level below the last open menu, so nothing nests under
                // a var, a method or an "(above)" menu, since those push no path entry.
                ASSERT_LE(l.depth, path.size()) << shown(args) << ": line " << i;
                // Going back to a shallower depth closes the menus below it.
                path.resize(l.depth);
                names.insert(l.name);
                if (l.kind != "menu") continue;
                EXPECT_NE(l.rest, " (not registered)") << l.name;
                // An "(above)" line refers to a menu already written earlier in the tree, which is
                // not descended again.
                if (l.rest == " (above)") {
                    EXPECT_TRUE(written.count(l.name)) << l.name;
                } else {
                    // A menu written out in full must appear only once.
                    EXPECT_TRUE(written.insert(l.name).second) << l.name << " written twice";
                    path.push_back(l.name);
                }
                // Below the offline group selection every menu is a twin.
                if (std::find(path.begin(), path.end(), "GroupSelect_Menu1_OFFLINE") != path.end()) {
                    EXPECT_TRUE(l.name.ends_with("_OFFLINE")) << l.name;
                }
            }
            const std::string r_ = root;
            if (r_ == "UploadMenuDTM") {
                // The menu and its items, each once; the items with qualifier 1 shown in braces
                // (the figures of MenuCases.UploadLists, one less: the menu's own line).
                const char* where = "menus/upload.h; MenuCases.UploadLists (tests/description/menus_cases_test.cpp)";
                // Lines and distinct names both being 392 means each name appears once; the third
                // figure counts every '{' in the output, one per item with qualifier 1.
                const figures::Figure figures[] = {
                    figures::figure("lines of the tree of UploadMenuDTM (the menu and its items)", 392, lines.size(),
                                    where),
                    figures::figure("names in the tree of UploadMenuDTM, each once", 392, names.size(), where),
                    figures::figure("items of the tree of UploadMenuDTM with qualifier 1", 126,
                                    std::count(r.out.begin(), r.out.end(), '{'), where),
                };
                EXPECT_TRUE(figures::agree(figures, "Ddhost.WholeTreesUnderSeveralValueSets (tests/ddhost_test.cpp)"))
                    << shown(args);
                // The upload tree has no group selection, so the checks below do not apply to it.
                continue;
            }
            // The offline root uses the _OFFLINE twin of the group and of the menus under it.
            const std::string group = r_ == "root_menu" ? "GroupSelect_Menu1" : "GroupSelect_Menu1_OFFLINE";
            const std::string suffix = r_ == "root_menu" ? "" : "_OFFLINE";
            const bool slot_empty = has("HWBLOCKTABLEENTRY3=255");
            // The offline group is always present; the online one only when slot 3 is not emptied
            // with 255.
            EXPECT_EQ(names.count(group), r_ == "OfflineMenuDTM" || !slot_empty) << shown(args);
            // Without the group, the menus beneath it are not checked.
            if (!names.count(group)) continue;
            // The service menu appears only when the display locking is set to 2 or 3.
            EXPECT_EQ(names.count("ServiceMenu_Menu" + suffix), has("HMISTATELOCKING=2") || has("HMISTATELOCKING=3"))
                << shown(args);
            // The input menu appears only when slot 4 holds 76.
            EXPECT_EQ(names.count("InputMenu_Menu" + suffix), has("HWBLOCKTABLEENTRY4=76")) << shown(args);
        }
    }
}

// A walk stops at the first member of the component that fails and names it
// with its item; what it wrote until then is whole lines. The n-th call of a
// member fails, for every n up to the longest member of a small walk (each
// member counts its calls afresh, so a later member fails only where it makes
// more calls than those before it).
TEST(Ddhost, TreeStopsAtTheFailingMemberAndNamesIt) {
    // Runs in process against the default component, so the session's call trace can inject
    // faults.
    host::Session session(host::Component::default_path());
    ASSERT_EQ(session.init_all(), S_OK);
    std::ostringstream clean;
    // A walk that succeeds returns no failure; its output is the reference for the partial outputs
    // below.
    ASSERT_FALSE(host::write_tree(session, u"flow_root_hart", u"en", clean));
    // The members that a walk of flow_root_hart calls; any failure must name one of them, with its
    // item.
    const std::set<std::string> members = {
        "ComputeMenuAttrs(\"flow_root_hart\")", "ComputeVarAttrs(\"polling_address\")",
        "ComputeVarValidity(\"polling_address\")", "ComputeVarAttrs(\"request_preambles\")",
        "ComputeVarValidity(\"request_preambles\")"};
    std::set<std::string> met;
    long n = 1;
    // The loop ends at the first n that no member reaches, so no call fails and the walk succeeds.
    for (;; ++n) {
        // Makes the n-th call of each member return E_ACCESSDENIED.
        session.kit().trace().fail_call(n, E_ACCESSDENIED);
        std::ostringstream out;
        const auto failure = host::write_tree(session, u"flow_root_hart", u"en", out);
        // Cleared before the check so that neither the next walk nor a failing assertion leaves a
        // fault set.
        session.kit().trace().clear_fault();
        if (!failure) break;
        EXPECT_TRUE(members.count(failure->what)) << n << ": " << failure->what;
        // 0x80070005 is E_ACCESSDENIED, the error injected above.
        EXPECT_EQ(failure->error.rfind("0x80070005", 0), 0u) << failure->error;
        // The partial output must be a prefix of the clean one: nothing is written past the
        // failure.
        EXPECT_EQ(clean.str().rfind(out.str(), 0), 0u) << n << ": " << out.str();
        met.insert(failure->what);
        // Stops the loop if the walk keeps failing for every n.
        ASSERT_LT(n, 1000);
    }
    // n of 1 fails the first call of the menu's first member; the first var's attributes must also
    // have failed for some n.
    EXPECT_TRUE(met.count("ComputeMenuAttrs(\"flow_root_hart\")"));
    EXPECT_TRUE(met.count("ComputeVarAttrs(\"polling_address\")"));
}

}  // namespace
