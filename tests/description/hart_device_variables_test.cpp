// The HART arrays transmitter_variables, dynamic_variables and
// loop_warning_variables, the device-variable collections and DTMData.
#include "tests/description/fixture.h"

namespace {

using testing_support::Description;
using testing_support::Lines;

// element() returns the i-th element of the array in list order; at() throws for a bad index.
class DeviceVariables : public Description {
protected:
    refkit::DDElement& element(refkit::DDItemArray& array, std::size_t i) {
        return *refkit::impl<refkit::DDElement>(array.elements().list().entries().at(i));
    }
};

// A null reference reads "(none)", the same marker the commands test uses.
std::u16string name_of(const refkit::DDReference* r) {
    return r ? r->name().value : u"(none)";
}

// Shared help text of transmitter_variables and dynamic_variables.
const std::u16string field_device_variable_help =
    u"Field Device Variable- Digital measurement that changes with respect to time without user intervention."
    u"|fr|Variable d'instrument- Mesure numérique qui varie dans le temps sans intervention de l'utilisateur."
    u"|de|Feldgeräte Variable- digitaler Meßwert der ohne Zutun des Bedieners zeitweise seinen Wert ändern kann."
    u"|kt|fwi-rudodebaisu bariaburu - dezitarutiha zikannni ookikukannkeisi yu-za-no kannsyouniha "
    u"eikyousaremasenn.";

// 1826 is reported when element 1 of dynamic_variables doesn't resolve, and 1827 when element 2
// doesn't.
constexpr std::u16string_view nothing_1826 = u"7B/3E/0305X/mv3e0305x:1826, 30: reference evaluates to Nothing";
constexpr std::u16string_view nothing_1827 = u"7B/3E/0305X/mv3e0305x:1827, 30: reference evaluates to Nothing";

// Code, collection and DIGITAL_VALUE variable of the 17 device variables.
struct Quantity {
    SHORT code;
    std::u16string_view collection;
    std::u16string_view digital_value;
};
// The table is in transmitter_variables' element order: 17 entries, each element's index equal to
// its code.
constexpr Quantity quantities[] = {
    {0, u"off_collection", u"OFFVALUE"},
    {30, u"volumeflow_collection", u"MEASVARVOLFLOW"},
    {31, u"volumeflowch2_collection", u"MEASVARVOLFLOWCH2"},
    {32, u"volumeflowavg_collection", u"MEASVARVOLFLOWAVG"},
    {33, u"volumeflowsum_collection", u"MEASVARVOLFLOWSUM"},
    {34, u"volumeflowdiff_collection", u"MEASVARVOLFLOWDIFF"},
    {40, u"soundveloc_collection", u"MEASVARSOUNDVELOCITY"},
    {41, u"soundvelocch2_collection", u"MEASVARSOUNDVELOCITYCH2"},
    {42, u"soundvelocavg_collection", u"MEASVARSOUNDVELOCITYAVG"},
    {49, u"flowveloc_collection", u"MEASVARFLOWVELOCITY"},
    {50, u"flowvelocch2_collection", u"MEASVARFLOWVELOCITYCH2"},
    {51, u"flowvelocavg_collection", u"MEASVARFLOWVELOCITYAVG"},
    {54, u"delta_t_collection", u"SERVICESONICDELTAT1"},
    {55, u"delta_tch2_collection", u"SERVICESONICDELTAT2"},
    {56, u"act_t_time_collection", u"SERVICESONICACTUALTRANSITTIME1"},
    {57, u"act_t_timech2_collection", u"SERVICESONICACTUALTRANSITTIME2"},
    {60, u"totsum_collection", u"TOTSUM1"},
};

// Each element is checked by position against the table. Its index is the code, its reference
// names the collection with kind 9, and its description and help are empty.
TEST_F(DeviceVariables, TransmitterVariablesMapEveryCodeToItsCollection) {
    auto& array = computed<refkit::DDItemArray>(host::Kind::array, u"transmitter_variables");
    EXPECT_TRUE(array.help() == field_device_variable_help);
    ASSERT_EQ(array.elements().list().entries().size(), std::size(quantities));
    for (std::size_t i = 0; i < std::size(quantities); ++i) {
        SCOPED_TRACE("element " + std::to_string(i + 1) + " of transmitter_variables against this test's quantities: code " +
                     std::to_string(quantities[i].code) + ", " + com::utf8(quantities[i].collection));
        auto& e = element(array, i);
        EXPECT_EQ(e.index(), quantities[i].code);
        EXPECT_EQ(name_of(e.reference()), quantities[i].collection);
        EXPECT_EQ(e.reference()->kind(), 9);
        EXPECT_TRUE(e.description() == u"");
        EXPECT_TRUE(e.help() == u"");
    }
}

// A second computation must still give five elements, so rebuilding this array doesn't append,
// unlike a command's transactions.
TEST_F(DeviceVariables, LoopWarningVariablesAreFiveVariablesOfOutputOne) {
    const std::u16string_view names[] = {u"CURROUTPASSIGN1", u"CURROUTPASSIGNEDVAL04MA1", u"CURROUTPASSIGNEDVAL20MA1",
                                         u"CURROUTPTIMECONST1", u"CURROUTPSIMMODE1"};
    for (int round = 0; round < 2; ++round) {
        auto& array = computed<refkit::DDItemArray>(host::Kind::array, u"loop_warning_variables");
        // Help is never written at all, which differs from being written as an empty string.
        EXPECT_FALSE(array.help().written);
        ASSERT_EQ(array.elements().list().entries().size(), 5u);
        for (std::size_t i = 0; i < 5; ++i) {
            // Indices run from 0 to 4, and each element refers to a variable with kind 0.
            EXPECT_EQ(element(array, i).index(), static_cast<SHORT>(i));
            EXPECT_EQ(name_of(element(array, i).reference()), names[i]);
            EXPECT_EQ(element(array, i).reference()->kind(), 0);
        }
    }
}

// The primary variable follows the assignment of current output 1 at every
// call; an assignment that is no code of transmitter_variables leaves element
// 1 without any reference call and puts one text into the log.
TEST_F(DeviceVariables, DynamicVariablesFollowTheAssignmentOfOutputOne) {
    struct Case {
        int assign;
        std::u16string_view primary;
    };
    // 30, 0 and 57 are codes in the table, while 35 is not, so only 35 leaves the primary
    // unresolved.
    const Case cases[] = {
        {30, u"volumeflow_collection"}, {0, u"off_collection"}, {35, u"(none)"}, {57, u"act_t_timech2_collection"}};
    for (const Case& c : cases) {
        set(u"CURROUTPASSIGN1", c.assign);
        // The log is cleared once per case, not per round, so texts build up across the two
        // rounds.
        kit().error_log().clear();
        for (int round = 1; round <= 2; ++round) {
            auto& array = computed<refkit::DDItemArray>(host::Kind::array, u"dynamic_variables");
            EXPECT_TRUE(array.help() == field_device_variable_help);
            ASSERT_EQ(array.elements().list().entries().size(), 2u);
            auto& primary = element(array, 0);
            auto& secondary = element(array, 1);
            EXPECT_EQ(primary.index(), 1);
            EXPECT_EQ(name_of(primary.reference()), c.primary) << c.assign;
            // An unresolved primary gets no reference call at all, and reads "(none)" with
            // reference_set false.
            EXPECT_EQ(primary.reference_set(), c.primary != u"(none)");
            EXPECT_TRUE(primary.description() == u"PV|fr|VP|de|PV|kt|.b.PV.e.");
            // rfind(prefix, 0) == 0 tests that the help starts with the prefix.
            EXPECT_EQ(primary.help().value.rfind(u"Primary Variable- Digital representation", 0), 0u);
            EXPECT_EQ(secondary.index(), 2);
            EXPECT_EQ(name_of(secondary.reference()), u"totsum_collection");
            EXPECT_EQ(secondary.reference()->kind(), 9);
            EXPECT_TRUE(secondary.description() == u"|en|Tot.1");
            EXPECT_EQ(secondary.help().value.rfind(u"Secondary Variable- Digital representation", 0), 0u);
            // With 35 each computation adds one text, so the count equals the round: 1, then 2.
            EXPECT_EQ(errors().size(), c.primary == u"(none)" ? std::size_t(round) : 0u) << c.assign;
            for (const auto& text : errors()) EXPECT_EQ(text, nothing_1826);
        }
    }
}

TEST_F(DeviceVariables, UnresolvedPrimaryTrace) {
    set(u"CURROUTPASSIGN1", 35);
    const Lines lines = trace(host::Kind::array, u"dynamic_variables");
    // GetArrayElement returns null for 35. The builder then reports 1826 through the error log and
    // goes on without setting a reference.
    const Lines element1 = {
        "new DDElement -> DDElement#1",
        "DDElement#1: IDDElement.SetElementIndex(1)",
        "new DDReference -> DDReference#1",
        "DDReference#1: IDDReference.Init(\"transmitter_variables\", 8)",
        "Kernel: IKernel.GetItemArray(DDReference#1(\"transmitter_variables\",8)) -> DDItemArray#1",
        "DDItemArray#1: IDDItemArray.Item -> DDItem#1",
        "new DDReference -> DDReference#2",
        "DDReference#2: IDDReference.Init(\"CURROUTPASSIGN1\", 0)",
        "Kernel: IKernel.GetVariable(DDReference#2(\"CURROUTPASSIGN1\",0)) -> DDVariable#1",
        "DDVariable#1: IDDVariable.Value -> I2:35",
        "DDItem#1: IDDItem.AsItemArray() -> DDItemArray#1",
        "Kernel: IKernel.GetArrayElement(DDItemArray#1, I2:35) -> null",
        "ComponentModel: IComponentModel.ErrorLog -> DDErrorLog#1",
        "DDErrorLog#1: IDDErrorLog.ReportError(\"7B/3E/0305X/mv3e0305x:1826, 30: reference evaluates to Nothing\")",
    };
    // The trace must hold at least the 3 leading lines, element 1's lines, description, help and
    // the two Add lines. lines[0] itself is not checked.
    ASSERT_GE(lines.size(), 3 + element1.size() + 4);
    EXPECT_EQ(lines[1], "new DDElements -> DDElements#1");
    EXPECT_EQ(lines[2], "Obj: IDDItemArray.SetElements(DDElements#1)");
    EXPECT_EQ(testing_support::slice(lines, 3, element1.size()), element1);
    const Lines append = {"Obj: IDDItemArray.Elements -> DDElements#1",
                          "DDElements#1: IDDElements.Add(DDElement#1, 0, 0)"};
    // Description and help are still set for the unresolved element, checked by prefix only.
    EXPECT_EQ(lines[3 + element1.size()].rfind("DDElement#1: IDDElement.SetDescription(", 0), 0u);
    EXPECT_EQ(lines[4 + element1.size()].rfind("DDElement#1: IDDElement.SetHelp(", 0), 0u);
    EXPECT_EQ(testing_support::slice(lines, 5 + element1.size(), 2), append);
    // No line anywhere sets element 1's reference.
    for (const std::string& line : lines)
        EXPECT_EQ(line.find("DDElement#1: IDDElement.SetReference"), std::string::npos);
}

// While the host holds transmitter_variables without elements, neither element
// resolves; once it computes the array, both do.
TEST_F(DeviceVariables, ElementsTheHostHoldsOnlyLaterResolveFromThenOn) {
    set(u"CURROUTPASSIGN1", 31);
    // With nothing attached, neither element resolves, and the log holds 1826 then 1827 in element
    // order.
    kit().attach(nullptr);
    auto& bare = computed<refkit::DDItemArray>(host::Kind::array, u"dynamic_variables");
    EXPECT_FALSE(element(bare, 0).reference_set());
    EXPECT_FALSE(element(bare, 1).reference_set());
    EXPECT_EQ(errors(), (std::vector<std::u16string>{std::u16string(nothing_1826), std::u16string(nothing_1827)}));
    kit().attach(&session().model());
    kit().error_log().clear();
    // After reattaching and clearing, 31 resolves to volumeflowch2_collection, as in the table,
    // with no log texts.
    auto& full = computed<refkit::DDItemArray>(host::Kind::array, u"dynamic_variables");
    EXPECT_EQ(name_of(element(full, 0).reference()), u"volumeflowch2_collection");
    EXPECT_EQ(name_of(element(full, 1).reference()), u"totsum_collection");
    EXPECT_TRUE(errors().empty());
}

// Every collection is computed twice. The second round must again give exactly four members, in
// the same order.
TEST_F(DeviceVariables, EveryCollectionHasItsFourMembersInOrder) {
    for (const Quantity& q : quantities) {
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(com::utf8(q.collection) + (round == 0 ? ", first build" : ", rebuild"));
            auto& c = computed<refkit::DDItemCollection>(host::Kind::collection, q.collection);
            // The label is "|en|" followed by the collection's own name.
            EXPECT_TRUE(c.label() == u"|en|" + std::u16string(q.collection));
            const auto& members = c.members().list().entries();
            ASSERT_EQ(members.size(), 4u) << com::utf8(q.collection);
            const std::u16string_view names[] = {u"DIGITAL_UNITS", u"DIGITAL_VALUE", u"ANALOG_VALUE", u"PERCENT_RANGE"};
            // Only DIGITAL_VALUE differs between collections; the other three members target the
            // same variables in all 17.
            const std::u16string_view targets[] = {u"dummy_unit", q.digital_value, u"CURROUTPNOMINALCURR1",
                                                   u"flow_percent_range"};
            for (std::size_t i = 0; i < 4; ++i) {
                SCOPED_TRACE("member " + std::to_string(i + 1) + ", " + com::utf8(names[i]));
                auto* m = refkit::impl<refkit::DDMember>(members[i]);
                EXPECT_TRUE(m->name() == names[i]);
                EXPECT_EQ(name_of(m->reference()), targets[i]);
                EXPECT_EQ(m->reference()->kind(), 0);
                // Every member's help is written, but only the analog member's text is compared
                // below.
                EXPECT_TRUE(m->help().written);
            }
            auto* unit = refkit::impl<refkit::DDMember>(members[0]);
            auto* value = refkit::impl<refkit::DDMember>(members[1]);
            auto* analog = refkit::impl<refkit::DDMember>(members[2]);
            auto* percent = refkit::impl<refkit::DDMember>(members[3]);
            // The value member alone has an empty description.
            EXPECT_TRUE(unit->description() == u"Unit|fr|Unité phys|de|Phys.Einheit|kt|tanni");
            EXPECT_TRUE(value->description() == u"");
            EXPECT_TRUE(analog->description() == u"AO|fr|AO|de|Analogausgang|kt|.b.AO.e.");
            EXPECT_TRUE(percent->description() == u"% rnge|fr|% éch|de|% Meßspanne|kt|% rennzi");
            EXPECT_TRUE(analog->help() ==
                        u"Analog Output Value- Value that tracks the Digital Value representation, under normal "
                        u"operating modes.|fr|Valeur de sortie analogique- Valeur qui suit la représentation "
                        u"numérique dans les modes de fonctionnement normaux.|de|Wert Analogausgang- Wert der direkt "
                        u"der digitalen Variable folgt, unter normalen Betriebsbedingungen.|kt|.b.AO "
                        u"(.e.anarogusyuturyokuti) - no-maru opere-thinngu mo-dodeno dezitarutide hyouzisimasu.");
        }
    }
}

