// Call-for-call traces of menu builds: a plain menu, a menu with a nested
// block, a root menu with its array members (one element missing), the
// connection menu with its collection members, and one menu of every part of
// the tree read back as its label, operand reads and appended items.
#include "tests/description/menus_support.h"
#include "tests/description/trace_lines.h"
#include "tests/figures.h"

namespace {

using testing_support::Description;
using testing_support::Lines;

// Turns an int into its decimal text; used to build every "#N" suffix and numeric argument in the
// expected trace lines.
std::string n(int i) {
    return std::to_string(i);
}

using testing_support::operator+;

// Gives the lines every menu trace opens with. The SetLabel line appears only when the label is
// non-empty, so an empty label leaves just the two lines that create DDMenuItems#1 and hand it to
// the menu; events() mirrors this by treating the label as optional.
Lines head(const std::string& label) {
    Lines out;
    if (!label.empty()) out.push_back("Obj: IDDMenu.SetLabel(\"" + label + "\")");
    out.push_back("new DDMenuItems -> DDMenuItems#1");
    out.push_back("Obj: IDDMenu.SetItems(DDMenuItems#1)");
    return out;
}

using testing_support::read;

// The end of an item: its reference set, its qualifiers, the append.
Lines finish(int item, const std::string& reference, const std::vector<int>& qualifiers) {
    // Qualifiers, the Items read and the Add all address this same item text.
    const std::string i = "DDMenuItem#" + n(item);
    // The reference arrives already rendered, so callers pass "null" for an item whose lookup
    // failed or a host-returned reference such as DDReference#9("TOTSUM1",0).
    Lines out{i + ": IDDMenuItem.SetReference(" + reference + ")"};
    // One SetQualifier(q, true) line per qualifier, in the order given; an empty vector adds none.
    for (int q : qualifiers) out.push_back(i + ": IDDMenuItem.SetQualifier(" + n(q) + ", true)");
    // Each append reads the Items property again before Add, so every item ends with these two
    // lines.
    out.push_back("Obj: IDDMenu.Items -> DDMenuItems#1");
    out.push_back("DDMenuItems#1: IDDMenuItems.Add(" + i + ", 0, 0)");
    return out;
}

// One item named by its reference.
Lines add(int item, int reference, const std::string& name, int kind, const std::vector<int>& qualifiers = {}) {
    // Creation of the item and reference, then Init with ", " between name and kind, while the
    // reference passed on to SetReference is written without the space. For example, add(1, 1,
    // "polling_address", 0) gives "new DDMenuItem -> DDMenuItem#1", "new DDReference ->
    // DDReference#1", the Init line, then SetReference(DDReference#1("polling_address",0)), the
    // Items read and Add(DDMenuItem#1, 0, 0).
    const std::string r = "DDReference#" + n(reference);
    return Lines{"new DDMenuItem -> DDMenuItem#" + n(item), "new DDReference -> " + r,
                 r + ": IDDReference.Init(\"" + name + "\", " + n(kind) + ")"} +
           finish(item, r + "(\"" + name + "\"," + n(kind) + ")", qualifiers);
}

// Passed to figures::update and figures::agree so that their messages point at this file.
constexpr const char* this_file = "tests/description/menus_traces_test.cpp";

// Fixture whose trace_of fixes host::Kind::menu, so each test only names the menu it builds.
class MenuTraces : public Description {
protected:
    Lines trace_of(std::u16string_view menu) { return trace(host::Kind::menu, menu); }
};

// No values are set and the menu has no conditions, so no reads appear. Item and reference numbers
// run together (1/1, 2/2), and only the second item carries qualifier 0.
TEST_F(MenuTraces, PlainMenu) {
    // Attaches figures::update's text to any failure in this test.
    SCOPED_TRACE(figures::update("the trace MenuTraces.PlainMenu expects", this_file, "the menu's data in menus/"));
    EXPECT_EQ(trace_of(u"flow_root_hart"), head("|en|HART output|de|HART Ausgang") +
                                               add(1, 1, "polling_address", 0) +
                                               add(2, 2, "request_preambles", 0, {0}));
}

// Each block reads its condition where it stands; the assignment is read only
// inside the open module test.
TEST_F(MenuTraces, NestedBlock) {
    // Attaches figures::update's text to any failure in this test.
    SCOPED_TRACE(figures::update("the trace MenuTraces.NestedBlock expects", this_file, "the menu's data in menus/"));
    set(u"HWBLOCKTABLEENTRY4", 76);
    set(u"STATEINPASSIGN", 1);
    // The same label heads all three expectations below.
    const std::string label = "|en|STATUS INPUT|de|STATUSEINGANG|fr|ENTREE AUX.|it|INGRESSO STATO";
    // With HWBLOCKTABLEENTRY4 at 76 and STATEINPASSIGN at 1, all three blocks open. The first
    // number of each read and the reference number of each add form one sequence (1, 2, 3, 4, 5,
    // 6, 7), so every read takes a place among the references.
    EXPECT_EQ(trace_of(u"StateInp1Group_Menu"),
              head(label) + read(1, 1, "HWBLOCKTABLEENTRY4", "I2:76") + add(1, 2, "stateInpBlock6_Menu", 2) +
                  read(3, 1, "HWBLOCKTABLEENTRY4", "I2:76") + read(4, 2, "STATEINPASSIGN", "I2:1") +
                  add(2, 5, "stateInpBlock10_Menu", 2) + read(6, 1, "HWBLOCKTABLEENTRY4", "I2:76") +
                  add(3, 7, "stateInpBlock14_Menu", 2));

    set(u"STATEINPASSIGN", 0);
    // With the assignment at 0, the second block's read yields I2:0 and stateInpBlock10_Menu is
    // left out. The third block's read then takes number 5, and stateInpBlock14_Menu becomes item
    // 2 with reference 6 instead of 7.
    EXPECT_EQ(trace_of(u"StateInp1Group_Menu"),
              head(label) + read(1, 1, "HWBLOCKTABLEENTRY4", "I2:76") + add(1, 2, "stateInpBlock6_Menu", 2) +
                  read(3, 1, "HWBLOCKTABLEENTRY4", "I2:76") + read(4, 2, "STATEINPASSIGN", "I2:0") +
                  read(5, 1, "HWBLOCKTABLEENTRY4", "I2:76") + add(2, 6, "stateInpBlock14_Menu", 2));

    set(u"HWBLOCKTABLEENTRY4", 72);
    // With 72 every block's condition is read and fails. STATEINPASSIGN is never read and no item
    // is appended, so the trace is the head plus three reads.
    EXPECT_EQ(trace_of(u"StateInp1Group_Menu"), head(label) + read(1, 1, "HWBLOCKTABLEENTRY4", "I2:72") +
                                                    read(2, 1, "HWBLOCKTABLEENTRY4", "I2:72") +
                                                    read(3, 1, "HWBLOCKTABLEENTRY4", "I2:72"));
}

// Element 1 of dynamic_variables refers to nothing while current output 1's
// assignment selects no element: its site's text twice, the item added
// without a reference but with both qualifiers; element 2 gives TOTSUM1.
TEST_F(MenuTraces, RootMenuWithAMissingArrayElement) {
    // Attaches figures::update's text to any failure in this test.
    SCOPED_TRACE(figures::update("the trace MenuTraces.RootMenuWithAMissingArrayElement expects", this_file,
                                 "the menu's data in menus/"));
    set(u"HWBLOCKTABLEENTRY2", 96);
    set(u"HWBLOCKTABLEENTRY3", 68);
    set(u"HWBLOCKTABLEENTRY4", 76);
    set(u"CURROUTPASSIGN1", 999);
    // The text expected from the menu's own site; it appears twice in the trace and is matched
    // twice against the log below.
    const std::string nothing = "7B/3E/0305X/mv3e0305x:10549, 32: reference evaluates to Nothing";
    // Three condition reads and three plain sub-menu items come first. Element 1's GetArrayElement
    // returns null, two ErrorLog/ReportError pairs follow, and the item is still appended with
    // SetReference(null) and qualifiers 0 and 1. Element 2 resolves through AsCollection and the
    // DIGITAL_VALUE member to a host-made DDReference#9. Both lookups reuse DDItemArray#1 and
    // DDItem#1, and because reference 9 comes from the host, the next add starts at reference 10.
    const Lines expected =
        head("Online|fr|Exploitation|de|Online|kt|onnrainn") + read(1, 1, "HWBLOCKTABLEENTRY2", "I2:96") +
        read(2, 2, "HWBLOCKTABLEENTRY3", "I2:68") + read(3, 3, "HWBLOCKTABLEENTRY4", "I2:76") +
        add(1, 4, "MainMenu4Line_Menu", 2) + add(2, 5, "DeviceData_Menu", 2) + add(3, 6, "flow_root_hart", 2) +
        Lines{
            "new DDMenuItem -> DDMenuItem#4",
            "new DDReference -> DDReference#7",
            "DDReference#7: IDDReference.Init(\"dynamic_variables\", 8)",
            "Kernel: IKernel.GetItemArray(DDReference#7(\"dynamic_variables\",8)) -> DDItemArray#1",
            "DDItemArray#1: IDDItemArray.Item -> DDItem#1",
            "DDItem#1: IDDItem.AsItemArray() -> DDItemArray#1",
            "Kernel: IKernel.GetArrayElement(DDItemArray#1, I2:1) -> null",
            "ComponentModel: IComponentModel.ErrorLog -> DDErrorLog#1",
            "DDErrorLog#1: IDDErrorLog.ReportError(\"" + nothing + "\")",
            "ComponentModel: IComponentModel.ErrorLog -> DDErrorLog#1",
            "DDErrorLog#1: IDDErrorLog.ReportError(\"" + nothing + "\")",
        } +
        finish(4, "null", {0, 1}) +
        Lines{
            "new DDMenuItem -> DDMenuItem#5",
            "new DDReference -> DDReference#8",
            "DDReference#8: IDDReference.Init(\"dynamic_variables\", 8)",
            "Kernel: IKernel.GetItemArray(DDReference#8(\"dynamic_variables\",8)) -> DDItemArray#1",
            "DDItemArray#1: IDDItemArray.Item -> DDItem#1",
            "DDItem#1: IDDItem.AsItemArray() -> DDItemArray#1",
            "Kernel: IKernel.GetArrayElement(DDItemArray#1, I2:2) -> DDItem#2",
            "DDItem#2: IDDItem.AsCollection() -> DDItemCollection#1",
            "Kernel: IKernel.GetCollectionMember(DDItemCollection#1, BSTR:\"DIGITAL_VALUE\") -> DDItem#3",
            "DDItem#3: IDDItem.GetReference() -> DDReference#9(\"TOTSUM1\",0)",
            "DDReference#9: IDDReference.ItemKind -> 0",
        } +
        finish(5, "DDReference#9(\"TOTSUM1\",0)", {0, 1}) + add(6, 10, "CURROUTPNOMINALCURR1", 0, {0, 1}) +
        add(7, 11, "FREQOUTPNOMINALVAL1", 0, {0, 1});
    // Cleared right before the build, so errors() afterwards holds only this build's reports.
    kit().error_log().clear();
    // compute rather than trace_of, because the test needs both the trace and the built menu
    // object.
    const auto result = compute(host::Kind::menu, u"root_menu");
    EXPECT_EQ(result.trace, expected);

    // The host's own resolutions of the array join the log; the menu's site reports twice.
    std::vector<std::u16string> site;
    // Each logged text either carries the menu's site and is collected, or must carry the other
    // site; a text with neither fails the test.
    for (const std::u16string& text : errors()) {
        if (text.find(u":10549, 32:") != std::u16string::npos) site.push_back(text);
        else EXPECT_NE(text.find(u":1826, 30:"), std::u16string::npos) << com::utf8(text);
    }
    // Exactly two reports from the menu's site, matching the two ReportError lines in the expected
    // trace.
    EXPECT_EQ(site, (std::vector<std::u16string>(2, com::utf16(nothing))));

    // Reads the items back from the DDMenu behind the built object, so the check covers the built
    // menu as well as its trace.
    const auto items = menus_testing::listed(*refkit::impl<refkit::DDMenu>(result.object.get()));
    // ASSERT stops the test before items[3] and items[4] are indexed if the count differs.
    ASSERT_EQ(items.size(), 7u);
    // The fourth item is element 1: listed shows its null reference as "(none)" with -1, and it
    // keeps both qualifiers.
    EXPECT_EQ(items[3], (menus_testing::Listed{u"(none)", -1, {0, 1}}));
    // The fifth item is element 2, holding the host's TOTSUM1 reference of kind 0.
    EXPECT_EQ(items[4], (menus_testing::Listed{u"TOTSUM1", 0, {0, 1}}));
}

// Both members of the element that the assignment selects resolve; the
// offline root reports at its own sites.
TEST_F(MenuTraces, RootMenusResolveTheirMembersAtTheirOwnSites) {
    set(u"CURROUTPASSIGN1", 30);
    // Under assignment 30 both root menus are built, and each must resolve both array elements.
    for (auto menu : {u"root_menu", u"offline_root_menu"}) {
        // computed hands back the DDMenu directly, for when the trace is not needed.
        const auto items = menus_testing::listed(computed<refkit::DDMenu>(host::Kind::menu, menu));
        // Names the menu and menus/roots.h in every failure message of this pass.
        const std::string where = std::string(com::utf8(menu)) + " (menus/roots.h)";
        ASSERT_EQ(items.size(), 7u) << "items of " << where;
        EXPECT_EQ(items[3], (menus_testing::Listed{u"MEASVARVOLFLOW", 0, {0, 1}})) << "item 4 of " << where;
        EXPECT_EQ(items[4], (menus_testing::Listed{u"TOTSUM1", 0, {0, 1}})) << "item 5 of " << where;
    }
    // Neither build may report anything under this assignment.
    EXPECT_TRUE(errors().empty());
    set(u"CURROUTPASSIGN1", 999);
    // Cleared so the count below sees only the offline root's build under 999.
    kit().error_log().clear();
    compute(host::Kind::menu, u"offline_root_menu");
    // Counts only texts exactly equal to the offline root's own site text; unlike the previous
    // test, other entries are neither collected nor rejected.
    int site = 0;
    for (const std::u16string& text : errors())
        if (text == u"7B/3E/0305X/mv3e0305x:10529, 40: reference evaluates to Nothing") ++site;
    // Two reports, as the root menu's site gives in the previous test.
    EXPECT_EQ(site, 2);
}

// Here the collection members are resolved with no condition read before them.
TEST_F(MenuTraces, ConnectionMenuTakesTheCollectionsMembersWithoutATest) {
    // Attaches figures::update's text to any failure in this test.
    SCOPED_TRACE(figures::update("the trace MenuTraces.ConnectionMenuTakesTheCollectionsMembersWithoutATest expects",
                                 this_file, "the menu's data in menus/"));
    // Gives the lines that resolve one member of the DTMData collection (kind 9) before finish.
    // These are GetCollection, Item, AsCollection, then GetCollectionMember by name returning
    // DDItem#found, whose GetReference yields target.
    auto member = [](int item, int reference, const std::string& name, int found, const std::string& target) {
        const std::string r = "DDReference#" + n(reference);
        return Lines{"new DDMenuItem -> DDMenuItem#" + n(item),
                     "new DDReference -> " + r,
                     r + ": IDDReference.Init(\"DTMData\", 9)",
                     "Kernel: IKernel.GetCollection(" + r + "(\"DTMData\",9)) -> DDItemCollection#1",
                     "DDItemCollection#1: IDDItemCollection.Item -> DDItem#1",
                     "DDItem#1: IDDItem.AsCollection() -> DDItemCollection#1",
                     "Kernel: IKernel.GetCollectionMember(DDItemCollection#1, BSTR:\"" + name + "\") -> DDItem#" +
                         n(found),
                     "DDItem#" + n(found) + ": IDDItem.GetReference() -> " + target};
    };
    // References made by the host: reference 2 follows member 1's own reference 1, and 4 follows
    // reference 3. The plain adds therefore begin at 5.
    const std::string tag = "DDReference#2(\"tag\",0)", address = "DDReference#4(\"polling_address\",0)";
    // The TAG item is appended with no qualifier and the ADDRESSNr item with qualifier 1; the last
    // three items are plain.
    EXPECT_EQ(trace_of(u"__QIR__connection_menu"),
              head("Communication|de|Kommunikation") + member(1, 1, "TAG", 2, tag) + finish(1, tag, {}) +
                  member(2, 3, "ADDRESSNr", 3, address) + finish(2, address, {1}) +
                  add(3, 5, "__QIR__DynAvailTime", 0) + add(4, 6, "__QIR__StaticAvailTime", 0) +
                  add(5, 7, "__QIR__RefreshOnConnect", 0));
    // Resolving the collection members must not log anything.
    EXPECT_TRUE(errors().empty());
}

// A trace read back as events: "label TEXT", "read NAME VALUE", "add NAME
// KIND {QUALIFIERS}". Every line must belong to one of them.
Lines events(const Lines& trace) {
    // Collects one event per recognised group of trace lines.
    Lines out;
    // Takes the text between the first and the last double quote, so a label containing quotes
    // stays whole.
    auto quoted = [](const std::string& line) {
        const auto a = line.find('"'), b = line.rfind('"');
        return line.substr(a + 1, b - a - 1);
    };
    // Cursor into the trace, shared by take and the loop below.
    std::size_t i = 0;
    // Returns the line at the cursor and advances, but only if that line starts with start.
    // Otherwise it throws with the index, which the catch below turns into an event.
    auto take = [&](const std::string& start) {
        if (i >= trace.size() || !trace[i].starts_with(start)) throw std::runtime_error("at " + n(static_cast<int>(i)));
        return trace[i++];
    };
    // Any mismatch ends parsing here, but the events already found are kept.
    try {
        // An empty trace makes at(0) throw std::out_of_range, which lands in the same catch.
        if (trace.at(0).starts_with("Obj: IDDMenu.SetLabel(")) out.push_back("label " + quoted(trace[i++]));
        take("new DDMenuItems -> DDMenuItems#1");
        take("Obj: IDDMenu.SetItems(DDMenuItems#1)");
        // Each pass consumes either one operand read or one appended item.
        while (i < trace.size()) {
            // A "new DDReference" not preceded by "new DDMenuItem" starts an operand read. Its
            // Init gives the name, then a GetVariable line, then the variable's line, whose last
            // space-separated word is the value, e.g. I2:76.
            if (trace[i].starts_with("new DDReference")) {
                ++i;
                const std::string name = quoted(take("DDReference#"));
                take("Kernel: IKernel.GetVariable(");
                const std::string value = take("DDVariable#");
                out.push_back("read " + name + " " + value.substr(value.rfind(' ') + 1));
                continue;
            }
            // Otherwise the lines must form an item: creation, reference, Init, SetReference,
            // qualifiers, Items, Add.
            take("new DDMenuItem");
            take("new DDReference");
            const std::string init = take("DDReference#");
            // The kind is the character just before the closing parenthesis of the Init line, e.g.
            // 2 for Init("hmiBlock5_Menu_OFFLINE", 2).
            std::string event = "add " + quoted(init) + " " + init.substr(init.size() - 2, 1);
            // The SetReference line is consumed without checking its argument.
            take("DDMenuItem#");  // SetReference
            std::string qualifiers;
            // 13 is the length of "SetQualifier(", so the digit right after it is taken; two
            // qualifiers give {0,1}.
            while (i < trace.size() && trace[i].find("SetQualifier(") != std::string::npos) {
                const std::string& line = trace[i++];
                qualifiers += (qualifiers.empty() ? "" : ",") + line.substr(line.find("SetQualifier(") + 13, 1);
            }
            // Braces appear only when the item has at least one qualifier, as in "add STATEINPSIM
            // 0 {1}".
            if (!qualifiers.empty()) event += " {" + qualifiers + "}";
            take("Obj: IDDMenu.Items -> DDMenuItems#1");
            const std::string append = take("DDMenuItems#1: IDDMenuItems.Add(");
            // Every append must use the trailing arguments 0, 0, or parsing stops with the whole
            // line as the message.
            if (!append.ends_with(", 0, 0)")) throw std::runtime_error(append);
            out.push_back(event);
        }
    } catch (const std::exception& e) {
        // Marks where parsing stopped as a final event, so it shows up in the line diff instead of
        // ending the test.
        out.push_back(std::string("unexpected line ") + e.what());
    }
    return out;
}

// One menu of every part of the tree, under values that open and close its blocks.
TEST_F(MenuTraces, OneMenuOfEachPartAsEvents) {
    // A menu, the variables to set before building it, and the events its trace must read back as.
    struct Case {
        std::u16string_view menu;
        std::vector<std::pair<std::u16string_view, int>> values;
        Lines events;
    };
    // Case values stay set for later cases, since nothing here resets them.
    const Case cases[] = {
        {u"GroupSelect_Menu1",
         {{u"HWBLOCKTABLEENTRY4", 72}, {u"HMISTATELOCKING", 3}},
         {"label |en|Group Select|de|Gruppenwahl|fr|Fonctions|it|Selez. Gruppo", "add MeasVarMenu_Menu 2",
          "add DisplayMenu_Menu 2", "add TotalizerMenu_Menu 2", "add OutputMenu_Menu 2", "read HWBLOCKTABLEENTRY4 I2:72",
          "add BasicFctMenu_Menu 2", "add SupervisionMenu_Menu 2", "read HMISTATELOCKING I2:3",
          "read HMISTATELOCKING I2:3", "add ServiceMenu_Menu 2"}},
        // Output 3's assignment is not read while its module test fails.
        {u"menu_Simulation",
         {{u"SENSSONICPARAMEASUREMENT1", 1},
          {u"SENSSONICPARAMEASUREMENT2", 0},
          {u"CURROUTPASSIGN1", 0},
          {u"HWBLOCKTABLEENTRY2", 96},
          {u"HWBLOCKTABLEENTRY3", 68},
          {u"CURROUTPASSIGN2", 1},
          {u"CURROUTPASSIGN3", 1}},
         {"label Simulation", "add SUPERVISIONSIMFAILSAFEMODE 0", "read SENSSONICPARAMEASUREMENT1 I2:1",
          "add menu_Simulation_Input_CH_1 2", "read SENSSONICPARAMEASUREMENT2 I2:0", "read CURROUTPASSIGN1 I2:0",
          "read HWBLOCKTABLEENTRY2 I2:96", "read HWBLOCKTABLEENTRY3 I2:68", "read CURROUTPASSIGN2 I2:1",
          "add menu_Simulation_Output_CH_2 2", "read HWBLOCKTABLEENTRY2 I2:96", "read HWBLOCKTABLEENTRY3 I2:68"}},
        {u"upload_variables", {}, {}},  // checked below by its length
        {u"MeasValuesGroup_Menu",
         {{u"SENSSONICPARAMEASUREMENT1", 2}, {u"SENSSONICPARAMEASUREMENT2", 5}},
         {"label |en|MEASURING VALUES|de|MESSWERTE|fr|VALEURS MESUREES|it|VALORI MISURATI",
          "read SENSSONICPARAMEASUREMENT1 I2:2", "add measVarBlock7_Menu 2", "read SENSSONICPARAMEASUREMENT2 I2:5",
          "add measVarBlock140_Menu 2", "read SENSSONICPARAMEASUREMENT1 I2:2", "read SENSSONICPARAMEASUREMENT2 I2:5",
          "add measVarBlock149_Menu 2"}},
        {u"OperationGroup_Menu_OFFLINE",
         {},
         {"label |en|CONTROL|de|BEDIENUNG|fr|CONTR0LE|it|CONTROLLO", "add hmiBlock5_Menu_OFFLINE 2",
          "add hmiBlock12_Menu_OFFLINE 2"}},
        {u"TotalizerMenu_Menu_OFFLINE",
         {{u"HMISTATELOCKING", 3}},
         {"label |en|TOTALIZERS|de|SUMMENZÄHLER|fr|TOTALISATEURS|it|TOTALIZZATORI", "add Tot1Group_Menu_OFFLINE 2",
          "add Tot2Group_Menu_OFFLINE 2", "add Tot3Group_Menu_OFFLINE 2", "read HMISTATELOCKING I2:3",
          "add totBlock25_Menu_OFFLINE 2"}},
        {u"SupervisionInfoGroup_Menu",
         {{u"HWBLOCKTABLEENTRY2", 96}, {u"HWBLOCKTABLEENTRY3", 255}, {u"HWBLOCKTABLEENTRY4", 76}},
         {"label |en|VERSION-INFO|de|VERSION-INFO|fr|VERSION-INFOS|it|INFO VERSIONE", "add versionInfoBlock5_Menu 2",
          "add versionInfoBlock15_Menu 2", "add versionInfoBlock22_Menu 2", "add versionInfoBlock36_Menu 2",
          "add versionInfoBlock43_Menu 2", "read HWBLOCKTABLEENTRY2 I2:96", "read HWBLOCKTABLEENTRY2 I2:96",
          "read HWBLOCKTABLEENTRY2 I2:96", "read HWBLOCKTABLEENTRY2 I2:96", "add versionInfoBlock50_Menu 2",
          "read HWBLOCKTABLEENTRY3 I2:255", "read HWBLOCKTABLEENTRY3 I2:255", "read HWBLOCKTABLEENTRY3 I2:255",
          "read HWBLOCKTABLEENTRY3 I2:255", "read HWBLOCKTABLEENTRY4 I2:76", "read HWBLOCKTABLEENTRY4 I2:76",
          "read HWBLOCKTABLEENTRY4 I2:76", "read HWBLOCKTABLEENTRY4 I2:76", "add versionInfoBlock64_Menu 2"}},
        // Seven reads: the two slots for each of three blocks, the assignment once.
        {u"CurrOutp2Group_Menu",
         {{u"HWBLOCKTABLEENTRY2", 96}, {u"HWBLOCKTABLEENTRY3", 68}, {u"HWBLOCKTABLEENTRY4", 72}, {u"CURROUTPASSIGN2", 4}},
         {"label |en|CURRENT OUTPUT 2|de|STROMAUSGANG 2|fr|SORTIE COURANT 2|it|USCITA CORRENTE2",
          "read HWBLOCKTABLEENTRY2 I2:96", "read HWBLOCKTABLEENTRY3 I2:68", "add currOutpBlock72_Menu 2",
          "read HWBLOCKTABLEENTRY2 I2:96", "read HWBLOCKTABLEENTRY3 I2:68", "read CURROUTPASSIGN2 I2:4",
          "add currOutpBlock152_Menu 2", "read HWBLOCKTABLEENTRY2 I2:96", "read HWBLOCKTABLEENTRY3 I2:68",
          "add currOutpBlock222_Menu 2"}},
        // Its twin holds the three items in one block: three reads.
        {u"CurrOutp2Group_Menu_OFFLINE",
         {{u"HWBLOCKTABLEENTRY2", 96}, {u"HWBLOCKTABLEENTRY3", 68}, {u"HWBLOCKTABLEENTRY4", 72}, {u"CURROUTPASSIGN2", 4}},
         {"label |en|CURRENT OUTPUT 2|de|STROMAUSGANG 2|fr|SORTIE COURANT 2|it|USCITA CORRENTE2",
          "read HWBLOCKTABLEENTRY2 I2:96", "read HWBLOCKTABLEENTRY3 I2:68", "add currOutpBlock72_Menu_OFFLINE 2",
          "read CURROUTPASSIGN2 I2:4", "add currOutpBlock152_Menu_OFFLINE 2", "add currOutpBlock222_Menu_OFFLINE 2"}},
        // The pairs of slots 2 and 3, 3 and 4, 2 and 4.
        {u"RelayOutp2Group_Menu",
         {{u"HWBLOCKTABLEENTRY2", 72}, {u"HWBLOCKTABLEENTRY3", 72}, {u"HWBLOCKTABLEENTRY4", 72}, {u"STATERELOUTPASSIGN2", 1}},
         {"label |en|RELAY OUTPUT 2|de|RELAISAUSGANG  2|fr|RELAY OUTPUT   2|it|RELAY OUTPUT   2",
          "read HWBLOCKTABLEENTRY2 I2:72", "read HWBLOCKTABLEENTRY3 I2:72", "read HWBLOCKTABLEENTRY3 I2:72",
          "read HWBLOCKTABLEENTRY4 I2:72", "read HWBLOCKTABLEENTRY2 I2:72", "read HWBLOCKTABLEENTRY4 I2:72",
          "add stateRelOutpBlock62_Menu 2", "read STATERELOUTPASSIGN2 I2:1", "add stateRelOutpBlock142_Menu 2",
          "add stateRelOutpBlock182_Menu 2"}},
        // All four operands of the operation test, the mode twice.
        {u"FreqOutp1Group_Menu",
         {{u"HWBLOCKTABLEENTRY2", 96},
          {u"HWBLOCKTABLEENTRY3", 68},
          {u"PULSEFREQOUTPOPERATIONMODE1", 2},
          {u"FREQOUTPASSIGN1", 29},
          {u"STATEOUTPASSIGN1", 1}},
         {"label |en|PULS/FREQ.OUT. 1|de|IMP/FREQ.AUSG. 1|fr|SORT.PULS/FREQ 1|it|USCITA IMP/FREQ1",
          "read HWBLOCKTABLEENTRY2 I2:96", "read HWBLOCKTABLEENTRY3 I2:68", "add pulseFreqOutpBlock71_Menu 2",
          "read HWBLOCKTABLEENTRY2 I2:96", "read HWBLOCKTABLEENTRY3 I2:68", "read PULSEFREQOUTPOPERATIONMODE1 I2:2",
          "read FREQOUTPASSIGN1 I2:29", "read PULSEFREQOUTPOPERATIONMODE1 I2:2", "read STATEOUTPASSIGN1 I2:1",
          "add pulseFreqOutpBlock321_Menu 2", "read HWBLOCKTABLEENTRY2 I2:96", "read HWBLOCKTABLEENTRY3 I2:68",
          "add pulseFreqOutpBlock421_Menu 2"}},
        {u"stateInpBlock10_Menu_OFFLINE",
         {},
         {"label |en|OPERATION|de|BETRIEB|fr|FONCTIONNEMENT|it|OPERAZIONE", "add STATEINPNOMINALSTATE 0",
          "add STATEINPSIM 0 {1}", "add STATEINPSIMVAL 0 {1}"}},
        {u"ServiceMenu_Menu",
         {{u"HMISTATELOCKING", 2}, {u"SENSSONICPARAMEASUREMENT2", 0}},
         {"label |en|SERVICE&ANALYSIS|de|SERVICE&ANALYSE|fr|MAINTENANCE|it|SERVICE/ANALISI",
          "read HMISTATELOCKING I2:2", "read HMISTATELOCKING I2:2", "add serviceBlock51_Menu 2",
          "add serviceBlock52_Menu 2", "add serviceBlock141_Menu 2", "read SENSSONICPARAMEASUREMENT2 I2:0"}},
        {u"BasicFctMenu_Menu",
         {{u"SENSSONICPARAMEASUREMENT1", 0}, {u"SENSSONICPARAMEASUREMENT2", 3}},
         {"label |en|BASIC FUNCTION|de|GRUNDFUNKTION|fr|FONCT. DE BASE|it|FUNZIONI BASE", "add HartGroup_Menu 2",
          "read SENSSONICPARAMEASUREMENT1 I2:0", "read SENSSONICPARAMEASUREMENT2 I2:3", "add ProcessGroup2_Menu 2",
          "read SENSSONICPARAMEASUREMENT1 I2:0", "read SENSSONICPARAMEASUREMENT2 I2:3", "add SystemGroupCh2_Menu 2",
          "add SensorGroupCh1_Menu 2", "add SensorGroupCh2_Menu 2"}},
        {u"commBlock5_Menu_OFFLINE",
         {},
         {"label |en|CONFIGURATION|de|EINSTELLUNGEN|fr|CONFIGURATION|it|CONFIGURAZIONE", "add tag 0",
          "add descriptor 0", "add COMMHARTPROTOCOL 0", "add COMMHARTWRITEPROTECT 0"}},
        {u"SensorGroupCh1_Menu_OFFLINE",
         {{u"SENSSONICPARAMEASUREMENT1", 2}},
         {"label |en|SENSOR DATA  CH1|de|AUFNEHM.DATEN K1|fr|DONNEES CAPT.CH1|it|DATI SENSORE CH1",
          "add sensParaBlock51_Menu_OFFLINE 2", "read SENSSONICPARAMEASUREMENT1 I2:2",
          "read SENSSONICPARAMEASUREMENT1 I2:2", "add sensParaBlock151_Menu_OFFLINE 2"}},
    };
    // Each case is built and compared in turn; upload_variables takes its own branch.
    for (const Case& c : cases) {
        // A case sees values left by earlier cases unless it sets them itself.
        for (const auto& [variable, value] : c.values) set(variable, value);
        // Parses the trace into events, so that comparisons work on labels, reads and adds rather
        // than raw calls.
        const Lines got = events(trace_of(c.menu));
        // Its expected events are empty in the table; it is checked by count and by its ends
        // instead.
        if (c.menu == u"upload_variables") {
            // Expects 76 events, the label plus the items, compared against the count actually
            // parsed.
            const figures::Figure figures[] = {
                figures::figure("events of upload_variables: its label and its items (MenuCases.UploadLists counts "
                                "the items)",
                                76, got.size(), "menus/upload.h"),
            };
            // ASSERT so that got[0] and got[1] are not indexed when the count disagrees.
            ASSERT_TRUE(figures::agree(figures, this_file));
            EXPECT_EQ(got[0], "label |en|Upload variables") << "upload_variables's label (menus/upload.h)";
            // Every event after the label must be an add; a read or an "unexpected line" fails
            // here.
            for (std::size_t i = 1; i < got.size(); ++i) EXPECT_TRUE(got[i].starts_with("add ")) << got[i];
            EXPECT_EQ(got[1], "add SYSUNITVOLFLOW 0") << "upload_variables's first item (menus/upload.h)";
            EXPECT_EQ(got.back(), "add SUPERVISIONSIMVALCH2 0") << "upload_variables's last item (menus/upload.h)";
            continue;
        }
        // One line per event, so that a difference shows as a diff of lines.
        auto lines = [](const Lines& events) {
            std::string out;
            for (const std::string& e : events) out += e + "\n";
            return out;
        };
        // The message names the menu and tells where to update the case.
        EXPECT_EQ(lines(c.events), lines(got))
            << com::utf8(c.menu) << ": its events (+) against this case's (-); "
            << figures::update("the case " + com::utf8(c.menu) + " of MenuTraces.OneMenuOfEachPartAsEvents", this_file,
                               "the menu's data in menus/");
    }
}

}  // namespace
