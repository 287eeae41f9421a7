// The reference kit: list positions, the registry and kernel lookups, the
// trace text of every argument form, live-object accounting and fault
// injection.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "com/text.h"
#include "kit/kit.h"
#include "refkit/entry_check.h"
#include "refkit/kit.h"

namespace {

using com::Bstr;
using com::Ptr;
using com::Variant;
using refkit::impl;

template <class I>
Ptr<I> create(REFCLSID clsid) {
    Ptr<I> p;
    com::check(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, com::iid_of<I>(), p.put_void()));
    return p;
}

// Each call makes a new DDReference and initialises it with the name and kind. Two references to
// the same name are therefore two objects, which is why the traces below number them DDReference#1
// and DDReference#2.
Ptr<IDDReference> reference(std::u16string_view name, LONG kind) {
    auto r = create<IDDReference>(kit::CLSID_DDReference);
    com::check(r->Init(Bstr(name).get(), kind));
    return r;
}

// Reads the list's entries through their implementation class, in list order, so that a case can
// compare the whole order with one EXPECT_EQ.
std::vector<std::u16string> names(const refkit::DDReferenceList& list) {
    std::vector<std::u16string> out;
    for (const auto& r : list.list().entries()) out.push_back(impl<refkit::DDReference>(r)->name().value);
    return out;
}

// Every test gets a Kit of its own, made when the fixture is made and destroyed in TearDown before
// the count of live kit objects is checked.
class RefKit : public testing::Test {
protected:
    void TearDown() override {
        // The test body's own Ptrs are already gone at this point. The kit is reset first because
        // it keeps objects alive itself (the registry's items, for one), so only a zero after the
        // reset shows that every kit object was released.
        kit.reset();
        EXPECT_EQ(refkit::KitObject::live(), 0) << "kit objects left alive";
    }

    // Registers one item the way a component does.
    template <class I>
    void register_item(REFCLSID clsid, std::u16string_view name, LONG kind) {
        // Follows a component's order: make the object, give it a reference with the name and
        // kind, take its item view, and add that view to the registry that the component model
        // hands out. The kit's registry() accessor is not used here.
        auto object = create<I>(clsid);
        com::check(object->SetReference(reference(name, kind).get()));
        Ptr<IDDItem> item;
        com::check(object->get_Item(item.put()));
        Ptr<IDDItemRegistry> registry;
        com::check(kit->component_model().get_Items(registry.put()));
        com::check(registry->Add(item.get()));
    }

    std::unique_ptr<refkit::Kit> kit = std::make_unique<refkit::Kit>();
};

// Add takes a 1-based "before" and "after" position, with 0 for none. Both 0 appends; before 1
// puts the new reference at the front. Trace of "before second": A and B are appended to give [A,
// B], then C with (2, 0) goes in before position 2, giving [A, C, B]. "after first", (0, 1),
// reaches the same order from the other side.
TEST_F(RefKit, ListPositionsFrontAppendAndInsert) {
    struct Case {
        const char* name;
        std::vector<std::pair<LONG, LONG>> positions;  // for A, B, C in turn
        std::vector<std::u16string> expected;
    };
    const Case cases[] = {
        {"front", {{1, 0}, {1, 0}, {1, 0}}, {u"C", u"B", u"A"}},
        {"append", {{0, 0}, {0, 0}, {0, 0}}, {u"A", u"B", u"C"}},
        {"before second", {{0, 0}, {0, 0}, {2, 0}}, {u"A", u"C", u"B"}},
        {"after first", {{0, 0}, {0, 0}, {0, 1}}, {u"A", u"C", u"B"}},
    };
    for (const auto& c : cases) {
        // Every case starts with an empty list, so the letters' order comes from that case's
        // positions alone.
        auto list = create<IDDReferenceList>(kit::CLSID_DDReferenceList);
        const char16_t* letters[] = {u"A", u"B", u"C"};
        for (int i = 0; i < 3; ++i)
            ASSERT_EQ(list->Add(reference(letters[i], 0).get(), c.positions[i].first, c.positions[i].second), S_OK)
                << c.name;
        EXPECT_EQ(names(*impl<refkit::DDReferenceList>(list)), c.expected) << c.name;
    }
    // On an empty list, position 3 names no entry and is refused with DISP_E_BADINDEX. A null
    // reference is refused with E_POINTER.
    auto list = create<IDDReferenceList>(kit::CLSID_DDReferenceList);
    EXPECT_EQ(list->Add(reference(u"A", 0).get(), 3, 0), DISP_E_BADINDEX);
    EXPECT_EQ(list->Add(nullptr, 0, 0), E_POINTER);
}

TEST_F(RefKit, RegistryAndKernelAnswerByNameAndKind) {
    register_item<IDDVariable>(kit::CLSID_DDVariable, u"HMISTATELOCKING", kit::ItemKind::variable);
    register_item<IDDMenu>(kit::CLSID_DDMenu, u"root_menu", kit::ItemKind::menu);
    // The value comes from the kit's value store, keyed by the variable's name. The variable reads
    // it back with its VT_I2 type intact, not converted.
    kit->values().set(u"HMISTATELOCKING", Variant::i2(2));
    IKernel& kernel = kit->kernel();

    Ptr<IDDVariable> v;
    ASSERT_EQ(kernel.GetVariable(reference(u"HMISTATELOCKING", 0).get(), v.put()), S_OK);
    ASSERT_TRUE(v);
    Variant value;
    ASSERT_EQ(v->get_Value(value.put()), S_OK);
    EXPECT_EQ(value.type(), VT_I2);
    EXPECT_EQ(value.get().iVal, 2);

    // Lookups that find nothing. Case matters, a trailing space is not trimmed, and the empty name
    // matches nothing. Kind 8 misses where kind 0 found the variable. A registered menu's name is
    // no variable.
    struct Miss {
        const char16_t* name;
        LONG kind;
    };
    for (Miss m : {Miss{u"hmistatelocking", 0}, Miss{u"HMISTATELOCKING ", 0}, Miss{u"", 0},
                   Miss{u"HMISTATELOCKING", 8}, Miss{u"root_menu", 0}, Miss{u"unknown", 0}}) {
        Ptr<IDDVariable> none;
        // The kernel answers each miss with S_OK and a null object, not an error. A caller
        // therefore has to test the pointer, not the HRESULT.
        ASSERT_EQ(kernel.GetVariable(reference(m.name, m.kind).get(), none.put()), S_OK);
        EXPECT_FALSE(none) << com::utf8(m.name);
    }
    Ptr<IDDItemArray> noArray;
    // An array lookup by a variable's name misses the same way: S_OK and null.
    EXPECT_EQ(kernel.GetItemArray(reference(u"HMISTATELOCKING", 8).get(), noArray.put()), S_OK);
    EXPECT_FALSE(noArray);

    Ptr<IDDItem> item;
    // The registry's own lookup works differently from the kernel's. Kind 2 finds the menu, while
    // kind 0 is refused with E_INVALIDARG instead of answering null.
    ASSERT_EQ(kit->registry().Item(reference(u"root_menu", 2).get(), item.put()), S_OK);
    Ptr<IDDReference> back;
    ASSERT_EQ(item->GetReference(back.put()), S_OK);
    EXPECT_EQ(impl<refkit::DDReference>(back)->name(), u"root_menu");
    Ptr<IDDVariable> notAVariable;
    // The item view of a menu gives no variable view, and says so with S_OK and null rather than
    // an error.
    EXPECT_EQ(item->AsVariable(notAVariable.put()), S_OK);
    EXPECT_FALSE(notAVariable);
    EXPECT_EQ(kit->registry().Item(reference(u"root_menu", 0).get(), item.put()), E_INVALIDARG);
    // Only the two registrations added items. None of the lookups, hits or misses, registered
    // anything.
    EXPECT_EQ(kit->registry().items().size(), 2u);
}