TEST_F(DeviceVariables, DtmDataHasNoLabelAndTwoPlainMembers) {
    // Members are built one at a time: name, reference with kind 0, empty description and help,
    // then the list getter before each one-argument Add. No label call appears.
    const Lines lines = trace(host::Kind::collection, u"DTMData");
    const Lines expected = {
        "new DDMembers -> DDMembers#1",
        "Obj: IDDItemCollection.SetMembers(DDMembers#1)",
        "new DDMember -> DDMember#1",
        "DDMember#1: IDDMember.SetName(\"TAG\")",
        "new DDReference -> DDReference#1",
        "DDReference#1: IDDReference.Init(\"tag\", 0)",
        "DDMember#1: IDDMember.SetReference(DDReference#1(\"tag\",0))",
        "DDMember#1: IDDMember.SetDescription(\"\")",
        "DDMember#1: IDDMember.SetHelp(\"\")",
        "Obj: IDDItemCollection.Members -> DDMembers#1",
        "DDMembers#1: IDDMembers.Add(DDMember#1)",
        "new DDMember -> DDMember#2",
        "DDMember#2: IDDMember.SetName(\"ADDRESSNr\")",
        "new DDReference -> DDReference#2",
        "DDReference#2: IDDReference.Init(\"polling_address\", 0)",
        "DDMember#2: IDDMember.SetReference(DDReference#2(\"polling_address\",0))",
        "DDMember#2: IDDMember.SetDescription(\"\")",
        "DDMember#2: IDDMember.SetHelp(\"\")",
        "Obj: IDDItemCollection.Members -> DDMembers#1",
        "DDMembers#1: IDDMembers.Add(DDMember#2)",
    };
    EXPECT_EQ(lines, expected);
    // Computing DTMData again after the trace still gives two members, so a rebuild replaces them
    // rather than appending.
    auto& c = computed<refkit::DDItemCollection>(host::Kind::collection, u"DTMData");
    EXPECT_FALSE(c.label().written);
    EXPECT_EQ(c.members().list().entries().size(), 2u);
}

}  // namespace
