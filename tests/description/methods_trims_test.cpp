// The current-output trims and return_to_normal, call for call: each output
// under each adjust selection, aborts at the warning and at the entry, and
// the send methods of the selections.
#include "tests/description/methods_support.h"

namespace {

using namespace methods_tests;

// Each prompt holds language sections separated by tagged bars: the untagged first section is
// English, then fr, de and kt follow their tags. The last test checks that each section reaches
// the operator whole.
const std::u16string note =
    u"NOTE-Loop may be returned to automatic control|fr|NOTA- La boucle peut être remise en mode automatique|de|"
    u"HINWEIS- Autom. Steuerg ev. wieder einschalten|kt|.b.NOTE - .e.ru-puwo o-tokonntoro-runi modositekudasai";
const std::u16string warning =
    u"WARN-Loop should be removed from automatic control|fr|ATTENTION- Sortir la boucle du mode automatique|de|"
    u"WARNUNG-Automat. Steuerg. sollte abgeschaltet werd|kt|.b.WARN .e.ru-puno o-tokonntoro-ruwo kaizyositekudasai";
const std::u16string connect =
    u"Connect reference meter|fr|Relier indicateur de réf|de|Referenzanzeige anschl.|kt|"
    u"kizyunnno sokuteikini setuzokusimasu";
const std::u16string enter_text =
    u"Enter meter value|fr|Saisir la valeur de l'indicateur|de|Wert Anzeige eing|kt|"
    u"me-ta-no suutiwo nyuuryokusitekudasai";

// One current output: its number, the names of its selection and value variables, and the
// parameter number through which its adjust value is read and written via varIdx11.
struct Output {
    int n;
    std::string sel, val;
    int p_val;
};
const Output outputs[] = {{1, "CURROUTPADJSEL1", "CURROUTPADJVAL1", 2927},
                          {2, "CURROUTPADJSEL2", "CURROUTPADJVAL2", 3183},
                          {3, "CURROUTPADJSEL3", "CURROUTPADJVAL3", 3439}};

// Builds the method name from the output number, e.g. 2 gives TrimmCurrOutp2.
std::u16string trim_name(int n) {
    return u"TrimmCurrOutp" + com::utf16(std::to_string(n));
}

// The opening and the settings of a trim, then the read of the adjust value.
Lines trim_start(const Output& o) {
    // The arrays line carries the pairs {1,3}, {2,60} and {3,60}; the locals test below finds the
    // status array at size 3 and disp_string1 at 60. The four handling settings come before the
    // adjust read, which ends with a check that reports no abort.
    return arrays({{1, 3}, {2, 60}, {3, 60}}) + opening("TrimmCurrOutp" + std::to_string(o.n)) +
           Lines{on(1, "SetStatusHandlingA(255, 0)"),
                 on(1, "SetErrorHandlingA(0)"),
                 on(1, "SetStatusHandlingB(255, 0)"),
                 on(1, "SetErrorHandlingB(0)"),
                 on(1, "AssignInteger(\"varIdx11\", " + std::to_string(o.p_val) + ") -> true"),
                 on(1, "SendCommand(174) -> 0"),
                 check(false)};
}

std::string selection(const Output& o, int value) {
    // One read of the selection variable returning value. The trim reads it once before each of
    // its three branches.
    return on(1, "IntegerValue(\"" + o.sel + "\") -> " + std::to_string(value));
}

// One end point, not aborted, its prompts in collections first..first+2.
Lines end_point(const Output& o, int preset, int first) {
    // AddAbortMethod comes only after the warning is acknowledged, so an abort at the warning
    // finds no abort method, as a later test shows. The preset is assigned before the entry
    // prompt, and the write with command 175 follows the entry.
    return acknowledge(1, 2, first, warning) +
           Lines{check(false), on(1, "AddAbortMethod(\"return_to_normal\") -> true")} +
           acknowledge(1, 2, first + 1, connect) +
           Lines{check(false), on(1, "AssignFloat(\"" + o.val + "\", " + std::to_string(preset) + ") -> true")} +
           enter(1, 2, first + 2, enter_text, o.val) +
           Lines{check(false), on(1, "AssignInteger(\"varIdx11\", " + std::to_string(o.p_val) + ") -> true"),
                 on(1, "SendCommand(175) -> 0"), check(false)};
}

class Trims : public Methods {};

TEST_F(Trims, EachOutputUnderEachSelection) {
    for (const Output& o : outputs) {
        // The selection chooses the branch. With 0, the note follows the first read. With 1, an
        // end point with preset 4 follows the second read. With 2, an end point with preset 20
        // follows the third read. With 3, no branch runs: trim_start plus three selection reads.
        for (int sel : {0, 1, 2, 3}) {
            set(com::utf16(o.sel), sel);
            Lines expected = trim_start(o) + Lines{selection(o, sel)};
            if (sel == 0) expected = expected + acknowledge(1, 2, 1, note) + Lines{check(false)};
            expected.push_back(selection(o, sel));
            if (sel == 1) expected = expected + end_point(o, 4, 1);
            expected.push_back(selection(o, sel));
            if (sel == 2) expected = expected + end_point(o, 20, 1);
            // The stream label names the output and selection, so the failing combination among
            // the twelve can be told apart.
            EXPECT_EQ(traced(trim_name(o.n)), expected) << "output " << o.n << ", selection " << sel;
        }
    }
}

TEST_F(Trims, TheOperatorsEntryIsTheValueWritten) {
    set(u"CURROUTPADJSEL2", 2);
    traced(u"TrimmCurrOutp2");
    // With no entry set by the script, the value keeps the preset 20 from selection 2 and stays a
    // four-byte float.
    EXPECT_EQ(value(u"CURROUTPADJVAL2").type(), VT_R4);
    EXPECT_EQ(value(u"CURROUTPADJVAL2").get().fltVal, 20.0f) << "preset, then left as it was";
    // 3183 is output 2's adjust parameter, left in the index by the read and the write.
    EXPECT_EQ(value(u"varIdx11").get().iVal, 3183);

    // The entry as the variable's type, a float of 4 bytes, holds it.
    script().entered = com::Variant::r8(19.97);
    traced(u"TrimmCurrOutp2");
    EXPECT_EQ(value(u"CURROUTPADJVAL2").type(), VT_R4);
    EXPECT_EQ(value(u"CURROUTPADJVAL2").get().fltVal, 19.97f);
}

// Selection 1 produces three prompts, each of which must receive all five locals by reference.
TEST_F(Trims, EachPromptHandsAllFiveLocalsByReference) {
    set(u"CURROUTPADJSEL1", 1);
    traced(u"TrimmCurrOutp1");
    ASSERT_EQ(contexts().size(), 1u);
    const auto& seen = contexts()[0]->locals_seen();
    ASSERT_EQ(seen.size(), 3u);  // warning, connect, enter
    // disp_string1 of the first prompt is kept so that every later prompt can be checked to hand
    // the same array.
    IUnknown* display = seen[0][1].value.get().punkVal;
    for (const auto& locals : seen) {
        ASSERT_EQ(locals.size(), 5u);
        const char16_t* keys[] = {u"status", u"disp_string1", u"disp_string2", u"slen1", u"slen2"};
        const VARTYPE types[] = {VT_BYREF | VT_UNKNOWN, VT_BYREF | VT_UNKNOWN, VT_BYREF | VT_UNKNOWN, VT_BYREF | VT_I4,
                                 VT_BYREF | VT_I4};
        for (std::size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(locals[i].key, keys[i]);
            EXPECT_EQ(locals[i].vt, types[i]);
            // The same variables of the run at every prompt.
            EXPECT_EQ(locals[i].address, seen[0][i].address);
        }
        // Both lengths are 60, the size of the display arrays.
        EXPECT_EQ(locals[3].value.get().lVal, 60);
        EXPECT_EQ(locals[4].value.get().lVal, 60);
        // disp_string1 is the array that received the prompt's text.
        EXPECT_EQ(locals[1].value.get().punkVal, display);
        auto* array = refkit::impl<refkit::DDLocalCharArray>(locals[0].value.get().punkVal);
        ASSERT_TRUE(array);
        EXPECT_EQ(array->size(), 3);
    }
    auto* shown = refkit::impl<refkit::DDLocalCharArray>(display);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->size(), 60);
}

