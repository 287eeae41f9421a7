/*
 * Parses ddhost's command line into Options and merges the scripts it names into the input of a
 * run. parse_options reads options and words in one pass, in any order, and parses answers,
 * replies and abort points as it meets them. It then checks the command, its number of words and
 * the options that only some commands take. run_input reads the script files afterwards and
 * combines them with the command line. There, the command line wins for single settings and comes
 * first for queued answers and replies. usage builds the help text.
 */
#include "host/options.h"

#include <algorithm>

#include "com/text.h"
#include "host/kinds.h"
#include "host/run.h"
#include "host/script.h"
#include "host/text.h"
#include "host/work.h"

namespace host {

namespace {

// Words in lines of at most 79 characters, each line indented.
std::string wrapped(const std::string& words, const std::string& indent) {
    // line collects the words of the line being built; it goes out, indented, once the next word
    // would not fit.
    std::string out, line;
    std::size_t start = 0;
    while (start < words.size()) {
        std::size_t end = words.find(' ', start);
        if (end == std::string::npos) end = words.size();
        const std::string word = words.substr(start, end - start);
        // A line breaks when indent, line, a blank and the next word would exceed 79 characters.
        // For example, a two-blank indent, a 70-character line and an 8-character word make 81, so
        // the word starts a new line. A word longer than the limit still gets a line of its own,
        // since an empty line never breaks.
        if (!line.empty() && indent.size() + line.size() + 1 + word.size() > 79) {
            out += indent + line + "\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
        // start moves past the blank; after the last word it passes words.size() and ends the
        // loop.
        start = end + 1;
    }
    // The last line has no newline, and empty words give the indent alone.
    return out + indent + line;
}

}  // namespace

// The help text splices in its kind lists and limits from item_kind_words, kind_words, max_shown,
// max_abort_after, max_script_size and max_unused_shown, so the numbers printed are the values of
// those constants.
std::string usage() {
    // max_script_size is shifted right by 20 to print it in MiB, dropping any remainder. The kind
    // list for show and trace is wrapped with a two-blank indent, while the item kinds are spliced
    // in unwrapped.
    return R"usage(usage: ddhost [options] COMMAND [ARGS]

Loads the device-description component through DllGetClassObject, creates
KernelInformation and DDDataModel, runs every Init member against the
reference host kit, then:

  info                  the component's identity (every KernelInformation
                        member, the icon sizes) and its standard menu table
  items [KIND] [--count]
                        the registered items in registration order, one
                        "KIND NAME" per line; with --count one "KIND N" line
                        per item kind; KIND one of:
                          )usage" + item_kind_words(" ") + R"usage(
  show KIND NAME        compute one item (attributes, and validity where the
                        kind has one) and print the state the host then holds,
                        then one "error log: TEXT" line per text that the
                        computation sent to the error log
  trace KIND NAME       compute one item and print the call trace of that one
                        member, nothing else
  tree [MENU] [--lang LANG]
                        walk the menu tree from MENU (default root_menu; also
                        OfflineMenuDTM, UploadMenuDTM or any menu) under the
                        current values, computing each menu, variable and
                        method as a host does; one line per menu and item,
                        indented two blanks a level:
                          menu NAME "LABEL" {QUALIFIERS}
                          var NAME "LABEL" {QUALIFIERS} valid|invalid
                          method NAME "LABEL" {QUALIFIERS} valid|invalid
                          (no reference) {QUALIFIERS}
                        a variable's line ends in unit "UNIT" where it has
                        one; parts that are not set are left out (an empty
                        unit too); a menu reached again ends in "(above)"
                        and is not repeated; an item that names no
                        registered item ends in "(not registered)"; then
                        the "error log: TEXT" lines of the walk
  run NAME              run one method (below)

KIND for show and trace, one of:
)usage" + wrapped(kind_words(" "), "  ") + R"usage(
(var-validity and method-validity print the validity alone). NAME must be a
registered item of that kind; another is refused with the registered names
close to it (nearest: at most three, a few edits apart or starting with it,
whatever its length) and those containing it. A word that the command does
not take is refused, named. Variables start EMPTY (a condition reads EMPTY
as 0) unless --set gives them a value.

Options (before or after the command):
  --component PATH      the component file (default: the one built beside
                        ddhost). Off Windows it is checked before it is
                        loaded and refused if it is not a regular file, not
                        an ELF shared object of this machine (class, byte
                        order, machine), or if its program headers break
                        the ELF rules: a malformed program header table,
                        headers or a segment past the end of the file (a
                        file cut inside a segment), a segment larger in the
                        file than in memory or past the end of the address
                        space, an alignment that is not a power of two, an
                        address and offset that differ modulo the
                        alignment, no loadable segment, loadable segments
                        out of address order or overlapping, more than one
                        dynamic segment, or a dynamic, note, TLS,
                        program-header, GNU-property, exception-frame or
                        RELRO segment not inside one loadable segment at
                        its offset-to-address shift. Section headers and
                        symbols are not read (nor by the system loader): a
                        file cut after its last segment loads. The system
                        loader may still refuse a file that passes (an
                        executable such as /bin/ls), with its reason, and a
                        file that passes may still crash ddhost: one whose
                        code or data are corrupted, or whose program headers
                        keep these rules but describe another image
                        (permissions changed, sizes shrunk, segments moved).
  --set NAME=VALUE      give a registered variable a current value first
                        (repeatable; of several for one variable the last
                        counts): 30 or 0x1E is I2 (I4 when it does not
                        fit), 0.5 is R8, "text" is BSTR, empty is EMPTY, null
                        is NULL; an explicit subtype: I2:, I4:, R4:, R8:, UI1:,
                        BOOL:, BSTR: as in NAME=I4:70000, NAME=R4:1.5,
                        NAME=BSTR:abc. Numbers, here and everywhere else:
                        an optional minus, then a whole number, decimal or
                        0x hexadecimal (-0x1E; not 0x-5), or a decimal
                        number (0.5, .5, 5., -2.5e-3), no plus sign or
                        space; I2:, I4:, UI1: and the counts take a whole
                        number, R4: and R8: any (R8:0x10). A number must
                        be a finite value of the type it is stored as: whole
                        numbers beyond I4 (or beyond the given type) and reals
                        beyond R8 (or R4) are refused
  --lang LANG           tree: labels and units in language LANG (default en);
                        a text without that language shows its first one.
                        run: the prompts in LANG (English where a text has no
                        such section). A language that no text of the
                        description carries is refused, with those that are.
                        --lang wins over a script's language line
  --unchecked           show, trace, --set and a script's set and device
                        lines take names that are not registered (show and
                        trace then work on a new object of the host, as for
                        an item the host does not know)
  --help                this text

Trace lines: "Receiver: Interface.Member(args) -> result", where CLASS#n is
the n-th object of that class that the trace met; see the README.
Exit status: 0 when the command did what it was asked (a run that completed
or was aborted), 1 when a member of the component failed (one line on
standard error naming the file and the member) or the output could not be
written (one line with the reason; both lines when both happen), 2 for bad
input, a component file refused (before loading, or by the system loader
with its reason) or a library without the component's exports (one line on
standard error saying what is wrong). A shell shows
141 (SIGPIPE) when standard output was a pipe that its reader closed.
Every echoed word and value of the input goes through one printable form
(control characters, the line and paragraph separators and every Unicode
format character and default-ignorable code point escaped as \xNN, \uNNNN
or \UNNNNNNNN, invalid UTF-8 as U+FFFD, a text longer than )usage" + std::to_string(max_shown) + R"usage( bytes cut
where that is shorter, saying how many bytes the input was, but not in a
trace), on standard output too; the values of the access codes
(HMIACCESSCODE_LOCAL, HMIACCESSCODE, HMIPRIVATECODE) print as ****.

Running a method:
  run NAME              run the method's body against the reference kit's
                        simulated device and operator and print the dialogue:
                        each prompt whole, the answer, each send with its
                        command, index and reply, each assignment, an abort
                        and the abort methods run, an outcome line
                        ("outcome: completed", "outcome: aborted",
                        "outcome: failed at CALL"), then the variables whose
                        values changed
  --answer ok|abort|VALUE
                        the operator's answer to the next prompt (repeatable,
                        in order); VALUE in the forms of --set, only at a
                        prompt for a value (ok there keeps the value shown;
                        a value at a prompt that asks for ok or abort is
                        refused, naming the prompt). The entry is read for
                        the type the component computes for the variable
                        prompted for (ComputeVarType), not by the forms of
                        --set: a number without a type from its digits, so
                        at a float prompt any decimal number is a number
                        (1000000000000000000000); a typed one (R8:4.5) is
                        converted to it. The variable takes it as its type
                        holds it, and the dialogue and the device show that
                        value: a float rounded to single precision as R4:
                        does (double for size 8), within its minimum and
                        maximum compared at that precision; an integer a
                        whole number within its size and limits (one
                        without a type as I4); an enumeration one of its
                        values; an ASCII text a text of at most its size in
                        characters, each ASCII (packed ASCII: U+0020 to
                        U+005F). One it cannot hold (past the largest or
                        least value, a non-zero number that rounds to 0,
                        past a limit, a character it cannot hold: the reason
                        quotes the bound crossed) reaches neither the
                        variable nor the device and is refused. Unanswered
                        prompts are acknowledged, a value prompt keeps its
                        value. A value the method assigns is taken by the
                        same rules; one its variable cannot hold fails the
                        run at that call (status 1), the kit saying why.
  --reply CMD:REPLY     the device's reply to the next send of command CMD
                        (repeatable, in order per command); CMD "all" sets
                        the reply to every send without one. REPLY is a
                        comma-separated list of, each at most once:
                          ok          the device answers (the default)
                          none        no reply: nothing is copied, the send
                                      returns 1, the last communication
                                      status is 1
                          abort       the run counts as aborted after it
                          result=N    what the send returns (by default 0,
                                      1 without a reply); no method reads it,
                                      so it changes nothing else
                          response=N  the reply's response code, which
                                      response_code takes; a non-zero one
                                      carries nothing out of the reply (a
                                      read copies nothing; a write changes
                                      neither the device's value nor bit
                                      0x40; command 38 leaves the bit
                                      set); the methods go on, and
                                      __QIR__ResetCCFMethod shows it (a
                                      response display)
                          status=N    the reply's device status byte, which
                                      device_status takes (by default the
                                      device's own)
                        ok and none, and none with response= or status=,
                        contradict each other and are refused. Unscripted
                        sends succeed.
  --abort-after N       the run counts as aborted after its N-th interaction
                        (a send, a prompt or a response display, counted
                        over the method and its abort methods), N from 1 to
                        )usage" + std::to_string(max_abort_after) + R"usage(
  --script FILE         read answers, replies and values from FILE (a regular
                        file; repeatable, the scripts of one run at most
                        )usage" + std::to_string(max_script_size >> 20) + R"usage( MiB together), one per line; # starts
                        a comment outside a quoted value (set NAME="a#b"
                        gives a#b: the quoted text runs to the next quote,
                        a backslash escapes nothing, a quote left open is
                        refused):
                          answer ok|abort|VALUE
                          reply CMD REPLY
                          device NAME=VALUE   the device's value, where it
                                              differs from the host's
                          set NAME=VALUE      the host's value before the run
                          abort after N
                          language xx
  --trace               print the call trace of the run instead
These options go with run only. The command line wins over a script where
both give one thing (a value, the abort point, the language, the reply to
every send); answers and replies are taken from the command line first,
then from each script in turn. Where one place gives one thing more than
once (--set or set for one variable, device for one variable, --lang or
language, --abort-after or abort after, a reply to every send), the last
counts; scripts are read in the order given. Every answer and every reply
to a command must be used by the run (a reply to every send need not be),
and the abort point reached (the run makes at least N sends, prompts and
response displays): those left over are refused (status 2) before anything
is printed, the first )usage" + std::to_string(max_unused_shown) + R"usage( named and the others counted, with how
the run ended and the last prompt it reached. A malformed answer, reply or
abort point is refused naming which one (--answer #3, --reply #1, or the
script and line), with the word as written and why; so is every bad line
of a script, a language that no text carries too.

The simulated device starts with the host's values. Reads through the
parameter tables (174, 176, 178, 180) bring the device's value of the
selected parameter into the host; writes (175, 177, 179, 181) take the
host's value to the device and set the configuration-changed bit (0x40) of
its device status, which command 38 clears. A code written to
HMIACCESSCODE sets the device's own access state (HMISTATELOCKING): 2 for
the service code (QIRMVS_SERVICE_ACCESS_CODE, as the component reads it), 1
for the device's customer code (HMIPRIVATECODE), 0 for any other.
)usage";
}

