// The six display lines: what each assignment offers under the device's
// configuration, when a line's format, display mode and 100 % value apply,
// and the unit of the 100 % value.
#include <algorithm>
#include <map>
#include <regex>
#include <set>

#include "tests/description/display_support.h"
#include "tests/description/trace_lines.h"
#include "tests/figures.h"

namespace {

using namespace display_tests;
using testing_support::count_lines;
using testing_support::Description;
using testing_support::slice;

// Names the variables that belong to one display line. Both main lines leave display_mode empty.
struct LineNames {
    std::u16string_view assignment, hundred_percent, format, display_mode;  // "" for none
};
// The rows are ordered main, additional and information, each followed by its MULT twin.
const LineNames lines[] = {
    {u"HMIASSIGNLINE", u"HMIHUNDREDPERCENTVAL", u"HMIFORMAT", u""},
    {u"HMIASSIGNLINEMULTMAIN", u"HMIHUNDREDPERCENTVALMULTMAIN", u"HMIFORMATMULTMAIN", u""},
    {u"HMIASSIGNLINEADD", u"HMIHUNDREDPERCENTVALADD", u"HMIFORMATADD", u"HMIDISPLAYMODEADD"},
    {u"HMIASSIGNLINEMULTADD", u"HMIHUNDREDPERCENTVALMULTADD", u"HMIFORMATMULTADD", u"HMIDISPLAYMODEMULTADD"},
    {u"HMIASSIGNLINEINFO", u"HMIHUNDREDPERCENTVALINFO", u"HMIFORMATINFO", u"HMIDISPLAYMODEINFO"},
    {u"HMIASSIGNLINEMULTINFO", u"HMIHUNDREDPERCENTVALMULTINFO", u"HMIFORMATMULTINFO", u"HMIDISPLAYMODEMULTINFO"},
};
// A line counts as main exactly when it has no display mode, which holds for the first two rows.
bool is_main(const LineNames& l) {
    return l.display_mode.empty();
}
bool is_information(const LineNames& l) {
    // Only HMIASSIGNLINEINFO and HMIASSIGNLINEMULTINFO end in INFO, so these two lines get the
    // information list.
    return l.assignment.ends_with(u"INFO");
}

using testing_support::reads;

// Where the assignments' entries live, and this file, which holds their figures and lists.
constexpr const char* assignment_h = "variables/display/assignment.h";
// Passed to figures::update and figures::agree, so that a failure message names the file whose
// lists must be adjusted.
constexpr const char* this_file = "tests/description/display_lines_test.cpp";

// The limits by EnumLimitRule of the main lines' assignments and of the others',
// whatever is offered (the rows of display_sweep_test.cpp hold them too).
constexpr LONG main_limit = 748, other_limit = 1206;

class DisplayLines : public Description {
protected:
    // The values that the choice lists depend on.
    void configure(int channel1, int channel2, int slot2, int slot3, int totalizers, int state) {
        set(u"SENSSONICPARAMEASUREMENT1", channel1);
        set(u"SENSSONICPARAMEASUREMENT2", channel2);
        set(u"HWBLOCKTABLEENTRY2", slot2);
        set(u"HWBLOCKTABLEENTRY3", slot3);
        set(u"TOTASSIGN1", totalizers & 1 ? 10 : 0);
        set(u"TOTASSIGN2", totalizers & 2 ? 13 : 0);
        set(u"TOTASSIGN3", totalizers & 4 ? 14 : 0);
        set(u"HMISTATELOCKING", state);
    }
    // Keeps the keys in the order the type lists them. The tests compare against ascending
    // vectors, so the order is checked as well as the contents.
    std::vector<LONG> offered(std::u16string_view name) {
        std::vector<LONG> values;
        for (const auto& e : computed<refkit::DDVariable>(host::Kind::var, name).type().enum_values())
            values.push_back(e.key);
        return values;
    }
};

// Assignment

TEST_F(DisplayLines, AssignmentCallForCall) {
    // The empty configuration: no channel, slot values 72 and 76, no totalizer, and state 0.
    configure(0, 0, 72, 76, 0, 0);
    const Lines t = trace(host::Kind::var, u"HMIASSIGNLINE");
    // Everything up to the first entry. The EnumLimit is main_limit even though only values 0 and
    // 50 are offered here. Entry 0 is OFF, and the write grant reads the state as read 1.
    const Lines head = Lines{"Obj: IDDVariable.SetValidity(true)"} + class_flag(2) +
                       Lines{"Obj: IDDVariable.SetLabel(\"|en|ASSIGN|de|ZUORDNUNG|fr|AFFECTATION|it|ASSEGNAZIONE\")"} +
                       clear_handling() + read(1, 1, "HMISTATELOCKING", "I2:0") + grant(false) +
                       post_edit(2, "give_update_notice") + on_type("SetKind(4)") + on_type("SetSize(1)") +
                       on_type("SetEnumLimit(" + std::to_string(main_limit) + ")") +
                       entry(1, 0, "|en|OFF|de|AUS|fr|ARRET|it|INATTIVO");
    // Only the first head.size() lines are compared here, because the lines after them depend on
    // the entries. The streamed text tells which list and header to update.
    EXPECT_EQ(slice(t, 0, head.size()), head)
        << figures::update("`head` of DisplayLines.AssignmentCallForCall", this_file, assignment_h);
    // One SetValidity means the assignment has no validity rule that could change it.
    EXPECT_EQ(count_lines(t, "SetValidity"), 1u);

    // Every entry's condition reads its operands anew, channel 1 before
    // channel 2 and slot 2 before slot 3.
    const std::string S = "HMISTATELOCKING", c1 = "SENSSONICPARAMEASUREMENT1", c2 = "SENSSONICPARAMEASUREMENT2",
                      h2 = "HWBLOCKTABLEENTRY2", h3 = "HWBLOCKTABLEENTRY3";
    // The write grant's state read comes first. Each entry condition then adds its own reads in
    // entry order, even when a channel is read again.
    std::vector<std::string> main_reads = {S};
    // Counting the main list: 1 + 8 (values 1 to 6) + 6 (19 to 23) + 4 (33 to 35) + 8 (51 to 54) +
    // 3 (55 to 57) + 2 (69, 73) = 32. That is the figure checked below.
    for (const auto& r : {std::vector{c1}, {c2}, {c1, c2}, {c1}, {c2}, {c1, c2},   // 1 to 6
                          {c1}, {c2}, {c1, c2}, {c1}, {c2},                       // 19 to 23
                          {c1}, {c2}, {c1, c2},                                   // 33 to 35
                          {h2, h3}, {h2, h3}, {h2, h3}, {h2, h3},                 // 51 to 54
                          {std::string("TOTASSIGN1")}, {std::string("TOTASSIGN2")},
                          {std::string("TOTASSIGN3")},                            // 55 to 57
                          {S}, {S}})                                              // 69, 73
        main_reads.insert(main_reads.end(), r.begin(), r.end());
    const std::vector<std::string> read_main = reads(t);
    EXPECT_EQ(read_main, main_reads) << figures::update("`main_reads` of DisplayLines.AssignmentCallForCall", this_file,
                                                        assignment_h);

    std::vector<std::string> other_reads = {S};
    // The other lines add entries 36 to 38, 45, 46, 58 and 65 to 67. This gives 1 + 8 + 6 + 8 + 2
    // + 8 + 3 + 5 + 2 = 43 reads.
    for (const auto& r : {std::vector{c1}, {c2}, {c1, c2}, {c1}, {c2}, {c1, c2},  // 1 to 6
                          {c1}, {c2}, {c1, c2}, {c1}, {c2},                      // 19 to 23
                          {c1}, {c2}, {c1, c2}, {c1}, {c2}, {c1, c2},            // 33 to 38
                          {c1}, {c2},                                            // 45, 46
                          {h2, h3}, {h2, h3}, {h2, h3}, {h2, h3},                // 51 to 54
                          {std::string("TOTASSIGN1")}, {std::string("TOTASSIGN2")},
                          {std::string("TOTASSIGN3")},                           // 55 to 57
                          {c1}, {c1}, {c2}, {c1, c2},                            // 58, 65 to 67
                          {S}, {S}})                                             // 69, 73
        other_reads.insert(other_reads.end(), r.begin(), r.end());
    // One list serves the additional and the information line. The value 62, which only the
    // information list offers, therefore adds no read.
    const std::vector<std::string> read_additional = reads(trace(host::Kind::var, u"HMIASSIGNLINEMULTADD")),
                                   read_information = reads(trace(host::Kind::var, u"HMIASSIGNLINEINFO"));
    const std::string other_list =
        figures::update("`other_reads` of DisplayLines.AssignmentCallForCall", this_file, assignment_h);
    EXPECT_EQ(read_additional, other_reads) << "HMIASSIGNLINEMULTADD: " << other_list;
    EXPECT_EQ(read_information, other_reads) << "HMIASSIGNLINEINFO: " << other_list;
    // Checks the counts 32, 43 and 43 against the figures recorded in assignment.h.
    const figures::Figure figures[] = {
        figures::figure("reads of HMIASSIGNLINE", 32, read_main.size(), assignment_h),
        figures::figure("reads of HMIASSIGNLINEMULTADD", 43, read_additional.size(), assignment_h),
        figures::figure("reads of HMIASSIGNLINEINFO", 43, read_information.size(), assignment_h),
    };
    EXPECT_TRUE(figures::agree(figures, "DisplayLines.AssignmentCallForCall (" + std::string(this_file) + ")"));

    // The assignment's validity computation reads nothing.
    EXPECT_EQ(trace(host::Kind::var_validity, u"HMIASSIGNLINEINFO"),
              (Lines{"Obj: IDDVariable.SetValidity(true)", "Obj: IDDVariable.Validity -> true"}));
}

TEST_F(DisplayLines, WhatEachConfigurationOffers) {
    using V = std::vector<LONG>;
    struct Case {
        const char* what;
        int channel1, channel2, slot2, slot3, totalizers, state;
        // Both lists must be ascending, because the insertion of 62 below uses upper_bound.
        V main, additional;  // the information list is the additional list with 62
    };
    // Example: "channel 1" offers 1, 4, 19, 22 and 33 beyond 0 and 50 on the main lines. The other
    // lines also get 36, 45, 58 and 65. State 2 adds 69 and 73, and state 3 does not.
    const Case cases[] = {
        {"nothing", 0, 0, 72, 76, 0, 0, {0, 50}, {0, 50}},
        {"channel 1", 4, 0, 72, 72, 0, 1, {0, 1, 4, 19, 22, 33, 50}, {0, 1, 4, 19, 22, 33, 36, 45, 50, 58, 65}},
        {"channel 2", 0, 3, 72, 72, 0, 1, {0, 2, 5, 20, 23, 34, 50}, {0, 2, 5, 20, 23, 34, 37, 46, 50, 66}},
        {"both channels", 1, 5, 76, 76, 0, 3,
         {0, 1, 2, 3, 4, 5, 6, 19, 20, 21, 22, 23, 33, 34, 35, 50},
         {0, 1, 2, 3, 4, 5, 6, 19, 20, 21, 22, 23, 33, 34, 35, 36, 37, 38, 45, 46, 50, 58, 65, 66, 67}},
        {"current and pulse output", 0, 0, 96, 68, 0, 0, {0, 50, 51, 53}, {0, 50, 51, 53}},
        {"pulse and current output", 0, 0, 68, 96, 0, 0, {0, 50, 51, 53}, {0, 50, 51, 53}},
        {"two current outputs", 0, 0, 96, 96, 0, 0, {0, 50, 51, 52}, {0, 50, 51, 52}},
        {"two pulse outputs", 0, 0, 68, 68, 0, 0, {0, 50, 53, 54}, {0, 50, 53, 54}},
        {"totalizers 1 and 3", 0, 0, 72, 72, 5, 0, {0, 50, 55, 57}, {0, 50, 55, 57}},
        {"service", 0, 0, 72, 72, 0, 2, {0, 50, 69, 73}, {0, 50, 69, 73}},
        {"administrator", 0, 0, 72, 72, 0, 3, {0, 50}, {0, 50}},
    };
    // Collects each line's enum limit per configuration. `run` labels the current row so that
    // `agree` can report which row disagreed with the constants.
    figures::RowChecks limits;  // the same under every configuration
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        limits.run(std::string("the configuration \"") + c.what + "\"");
        configure(c.channel1, c.channel2, c.slot2, c.slot3, c.totalizers, c.state);
        V information = c.additional;
        // Places 62 at its sorted position. {0, 50} becomes {0, 50, 62}, and for "both channels"
        // 62 lands between 58 and 65.
        information.insert(std::upper_bound(information.begin(), information.end(), 62), 62);
        for (const LineNames& l : lines) {
            const V& list = is_main(l) ? c.main : is_information(l) ? information : c.additional;
            EXPECT_EQ(offered(l.assignment), list)
                << com::utf8(l.assignment) << ": "
                << figures::update(
                       std::string("the case \"") + c.what + "\" of DisplayLines.WhatEachConfigurationOffers",
                       this_file, assignment_h);
            auto& v = computed<refkit::DDVariable>(host::Kind::var, l.assignment);
            // Each line's limit must stay at its constant whatever the configuration offers.
            limits.check("limit of " + com::utf8(l.assignment), is_main(l) ? main_limit : other_limit,
                         v.type().enum_limit(), assignment_h);
            // Each assignment is valid under every configuration.
            EXPECT_TRUE(v.validity());
        }
    }
    EXPECT_TRUE(limits.agree("main_limit and other_limit in " + std::string(this_file)));
}