TEST_F(Trims, AbortAtTheEntryRunsReturnToNormalAndWritesNothing) {
    set(u"CURROUTPADJSEL3", 1);
    set(u"varIdx11", 0);
    // varIdx11 starts at 0, so the 3439 checked after the run comes from this run's calls.
    script().aborted_from = 4;  // the read, the warning, the connection, then the entry
    const Output& o = outputs[2];
    // After the aborted check, return_to_normal is looked up by name and run with its opening
    // marked 2 and one array of 60. Its note is acknowledged and its own check also reports an
    // abort, after which the abort list is read again and the method fetched through the kernel.
    // No SendCommand(175) appears.
    const Lines expected =
        trim_start(o) + Lines{selection(o, 1), selection(o, 1)} + acknowledge(1, 2, 1, warning) +
        Lines{check(false), on(1, "AddAbortMethod(\"return_to_normal\") -> true")} + acknowledge(1, 2, 2, connect) +
        Lines{check(false), on(1, "AssignFloat(\"CURROUTPADJVAL3\", 4) -> true")} +
        enter(1, 2, 3, enter_text, "CURROUTPADJVAL3") +
        Lines{check(true),
              on(1, "AbortMethods() -> DDReferenceList#1"),
              "DDReferenceList#1: IDDReferenceList.Count -> 1",
              "DDReferenceList#1: IDDReferenceList.Item(1) -> DDReference#1(\"return_to_normal\",4)",
              "ComponentModel: IComponentModel.Items -> DDItemRegistry#1",
              "DDItemRegistry#1: IDDItemRegistry.Item(DDReference#1(\"return_to_normal\",4)) -> DDItem#1",
              "DDItem#1: IDDItem.AsMethod() -> DDMethod#1",
              "DDReference#1: IDDReference.ItemName -> \"return_to_normal\""} +
        arrays({{4, 60}}) + opening("return_to_normal", 2) + acknowledge(2, 4, 4, note) +
        Lines{check(true, 2), on(1, "AbortMethods() -> DDReferenceList#1"),
              "DDReferenceList#1: IDDReferenceList.Count -> 1",
              "DDReferenceList#1: IDDReferenceList.Item(1) -> DDReference#1(\"return_to_normal\",4)",
              "Kernel: IKernel.GetMethod(DDReference#1(\"return_to_normal\",4)) -> DDMethod#1"};
    EXPECT_EQ(traced(u"TrimmCurrOutp3"), expected);
    // The value keeps the preset 4 assigned before the entry.
    EXPECT_EQ(value(u"CURROUTPADJVAL3").get().fltVal, 4.0f);
    EXPECT_EQ(value(u"varIdx11").get().iVal, 3439) << "only the read's index";
    // return_to_normal hands its two locals.
    ASSERT_EQ(contexts().size(), 2u);
    // The second context is return_to_normal's; its first prompt hands only disp_string1 and
    // slen1, with length 60.
    const auto& locals = contexts()[1]->locals_seen().at(0);
    ASSERT_EQ(locals.size(), 2u);
    EXPECT_EQ(locals[0].key, u"disp_string1");
    EXPECT_EQ(locals[1].key, u"slen1");
    EXPECT_EQ(locals[1].vt, VT_BYREF | VT_I4);
    EXPECT_EQ(locals[1].value.get().lVal, 60);
}