TEST_F(RefKit, ElementsAndMembersResolveToRegisteredItemsOrNothing) {
    register_item<IDDVariable>(kit::CLSID_DDVariable, u"tag", 0);
    auto array = create<IDDItemArray>(kit::CLSID_DDItemArray);
    auto element = create<IDDElement>(kit::CLSID_DDElement);
    // The element's index, 60, is the key that GetArrayElement matches against. The element's
    // reference points at the registered variable "tag", not at a copy.
    element->SetElementIndex(60);
    element->SetReference(reference(u"tag", 0).get());
    Ptr<IDDElements> elements;
    array->get_Elements(elements.put());
    elements->Add(element.get(), 0, 0);

    Ptr<IDDItem> found;
    ASSERT_EQ(kit->kernel().GetArrayElement(array.get(), Variant::i2(60).get(), found.put()), S_OK);
    ASSERT_TRUE(found);
    // The found item's owner carries the reference "tag", which shows that the element resolved to
    // the registered variable.
    EXPECT_EQ(impl<refkit::DDItem>(found)->owner().reference()->name(), u"tag");
    // Keys that miss: the neighbouring index 61, an I4 key 35, a text, and an empty Variant. Each
    // answers S_OK with null.
    for (const Variant& missing : {Variant::i2(61), Variant::i4(35), Variant::text(u"x"), Variant()}) {
        ASSERT_EQ(kit->kernel().GetArrayElement(array.get(), missing.get(), found.put()), S_OK);
        EXPECT_FALSE(found);
    }

    auto collection = create<IDDItemCollection>(kit::CLSID_DDItemCollection);
    auto member = create<IDDMember>(kit::CLSID_DDMember);
    // A member is found by its own name, "TAG", which is kept apart from the name of the item it
    // refers to, "tag".
    member->SetName(Bstr(u"TAG").get());
    member->SetReference(reference(u"tag", 0).get());
    Ptr<IDDMembers> members;
    collection->get_Members(members.put());
    members->Add(member.get());
    ASSERT_EQ(kit->kernel().GetCollectionMember(collection.get(), Variant::text(u"TAG").get(), found.put()), S_OK);
    EXPECT_TRUE(found);
    ASSERT_EQ(kit->kernel().GetCollectionMember(collection.get(), Variant::text(u"ADDRESSNr").get(), found.put()),
              S_OK);
    EXPECT_FALSE(found);
    // A null collection is answered like a miss (S_OK and null), not with E_POINTER.
    ASSERT_EQ(kit->kernel().GetCollectionMember(nullptr, Variant::text(u"TAG").get(), found.put()), S_OK);
    EXPECT_FALSE(found);
}

TEST_F(RefKit, TraceShowsEveryArgumentForm) {
    register_item<IDDVariable>(kit::CLSID_DDVariable, u"CURROUTPASSIGN1", 0);
    auto obj = create<IDDVariable>(kit::CLSID_DDVariable);
    refkit::Trace& t = kit->trace();
    // The role makes obj's lines read "Obj:". Other objects are written as their class and a
    // number. Nothing is recorded before start(), including the objects that register_item made.
    t.set_role(obj.get(), "Obj");
    t.start();

    // The label is traced between quotes. The quote, the backslash and CR LF are escaped, and the
    // non-ASCII characters are written as UTF-8, as in the first expected line.
    obj->SetLabel(Bstr(u"|en|TIME CONSTANT|de|ZEITKONSTANTE \"q\" \\ x\r\nÄé³").get());
    obj->SetHelp(nullptr);
    // kit::Handling::read is traced as its number, 1, and VARIANT_TRUE as true.
    obj->SetHandling(kit::Handling::read, VARIANT_TRUE);
    obj->SetValidity(VARIANT_FALSE);
    Ptr<IDDVarType> type;
    obj->get_VarType(type.put());
    type->SetSize(3);
    // Each Variant argument is traced with its type tag (R8, I2, I4, R4, UI1). A double such as
    // -1e21 is written as -1e+21. Every call is recorded, even where a later call sets the same
    // index again.
    type->SetMinValue(0, Variant::r8(0.01).get());
    type->SetMaxValue(0, Variant::i2(100).get());
    type->SetMaxValue(0, Variant::i4(16777215).get());
    type->SetMinValue(0, Variant::r8(-1e21).get());
    type->SetMinValue(0, Variant::r4(1.5f).get());
    type->SetMinValue(0, Variant::ui1(255).get());
    // Objects created while recording show as "new <class> -> <class>#n". obj, created before
    // start(), never does.
    auto item = create<IDDDataItem>(kit::CLSID_DDDataItem);
    item->SetConstant(Variant::boolean(true).get());
    item->SetConstant(Variant::text(u"a\"b").get());
    // An empty Variant, a null Variant and an object argument are written as EMPTY, NULL and
    // UNKNOWN followed by the object's role.
    item->SetConstant(Variant().get());
    item->SetConstant(Variant::null().get());
    item->SetConstant(Variant::object(obj.get()).get());
    // The fresh reference's creation and Init are recorded before the call that receives it. The
    // argument is then written with its number, name and kind.
    item->SetReference(reference(u"CURROUTPASSIGN1", 0).get());
    item->SetReference(nullptr);
    Ptr<IDDVariable> v;
    // Kernel calls show under "Kernel:". The variable registered before start() first appears here
    // and takes DDVariable#1.
    kit->kernel().GetVariable(reference(u"CURROUTPASSIGN1", 0).get(), v.put());
    VARIANT_BOOL valid = VARIANT_TRUE;
    // A property read is traced as "<name> -> value". It gives false, the validity set a few calls
    // earlier.
    obj->get_Validity(&valid);
    t.stop();

    const std::vector<std::string> expected = {
        "Obj: IDDVariable.SetLabel(\"|en|TIME CONSTANT|de|ZEITKONSTANTE \\\"q\\\" \\\\ x\\r\\n\xC3\x84\xC3\xA9\xC2\xB3\")",
        "Obj: IDDVariable.SetHelp(null)",
        "Obj: IDDVariable.SetHandling(1, true)",
        "Obj: IDDVariable.SetValidity(false)",
        "Obj: IDDVariable.VarType -> DDVarType#1",
        "DDVarType#1: IDDVarType.SetSize(3)",
        "DDVarType#1: IDDVarType.SetMinValue(0, R8:0.01)",
        "DDVarType#1: IDDVarType.SetMaxValue(0, I2:100)",
        "DDVarType#1: IDDVarType.SetMaxValue(0, I4:16777215)",
        "DDVarType#1: IDDVarType.SetMinValue(0, R8:-1e+21)",
        "DDVarType#1: IDDVarType.SetMinValue(0, R4:1.5)",
        "DDVarType#1: IDDVarType.SetMinValue(0, UI1:255)",
        "new DDDataItem -> DDDataItem#1",
        "DDDataItem#1: IDDDataItem.SetConstant(BOOL:true)",
        "DDDataItem#1: IDDDataItem.SetConstant(BSTR:\"a\\\"b\")",
        "DDDataItem#1: IDDDataItem.SetConstant(EMPTY)",
        "DDDataItem#1: IDDDataItem.SetConstant(NULL)",
        "DDDataItem#1: IDDDataItem.SetConstant(UNKNOWN:Obj)",
        "new DDReference -> DDReference#1",
        "DDReference#1: IDDReference.Init(\"CURROUTPASSIGN1\", 0)",
        "DDDataItem#1: IDDDataItem.SetReference(DDReference#1(\"CURROUTPASSIGN1\",0))",
        "DDDataItem#1: IDDDataItem.SetReference(null)",
        "new DDReference -> DDReference#2",
        "DDReference#2: IDDReference.Init(\"CURROUTPASSIGN1\", 0)",
        "Kernel: IKernel.GetVariable(DDReference#2(\"CURROUTPASSIGN1\",0)) -> DDVariable#1",
        "Obj: IDDVariable.Validity -> false",
    };
    EXPECT_EQ(t.lines(), expected);
}