// With every condition holding (once with current outputs, once with pulse
// outputs) the lists hold 25, 34 and 35 entries; a value has one text in
// every list, in four language sections without blanks at their ends.
TEST_F(DisplayLines, ChoiceTexts) {
    std::map<LONG, std::u16string> texts;
    std::map<std::u16string_view, std::set<LONG>> values;
    // Both channels, all three totalizers (7) and state 2 are set, first with 96 in both slots and
    // then with 68. Across the two runs every slot-dependent entry is seen, since 52 needs two
    // current outputs and 54 needs two pulse outputs.
    for (int module : {96, 68}) {
        configure(1, 1, module, module, 7, 2);
        for (const LineNames& l : lines) {
            for (const auto& e : computed<refkit::DDVariable>(host::Kind::var, l.assignment).type().enum_values()) {
                values[l.assignment].insert(e.key);
                const std::u16string& text = e.entry->description().value;
                // `emplace` keeps the first text seen for a value. Each later list must repeat it,
                // and on first insertion the check compares the text with itself.
                const auto [it, added] = texts.emplace(e.key, text);
                EXPECT_EQ(it->second, text) << e.key;
            }
        }
    }
    // 35 for the information line is the additional line's 34 plus the value 62.
    const figures::Figure figures[] = {
        figures::figure("values HMIASSIGNLINE offers", 25, values[u"HMIASSIGNLINE"].size(), assignment_h),
        figures::figure("values HMIASSIGNLINEADD offers", 34, values[u"HMIASSIGNLINEADD"].size(), assignment_h),
        figures::figure("values HMIASSIGNLINEINFO offers", 35, values[u"HMIASSIGNLINEINFO"].size(), assignment_h),
    };
    EXPECT_TRUE(figures::agree(figures, "DisplayLines.ChoiceTexts (" + std::string(this_file) + ")"));
    // Each twin offers exactly what its line offers.
    EXPECT_EQ(values[u"HMIASSIGNLINEMULTMAIN"], values[u"HMIASSIGNLINE"]);
    EXPECT_EQ(values[u"HMIASSIGNLINEMULTADD"], values[u"HMIASSIGNLINEADD"]);
    EXPECT_EQ(values[u"HMIASSIGNLINEMULTINFO"], values[u"HMIASSIGNLINEINFO"]);

    // Each text must hold four nonempty sections in the order en, de, fr, it, and none may contain
    // '|'.
    const std::regex sections("^\\|en\\|([^|]+)\\|de\\|([^|]+)\\|fr\\|([^|]+)\\|it\\|([^|]+)$");
    for (const auto& [value, text] : texts) {
        const std::string t = com::utf8(text);
        std::smatch m;
        // Stops the test at the first nonconforming text, since `m` would be empty and `m[i]`
        // unusable.
        ASSERT_TRUE(std::regex_match(t, m, sections)) << value << ": " << t;
        // Only the ends of a section may not be blank. Inner double blanks are allowed, as
        // texts[1] shows.
        for (std::size_t i = 1; i <= 4; ++i)
            EXPECT_TRUE(m[i].str().front() != ' ' && m[i].str().back() != ' ') << value << ": " << t;
    }
    // Spot checks of single values' full texts.
    EXPECT_EQ(texts[1], u"|en|VOLUME FLOW  CH1|de|VOLUMENFLUSS  K1|fr|DEBIT VOLUME CH1|it|PORTATAVOLUM.CH1");
    EXPECT_EQ(texts[22], u"|en|SIG.STRENGTH CH1|de|SIGNALSTÄRKE  K1|fr|AMPL.SIGNAL  CH1|it|AMPIEZZA SEGNCH1");
    EXPECT_EQ(texts[46], u"|en|SIGNAL BAR   CH2|de|SIGNAL BAR    K2|fr|AMPL.S.BAR   CH2|it|B/GINT.SEG.  CH2");
    EXPECT_EQ(texts[67], u"|en|CALC. FLOW DIR.|de|BERECH.FL.RICHT.|fr|CALC. FLOW DIR.|it|DIREZIONeCALCOL.");
}