TEST_F(Trims, AbortAtTheWarningFindsNoAbortMethodYet) {
    set(u"CURROUTPADJSEL1", 2);
    // With selection 2 the end point follows the third read. The abort at the second check, the
    // warning, comes before AddAbortMethod, so both listings count 0.
    script().aborted_from = 2;
    const Output& o = outputs[0];
    const Lines expected =
        trim_start(o) + Lines{selection(o, 2), selection(o, 2), selection(o, 2)} + acknowledge(1, 2, 1, warning) +
        Lines{check(true), on(1, "AbortMethods() -> DDReferenceList#1"),
              "DDReferenceList#1: IDDReferenceList.Count -> 0", on(1, "AbortMethods() -> DDReferenceList#1"),
              "DDReferenceList#1: IDDReferenceList.Count -> 0"};
    EXPECT_EQ(traced(u"TrimmCurrOutp1"), expected);
}

TEST_F(Trims, AbortAfterTheReadEndsBeforeAnyPrompt) {
    set(u"CURROUTPADJSEL2", 0);
    script().aborted_from = 1;
    // The abort lands on the read's own check, so no selection is read and no prompt shown.
    const Lines trace = traced(u"TrimmCurrOutp2");
    const Lines expected = trim_start(outputs[1]);
    ASSERT_GE(trace.size(), expected.size());
    // All but the last line of trim_start must match. The last becomes an aborting check, and the
    // trace ends with an empty abort list.
    EXPECT_EQ(slice(trace, 0, expected.size() - 1), slice(expected, 0, expected.size() - 1));
    EXPECT_EQ(trace[expected.size() - 1], check(true));
    EXPECT_EQ(trace.back(), "DDReferenceList#1: IDDReferenceList.Count -> 0");
}