TEST_F(RefKit, HostWorkAndCallsOutsideStartStopAreNotRecorded) {
    auto obj = create<IDDVariable>(kit::CLSID_DDVariable);
    refkit::Trace& t = kit->trace();
    // The label is set before start(), inside a Pause, and after stop(), and none of the three is
    // recorded. The last one still takes effect, so the trace only decides what is written down,
    // not what runs.
    obj->SetLabel(Bstr(u"before").get());
    t.start();
    {
        refkit::Trace::Pause pause(t);
        obj->SetLabel(Bstr(u"paused").get());
    }
    t.stop();
    obj->SetLabel(Bstr(u"after").get());
    EXPECT_TRUE(t.lines().empty());
    EXPECT_EQ(impl<refkit::DDVariable>(obj)->label(), u"after");
}

TEST_F(RefKit, FaultInjectionFailsTheNthCallOnly) {
    auto obj = create<IDDVariable>(kit::CLSID_DDVariable);
    refkit::Trace& t = kit->trace();
    t.set_role(obj.get(), "Obj");
    t.start();
    // fail_call counts from the moment it is armed. SetLabel is call 1 and succeeds, and SetHelp,
    // call 2, fails with E_OUTOFMEMORY.
    t.fail_call(2, E_OUTOFMEMORY);
    EXPECT_EQ(obj->SetLabel(Bstr(u"one").get()), S_OK);
    EXPECT_EQ(obj->SetHelp(Bstr(u"two").get()), E_OUTOFMEMORY);
    Ptr<IDDVarType> type;
    EXPECT_EQ(obj->get_VarType(type.put()), S_OK);
    // Armed again at 1, the very next call fails, here a creation. The failed creation leaves r
    // null.
    t.fail_call(1, E_FAIL);
    Ptr<IDDReference> r;
    EXPECT_EQ(CoCreateInstance(kit::CLSID_DDReference, nullptr, CLSCTX_INPROC_SERVER, IDDReference::iid, r.put_void()),
              E_FAIL);
    EXPECT_FALSE(r);
    t.fail_call(1, E_FAIL);
    Ptr<IDDVarClassFlags> flags;
    EXPECT_EQ(obj->get_ClassFlags(flags.put()), E_FAIL);
    EXPECT_FALSE(flags);
    t.stop();

    auto* v = impl<refkit::DDVariable>(obj);
    EXPECT_EQ(v->label(), u"one");
    // The failed SetHelp stored nothing, so a failure injected at a setter leaves the object as it
    // was.
    EXPECT_FALSE(v->help().written);
    // A failure is traced as "FAILED" with its HRESULT in hex: 0x8007000E is E_OUTOFMEMORY and
    // 0x80004005 is E_FAIL.
    const std::vector<std::string> expected = {
        "Obj: IDDVariable.SetLabel(\"one\")",
        "Obj: IDDVariable.SetHelp(\"two\") -> FAILED 0x8007000E",
        "Obj: IDDVariable.VarType -> DDVarType#1",
        "new DDReference -> FAILED 0x80004005",
        "Obj: IDDVariable.ClassFlags -> FAILED 0x80004005",
    };
    EXPECT_EQ(t.lines(), expected);
    // calls() counts every recorded call, failed ones and the creation included: SetLabel,
    // SetHelp, VarType, the creation and ClassFlags make 5.
    EXPECT_EQ(t.calls(), 5);
}