// Format and display mode

TEST_F(DisplayLines, FormatCallForCall) {
    set(u"HMIASSIGNLINEADD", 36);
    set(u"HMISTATELOCKING", 1);
    // Assignment 36 is outside the format's values, so the rule reads the assignment six times and
    // ends invalid.
    Lines validity = {"Obj: IDDVariable.SetValidity(true)"};
    for (int n = 1; n <= 6; ++n) validity = validity + read(n, 1, "HMIASSIGNLINEADD", "I2:36");
    validity.push_back("Obj: IDDVariable.SetValidity(false)");
    // After the validity part the state is read as read 7. At state 1 writing is granted. The five
    // formats are values 0 to 4 under EnumLimit(4).
    const Lines expected = validity + class_flag(2) +
                           Lines{"Obj: IDDVariable.SetLabel(\"|en|FORMAT|de|FORMAT|fr|FORMAT|it|FORMATO\")"} +
                           clear_handling() + read(7, 2, "HMISTATELOCKING", "I2:1") + grant(true) +
                           on_type("SetKind(4)") + on_type("SetSize(1)") + on_type("SetEnumLimit(4)") +
                           entry(1, 0, "|en|xxxxx.") + entry(2, 1, "|en|xxxx.x") + entry(3, 2, "|en|xxx.xx") +
                           entry(4, 3, "|en|xx.xxx") + entry(5, 4, "|en|x.xxxx");
    // Names the rule and the lists to adjust when this trace changes.
    const std::string format_rule =
        figures::update("`expected` of DisplayLines.FormatCallForCall (the rule's reads: `validity`)", this_file,
                        "the format rule in variables/display/formats.h");
    EXPECT_EQ(trace(host::Kind::var, u"HMIFORMATADD"), expected) << format_rule;
    EXPECT_EQ(trace(host::Kind::var_validity, u"HMIFORMATADD"), validity + Lines{"Obj: IDDVariable.Validity -> false"})
        << format_rule;

    // The display mode reads the assignment twice and is valid at 36.
    const Lines mode = Lines{"Obj: IDDVariable.SetValidity(true)"} + read(1, 1, "HMIASSIGNLINEADD", "I2:36") +
                       read(2, 1, "HMIASSIGNLINEADD", "I2:36") + Lines{"Obj: IDDVariable.SetValidity(true)"};
    const Lines t = trace(host::Kind::var, u"HMIDISPLAYMODEADD");
    EXPECT_EQ(slice(t, 0, mode.size()), mode);
    const Lines tail = on_type("SetEnumLimit(1)") + entry(1, 0, "|en|STANDARD|de|STANDARD|fr|STANDARD|it|STANDARD") +
                       entry(2, 1, "|en|SYMMETRY|de|SYMMETRIE|fr|SYMETRIQUE|it|SIMMETRICO");
    // Only the head, the tail and the label line are compared. The 16 lines between the validity
    // part and the label are not spelled out.
    EXPECT_EQ(slice(t, t.size() - tail.size(), tail.size()), tail);
    EXPECT_EQ(
        slice(t, mode.size() + 16, 1),
        Lines{"Obj: IDDVariable.SetLabel(\"|en|DISPLAY MODE|de|ANZEIGEMODUS|fr|MODE AFFICHAGE|it|MODO DISPLAY\")"});
}