namespace {

// The next argument of option a, or BadInput saying what it needs.
std::string next(int argc, char** argv, int& i, const std::string& a, const char* what) {
    // i is advanced in place, so the caller's loop skips the value taken. For example, a trailing
    // --set with nothing after it throws "--set needs NAME=VALUE".
    if (++i >= argc) throw BadInput{a + " needs " + what};
    return argv[i];
}

}  // namespace

// Returns the options once the command and its words are validated; otherwise it throws BadInput
// with a one-line reason at the first problem met. Values such as answers, replies and abort
// points are parsed as they are read, so a malformed one is refused before the command is even
// looked at.
Options parse_options(int argc, char** argv) {
    Options o;
    std::optional<std::string> run_only;  // the first run option given
    // These number the --answer and --reply options by position, so a bad third answer is named
    // --answer #3.
    int answers = 0, replies = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto argument = [&](const char* what) { return next(argc, argv, i, a, what); };
        // Each of these options is remembered by the first one given, which value_or keeps. A
        // command other than run can then be refused naming it, as in "--trace goes with run
        // only".
        if (a == "--answer" || a == "--reply" || a == "--abort-after" || a == "--script" || a == "--trace")
            run_only = run_only.value_or(a);
        // --help returns at once, so nothing after it is checked, but everything before it was.
        // ddhost --bogus --help fails on --bogus, while ddhost --help --bogus prints the help.
        if (a == "--help" || a == "-h") {
            o.help = true;
            return o;
        } else if (a == "--component") {
            o.component = argument("a path");
            // An empty path is refused here, naming the option.
            if (o.component->empty()) throw BadInput{"--component needs a path, not an empty text"};
        } else if (a == "--set") {
            // Each --set is parsed now and kept in order. run_input places these after the
            // scripts' set lines, so for one variable a --set value comes later in the list.
            o.values.push_back(parse_assignment(argument("NAME=VALUE"), "--set", {}));
        } else if (a == "--lang") {
            const std::string l = argument("a language tag");
            // language_tag checks only the form of the tag; a later --lang replaces an earlier
            // one.
            if (!language_tag(l)) throw BadInput{"malformed --lang " + word(l) + ": expected a tag of two small letters"};
            o.language = l;
        } else if (a == "--count") {
            o.count = true;
        } else if (a == "--unchecked") {
            o.unchecked = true;
        } else if (a == "--answer") {
            const std::string text = argument("ok, abort or a value");
            o.run.answers.push_back(parse_answer(text, {"--answer #" + std::to_string(++answers), {}}));
        } else if (a == "--reply") {
            const std::string text = argument("CMD:REPLY");
            const Place place{"--reply #" + std::to_string(++replies), {}};
            // The text splits at its first colon, so "38:none" gives command 38 and reply none. A
            // text without a colon is refused before parse_reply sees it. The whole text is passed
            // as well, so messages can quote it as written.
            const auto colon = text.find(':');
            if (colon == std::string::npos) throw place.malformed(text, "expected CMD:REPLY (see --help)");
            const std::string_view written(text);
            o.run.replies.push_back(parse_reply(written.substr(0, colon), written.substr(colon + 1), written, place));
        } else if (a == "--abort-after") {
            // Each --abort-after replaces the previous value.
            o.run.abort_after = parse_abort_after(argument("a number"), {"--abort-after", {}});
        } else if (a == "--script") {
            // Script files are only named here; run_input reads them in this order.
            o.scripts.push_back(argument("a file"));
        } else if (a == "--trace") {
            o.trace = true;
        } else if (a.size() > 1 && a[0] == '-') {
            throw BadInput{"unknown option " + word(a)};
        } else {
            // Words and options may interleave; words keep their order, and the first is the
            // command.
            o.words.push_back(a);
        }
    }
    if (o.words.empty()) throw BadInput{"no command given (try --help)"};
    const std::string& command = o.words[0];
    const std::size_t args = o.words.size() - 1;
    if (command == "info") {
        if (args != 0) throw BadInput{"info takes no arguments, not " + word(o.words[1])};
    } else if (command == "items") {
        if (args > 1) throw BadInput{"items takes at most one KIND, not " + word(o.words[2])};
        // items takes an optional KIND, checked with parse_item_kind; item_kind_words lists the
        // accepted words in the message.
        if (args == 1 && !parse_item_kind(o.words[1]))
            throw BadInput{"unknown item kind " + word(o.words[1]) + " (" + item_kind_words(", ") + ")"};
    } else if (command == "show" || command == "trace") {
        // Too many words is tested before too few, so the message can name the first extra word,
        // which then exists: args above 2 means o.words[3] is present.
        if (args > 2) throw BadInput{command + " takes KIND NAME, not " + word(o.words[3]) + " after them"};
        if (args != 2) throw BadInput{command + " takes KIND NAME"};
        // Arity is checked before the kind, so "show bogus" reports a missing NAME rather than an
        // unknown kind.
        if (!parse_kind(o.words[1])) throw BadInput{"unknown kind " + word(o.words[1]) + " (" + kind_words(", ") + ")"};
    } else if (command == "tree") {
        // The MENU word is not looked up here.
        if (args > 1) throw BadInput{"tree takes at most one MENU, not " + word(o.words[2])};
    } else if (command == "run") {
        if (args > 1) throw BadInput{"run takes one NAME, not " + word(o.words[2]) + " after it"};
        if (args != 1) throw BadInput{"run takes NAME"};
    } else {
        throw BadInput{"unknown command " + word(command) + " (try --help)"};
    }
    // Options that suit only some commands are checked once the command is known, since they may
    // come before it on the line.
    if (o.count && command != "items") throw BadInput{"--count goes with items only"};
    if (o.language && command != "tree" && command != "run") throw BadInput{"--lang goes with tree and run only"};
    if (run_only && command != "run") throw BadInput{*run_only + " goes with run only"};
    return o;
}