TEST_F(RefKit, NullAnswersOnlyAtCallsThatGiveAnObject) {
    auto obj = create<IDDVariable>(kit::CLSID_DDVariable);
    refkit::Trace& t = kit->trace();
    t.set_role(obj.get(), "Obj");
    t.start();
    // A call that gives no object runs as usual and uses the null answer up.
    t.null_call(1);
    EXPECT_EQ(obj->SetLabel(Bstr(u"one").get()), S_OK);
    EXPECT_FALSE(t.fault_taken());
    Ptr<IDDVarType> type;
    EXPECT_EQ(obj->get_VarType(type.put()), S_OK);
    EXPECT_TRUE(type);
    // A property, a method and a creation that give an object give none.
    t.null_call(1);
    type.reset();
    // Here the armed answer is taken: S_OK with a null object, and fault_taken() is true.
    EXPECT_EQ(obj->get_VarType(type.put()), S_OK);
    EXPECT_TRUE(t.fault_taken());
    EXPECT_FALSE(type);
    Ptr<IDDItem> view;
    ASSERT_EQ(obj->get_Item(view.put()), S_OK);
    t.null_call(1);
    Ptr<IDDReference> got;
    EXPECT_EQ(view->GetReference(got.put()), S_OK);
    EXPECT_FALSE(got);
    t.null_call(1);
    Ptr<IDDReference> r;
    EXPECT_EQ(CoCreateInstance(kit::CLSID_DDReference, nullptr, CLSCTX_INPROC_SERVER, IDDReference::iid, r.put_void()),
              S_OK);
    EXPECT_FALSE(r);
    // A null out pointer is a real argument error, not an injected one, and is traced as FAILED
    // 0x80004003 (E_POINTER).
    EXPECT_EQ(obj->get_VarType(nullptr), E_POINTER);
    t.stop();

    const std::vector<std::string> expected = {
        "Obj: IDDVariable.SetLabel(\"one\")",
        "Obj: IDDVariable.VarType -> DDVarType#1",
        "Obj: IDDVariable.VarType -> null",
        "Obj: IDDVariable.Item -> DDItem#1",
        "DDItem#1: IDDItem.GetReference() -> null",
        "new DDReference -> null",
        "Obj: IDDVariable.VarType -> FAILED 0x80004003",
    };
    EXPECT_EQ(t.lines(), expected);
    // object_calls() lists the numbers of the calls that give an object, counted among all
    // recorded calls. SetLabel is call 1 and gives none, so the list is the other six, 2 to 7, the
    // failed VarType included.
    EXPECT_EQ(t.object_calls(), (std::vector<long>{2, 3, 4, 5, 6, 7}));
}

TEST_F(RefKit, InjectedFailureMaySetErrorInfoOfItsOwn) {
    auto obj = create<IDDVariable>(kit::CLSID_DDVariable);
    refkit::Trace& t = kit->trace();
    // GetErrorInfo hands over and clears the thread's error info. Each info() therefore sees only
    // what was set since the previous one, and "none" means nothing was set.
    auto info = [] {
        Ptr<IErrorInfo> e;
        std::u16string text = u"none";
        if (GetErrorInfo(0, e.put()) == S_OK && e) {
            Bstr source, description;
            e->GetSource(source.put());
            e->GetDescription(description.put());
            text = std::u16string(source.str()) + u": " + std::u16string(description.str());
        }
        return com::utf8(text);
    };
    t.start();
    // Without the third argument, an injected failure sets no error info.
    t.fail_call(1, E_ACCESSDENIED);
    EXPECT_EQ(obj->SetLabel(Bstr(u"x").get()), E_ACCESSDENIED);
    EXPECT_EQ(info(), "none");
    // With true, the error info's source is "refkit" and its description names the interface and
    // the member, or the class for a creation.
    t.fail_call(1, E_ACCESSDENIED, true);
    EXPECT_EQ(obj->SetLabel(Bstr(u"x").get()), E_ACCESSDENIED);
    EXPECT_EQ(info(), "refkit: injected failure of IDDVariable.SetLabel");
    t.fail_call(1, E_OUTOFMEMORY, true);
    Ptr<IDDVarClassFlags> flags;
    EXPECT_EQ(obj->get_ClassFlags(flags.put()), E_OUTOFMEMORY);
    EXPECT_EQ(info(), "refkit: injected failure of IDDVariable.ClassFlags");
    t.fail_call(1, E_FAIL, true);
    // Both arguments are null, yet the result is the injected E_FAIL, so the injection answers
    // before the arguments are checked.
    EXPECT_EQ(kit->kernel().GetVariable(nullptr, nullptr), E_FAIL);
    EXPECT_EQ(info(), "refkit: injected failure of IKernel.GetVariable");
    t.fail_call(1, E_FAIL, true);
    Ptr<IDDReference> r;
    EXPECT_EQ(CoCreateInstance(kit::CLSID_DDReference, nullptr, CLSCTX_INPROC_SERVER, IDDReference::iid, r.put_void()),
              E_FAIL);
    EXPECT_EQ(info(), "refkit: injected failure of new DDReference");
    // A call that succeeds leaves the thread's error info alone.
    EXPECT_EQ(obj->SetLabel(Bstr(u"y").get()), S_OK);
    EXPECT_EQ(info(), "none");
    t.stop();
}

TEST_F(RefKit, SettingTheKindStartsAFreshEntrySet) {
    auto type = create<IDDVarType>(kit::CLSID_DDVarType);
    auto entry = [&](LONG value) {
        auto e = create<IDDEnumValue>(kit::CLSID_DDEnumValue);
        e->SetValue(value);
        e->SetDescription(Bstr(u"text").get());
        return e;
    };
    type->SetKind(kit::VarKind::enumerated);
    type->SetEnumValue(0, entry(0).get());
    // A second entry at index 30 replaces the first rather than adding another, so the two indices
    // give 2 entries.
    type->SetEnumValue(30, entry(30).get());
    type->SetEnumValue(30, entry(30).get());
    EXPECT_EQ(impl<refkit::DDVarType>(type)->enum_values().size(), 2u);
    // Setting the kind again, even to the same kind, drops the entries already set. Afterwards
    // only index 0 is found, and 30 answers DISP_E_BADINDEX.
    type->SetKind(kit::VarKind::enumerated);
    type->SetEnumValue(0, entry(0).get());
    EXPECT_EQ(impl<refkit::DDVarType>(type)->enum_values().size(), 1u);
    Ptr<IDDEnumValue> got;
    EXPECT_EQ(type->GetEnumValue(0, got.put()), S_OK);
    EXPECT_EQ(type->GetEnumValue(30, got.put()), DISP_E_BADINDEX);
    // Kind 1 is refused with E_INVALIDARG.
    EXPECT_EQ(type->SetKind(1), E_INVALIDARG);
}

TEST_F(RefKit, StrictArgumentChecks) {
    auto obj = create<IDDVariable>(kit::CLSID_DDVariable);
    Ptr<IDDVarClassFlags> flags;
    obj->get_ClassFlags(flags.put());
    // Flag 12 is taken and 13 refused. Handling 2 is refused, where 1 was taken in the trace test.
    EXPECT_EQ(flags->SetFlag(12, VARIANT_TRUE), S_OK);
    EXPECT_EQ(flags->SetFlag(13, VARIANT_TRUE), E_INVALIDARG);
    EXPECT_EQ(obj->SetHandling(2, VARIANT_TRUE), E_INVALIDARG);
    EXPECT_EQ(obj->SetVarType(nullptr), E_POINTER);
    auto r = create<IDDReference>(kit::CLSID_DDReference);
    // Reference kind 6 is refused. A null name is refused with E_INVALIDARG, not E_POINTER.
    EXPECT_EQ(r->Init(Bstr(u"x").get(), 6), E_INVALIDARG);
    EXPECT_EQ(r->Init(nullptr, 0), E_INVALIDARG);
    Ptr<IDDVarType> type;
    obj->get_VarType(type.put());
    // A text for a limit is refused with DISP_E_TYPEMISMATCH, not converted.
    EXPECT_EQ(type->SetMinValue(0, Variant::text(u"1").get()), DISP_E_TYPEMISMATCH);
}