TEST_F(DisplayLines, WhenFormatAndDisplayModeApply) {
    struct Case {
        int assigned;
        bool format, display_mode;  // on the additional and information lines
        bool main_format;
    };
    // On the other lines the format applies at 1 to 35, 50 to 57, 69 and 73, and the display mode
    // applies at 36 to 38. A main line's format is valid at every value except 0, including -1 and
    // 74.
    const Case cases[] = {
        {0, false, false, false},  {1, true, false, true},    {6, true, false, true},   {19, true, false, true},
        {35, true, false, true},   {36, false, true, true},   {37, false, true, true},  {38, false, true, true},
        {39, false, false, true},  {45, false, false, true},  {49, false, false, true}, {50, true, false, true},
        {57, true, false, true},   {58, false, false, true},  {62, false, false, true}, {65, false, false, true},
        {68, false, false, true},  {69, true, false, true},   {73, true, false, true},  {74, false, false, true},
        {-1, false, false, true},
    };
    // The cases set each line in turn, so earlier lines still hold the case's value.
    // TwinsFollowTheirOwnLine shows that this cannot affect the results.
    for (const Case& c : cases) {
        for (const LineNames& l : lines) {
            SCOPED_TRACE(com::utf8(l.assignment) + " = " + std::to_string(c.assigned));
            set(l.assignment, c.assigned);
            const bool format = is_main(l) ? c.main_format : c.format;
            EXPECT_EQ(computed<refkit::DDVariable>(host::Kind::var, l.format).validity(), format);
            EXPECT_EQ(compute(host::Kind::var_validity, l.format).validity, format);
            // Main lines have no display mode to check.
            if (is_main(l)) continue;
            EXPECT_EQ(computed<refkit::DDVariable>(host::Kind::var, l.display_mode).validity(), c.display_mode);
            EXPECT_EQ(compute(host::Kind::var_validity, l.display_mode).validity, c.display_mode);
        }
    }
}

