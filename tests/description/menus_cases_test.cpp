// The cases that matter of the menu tree: lists under chosen module tables,
// access states, modes and assignments with the lookups they cost; a second
// build replacing the list; menus without a label; failures that end a build;
// the header where each menu's data is written; the upload lists' content.
#include <map>
#include <set>

#include "frame/catalogue.h"
#include "tests/description/menus_support.h"
#include "tests/figures.h"

namespace {

using menus_testing::Listed;
using testing_support::Description;
using testing_support::Lines;

// A fixture on `Description` that adds helpers to build a menu and read back its items, count its
// lookups, or reach its registered object.
class MenuCases : public Description {
protected:
    // Builds the menu through `computed` and returns the names of its items in the order listed.
    std::vector<std::u16string> names(std::u16string_view menu) {
        std::vector<std::u16string> out;
        for (const Listed& l : menus_testing::listed(computed<refkit::DDMenu>(host::Kind::menu, menu)))
            out.push_back(l.name);
        return out;
    }
    // Counts the variable lookups of a build: the trace lines that begin with the kernel's
    // `GetVariable` call.
    static int reads(const Lines& trace) {
        return static_cast<int>(std::count_if(trace.begin(), trace.end(), [](const std::string& l) {
            return l.starts_with("Kernel: IKernel.GetVariable(");
        }));
    }
    // Finds the menu by name under item kind 2, the kind the registry gives menus, and returns the
    // object the host holds. Use it only with names registered as menus.
    refkit::DDMenu& host_object(std::u16string_view menu) {
        return *refkit::impl<refkit::DDMenu>(kit().registry().find(menu, 2)->object());
    }
};

using Names = std::vector<std::u16string>;

TEST_F(MenuCases, ListsAndLookupsUnderTheValuesTheyTest) {
    // One build per case. The case gives the menu, the variables to set before the build, the
    // items it must list in order, and the number of `GetVariable` lookups the build must make.
    struct Case {
        std::u16string_view menu;
        std::vector<std::pair<std::u16string_view, int>> values;
        Names items;
        int reads;
    };
    // The three hardware table entries whose values decide many of the lists below. Their values
    // are set case by case.
    const std::u16string_view H2 = u"HWBLOCKTABLEENTRY2", H3 = u"HWBLOCKTABLEENTRY3", H4 = u"HWBLOCKTABLEENTRY4";
    const std::u16string_view M1 = u"SENSSONICPARAMEASUREMENT1", M2 = u"SENSSONICPARAMEASUREMENT2";
    const std::u16string_view access = u"HMISTATELOCKING";
    // The root's items that every root case lists. Going by the cases, `MainMenu4Line_Menu` is
    // added in front when `HWBLOCKTABLEENTRY3` is 68, and left out at 255 online or when
    // `HWBLOCKTABLEENTRY2` is 255 offline.
    const Names root_tail = {u"DeviceData_Menu", u"flow_root_hart", u"OFFVALUE", u"TOTSUM1", u"CURROUTPNOMINALCURR1",
                             u"FREQOUTPNOMINALVAL1"};
    Names full_root = root_tail;
    full_root.insert(full_root.begin(), u"MainMenu4Line_Menu");
    const Names groups_head = {u"MeasVarMenu_Menu", u"DisplayMenu_Menu", u"TotalizerMenu_Menu", u"OutputMenu_Menu"};
    // Takes `a` by value and appends `b`, so shared heads such as `groups_head` are copied and
    // never changed.
    auto with = [](Names a, const Names& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // The values are set cumulatively and nothing here resets them between cases. A case therefore
    // runs on top of the values left by earlier ones, and each case must set every variable its
    // list depends on. The read counts often stay the same whatever the values, for example 4 for
    // each `MeasValuesGroup_Menu` case. `RelayOutp2Group_Menu` is one that varies: 6 with entry 3
    // at 255, 7 with it at 72.
    const Case cases[] = {
        {u"root_menu", {{H2, 96}, {H3, 68}, {H4, 76}, {u"CURROUTPASSIGN1", 0}}, full_root, 3},
        {u"root_menu", {{H2, 96}, {H3, 255}, {H4, 76}}, root_tail, 3},
        {u"offline_root_menu", {{H2, 96}, {H3, 68}, {H4, 76}}, full_root, 3},
        {u"offline_root_menu", {{H2, 255}, {H3, 68}, {H4, 76}}, root_tail, 3},
        {u"GroupSelect_Menu1", {{H4, 72}, {access, 1}},
         with(groups_head, {u"BasicFctMenu_Menu", u"SupervisionMenu_Menu"}), 3},
        {u"GroupSelect_Menu1", {{H4, 76}, {access, 2}},
         with(groups_head, {u"InputMenu_Menu", u"BasicFctMenu_Menu", u"SupervisionMenu_Menu", u"ServiceMenu_Menu"}), 3},
        {u"GroupSelect_Menu1_OFFLINE", {{H4, 76}, {access, 0}},
         {u"MeasVarMenu_Menu_OFFLINE", u"DisplayMenu_Menu_OFFLINE", u"TotalizerMenu_Menu_OFFLINE",
          u"OutputMenu_Menu_OFFLINE", u"InputMenu_Menu_OFFLINE", u"BasicFctMenu_Menu_OFFLINE",
          u"SupervisionMenu_Menu_OFFLINE"},
         3},
        {u"menu_Simulation",
         {{M1, 1}, {M2, 4}, {u"CURROUTPASSIGN1", 30}, {u"CURROUTPASSIGN2", 30}, {u"CURROUTPASSIGN3", 30}, {H2, 96}, {H3, 96}},
         {u"SUPERVISIONSIMFAILSAFEMODE", u"menu_Simulation_Input_CH_1", u"menu_Simulation_Input_CH_2",
          u"menu_Simulation_Output_CH_1", u"menu_Simulation_Output_CH_2", u"menu_Simulation_Output_CH_3"},
         9},
        {u"menu_Simulation",
         {{M1, 0}, {M2, 0}, {u"CURROUTPASSIGN1", 0}, {u"CURROUTPASSIGN2", 0}, {u"CURROUTPASSIGN3", 0}},
         {u"SUPERVISIONSIMFAILSAFEMODE"}, 9},
        {u"MeasVarMenu_Menu", {{M1, 0}, {M2, 0}}, {u"SysUnitGroup_Menu", u"SpecUnitGroup_Menu"}, 2},
        {u"MeasVarMenu_Menu_OFFLINE", {{M1, 0}, {M2, 9}},
         {u"MeasValuesGroup_Menu_OFFLINE", u"SysUnitGroup_Menu_OFFLINE", u"SpecUnitGroup_Menu_OFFLINE"}, 2},
        {u"MeasValuesGroup_Menu", {{M1, 1}, {M2, 0}}, {u"measVarBlock7_Menu"}, 4},
        {u"MeasValuesGroup_Menu", {{M1, 0}, {M2, 4}}, {u"measVarBlock140_Menu"}, 4},
        {u"MeasValuesGroup_Menu", {{M1, 0}, {M2, 0}}, {}, 4},
        {u"TotalizerMenu_Menu", {{access, 2}},
         {u"Tot1Group_Menu", u"Tot2Group_Menu", u"Tot3Group_Menu", u"totBlock18_Menu", u"totBlock25_Menu"}, 1},
        {u"TotalizerMenu_Menu", {{access, 3}},
         {u"Tot1Group_Menu", u"Tot2Group_Menu", u"Tot3Group_Menu", u"totBlock25_Menu"}, 1},
        {u"Tot1Group_Menu", {{u"TOTASSIGN1", 10}}, {u"totBlock71_Menu", u"totBlock141_Menu"}, 1},
        {u"Tot2Group_Menu", {{u"TOTASSIGN2", 0}}, {u"totBlock72_Menu"}, 1},
        {u"Tot3Group_Menu", {{u"TOTASSIGN3", 77}}, {u"totBlock73_Menu", u"totBlock143_Menu"}, 1},
        {u"totBlock25_Menu_OFFLINE", {}, {u"TOTALLFAILSAFEMODE"}, 0},
        {u"totBlock71_Menu_OFFLINE", {}, {u"TOTASSIGN1", u"TOTUNITVOL1", u"TOTMODE1"}, 0},
        {u"SupervisionMenu_Menu", {{M2, 0}}, {u"SupervisionSysGroup_Menu", u"SupervisionInfoGroup_Menu"}, 1},
        {u"SupervisionMenu_Menu", {{M2, 5}},
         {u"SupervisionSysGroup_Menu", u"SupervisionSysGroupCh2_Menu", u"SupervisionInfoGroup_Menu"}, 1},
        {u"SupervisionSysGroupCh2_Menu", {{M2, 0}}, {}, 1},
        {u"SupervisionInfoGroup_Menu", {{H2, 255}, {H3, 0}, {H4, 97}},
         {u"versionInfoBlock5_Menu", u"versionInfoBlock15_Menu", u"versionInfoBlock22_Menu", u"versionInfoBlock36_Menu",
          u"versionInfoBlock43_Menu"},
         12},
        {u"SupervisionInfoGroup_Menu", {{H2, 68}, {H3, 72}, {H4, 96}},
         {u"versionInfoBlock5_Menu", u"versionInfoBlock15_Menu", u"versionInfoBlock22_Menu", u"versionInfoBlock36_Menu",
          u"versionInfoBlock43_Menu", u"versionInfoBlock50_Menu", u"versionInfoBlock57_Menu", u"versionInfoBlock64_Menu"},
         12},
        {u"supervisionBlock12_Menu_OFFLINE", {},
         {u"SUPERVISIONPRESENTSYSCONDSTRING", u"SUPERVISIONPREVIOUSSYSCONDSTRING", u"SUPERVISIONSIMFAILSAFEMODE",
          u"SUPERVISIONSIMMEASVAR", u"SUPERVISIONSIMVAL", u"SUPERVISIONOPERATIONHOURS"},
         0},
        // Two operands for each current and pulse/frequency output, three and six for the relay outputs.
        {u"OutputMenu_Menu", {{H2, 255}, {H3, 255}, {H4, 255}}, {u"CurrOutp1Group_Menu"}, 17},
        {u"OutputMenu_Menu", {{H2, 96}, {H3, 68}, {H4, 72}},
         {u"CurrOutp1Group_Menu", u"CurrOutp2Group_Menu", u"FreqOutp1Group_Menu", u"RelayOutp1Group_Menu"}, 17},
        {u"OutputMenu_Menu", {{H2, 96}, {H3, 96}, {H4, 72}},
         {u"CurrOutp1Group_Menu", u"CurrOutp2Group_Menu", u"CurrOutp3Group_Menu", u"RelayOutp1Group_Menu"}, 17},
        {u"OutputMenu_Menu", {{H2, 72}, {H3, 68}, {H4, 72}},
         {u"CurrOutp1Group_Menu", u"FreqOutp1Group_Menu", u"RelayOutp1Group_Menu", u"RelayOutp2Group_Menu"}, 17},
        {u"OutputMenu_Menu_OFFLINE", {{H2, 72}, {H3, 72}, {H4, 72}},
         {u"CurrOutp1Group_Menu_OFFLINE", u"RelayOutp1Group_Menu_OFFLINE", u"RelayOutp2Group_Menu_OFFLINE"}, 17},
        {u"OutputMenu_Menu", {{H2, 255}, {H3, 255}, {H4, 96}}, {u"CurrOutp1Group_Menu"}, 17},
        {u"CurrOutp1Group_Menu", {{u"CURROUTPASSIGN1", 0}}, {u"currOutpBlock71_Menu", u"currOutpBlock221_Menu"}, 1},
        {u"CurrOutp3Group_Menu", {{H2, 96}, {H3, 68}, {H4, 72}, {u"CURROUTPASSIGN3", 30}}, {}, 2},
        {u"RelayOutp1Group_Menu", {{H2, 72}, {H3, 72}, {H4, 72}, {u"STATERELOUTPASSIGN1", 2}},
         {u"stateRelOutpBlock61_Menu", u"stateRelOutpBlock141_Menu", u"stateRelOutpBlock181_Menu"}, 10},
        {u"RelayOutp2Group_Menu", {{H2, 72}, {H3, 255}, {H4, 255}, {u"STATERELOUTPASSIGN2", 2}}, {}, 6},
        {u"RelayOutp2Group_Menu", {{H2, 72}, {H3, 72}, {H4, 255}, {u"STATERELOUTPASSIGN2", 0}},
         {u"stateRelOutpBlock62_Menu", u"stateRelOutpBlock182_Menu"}, 7},
        {u"RelayOutp2Group_Menu_OFFLINE", {{H2, 72}, {H3, 255}, {H4, 72}, {u"STATERELOUTPASSIGN2", 3}},
         {u"stateRelOutpBlock62_Menu_OFFLINE", u"stateRelOutpBlock142_Menu_OFFLINE", u"stateRelOutpBlock182_Menu_OFFLINE"},
         7},
        {u"FreqOutp2Group_Menu", {{H2, 68}, {H3, 96}}, {}, 6},
        {u"FreqOutp1Group_Menu",
         {{H2, 96}, {H3, 68}, {u"PULSEFREQOUTPOPERATIONMODE1", 0}, {u"PULSEOUTPASSIGN1", 29}},
         {u"pulseFreqOutpBlock71_Menu", u"pulseFreqOutpBlock421_Menu"}, 10},
        {u"FreqOutp1Group_Menu",
         {{H2, 68}, {H3, 68}, {u"PULSEFREQOUTPOPERATIONMODE1", 1}, {u"FREQOUTPASSIGN1", 0}, {u"STATEOUTPASSIGN1", 2}},
         {u"pulseFreqOutpBlock71_Menu", u"pulseFreqOutpBlock421_Menu"}, 10},
        {u"FreqOutp1Group_Menu",
         {{H2, 68}, {H3, 68}, {u"PULSEFREQOUTPOPERATIONMODE1", 2}, {u"FREQOUTPASSIGN1", 29}, {u"STATEOUTPASSIGN1", 0}},
         {u"pulseFreqOutpBlock71_Menu", u"pulseFreqOutpBlock421_Menu"}, 10},
        {u"InputMenu_Menu", {{H4, 255}}, {}, 1},
        {u"StateInp1Group_Menu_OFFLINE", {{H4, 76}, {u"STATEINPASSIGN", 0}},
         {u"stateInpBlock6_Menu_OFFLINE", u"stateInpBlock14_Menu_OFFLINE"}, 4},
        {u"ServiceMenu_Menu", {{access, 1}, {M2, 1}}, {}, 2},
        {u"ServiceMenu_Menu_OFFLINE", {{access, 3}, {M2, 1}},
         {u"serviceBlock51_Menu_OFFLINE", u"serviceBlock52_Menu_OFFLINE", u"serviceBlock141_Menu_OFFLINE",
          u"serviceBlock142_Menu_OFFLINE"},
         3},
        {u"BasicFctMenu_Menu", {{M1, 9}, {M2, 1}},
         {u"HartGroup_Menu", u"ProcessGroup1_Menu", u"ProcessGroup2_Menu", u"SystemGroupCh1_Menu", u"SystemGroupCh2_Menu",
          u"SensorGroupCh1_Menu", u"SensorGroupCh2_Menu"},
         4},
        {u"BasicFctMenu_Menu", {{M1, 0}, {M2, 0}}, {u"HartGroup_Menu", u"SensorGroupCh1_Menu", u"SensorGroupCh2_Menu"}, 4},
        {u"ProcessGroup1_Menu", {{M1, 1}},
         {u"procParaBlock51_Menu", u"procParaBlock101_Menu", u"procParaBlock131_Menu", u"procParaBlock301_Menu"}, 1},
        {u"ProcessGroup1_Menu_OFFLINE", {{M1, 1}},
         {u"procParaBlock51_Menu_OFFLINE", u"procParaBlock131_Menu_OFFLINE", u"procParaBlock301_Menu_OFFLINE"}, 3},
        {u"ProcessGroup2_Menu_OFFLINE", {{M2, 2}},
         {u"procParaBlock52_Menu_OFFLINE", u"procParaBlock132_Menu_OFFLINE", u"procParaBlock302_Menu_OFFLINE"}, 2},
        {u"ProcessGroup2_Menu_OFFLINE", {{M2, 0}}, {}, 2},
        {u"commBlock5_Menu", {},
         {u"COMMHARTTAGNAME", u"descriptor", u"COMMHARTBUSADDRESS", u"COMMHARTPROTOCOL", u"COMMHARTWRITEPROTECT"}, 0},
        {u"SystemGroupCh2_Menu", {{M2, 0}}, {}, 1},
        {u"SensorGroupCh2_Menu", {{M2, 3}}, {u"sensParaBlock52_Menu"}, 2},
        {u"SensorGroupCh2_Menu", {{M2, 1}}, {u"sensParaBlock52_Menu", u"sensParaBlock152_Menu"}, 2},
    };
    // A list as one line per item, so that a difference shows as a diff of lines.
    auto lines = [](const Names& names) {
        // Joins the names one per line, so that the comparison below shows a difference as a diff
        // of item lines.
        std::string out;
        for (const std::u16string& n : names) out += com::utf8(n) + "\n";
        return out;
    };
    // `i` counts from zero, and the trace below names the case as `i + 1` so that it matches its
    // place in the list.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        std::string under;
        // Sets each value of the case and writes it into `under`, which says in the failure
        // message which values the build ran under.
        for (const auto& [variable, value] : c.values) {
            set(variable, value);
            under += " " + com::utf8(variable) + "=" + std::to_string(value);
        }
        // Each failure names the menu and the values of its case. The `figures::update` text
        // points to where this case and the menu's data are kept.
        SCOPED_TRACE(
            com::utf8(c.menu) + " under" + (under.empty() ? std::string(" any values") : under) + ": " +
            figures::update("case " + std::to_string(i + 1) + " of MenuCases.ListsAndLookupsUnderTheValuesTheyTest",
                            "tests/description/menus_cases_test.cpp", "the menu's data in menus/"));
        // The result carries the built object and the trace of the calls the build made.
        const auto result = compute(host::Kind::menu, c.menu);
        Names got;
        for (const Listed& l : menus_testing::listed(*refkit::impl<refkit::DDMenu>(result.object.get())))
            got.push_back(l.name);
        // Compares the joined lines, not the vectors, so that an extra or missing item shows as a
        // single line.
        EXPECT_EQ(lines(c.items), lines(got)) << "the items the menu lists (+) against this case's list (-)";
        // Collects the lookup lines themselves, to show which variables were read when the count
        // differs.
        std::string read;
        for (const std::string& l : result.trace)
            if (l.starts_with("Kernel: IKernel.GetVariable(")) read += "\n  " + l;
        EXPECT_EQ(reads(result.trace), c.reads) << "the variables read to build the menu:" << read;
    }
}

// Qualifiers of the twins that set qualifier 1 on some of their items only.
TEST_F(MenuCases, TwinQualifiers) {
    // For each menu, the qualifiers the case expects on each item, in listed order.
    struct Case {
        std::u16string_view menu;
        std::vector<std::vector<LONG>> qualifiers;
    };
    // `none` is an item without qualifiers and `one` is qualifier 1. The cases also use `{0}` and
    // `{0, 1}`.
    const std::vector<LONG> none, one{1};
    // Offline twins and their online forms side by side. For example,
    // `currOutpBlock152_Menu_OFFLINE` must mark only its last two items, while
    // `currOutpBlock152_Menu` marks none of its five.
    const Case cases[] = {
        {u"currOutpBlock152_Menu_OFFLINE", {none, none, none, one, one}},
        {u"currOutpBlock152_Menu", {none, none, none, none, none}},
        {u"pulseFreqOutpBlock321_Menu_OFFLINE", {none, one, one, none, none, none}},
        {u"stateInpBlock10_Menu_OFFLINE", {none, one, one}},
        {u"serviceBlock141_Menu_OFFLINE", {one, one, one, one, one, one}},
        {u"serviceBlock51_Menu_OFFLINE", {none, none, none, none, none}},
        {u"supervisionBlock5_Menu_OFFLINE", {one, one, one, one, none, none}},
        {u"supervisionBlock12_Menu_OFFLINE", {none, none, one, one, one, one}},
        {u"totBlock141_Menu_OFFLINE", {one, one}},
        {u"totBlock18_Menu_OFFLINE", {none, none}},
        {u"sysParaBlock52_Menu_OFFLINE", {none, none, none}},
        {u"sensParaBlock152_Menu_OFFLINE", std::vector<std::vector<LONG>>(7, one)},
        {u"procParaBlock131_Menu_OFFLINE", std::vector<std::vector<LONG>>(16, one)},
        {u"DeviceData_Menu", std::vector<std::vector<LONG>>(4, {0})},
        {u"flow_root_device_revisions", std::vector<std::vector<LONG>>(3, {0})},
        {u"hot_key", {none, none, none, none, none, none, none, none, none, {0, 1}}},
    };
    for (const Case& c : cases) {
        std::vector<std::vector<LONG>> got;
        // The text for the failure message, where each item is shown as its 1-based position, name
        // and qualifiers.
        std::string shown;  // the items as listed, each with its position and qualifiers
        for (const Listed& l : menus_testing::listed(computed<refkit::DDMenu>(host::Kind::menu, c.menu))) {
            got.push_back(l.qualifiers);
            shown += "\n  " + std::to_string(got.size()) + " " + com::utf8(l.name) + " {";
            for (LONG q : l.qualifiers) shown += " " + std::to_string(q);
            shown += " }";
        }
        // The whole vector is compared, so an extra item, a missing item and a wrong qualifier all
        // fail this case.
        EXPECT_EQ(got, c.qualifiers) << com::utf8(c.menu) << " lists:" << shown;
    }
}

// Each build sets a new, empty list and fills it: a second build on the same
// object holds the second list only, following the values of its own call.
TEST_F(MenuCases, ABuildReplacesTheList) {
    set(u"HWBLOCKTABLEENTRY2", 96);
    set(u"HWBLOCKTABLEENTRY3", 68);
    set(u"HWBLOCKTABLEENTRY4", 72);
    // Two builds under the same values must make the same calls and fill the same host object.
    const auto first = compute(host::Kind::menu, u"OutputMenu_Menu");
    const auto second = compute(host::Kind::menu, u"OutputMenu_Menu");
    EXPECT_EQ(first.trace, second.trace);
    EXPECT_EQ(first.object.get(), second.object.get());
    // `names` builds the menu a third time and must still list only the four items these values
    // give.
    EXPECT_EQ(names(u"OutputMenu_Menu"), (Names{u"CurrOutp1Group_Menu", u"CurrOutp2Group_Menu", u"FreqOutp1Group_Menu",
                                                u"RelayOutp1Group_Menu"}));
    set(u"HWBLOCKTABLEENTRY2", 255);
    // With entry 2 at 255 the rebuilt list drops `CurrOutp2Group_Menu`.
    EXPECT_EQ(names(u"OutputMenu_Menu"), (Names{u"CurrOutp1Group_Menu", u"FreqOutp1Group_Menu", u"RelayOutp1Group_Menu"}));
    // The host object holds exactly 3 entries after several builds. Appending to the old list,
    // instead of replacing it, would leave more than 3.
    EXPECT_EQ(host_object(u"OutputMenu_Menu").items().list().entries().size(), 3u);
    // The same for the upload list, which reads nothing.
    const Names first_upload = names(u"UploadMenuDTM");
    EXPECT_EQ(names(u"UploadMenuDTM"), first_upload);
    // The upload menu is built twice with nothing changed. The entry count must equal the first
    // build's item count, not double it.
    EXPECT_EQ(host_object(u"UploadMenuDTM").items().list().entries().size(), first_upload.size())
        << "UploadMenuDTM: entries after the second build / items of the first";
}

// The three menus without a label leave the host's label as it is.
TEST_F(MenuCases, MenusWithoutALabelNeverSetOne) {
    // The three menus that have no label.
    for (auto menu : {u"MainMenu4Line_Menu", u"menu_Print_Online", u"menu_Print_Offline"}) {
        // A label set on the host object before the build, which the build must leave in place.
        com::Bstr kept(u"kept");
        ASSERT_EQ(host_object(menu).SetLabel(kept.get()), S_OK);
        const Lines trace = this->trace(host::Kind::menu, menu);
        // The first call of the build creates the new item list, so no label call comes before it.
        EXPECT_EQ(trace.front(), "new DDMenuItems -> DDMenuItems#1");
        EXPECT_TRUE(host_object(menu).label() == u"kept");
        // Each of the three menus lists two items.
        EXPECT_EQ(names(menu).size(), 2u);
    }
    int without = 0;
    // Counts the definitions whose label has no parts. The figure must stay 3, the menus tested
    // above, so that a new unlabelled menu is added to this test.
    for (const menus::Menu* m : menus::definitions) without += m->label.count == 0;
    const figures::Figure figures[] = {
        figures::figure("menus without a label (the three this test builds)", 3, without,
                        "the menus' data in menus/; MenuCases.MenusWithoutALabelNeverSetOne"),
    };
    EXPECT_TRUE(figures::agree(figures, "tests/description/menus_cases_test.cpp"));
}

// Labels are set whole, joined where they are written in parts; their blanks,
// digits and letters exactly as they stand.
TEST_F(MenuCases, Labels) {
    // Labels are compared whole with `==`. Every language section, blank and character must match
    // exactly as written here.
    const std::pair<std::u16string_view, std::u16string_view> cases[] = {
        {u"root_menu", u"Online|fr|Exploitation|de|Online|kt|onnrainn"},
        {u"hot_key", u"Hot key|fr|Touche rapide|de|Blitztaste|kt|holtutoki-"},
        {u"menu_Simulation_Input_CH_2", u"|en|SYSTEM       CH2|de|SYSTEM       CH2|fr|SYSTEME      CH2|it|SISTEMA      CH2"},
        {u"offline_root_menu", u"|en|Offline"},
        {u"OfflineMenuDTM", u"Offline"},
        {u"OperationGroup_Menu_OFFLINE", u"|en|CONTROL|de|BEDIENUNG|fr|CONTR0LE|it|CONTROLLO"},
        {u"MeasVarMenu_Menu", u"|en|MEASURED VARIABL|de|MESSGRÖSSEN|fr|VALEURS MESUREES|it|VARIAB.PROCESSO"},
        {u"versionInfoBlock22_Menu", u"|en|K-MODL"},
        {u"SystemGroupCh1_Menu", u"|en|SYSTEM PARA. CH1|de|SYSTEMPARAM.  K1|fr|SYSTEM PARA. CH1|it|PARAM.SISTEMaCH1"},
        {u"RelayOutp2Group_Menu_OFFLINE", u"|en|RELAY OUTPUT 2|de|RELAISAUSGANG  2|fr|RELAY OUTPUT   2|it|RELAY OUTPUT   2"},
        {u"UploadMenuDTM", u"UPLOAD_MENU_DTM"},
    };
    for (const auto& [menu, label] : cases)
        EXPECT_TRUE(computed<refkit::DDMenu>(host::Kind::menu, menu).label() == label) << com::utf8(menu);
}

// A failing lookup ends the build: the items appended before it stay.
TEST_F(MenuCases, AFailedConditionReadEndsTheBuild) {
    set(u"HMISTATELOCKING", 2);
    // An untouched build's trace gives the number of calls to try failing, one at a time.
    const Lines full = trace(host::Kind::menu, u"TotalizerMenu_Menu");
    for (long n = 1; n <= static_cast<long>(full.size()); ++n) {
        kit().trace().clear();
        // Fails call number `n` with `E_FAIL`. The fault is cleared right after the build, so
        // later builds run normally.
        kit().trace().fail_call(n, E_FAIL);
        const auto result = session().compute(host::Kind::menu, u"TotalizerMenu_Menu");
        kit().trace().clear_fault();
        // Only a run whose trace ends in a variable lookup tests a failed read. Runs that fail
        // another kind of call are skipped.
        if (result.trace.empty() || !result.trace.back().starts_with("Kernel: IKernel.GetVariable")) continue;
        EXPECT_EQ(result.hr, E_FAIL);
        Names left;
        for (const Listed& l : menus_testing::listed(host_object(u"TotalizerMenu_Menu"))) left.push_back(l.name);
        // The three group menus come before the lookup whose value, under access state 2, adds
        // `totBlock18_Menu` and `totBlock25_Menu`. A failed read must keep those three items and
        // add nothing after them.
        EXPECT_EQ(left, (Names{u"Tot1Group_Menu", u"Tot2Group_Menu", u"Tot3Group_Menu"}))
            << "the items of TotalizerMenu_Menu (menus/totalizers.h) listed before the failed read of call " << n;
        // The first failed lookup is enough.
        return;
    }
    // Reached only when no call of the build was a variable lookup.
    FAIL() << "the lookup never failed";
}

// DTMData without its members: the connection menu fails at the first member.
TEST_F(MenuCases, ConnectionMenuFailsWithoutTheMembers) {
    // With no model attached, the host answers with the collection as registered, without members.
    // The model is attached again right after the build, so later tests see the device.
    kit().attach(nullptr);  // the host answers with the collection as registered, without members
    const auto result = session().compute(host::Kind::menu, u"__QIR__connection_menu");
    kit().attach(&session().model());
    EXPECT_TRUE(FAILED(result.hr));
    ASSERT_FALSE(result.trace.empty());
    // The build's last call asks for the `TAG` member and gets null, which must end the build.
    EXPECT_EQ(result.trace.back(),
              "Kernel: IKernel.GetCollectionMember(DDItemCollection#1, BSTR:\"TAG\") -> null");
    // The menu's list stays empty, and the failure is only returned, never recorded as an error.
    EXPECT_TRUE(menus_testing::listed(host_object(u"__QIR__connection_menu")).empty());
    EXPECT_TRUE(errors().empty());
}

// Each menu's data knows the header where it is written, which the
// compile-time checks name with the menu: a header of menus/ (a twin's where
// the twin is defined, not the builder that makes it), the one given here.
TEST_F(MenuCases, EachMenuKnowsTheHeaderOfItsData) {
    // Menus with the header where their data must be written, covering an online menu, its offline
    // twin and the upload menu.
    const std::map<std::u16string_view, std::string_view> cases = {
        {u"hmiBlock12_Menu", "menus/display.h"},
        {u"hmiBlock12_Menu_OFFLINE", "menus/display.h"},
        {u"CurrOutp2Group_Menu_OFFLINE", "menus/current_outputs.h"},
        {u"serviceBlock142_Menu_OFFLINE", "menus/service.h"},
        {u"UploadMenuDTM", "menus/upload.h"},
    };
    std::size_t found = 0;
    for (const menus::Menu* m : menus::definitions) {
        const std::string_view file = m->file;
        // Every definition must name a header of `menus/` other than `menu_builder.h`. A twin
        // thereby names where it is defined, not the builder that makes it.
        EXPECT_TRUE(file.starts_with("menus/") && file.ends_with(".h") && file != "menus/menu_builder.h")
            << com::utf8(m->name) << ": its data is written in " << file << ", no header of menus/";
        if (const auto c = cases.find(m->name); c != cases.end()) {
            EXPECT_EQ(file, c->second) << com::utf8(m->name);
            ++found;
        }
    }
    // Fails when a menu of `cases` is missing from the definitions, since its header would then go
    // unchecked.
    EXPECT_EQ(found, cases.size()) << "menus of this test that menus/menus_table.h does not list";
}

// Names that are no menu of the description leave the object untouched.
TEST_F(MenuCases, NamesThatAreNoMenu) {
    // A name that is no menu of the description must make no call at all, so the trace stays
    // empty.
    for (auto name : {u"hmiBlock16_Menu_OFFLINE", u"procParaBlock101_Menu_OFFLINE", u"__QIR__status_display"})
        EXPECT_TRUE(trace(host::Kind::menu, name).empty()) << com::utf8(name);
}

// The upload lists: every device parameter but twelve, and the HART tag,
// descriptor, message and date; the shorter list of settings (its figures below).
TEST_F(MenuCases, UploadLists) {
    set(u"HMISTATELOCKING", 0);
    const auto upload = menus_testing::listed(computed<refkit::DDMenu>(host::Kind::menu, u"UploadMenuDTM"));
    const auto settings = menus_testing::listed(computed<refkit::DDMenu>(host::Kind::menu, u"upload_variables"));
    std::set<std::u16string> in_upload, in_settings;
    int marked = 0;
    // Every upload item must be a variable (kind 0), listed once, with either no qualifier or
    // qualifier 1 alone. `marked` counts those with qualifier 1.
    for (const Listed& l : upload) {
        EXPECT_EQ(l.kind, 0) << "UploadMenuDTM lists " << com::utf8(l.name);
        EXPECT_TRUE(in_upload.insert(l.name).second) << "UploadMenuDTM lists twice " << com::utf8(l.name);
        EXPECT_TRUE(l.qualifiers.empty() || l.qualifiers == std::vector<LONG>{1})
            << "UploadMenuDTM lists " << com::utf8(l.name);
        marked += !l.qualifiers.empty();
    }
    // The settings list must hold variables only, without qualifiers and without duplicates.
    for (const Listed& l : settings) {
        EXPECT_EQ(l.kind, 0) << "upload_variables lists " << com::utf8(l.name);
        EXPECT_TRUE(l.qualifiers.empty()) << "upload_variables lists " << com::utf8(l.name);
        EXPECT_TRUE(in_settings.insert(l.name).second) << "upload_variables lists twice " << com::utf8(l.name);
    }

    // The twelve device parameters that `UploadMenuDTM` leaves out.
    const std::set<std::u16string> left_out = {
        u"ALARMSELECTCODEDUMMY", u"LOWERRANGEVALDUMMY",    u"UPPERRANGEVALDUMMY",    u"OFFVALUE",
        u"COMMHARTTAGNAME",      u"COMMHARTBUSADDRESS",    u"HMIACCESSCODE_LOCAL",   u"HMITST",
        u"PROCPARAZEROPOINTADJ1", u"PROCPARAZEROPOINTADJ2", u"SUPERVISIONRST",        u"SUPERVISIONRSTFCTBLOCKFAILURE"};
    // The four lower-case HART names, which the parameter test below never counts, are expected in
    // the upload list as well.
    std::set<std::u16string> expected = {u"tag", u"descriptor", u"message", u"date"};
    int parameters = 0;
    for (std::u16string_view name : frame::catalogue::variables) {
        // A parameter is a name that does not start with `__` and uses only A–Z, 0–9 and `_`. For
        // example, `TOTASSIGN1` counts and `descriptor` does not.
        const bool parameter = !name.starts_with(u"__") && std::all_of(name.begin(), name.end(), [](char16_t ch) {
            return (ch >= u'A' && ch <= u'Z') || (ch >= u'0' && ch <= u'9') || ch == u'_';
        });
        if (!parameter) continue;
        ++parameters;
        if (!left_out.contains(std::u16string(name))) expected.insert(std::u16string(name));
    }
    // The two loops make the upload list exactly `expected`: nothing missing and nothing extra.
    for (const auto& name : expected)
        EXPECT_TRUE(in_upload.contains(name)) << "UploadMenuDTM (menus/upload.h) lacks the device parameter "
                                              << com::utf8(name) << ", which `left_out` here does not list";
    for (const auto& name : in_upload)
        EXPECT_TRUE(expected.contains(name)) << "UploadMenuDTM (menus/upload.h) lists " << com::utf8(name)
                                             << ", which is no device parameter or is in `left_out` here";

    int shared = 0;
    for (const auto& name : in_settings) shared += in_upload.contains(name);
    // The tag name is left out of the upload list but is in the settings list, together with the
    // bus address.
    EXPECT_FALSE(in_upload.contains(u"COMMHARTTAGNAME"));
    EXPECT_TRUE(in_settings.contains(u"COMMHARTTAGNAME") && in_settings.contains(u"COMMHARTBUSADDRESS"));
    std::set<std::u16string> either = in_upload;
    either.insert(in_settings.begin(), in_settings.end());

    constexpr const char* upload_menu = "UploadMenuDTM in menus/upload.h; the upload tree in tests/ddhost_test.cpp";
    constexpr const char* settings_menu = "upload_variables in menus/upload.h";
    // The figures fit together: when all twelve names of `left_out` are catalogued parameters, 399
    // − 12 + 4 = 391 upload items. Of the 75 settings, 73 are also in the upload list, and the
    // other 2 are the tag name and bus address checked above.
    const figures::Figure table[] = {
        figures::figure("items of UploadMenuDTM", 391, upload.size(), upload_menu),
        figures::figure("items of UploadMenuDTM with qualifier 1", 126, marked, upload_menu),
        figures::figure("items of upload_variables", 75, settings.size(), settings_menu),
        figures::figure("device parameters (upper-case variables not starting with __)", 399, parameters,
                        "frame/catalogue.h"),
        figures::figure("variables in both upload lists", 73, shared, settings_menu),
        figures::figure("variables in neither upload list", 87, frame::catalogue::variables.size() - either.size(),
                        "frame/catalogue.h, menus/upload.h"),
    };
    EXPECT_TRUE(figures::agree(table, "MenuCases.UploadLists (tests/description/menus_cases_test.cpp)"));

    // Irregular places of the upload order.
    auto position = [&](std::u16string_view name) {
        // Gives the index of the item in the upload list, or `upload.size()` when the list lacks
        // the name.
        return std::find_if(upload.begin(), upload.end(), [&](const Listed& l) { return l.name == name; }) -
               upload.begin();
    };
    // The totalizer assignments are listed 3, 2, 1.
    EXPECT_EQ(position(u"TOTASSIGN2"), position(u"TOTASSIGN3") + 1);
    EXPECT_EQ(position(u"TOTASSIGN1"), position(u"TOTASSIGN2") + 1);
    // The 20 mA value comes before the 4 mA value for output 1, but after it for output 2.
    EXPECT_LT(position(u"CURROUTPASSIGNEDVAL20MA1"), position(u"CURROUTPASSIGNEDVAL04MA1"));
    EXPECT_LT(position(u"CURROUTPASSIGNEDVAL04MA2"), position(u"CURROUTPASSIGNEDVAL20MA2"));
    EXPECT_EQ(position(u"SUPERVISIONSIMVAL"), position(u"SUPERVISIONSIMVALCH2") + 1);
    EXPECT_EQ(position(u"STATEOUTPPICKUPDELAY2"), position(u"STATEOUTPONVAL2") + 1);

    // The same lists whatever the device's state.
    set(u"HMISTATELOCKING", 3);
    set(u"HWBLOCKTABLEENTRY2", 255);
    set(u"SENSSONICPARAMEASUREMENT1", 0);
    // Under another access state, hardware table and measuring mode, both lists must be identical,
    // item for item, to the lists built above.
    EXPECT_EQ(menus_testing::listed(computed<refkit::DDMenu>(host::Kind::menu, u"UploadMenuDTM")), upload);
    EXPECT_EQ(menus_testing::listed(computed<refkit::DDMenu>(host::Kind::menu, u"upload_variables")), settings);
}

}  // namespace