// A list that a kit object keeps: Set<Name> refuses none (E_POINTER) and any
// object but the kit's own list of that class (E_INVALIDARG), keeping the
// list it has; get_<Name> hands out the list kept.
template <class Owner, class List>
void check_kept_list(const char* name, REFCLSID owner_class, REFCLSID list_class,
                     HRESULT (STDMETHODCALLTYPE Owner::*set)(List*), HRESULT (STDMETHODCALLTYPE Owner::*get)(List**)) {
    SCOPED_TRACE(name);
    auto owner = create<Owner>(owner_class);
    auto list = create<List>(list_class);
    auto other = create<IDDReference>(kit::CLSID_DDReference);
    // An IDDReference passed where the list interface is expected: a kit object of another class,
    // which Set has to tell apart from its own list class.
    auto* foreign = reinterpret_cast<List*>(other.get());
    EXPECT_EQ((owner.get()->*set)(nullptr), E_POINTER);
    EXPECT_EQ((owner.get()->*set)(foreign), E_INVALIDARG);
    EXPECT_EQ((owner.get()->*set)(list.get()), S_OK);
    // A refused set after a good one keeps the list already set, which the get below confirms.
    EXPECT_EQ((owner.get()->*set)(foreign), E_INVALIDARG);
    Ptr<List> got;
    ASSERT_EQ((owner.get()->*get)(got.put()), S_OK);
    // The two pointers are compared as kit objects, so the check passes whichever interface
    // pointer get hands back, as long as the object is the one that was set.
    EXPECT_EQ(refkit::KitObject::from(got.get()), refkit::KitObject::from(list.get())) << "the list set is kept";
}

TEST_F(RefKit, KeptListsTakeTheKitsOwnListsOnly) {
    namespace c = kit;
    check_kept_list("Elements", c::CLSID_DDItemArray, c::CLSID_DDElements, &IDDItemArray::SetElements,
                    &IDDItemArray::get_Elements);
    check_kept_list("Members", c::CLSID_DDItemCollection, c::CLSID_DDMembers, &IDDItemCollection::SetMembers,
                    &IDDItemCollection::get_Members);
    check_kept_list("Request", c::CLSID_DDTransaction, c::CLSID_DDDataItems, &IDDTransaction::SetRequest,
                    &IDDTransaction::get_Request);
    check_kept_list("Reply", c::CLSID_DDTransaction, c::CLSID_DDDataItems, &IDDTransaction::SetReply,
                    &IDDTransaction::get_Reply);
    check_kept_list("ResponseCodes", c::CLSID_DDHartCommand, c::CLSID_DDResponseCodes,
                    &IDDHartCommand::SetResponseCodes, &IDDHartCommand::get_ResponseCodes);
    check_kept_list("Items", c::CLSID_DDMenu, c::CLSID_DDMenuItems, &IDDMenu::SetItems, &IDDMenu::get_Items);
    check_kept_list("RefreshItems", c::CLSID_DDRefreshRelation, c::CLSID_DDRelationItems,
                    &IDDRefreshRelation::SetRefreshItems, &IDDRefreshRelation::get_RefreshItems);
    check_kept_list("TriggerItems", c::CLSID_DDRefreshRelation, c::CLSID_DDRelationItems,
                    &IDDRefreshRelation::SetTriggerItems, &IDDRefreshRelation::get_TriggerItems);
    check_kept_list("OutputStatuses", c::CLSID_DDStatusClasses, c::CLSID_DDOutputStatusList,
                    &IDDStatusClasses::SetOutputStatuses, &IDDStatusClasses::get_OutputStatuses);
    check_kept_list("IndexValues", c::CLSID_DDVarType, c::CLSID_DDIndexValues, &IDDVarType::SetIndexValues,
                    &IDDVarType::get_IndexValues);
}