// Each setting follows its own line's assignment alone, and each twin its own.
TEST_F(DisplayLines, TwinsFollowTheirOwnLine) {
    // Zeroing every line first means only the three lines set below can make anything valid.
    for (const LineNames& l : lines) set(l.assignment, 0);
    set(u"HMIASSIGNLINEMULTMAIN", 4);
    set(u"HMIASSIGNLINEMULTADD", 1);
    set(u"HMIASSIGNLINEINFO", 37);
    // Expected: MULTMAIN = 4 gives its 100 % value and format. MULTADD = 1 gives its format only.
    // INFO = 37 gives its 100 % value and display mode, but not its format.
    std::set<std::string> valid;
    for (const LineNames& l : lines)
        for (std::u16string_view name : {l.hundred_percent, l.format, l.display_mode})
            if (!name.empty() && compute(host::Kind::var_validity, name).validity == true)
                valid.insert(com::utf8(name));
    EXPECT_EQ(valid, (std::set<std::string>{"HMIHUNDREDPERCENTVALMULTMAIN", "HMIFORMATMULTMAIN", "HMIFORMATMULTADD",
                                            "HMIHUNDREDPERCENTVALINFO", "HMIDISPLAYMODEINFO"}));
}

// 100 % values

TEST_F(DisplayLines, HundredPercentValueCallForCall) {
    set(u"HMIASSIGNLINE", 5);
    set(u"SYSUNITVOLFLOW", 10);
    set(u"HMISTATELOCKING", 2);
    // A main line's 100 % value reads its assignment twice, and at 5 it is valid.
    const Lines validity = Lines{"Obj: IDDVariable.SetValidity(true)"} + read(1, 1, "HMIASSIGNLINE", "I2:5") +
                           read(2, 1, "HMIASSIGNLINE", "I2:5") + Lines{"Obj: IDDVariable.SetValidity(true)"};
    // The unit is first cleared to "", then set from the assignment and SYSUNITVOLFLOW: unit code
    // 10 yields m³/h here. The range is ±1e21 in format 5.4f.
    const Lines expected =
        validity + class_flag(2) +
        Lines{"Obj: IDDVariable.SetLabel(\"|en|100%-VALUE|de|100%-WERT|fr|VALEUR 100%|it|VALORE 100%\")"} +
        clear_handling() + read(3, 2, "HMISTATELOCKING", "I2:2") + grant(true) +
        Lines{"Obj: IDDVariable.SetConstantUnit(\"\")"} + read(4, 1, "HMIASSIGNLINE", "I2:5") +
        read(5, 3, "SYSUNITVOLFLOW", "I2:10") + Lines{"Obj: IDDVariable.SetConstantUnit(\"|en|m³/h\")"} +
        float_type("5.4f", "R8:-1e+21", "R8:1e+21");
    EXPECT_EQ(trace(host::Kind::var, u"HMIHUNDREDPERCENTVAL"), expected);
    EXPECT_EQ(trace(host::Kind::var_validity, u"HMIHUNDREDPERCENTVAL"),
              validity + Lines{"Obj: IDDVariable.Validity -> true"});

    // The other lines test two ranges: four reads for the validity, five in all.
    set(u"HMIASSIGNLINEMULTINFO", 0);
    // At 0 the unit is not looked up: SYSUNITVOLFLOW is never read, and both unit calls set "".
    const Lines t = trace(host::Kind::var, u"HMIHUNDREDPERCENTVALMULTINFO");
    EXPECT_EQ(reads(t), (std::vector<std::string>{"HMIASSIGNLINEMULTINFO", "HMIASSIGNLINEMULTINFO",
                                                  "HMIASSIGNLINEMULTINFO", "HMIASSIGNLINEMULTINFO",
                                                  "HMISTATELOCKING", "HMIASSIGNLINEMULTINFO"}));
    EXPECT_EQ(count_lines(t, "SetConstantUnit(\"\")"), 2u);
}

