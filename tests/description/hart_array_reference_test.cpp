// References through array elements and collection members, and the texts
// that their sites send to the error log.
#include "hart/array_reference.h"
#include "tests/description/fixture.h"

namespace {

using testing_support::Description;
using testing_support::Lines;

// Every site text of the commands and arrays, as the error log must receive it.
TEST(ReferenceDiagnostic, EverySiteTextByteForByte) {
    const std::u16string_view nothing = hart::nothing_message;
    const std::u16string_view variable = hart::variable_kind_message;
    const std::u16string_view menu = hart::menu_item_kind_message;
    const std::u16string_view device = hart::device_source;
    const std::u16string_view universal = hart::universal_source;
    struct Case {
        std::u16string_view source;
        int line, column;
        std::u16string_view message;
        std::u16string_view text;
    };
    // Each text is the source, a colon, the line right-aligned to four places, a comma, the column
    // right-aligned to three, then ": " and the message; so 694 and 94 give "694, 94", and 694 and
    // 131 give "694,131".
    const Case cases[] = {
        {universal, 694, 94, nothing, uR"(00\\02\\0501\\UNIV5: 694, 94: reference evaluates to Nothing)"},
        {universal, 694, 94, variable, uR"(00\\02\\0501\\UNIV5: 694, 94: reference must evaluate to variable)"},
        {universal, 694, 131, nothing, uR"(00\\02\\0501\\UNIV5: 694,131: reference evaluates to Nothing)"},
        {universal, 694, 131, variable, uR"(00\\02\\0501\\UNIV5: 694,131: reference must evaluate to variable)"},
        {device, 662, 27, nothing, u"7B/3E/0305X/mv3e0305x: 662, 27: reference evaluates to Nothing"},
        {device, 686, 27, nothing, u"7B/3E/0305X/mv3e0305x: 686, 27: reference evaluates to Nothing"},
        {device, 695, 27, nothing, u"7B/3E/0305X/mv3e0305x: 695, 27: reference evaluates to Nothing"},
        {device, 729, 27, nothing, u"7B/3E/0305X/mv3e0305x: 729, 27: reference evaluates to Nothing"},
        {device, 753, 27, nothing, u"7B/3E/0305X/mv3e0305x: 753, 27: reference evaluates to Nothing"},
        {device, 762, 27, nothing, u"7B/3E/0305X/mv3e0305x: 762, 27: reference evaluates to Nothing"},
        {device, 796, 27, nothing, u"7B/3E/0305X/mv3e0305x: 796, 27: reference evaluates to Nothing"},
        {device, 820, 27, nothing, u"7B/3E/0305X/mv3e0305x: 820, 27: reference evaluates to Nothing"},
        {device, 829, 27, nothing, u"7B/3E/0305X/mv3e0305x: 829, 27: reference evaluates to Nothing"},
        {device, 863, 27, nothing, u"7B/3E/0305X/mv3e0305x: 863, 27: reference evaluates to Nothing"},
        {device, 881, 27, nothing, u"7B/3E/0305X/mv3e0305x: 881, 27: reference evaluates to Nothing"},
        {device, 905, 27, nothing, u"7B/3E/0305X/mv3e0305x: 905, 27: reference evaluates to Nothing"},
        {device, 914, 27, nothing, u"7B/3E/0305X/mv3e0305x: 914, 27: reference evaluates to Nothing"},
        {device, 925, 27, nothing, u"7B/3E/0305X/mv3e0305x: 925, 27: reference evaluates to Nothing"},
        {device, 934, 27, nothing, u"7B/3E/0305X/mv3e0305x: 934, 27: reference evaluates to Nothing"},
        {device, 1826, 30, nothing, u"7B/3E/0305X/mv3e0305x:1826, 30: reference evaluates to Nothing"},
        {device, 1827, 30, nothing, u"7B/3E/0305X/mv3e0305x:1827, 30: reference evaluates to Nothing"},
        // The menu message keeps its final blank; a number wider than its field keeps its width.
        {device, 5, 7, menu,
         u"7B/3E/0305X/mv3e0305x:   5,  7: reference must evaluate to variables, menus, edit displays, or methods "},
        {device, 12345, 1234, nothing, u"7B/3E/0305X/mv3e0305x:12345,1234: reference evaluates to Nothing"},
    };
    // Compared as UTF-8 so that a failure prints readable text.
    for (const Case& c : cases)
        EXPECT_EQ(com::utf8(hart::ReferenceDiagnostic(c.source, c.line, c.column, c.message)), com::utf8(c.text));
    // Two backslash characters between the parts of the universal path.
    EXPECT_EQ(std::count(universal.begin(), universal.end(), u'\\'), 6);
    // The universal source is 19 characters in all.
    EXPECT_EQ(universal.size(), 19u);
    EXPECT_EQ(menu.back(), u' ');
}

// Direct resolutions through the reference kit's kernel and error log.
class ArrayReference : public Description {
protected:
    // The kernel and component model pair that every resolution reads from.
    frame::Host host() { return {&kit().kernel(), &kit().component_model()}; }