// An operator's entry against the type of the variable prompted for: the
// kind, the size, the limits and the entries decide what it is taken as, or
// why it is refused, as a host's entry dialog does. A number as written is
// read for the type, a typed value converted to it; a float holds its
// entries and its limits at its own precision. (The description prompts
// only for floats of 4 bytes; the other kinds are here because the check
// reads whatever type the component computes, and checks the values that
// methods assign as well.)
TEST_F(RefKit, AnEntryIsTakenAsItsVariablesTypeHoldsIt) {
    namespace k = kit::VarKind;
    // An entry is either a typed value, with its number text empty, or a number as written, with
    // its value empty. typed and written fill one side each.
    const auto typed = [](Variant v) { return refkit::Entry{std::move(v), {}}; };
    const auto written = [](std::string number) { return refkit::Entry{{}, std::move(number)}; };
    const std::optional<double> none;
    const struct {
        LONG kind;
        SHORT size;  // 0: not set
        std::optional<double> min, max;
        std::vector<LONG> entries;
        refkit::Entry entry;
        HRESULT hr;        // S_OK: taken
        const char* says;  // the value taken, as the trace writes it, or the reason
    } cases[] = {
        // Floats of 4 bytes: rounded to single precision, from the digits as
        // written or from the typed value.
        {k::floating, 0, none, none, {}, typed(Variant::r8(3.4e38)), S_OK, "R4:3.4e+38"},
        {k::floating, 0, none, none, {}, typed(Variant::r8(3.5e38)), DISP_E_OVERFLOW,
         "above the largest value of a float of 4 bytes (3.4028235e+38)"},
        {k::floating, 4, none, none, {}, written("3.4028235e38"), S_OK, "R4:3.4028235e+38"},
        {k::floating, 4, none, none, {}, written("3.4028236e38"), DISP_E_OVERFLOW,
         "above the largest value of a float of 4 bytes (3.4028235e+38)"},
        {k::floating, 4, none, none, {}, written("-1e39"), DISP_E_OVERFLOW,
         "below the smallest value of a float of 4 bytes (-3.4028235e+38)"},
        {k::floating, 4, none, none, {}, written("1e99999999999999999999"), DISP_E_OVERFLOW,
         "above the largest value of a float of 4 bytes (3.4028235e+38)"},
        {k::floating, 4, -1e21, 1e21, {}, written("4.000000001"), S_OK, "R4:4"},
        {k::floating, 4, -1e21, 1e21, {}, typed(Variant::r8(4.000000001)), S_OK, "R4:4"},
        {k::floating, 4, -1e21, 1e21, {}, written("16777217"), S_OK, "R4:16777216"},
        {k::floating, 4, -1e21, 1e21, {}, typed(Variant::i4(16777217)), S_OK, "R4:16777216"},
        {k::floating, 4, none, none, {}, written("5000000000"), S_OK, "R4:5e+09"},
        {k::floating, 4, none, none, {}, written("-0x1E"), S_OK, "R4:-30"},
        {k::floating, 4, none, none, {}, written("8e-46"), S_OK, "R4:1e-45"},
        {k::floating, 4, none, none, {}, written("1e-46"), DISP_E_OVERFLOW,
         "rounds to 0 in a float of 4 bytes (its smallest non-zero magnitude is 1e-45)"},
        {k::floating, 4, none, none, {}, written("1e-320"), DISP_E_OVERFLOW,
         "rounds to 0 in a float of 4 bytes (its smallest non-zero magnitude is 1e-45)"},
        {k::floating, 4, none, none, {}, written("-0.001e-99999999999999999999"), DISP_E_OVERFLOW,
         "rounds to 0 in a float of 4 bytes (its smallest non-zero magnitude is 1e-45)"},
        {k::floating, 4, none, none, {}, typed(Variant::r8(1e-320)), DISP_E_OVERFLOW,
         "rounds to 0 in a float of 4 bytes (its smallest non-zero magnitude is 1e-45)"},
        {k::floating, 4, none, none, {}, written("-0"), S_OK, "R4:-0"},
        {k::floating, 4, none, none, {}, typed(Variant::text(u"1")), DISP_E_TYPEMISMATCH,
         "not a number for a float of 4 bytes"},
        // Its limits at its precision: the maximum 1e21 read as a single,
        // whichever way it is entered, and the bound crossed quoted.
        {k::floating, 4, -1e21, 1e21, {}, written("1e21"), S_OK, "R4:1e+21"},
        {k::floating, 4, -1e21, 1e21, {}, written("1000000000000000000000"), S_OK, "R4:1e+21"},
        {k::floating, 4, -1e21, 1e21, {}, typed(Variant::r4(1e21f)), S_OK, "R4:1e+21"},
        {k::floating, 4, -1e21, 1e21, {}, typed(Variant::r8(1e21)), S_OK, "R4:1e+21"},
        {k::floating, 4, -1e21, 1e21, {}, written("1.0000001e21"), DISP_E_OVERFLOW, "above its maximum 1e+21"},
        {k::floating, 4, -1e21, 1e21, {}, typed(Variant::r8(-2e21)), DISP_E_OVERFLOW, "below its minimum -1e+21"},
        {k::floating, 4, 0.01, 100, {}, typed(Variant::i2(100)), S_OK, "R4:100"},
        {k::floating, 4, 0.01, 100, {}, typed(Variant::r8(0.001)), DISP_E_OVERFLOW, "below its minimum 0.01"},
        {k::floating, 4, 0.01, none, {}, typed(Variant::r8(0)), DISP_E_OVERFLOW, "below its minimum 0.01"},
        // Floats of 8 bytes, the same at double precision.
        {k::floating, 8, none, none, {}, typed(Variant::r8(3.5e38)), S_OK, "R8:3.5e+38"},
        {k::floating, 8, -1e21, 1e21, {}, written("4.000000001"), S_OK, "R8:4.000000001"},
        {k::floating, 8, -1e21, 1e21, {}, written("1e21"), S_OK, "R8:1e+21"},
        {k::floating, 8, -1e21, 1e21, {}, typed(Variant::r4(1e21f)), DISP_E_OVERFLOW, "above its maximum 1e+21"},
        {k::floating, 8, none, none, {}, written("1e-320"), S_OK, "R8:1e-320"},
        {k::floating, 8, none, none, {}, written("1e-400"), DISP_E_OVERFLOW,
         "rounds to 0 in a float of 8 bytes (its smallest non-zero magnitude is 5e-324)"},
        {k::floating, 8, none, none, {}, written("-1e400"), DISP_E_OVERFLOW,
         "below the smallest value of a float of 8 bytes (-1.7976931348623157e+308)"},
        // Whole numbers within their size and limits; one as written is I4.
        {k::integer, 1, none, none, {}, typed(Variant::i2(-128)), S_OK, "I2:-128"},
        {k::integer, 1, none, none, {}, typed(Variant::i2(128)), DISP_E_OVERFLOW,
         "above the largest value of an integer of 1 byte (127)"},
        {k::integer, 2, none, none, {}, typed(Variant::r8(1)), DISP_E_TYPEMISMATCH,
         "not a whole number for an integer of 2 bytes"},
        {k::integer, 2, none, none, {}, written("5e9"), DISP_E_TYPEMISMATCH,
         "not a whole number for an integer of 2 bytes"},
        {k::integer, 2, none, none, {}, written("-0x8000"), S_OK, "I4:-32768"},
        {k::integer, 2, none, none, {}, written("-99999999999999999999999"), DISP_E_OVERFLOW,
         "below the smallest value of an integer of 2 bytes (-32768)"},
        {k::integer, 4, none, none, {}, written("5000000000"), DISP_E_OVERFLOW,
         "above the largest value of an integer of 4 bytes (2147483647)"},
        {k::integer, 8, none, none, {}, written("5000000000"), DISP_E_OVERFLOW,
         "above the largest value of the whole numbers the host holds (2147483647)"},
        {k::integer, 8, none, none, {}, written("99999999999999999999999"), DISP_E_OVERFLOW,
         "above the largest value of the whole numbers the host holds (2147483647)"},
        {k::integer, 8, none, none, {}, written("-2147483648"), S_OK, "I4:-2147483648"},
        {k::integer, 8, none, none, {}, written("-2147483649"), DISP_E_OVERFLOW,
         "below the smallest value of the whole numbers the host holds (-2147483648)"},
        {k::integer, 8, none, none, {}, written("-5000000000"), DISP_E_OVERFLOW,
         "below the smallest value of the whole numbers the host holds (-2147483648)"},
        {k::integer, 8, none, none, {}, written("-99999999999999999999999"), DISP_E_OVERFLOW,
         "below the smallest value of the whole numbers the host holds (-2147483648)"},
        {k::unsigned_integer, 8, none, none, {}, written("0x10000000000000000"), DISP_E_OVERFLOW,
         "above the largest value of the whole numbers the host holds (2147483647)"},
        // The 0x digits take no sign of their own, whatever the kind.
        {k::integer, 2, none, none, {}, written("-0x1e"), S_OK, "I4:-30"},
        {k::integer, 2, none, none, {}, written("0x-5"), DISP_E_TYPEMISMATCH,
         "not a whole number for an integer of 2 bytes"},
        {k::integer, 2, none, none, {}, written("-0x-5"), DISP_E_TYPEMISMATCH,
         "not a whole number for an integer of 2 bytes"},
        {k::floating, 4, none, none, {}, written("0x-5"), DISP_E_TYPEMISMATCH, "not a number for a float of 4 bytes"},
        {k::floating, 4, none, none, {}, written("-0x-5"), DISP_E_TYPEMISMATCH, "not a number for a float of 4 bytes"},
        {k::floating, 4, none, none, {}, written("+5"), DISP_E_TYPEMISMATCH, "not a number for a float of 4 bytes"},
        {k::floating, 4, none, none, {}, written("-inf"), DISP_E_TYPEMISMATCH,
         "not a finite number for a float of 4 bytes"},
        // However many digits a whole number has, past the largest is past
        // it, at every kind.
        {k::floating, 4, none, none, {}, written("-1" + std::string(400, '0')), DISP_E_OVERFLOW,
         "below the smallest value of a float of 4 bytes (-3.4028235e+38)"},
        {k::floating, 8, none, none, {}, written("0x1" + std::string(400, '0')), DISP_E_OVERFLOW,
         "above the largest value of a float of 8 bytes (1.7976931348623157e+308)"},
        {k::integer, 2, none, none, {}, written(std::string(400, '0') + "7"), S_OK, "I4:7"},
        {k::integer, 2, none, 10, {}, typed(Variant::i2(11)), DISP_E_OVERFLOW, "above its maximum 10"},
        {k::unsigned_integer, 2, none, none, {}, typed(Variant::i4(65535)), S_OK, "I4:65535"},
        {k::unsigned_integer, 2, none, none, {}, typed(Variant::i2(-1)), DISP_E_OVERFLOW,
         "below the smallest value of an unsigned integer of 2 bytes (0)"},
        {k::unsigned_integer, 0, none, none, {}, typed(Variant::i4(2147483647)), S_OK, "I4:2147483647"},
        {k::unsigned_integer, 4, none, none, {}, written("4294967296"), DISP_E_OVERFLOW,
         "above the largest value of an unsigned integer of 4 bytes (4294967295)"},
        {k::enumerated, 1, none, none, {0, 2, 30}, typed(Variant::i2(30)), S_OK, "I2:30"},
        {k::enumerated, 1, none, none, {0, 2, 30}, written("0x1E"), S_OK, "I4:30"},
        {k::enumerated, 1, none, none, {0, 2, 30}, typed(Variant::i2(1)), DISP_E_OVERFLOW,
         "not one of the values of an enumeration (0, 2, 30)"},
        {k::bit_enumerated, 1, none, none, {}, typed(Variant::ui1(255)), S_OK, "UI1:255"},
        // Texts.
        {k::ascii, 3, none, none, {}, typed(Variant::text(u"abc")), S_OK, "BSTR:\"abc\""},
        {k::ascii, 3, none, none, {}, typed(Variant::text(u"abcd")), DISP_E_OVERFLOW,
         "longer than 3 characters for an ASCII text"},
        {k::ascii, 3, none, none, {}, written("12"), DISP_E_TYPEMISMATCH, "not a text for an ASCII text of 3 characters"},
        // Measured in characters, not UTF-16 units, and only the characters
        // that the kind encodes: ASCII all of U+0000 to U+007F, packed ASCII
        // the 64 of U+0020 to U+005F.
        {k::ascii, 3, none, none, {}, typed(Variant::text(u"a\x7F\n")), S_OK, "BSTR:\"a\\x7F\\n\""},
        {k::ascii, 3, none, none, {}, typed(Variant::text(u"ab\u00E9")), DISP_E_OVERFLOW,
         "character 3, U+00E9, is not one that an ASCII text encodes (U+0000 to U+007F)"},
        {k::ascii, 3, none, none, {}, typed(Variant::text(u"\U0001F600\U0001F600\U0001F600")), DISP_E_OVERFLOW,
         "character 1, U+1F600, is not one that an ASCII text encodes (U+0000 to U+007F)"},
        {k::ascii, 3, none, none, {}, typed(Variant::text(u"\U0001F600\U0001F600\U0001F600\U0001F600")),
         DISP_E_OVERFLOW, "longer than 3 characters for an ASCII text"},
        {k::ascii, 2, none, none, {}, typed(Variant::text(std::u16string(u"a") + char16_t(0xD800))), DISP_E_OVERFLOW,
         "character 2, U+D800, is not one that an ASCII text encodes (U+0000 to U+007F)"},
        {k::packed_ascii, 8, none, none, {}, typed(Variant::text(u" AZ09?@_")), S_OK, "BSTR:\" AZ09?@_\""},
        {k::packed_ascii, 8, none, none, {}, typed(Variant::text(u"Abc")), DISP_E_OVERFLOW,
         "character 2, U+0062, is not one that a packed ASCII text encodes (U+0020 to U+005F)"},
        {k::packed_ascii, 8, none, none, {}, typed(Variant::text(u"A`")), DISP_E_OVERFLOW,
         "character 2, U+0060, is not one that a packed ASCII text encodes (U+0020 to U+005F)"},
        {k::packed_ascii, 8, none, none, {}, typed(Variant::text(u"\tA")), DISP_E_OVERFLOW,
         "character 1, U+0009, is not one that a packed ASCII text encodes (U+0020 to U+005F)"},
        {k::packed_ascii, 2, none, none, {}, typed(Variant::text(u"ABC")), DISP_E_OVERFLOW,
         "longer than 2 characters for a packed ASCII text"},
        {k::packed_ascii, 8, none, none, {}, typed(Variant::i2(1)), DISP_E_TYPEMISMATCH,
         "not a text for a packed ASCII text of 8 characters"},
    };
    // Both outcomes are turned into one pair: a refusal gives its HRESULT and reason, and a taken
    // value gives S_OK and the value as the trace writes it, "R4:4" for one.
    const auto outcome = [&](const std::variant<Variant, refkit::EntryRefusal>& taken) {
        if (const auto* refused = std::get_if<refkit::EntryRefusal>(&taken))
            return std::make_pair(refused->hr, refused->reason);
        std::string shown;
        kit->trace().format(shown, std::get<Variant>(taken).get());
        return std::make_pair(S_OK, shown);
    };
    for (const auto& c : cases) {
        // Every case gets a fresh type. Its limits are always set as R8 values, so a float of 4
        // bytes must itself round them to its precision, as the 1e21 cases check.
        auto type = create<IDDVarType>(kit::CLSID_DDVarType);
        com::check(type->SetKind(c.kind));
        if (c.size) com::check(type->SetSize(c.size));
        if (c.min) com::check(type->SetMinValue(0, Variant::r8(*c.min).get()));
        if (c.max) com::check(type->SetMaxValue(0, Variant::r8(*c.max).get()));
        for (LONG value : c.entries) {
            auto entry = create<IDDEnumValue>(kit::CLSID_DDEnumValue);
            com::check(entry->SetValue(value));
            // Each enumeration entry is set at the index of its own value, 0, 2 and 30, which are
            // the values that take_entry accepts.
            com::check(type->SetEnumValue(value, entry.get()));
        }
        // Only for the failure message: the number as written, or else the typed value formatted
        // the way the trace writes it.
        std::string entered = c.entry.number;
        if (entered.empty()) kit->trace().format(entered, c.entry.value.get());
        const auto [hr, says] = outcome(refkit::take_entry(*impl<refkit::DDVarType>(type), c.entry));
        EXPECT_EQ(hr, c.hr) << c.kind << "/" << c.size << " " << entered;
        EXPECT_EQ(says, c.says) << c.kind << "/" << c.size << " " << entered;
    }
    // A type that the component left without a kind, or none known, takes
    // any value as it is, and a number as written as a double.
    auto kindless = create<IDDVarType>(kit::CLSID_DDVarType);
    for (const auto& [entry, says] : {std::pair{typed(Variant::text(u"x")), "BSTR:\"x\""},
                                      std::pair{written("16777217"), "R8:16777217"}}) {
        EXPECT_EQ(outcome(refkit::take_entry(*impl<refkit::DDVarType>(kindless), entry)), std::make_pair(S_OK, std::string(says)));
        // take_entry without a type answers the same as with a kindless one.
        EXPECT_EQ(outcome(refkit::take_entry(entry)), std::make_pair(S_OK, std::string(says)));
    }
}