TEST_F(DisplayLines, HundredPercentValueUnit) {
    struct Case {
        std::u16string_view variable, assignment;
        int assigned, unit_code;
        // The own-unit text is read and used as the unit only for unit codes 84 to 87. Code 85
        // with "gal." yields "gal.", and code 84 with "" yields "".
        std::u16string_view own_unit;  // SYSUNITARBITRARYVOL
        bool valid;
        std::u16string_view unit;
        // The number of SetConstantUnit lines in the trace. It is 1 in the two MULTINFO cases at 4
        // and 5 and 2 everywhere else.
        std::size_t unit_calls;
    };
    // The invalid rows pair each line with a value just outside its ranges: 0, 3 and 7 on a main
    // line, and 35 or 39 on the others. They also use 36 and 38, which lie outside a main line's
    // ranges.
    const Case cases[] = {
        {u"HMIHUNDREDPERCENTVAL", u"HMIASSIGNLINE", 5, 10, u"x", true, u"|en|m³/h", 2},
        {u"HMIHUNDREDPERCENTVAL", u"HMIASSIGNLINE", 4, 0, u"x", true, u"|en|cm³/s", 2},
        {u"HMIHUNDREDPERCENTVALMULTMAIN", u"HMIASSIGNLINEMULTMAIN", 6, 83, u"x", true, u"|en|imp.bbl/d PETR.", 2},
        {u"HMIHUNDREDPERCENTVALADD", u"HMIASSIGNLINEADD", 37, 85, u"gal.", true, u"gal.", 2},
        {u"HMIHUNDREDPERCENTVALADD", u"HMIASSIGNLINEADD", 37, 84, u"", true, u"", 2},
        {u"HMIHUNDREDPERCENTVALMULTADD", u"HMIASSIGNLINEMULTADD", 38, 87, u"bl/d", true, u"bl/d", 2},
        {u"HMIHUNDREDPERCENTVALINFO", u"HMIASSIGNLINEINFO", 36, 27, u"x", true, u"|en|Ml/d MEGA", 2},
        {u"HMIHUNDREDPERCENTVALMULTINFO", u"HMIASSIGNLINEMULTINFO", 4, 88, u"x", true, u"", 1},
        {u"HMIHUNDREDPERCENTVALMULTINFO", u"HMIASSIGNLINEMULTINFO", 5, -1, u"x", true, u"", 1},
        {u"HMIHUNDREDPERCENTVAL", u"HMIASSIGNLINE", 0, 10, u"x", false, u"", 2},
        {u"HMIHUNDREDPERCENTVAL", u"HMIASSIGNLINE", 3, 10, u"x", false, u"", 2},
        {u"HMIHUNDREDPERCENTVAL", u"HMIASSIGNLINE", 7, 10, u"x", false, u"", 2},
        {u"HMIHUNDREDPERCENTVALADD", u"HMIASSIGNLINEADD", 35, 10, u"x", false, u"", 2},
        {u"HMIHUNDREDPERCENTVAL", u"HMIASSIGNLINE", 36, 10, u"x", false, u"", 2},
        {u"HMIHUNDREDPERCENTVALMULTMAIN", u"HMIASSIGNLINEMULTMAIN", 38, 10, u"x", false, u"", 2},
        {u"HMIHUNDREDPERCENTVALINFO", u"HMIASSIGNLINEINFO", 39, 10, u"x", false, u"", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(com::utf8(c.assignment) + " = " + std::to_string(c.assigned) + ", unit " +
                     std::to_string(c.unit_code));
        set(c.assignment, c.assigned);
        set(u"SYSUNITVOLFLOW", c.unit_code);
        set(u"SYSUNITARBITRARYVOL", com::Variant::text(c.own_unit));
        const Lines t = trace(host::Kind::var, c.variable);
        EXPECT_EQ(count_lines(t, "SetConstantUnit("), c.unit_calls);
        // SYSUNITVOLFLOW is read exactly once when the value is valid and never otherwise.
        EXPECT_EQ(count_lines(t, "(\"SYSUNITVOLFLOW\",0)"), c.valid ? 1u : 0u);
        // The bool on the right converts to 1 or 0, so the own unit must be read once exactly when
        // the value is valid and the code lies in 84 to 87.
        EXPECT_EQ(count_lines(t, "(\"SYSUNITARBITRARYVOL\",0)"), c.valid && c.unit_code >= 84 && c.unit_code <= 87);
        auto& v = computed<refkit::DDVariable>(host::Kind::var, c.variable);
        EXPECT_EQ(v.validity(), c.valid);
        EXPECT_EQ(v.unit(), c.unit);
        // The validity-only computation must agree with the built variable.
        EXPECT_EQ(compute(host::Kind::var_validity, c.variable).validity, c.valid);
    }
}

}  // namespace