    static constexpr hart::SourceSite site{hart::device_source, 100, 5};
    std::u16string text(std::u16string_view message) { return hart::ReferenceDiagnostic(site, message); }

    // Gives "(none)" for a null reference, so expectations can compare names directly.
    static std::u16string name_of(IDDReference* r) {
        auto* ref = refkit::impl<refkit::DDReference>(r);
        return ref ? ref->name().value : u"(none)";
    }

    // Starts a fresh trace of direct calls.
    void record() {
        kit().trace().clear();
        kit().trace().start();
    }
    // Stops the trace started by record() and returns the lines of the direct calls made in
    // between.
    Lines recorded() {
        kit().trace().stop();
        return kit().trace().lines();
    }
};

TEST_F(ArrayReference, ElementFormGivesTheElementsReferenceOrReportsOnce) {
    set(u"varIdx11", 1648);
    // With varIdx11 at 1648 the element resolves to HMISTATELOCKING; a fixed index of 60 resolves
    // transmitter_variables to totsum_collection.
    auto found = hart::ResolveArrayReference(host(), u"arrVarParams1SubIdx1", hart::ArrayIndex::of(u"varIdx11"), site);
    EXPECT_EQ(name_of(found.get()), u"HMISTATELOCKING");
    found = hart::ResolveArrayReference(host(), u"transmitter_variables", hart::ArrayIndex::fixed(60), site);
    EXPECT_EQ(name_of(found.get()), u"totsum_collection");
    EXPECT_TRUE(errors().empty());

    set(u"varIdx11", 619);  // no parameter of that number
    record();
    found = hart::ResolveArrayReference(host(), u"arrVarParams1SubIdx1", hart::ArrayIndex::of(u"varIdx11"), site);
    const Lines lines = recorded();
    EXPECT_FALSE(found);
    EXPECT_EQ(errors(), std::vector<std::u16string>{text(hart::nothing_message)});
    // The array is fetched through a kind 8 reference and its Item is read before the index
    // variable (I2:619); the element lookup answers null, then the error log is fetched and
    // exactly one report is made.
    const Lines expected = {
        "new DDReference -> DDReference#1",
        "DDReference#1: IDDReference.Init(\"arrVarParams1SubIdx1\", 8)",
        "Kernel: IKernel.GetItemArray(DDReference#1(\"arrVarParams1SubIdx1\",8)) -> DDItemArray#1",
        "DDItemArray#1: IDDItemArray.Item -> DDItem#1",
        "new DDReference -> DDReference#2",
        "DDReference#2: IDDReference.Init(\"varIdx11\", 0)",
        "Kernel: IKernel.GetVariable(DDReference#2(\"varIdx11\",0)) -> DDVariable#1",
        "DDVariable#1: IDDVariable.Value -> I2:619",
        "DDItem#1: IDDItem.AsItemArray() -> DDItemArray#1",
        "Kernel: IKernel.GetArrayElement(DDItemArray#1, I2:619) -> null",
        "ComponentModel: IComponentModel.ErrorLog -> DDErrorLog#1",
        "DDErrorLog#1: IDDErrorLog.ReportError(\"7B/3E/0305X/mv3e0305x: 100,  5: reference evaluates to Nothing\")",
    };
    EXPECT_EQ(lines, expected);
}

TEST_F(ArrayReference, MemberFormResolvesAndChecksTheKind) {
    set(u"CURROUTPASSIGN1", 30);
    record();
    auto found = hart::ResolveArrayReference(host(), u"dynamic_variables", hart::ArrayIndex::fixed(1), u"ANALOG_VALUE",
                                             hart::data_item_use, site);
    const Lines lines = recorded();
    EXPECT_EQ(name_of(found.get()), u"CURROUTPNOMINALCURR1");
    EXPECT_TRUE(errors().empty());
    // Element 1 is a collection, its member ANALOG_VALUE gives a reference, and ItemKind 0 is
    // accepted for a data item use with no report.
    const Lines expected = {
        "new DDReference -> DDReference#1",
        "DDReference#1: IDDReference.Init(\"dynamic_variables\", 8)",
        "Kernel: IKernel.GetItemArray(DDReference#1(\"dynamic_variables\",8)) -> DDItemArray#1",
        "DDItemArray#1: IDDItemArray.Item -> DDItem#1",
        "DDItem#1: IDDItem.AsItemArray() -> DDItemArray#1",
        "Kernel: IKernel.GetArrayElement(DDItemArray#1, I2:1) -> DDItem#2",
        "DDItem#2: IDDItem.AsCollection() -> DDItemCollection#1",
        "Kernel: IKernel.GetCollectionMember(DDItemCollection#1, BSTR:\"ANALOG_VALUE\") -> DDItem#3",
        "DDItem#3: IDDItem.GetReference() -> DDReference#2(\"CURROUTPNOMINALCURR1\",0)",
        "DDReference#2: IDDReference.ItemKind -> 0",
    };
    EXPECT_EQ(lines, expected);

    // A missing member is reported once; a missing element twice.
    found = hart::ResolveArrayReference(host(), u"dynamic_variables", hart::ArrayIndex::fixed(1), u"NO_SUCH_MEMBER",
                                        hart::data_item_use, site);
    EXPECT_FALSE(found);
    EXPECT_EQ(errors(), std::vector<std::u16string>{text(hart::nothing_message)});
    // errors() holds every report since the last clear, so the log is cleared before the next
    // case.
    kit().error_log().clear();
    found = hart::ResolveArrayReference(host(), u"dynamic_variables", hart::ArrayIndex::fixed(3), u"ANALOG_VALUE",
                                        hart::data_item_use, site);
    EXPECT_FALSE(found);
    EXPECT_EQ(errors(), (std::vector<std::u16string>{text(hart::nothing_message), text(hart::nothing_message)}));
}

// A member that refers to a menu, a method or an array: the command site
// refuses all three, the menu site takes the menu and the method.
TEST_F(ArrayReference, KindCheckOfCommandAndMenuUses) {
    // The host answers from what it holds, without computing: element 1 of
    // dynamic_variables is DTMData, whose member M refers to the item under test.
    kit().attach(nullptr);
    // The array and the collection are taken from the registry by kinds 8 and 9, so edits below
    // change the objects the kernel answers with.
    auto* array = refkit::impl<refkit::DDItemArray>(kit().registry().find(u"dynamic_variables", 8)->object());
    auto* collection = refkit::impl<refkit::DDItemCollection>(kit().registry().find(u"DTMData", 9)->object());
    auto reference = [&](std::u16string_view name, LONG kind) {
        auto r = refkit::make<refkit::DDReference>(kit());
        r->init(name, kind);
        return r;
    };
    // Adds an element at index 1 that refers to DTMData, so index 1 resolves to that collection.
    auto element = refkit::make<refkit::DDElement>(kit());
    element->SetElementIndex(1);
    element->SetReference(reference(u"DTMData", 9).get());
    array->elements().Add(element.get(), 0, 0);

    struct Case {
        std::u16string_view target;
        LONG kind;
        bool command_takes;
        bool menu_takes;
    };
    const Case cases[] = {{u"root_menu", 2, false, true},
                          {u"TrimmCurrOutp1", 4, false, true},
                          {u"tag", 0, true, true},
                          {u"transmitter_variables", 8, false, false}};
    // Each case replaces the collection's members with one member M that refers to the target.
    for (const Case& c : cases) {
        auto members = refkit::make<refkit::DDMembers>(kit());
        auto member = refkit::make<refkit::DDMember>(kit());
        com::Bstr m(u"M");
        member->SetName(m.get());
        member->SetReference(reference(c.target, c.kind).get());
        members->Add(member.get());
        collection->SetMembers(members.get());

        kit().error_log().clear();
        auto found = hart::ResolveArrayReference(host(), u"dynamic_variables", hart::ArrayIndex::fixed(1), u"M",
                                                 hart::data_item_use, site);
        // The data item use takes only kind 0; any other kind gives no reference and one variable
        // kind report.
        EXPECT_EQ(name_of(found.get()), c.command_takes ? c.target : u"(none)");
        EXPECT_EQ(errors(), c.command_takes ? std::vector<std::u16string>{}
                                            : std::vector<std::u16string>{text(hart::variable_kind_message)});

        kit().error_log().clear();
        // The menu item use takes the menu, the method and the variable, and refuses the array
        // with the menu kind report.
        found = hart::ResolveArrayReference(host(), u"dynamic_variables", hart::ArrayIndex::fixed(1), u"M",
                                            hart::menu_item_use, site);
        EXPECT_EQ(name_of(found.get()), c.menu_takes ? c.target : u"(none)");
        EXPECT_EQ(errors(), c.menu_takes ? std::vector<std::u16string>{}
                                         : std::vector<std::u16string>{text(hart::menu_item_kind_message)});
    }
    // Reattaches the model so later computes and teardown work with it again.
    kit().attach(&session().model());
}

}  // namespace