// Every prompt reaches the operator whole, in the kit's language (English
// where a text has no section in it).
TEST_F(Trims, EachPromptShowsWholeInTheChosenLanguage) {
    struct Case {
        const char16_t* language;
        std::vector<std::string> prompts;
    };
    // it has no section in the texts, so it falls back to the English first section.
    const Case cases[] = {
        {u"en",
         {"NOTE-Loop may be returned to automatic control", "WARN-Loop should be removed from automatic control",
          "Connect reference meter", "Enter meter value"}},
        {u"fr",
         {"NOTA- La boucle peut être remise en mode automatique", "ATTENTION- Sortir la boucle du mode automatique",
          "Relier indicateur de réf", "Saisir la valeur de l'indicateur"}},
        {u"de",
         {"HINWEIS- Autom. Steuerg ev. wieder einschalten", "WARNUNG-Automat. Steuerg. sollte abgeschaltet werd",
          "Referenzanzeige anschl.", "Wert Anzeige eing"}},
        {u"kt",
         {".b.NOTE - .e.ru-puwo o-tokonntoro-runi modositekudasai",
          ".b.WARN .e.ru-puno o-tokonntoro-ruwo kaizyositekudasai", "kizyunnno sokuteikini setuzokusimasu",
          "me-ta-no suutiwo nyuuryokusitekudasai"}},
        {u"it",
         {"NOTE-Loop may be returned to automatic control", "WARN-Loop should be removed from automatic control",
          "Connect reference meter", "Enter meter value"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> prompts;
        // Selection 0 shows the note and selection 1 shows warning, connect and entry, so the two
        // runs collect four prompts in the order of each case.
        for (int sel : {0, 1}) {
            kit().method_contexts().reset();
            script().language = c.language;
            set(u"CURROUTPADJSEL1", sel);
            for (const auto& line : traced(u"TrimmCurrOutp1")) {
                // A prompt's text starts one character past the prefix, after its opening quote,
                // and ends before the closing quote ahead of ", I2:0". Both sides pass through
                // quote so they compare in the same form.
                for (const char* member : {"Acknowledge(", "GetDeviceVariableValue("}) {
                    const std::string start = on(1, member);
                    if (line.rfind(start, 0) != 0) continue;
                    const std::size_t end = line.find("\", I2:0");
                    prompts.push_back(refkit::quote(com::utf16(line.substr(start.size() + 1, end - start.size() - 1))));
                }
            }
        }
        std::vector<std::string> expected;
        for (const auto& p : c.prompts) expected.push_back(refkit::quote(com::utf16(p)));
        EXPECT_EQ(prompts, expected) << com::utf8(c.language);
    }
}

TEST_F(Trims, ReturnToNormalShowsTheNote) {
    const Lines expected =
        arrays({{1, 60}}) + opening("return_to_normal") + acknowledge(1, 1, 1, note) + Lines{check(false)};
    // Run alone, return_to_normal has one array of 60 and shows the note at level 1.
    EXPECT_EQ(traced(u"return_to_normal"), expected);
    // Aborted on its own, not as an abort method: it has no abort methods.
    script().aborted_from = 1;
    // When it is aborted itself, both listings find no abort method.
    const Lines aborted =
        arrays({{1, 60}}) + opening("return_to_normal") + acknowledge(1, 1, 1, note) +
        Lines{check(true), on(1, "AbortMethods() -> DDReferenceList#1"),
              "DDReferenceList#1: IDDReferenceList.Count -> 0", on(1, "AbortMethods() -> DDReferenceList#1"),
              "DDReferenceList#1: IDDReferenceList.Count -> 0"};
    EXPECT_EQ(traced(u"return_to_normal"), aborted);
}

}  // namespace