// Combines the command line's run input with that of every script. The command line wins for the
// abort point and the language, and comes first for answers and replies.
RunInput run_input(const Options& o) {
    RunInput scripts;
    // read accumulates the count that each read_script_file call returns and is passed to the next
    // call, so each file is read knowing the total of those before it. All files fill one
    // RunInput.
    std::uintmax_t read = 0;
    for (const auto& file : o.scripts) read += read_script_file(file, scripts, read);
    // The command line's parsed input is the base: its answers come first, then each script's
    // answers in file order.
    RunInput in = o.run;
    in.answers.insert(in.answers.end(), scripts.answers.begin(), scripts.answers.end());
    // Every answer collected, from either source, is counted in work().
    work().answers_taken += in.answers.size();
    // Replies to a command queue up; of the replies to every send ("all"),
    // the last one counts, the command line's if it gives one.
    const auto all = [](const RunInput::Reply& r) { return !r.command; };
    const bool command_line_all = std::any_of(in.replies.begin(), in.replies.end(), all);
    for (const auto& r : scripts.replies)
        if (r.command || !command_line_all) in.replies.push_back(r);
    // The abort point comes from the command line when it set one, else from the scripts.
    in.abort_after = o.run.abort_after ? o.run.abort_after : scripts.abort_after;
    // The --lang tag is converted to UTF-16, the form the scripts' language has.
    in.language = o.language ? std::optional<std::u16string>(com::utf16(*o.language)) : scripts.language;
    // A language from --lang has no origin, so a refusal of it carries no place prefix; one from a
    // script keeps the place recorded for it.
    in.language_origin = o.language ? std::string() : scripts.language_origin;
    in.values = scripts.values;
    // Script set lines come first and --set values after them, so a --set for the same variable is
    // later in the list.
    in.values.insert(in.values.end(), o.values.begin(), o.values.end());
    // Device values come from scripts only; the command line has no option for them.
    in.device = scripts.device;
    return in;
}

}  // namespace host