TEST(RefKitLifetime, LiveObjectsReturnToZero) {
    const long before = refkit::KitObject::live();
    {
        refkit::Kit kit;
        // A kit makes objects of its own when it is built, so the count rises before any test
        // object exists.
        EXPECT_GT(refkit::KitObject::live(), before);
        auto variable = create<IDDVariable>(kit::CLSID_DDVariable);
        variable->SetReference(reference(u"x", 0).get());
        Ptr<IDDItem> item;
        variable->get_Item(item.put());
        kit.registry().Add(item.get());
        // The item view is one object while alive.
        Ptr<IDDItem> again;
        variable->get_Item(again.put());
        // A second get_Item gives the same pointer, so the item view is made once per variable and
        // then kept.
        EXPECT_EQ(item.get(), again.get());
    }
    // The locals are released first, then the kit. Back at the earlier count, the registered item
    // went with its kit.
    EXPECT_EQ(refkit::KitObject::live(), before);
}

// Every reference held to a kit's objects is counted, so that one kept on an
// object that the kit keeps alive anyway (a registered item) shows where the
// count of live objects does not.
TEST(RefKitLifetime, ReferencesCountOnesKeptOnObjectsTheKitHolds) {
    refkit::Kit kit;
    const long resting = kit.references();
    {
        auto variable = create<IDDVariable>(kit::CLSID_DDVariable);
        variable->SetReference(reference(u"x", 0).get());
        Ptr<IDDItem> item;
        variable->get_Item(item.put());
        kit.registry().Add(item.get());
    }
    // The test's Ptrs are gone, yet the registry still holds the item, so the count of references
    // stays above its resting value.
    const long registered = kit.references(), live = kit.live();
    EXPECT_GT(registered, resting);
    Ptr<IDDVariable> handed;
    ASSERT_EQ(kit.kernel().GetVariable(reference(u"x", 0).get(), handed.put()), S_OK);
    // Handing out the variable adds exactly one reference, the one in handed.
    EXPECT_EQ(kit.references(), registered + 1);
    handed->AddRef();
    EXPECT_EQ(kit.references(), registered + 2);
    // An extra AddRef shows in the references but not in the live count, because the object was
    // alive anyway.
    EXPECT_EQ(kit.live(), live);
    handed->Release();
    handed.reset();
    EXPECT_EQ(kit.references(), registered);
    // Resetting the kit releases what the registry held, and the count returns to its resting
    // value.
    kit.reset();
    EXPECT_EQ(kit.references(), resting);
}

// Kits on several threads: each thread's calls create objects of its own kit,
// recorded in its own trace and counted in its own count.
TEST(RefKitThreads, EachThreadCreatesThroughItsOwnKit) {
    const long before = refkit::KitObject::live();
    // The main thread's kit. It must stay current on this thread while the workers run kits of
    // their own.
    refkit::Kit outer;
    constexpr int threads = 4;
    std::vector<std::vector<std::string>> traces(threads);
    std::vector<long> alive(threads);
    std::vector<std::thread> workers;
    for (int i = 0; i < threads; ++i) {
        workers.emplace_back([&, i] {
#ifdef _WIN32
            // Each thread is an apartment of its own, as a host's would be.
            struct Apartment {
                // Each worker on Windows initialises COM as a single-threaded apartment of its
                // own, and uninitialises it when the thread ends.
                Apartment() { CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }
                ~Apartment() { CoUninitialize(); }
            } apartment;
#endif
            refkit::Kit kit;
            // A kit made on a thread becomes that thread's current kit, so the creations in this
            // worker go to it and not to outer.
            EXPECT_EQ(refkit::Kit::current(), &kit);
            const long made = kit.live();
            kit.trace().start();
            {
                std::vector<Ptr<IDDReference>> kept;
                // Worker i makes i + 1 references and keeps them until the end of the scope, so
                // its count of live objects rises by exactly i + 1.
                for (int n = 0; n <= i; ++n) kept.push_back(reference(u"x", 0));
                alive[i] = kit.live() - made;
            }
            kit.trace().stop();
            // Two lines per reference, its creation and its Init, numbered from #1 in each worker.
            // Worker 3, for example, ends at DDReference#4 with 8 lines.
            traces[i] = kit.trace().lines();
        });
    }
    for (auto& w : workers) w.join();
    // The workers' kits did not change which kit is current on the main thread.
    EXPECT_EQ(refkit::Kit::current(), &outer);
    for (int i = 0; i < threads; ++i) {
        EXPECT_EQ(alive[i], i + 1) << i;
        ASSERT_EQ(traces[i].size(), static_cast<std::size_t>(2 * (i + 1))) << i;
        EXPECT_EQ(traces[i][0], "new DDReference -> DDReference#1");
        EXPECT_EQ(traces[i].back(), "DDReference#" + std::to_string(i + 1) + ": IDDReference.Init(\"x\", 0)");
    }
    // The outer kit saw none of it.
    EXPECT_TRUE(outer.trace().lines().empty());
    // After join, only the outer kit's objects remain above the earlier count. Every worker's kit
    // and its objects are gone.
    EXPECT_EQ(refkit::KitObject::live() - outer.live(), before);
}

}  // namespace
