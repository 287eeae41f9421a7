// The component as a host sees it: loaded through its exports, its identity,
// unloading, self-registration and the boundary of its members.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "com/text.h"
#include "frame/identifiers.h"
#include "frame/settings.h"
#include "host/loader.h"
#include "kit/kit.h"
#include "refkit/kit.h"

namespace {

using com::Bstr;
using com::Ptr;

// The component is loaded once, on first use, and shared by every test in this file. Objects or
// locks left alive by one test would therefore show up in the can_unload_now checks of another.
host::Component& component() {
    static host::Component c(host::Component::default_path());
    return c;
}

// Each call creates a new object through the component's class for that CLSID.
Ptr<IKernelInformation> information() {
    return component().create<IKernelInformation>(frame::CLSID_KernelInformation);
}
Ptr<IDDDataModel> data_model() { return component().create<IDDDataModel>(frame::CLSID_DDDataModel); }

// Each getter is called through a member pointer. Every text must come back non-null, even the
// help file, which is empty rather than null. A null out pointer is answered with E_POINTER.
TEST(KernelInformation, IdentityTexts) {
    auto k = information();
    using Get = HRESULT (STDMETHODCALLTYPE IKernelInformation::*)(BSTR*);
    const std::pair<Get, std::u16string_view> cases[] = {
        {&IKernelInformation::get_ServerName, u"QIRMVS_H7B3E0305.dll"},
        {&IKernelInformation::get_DeviceName, u"Duvekta Flow / 47 / V1.04.0x"},
        {&IKernelInformation::get_DeviceDescription, u"Flow (Ultrasonic)"},
        {&IKernelInformation::get_ManufacturerName, u"Morvanta"},
        {&IKernelInformation::get_GetLocalVersion, u" 1.4.188.39"},
        {&IKernelInformation::get_ExternalHelpFile, u""},
    };
    for (const auto& [get, expected] : cases) {
        Bstr value;
        ASSERT_EQ((k.get()->*get)(value.put()), S_OK);
        EXPECT_FALSE(value.is_null());
        EXPECT_EQ(value.str(), expected);
    }
    EXPECT_EQ(k->get_ServerName(nullptr), E_POINTER);
}

// Every id answers S_OK. Ids 1 to 12 have texts: 4 and 5 share one, and 7 to 10 are empty but not
// null. Every other id tested (below 1, 13 and the largest LONG) gets a null string.
TEST(KernelInformation, StandardMenuTable) {
    auto k = information();
    struct Case {
        LONG id;
        const char16_t* expected;  // null: no string
    };
    const Case cases[] = {{-1, nullptr},
                          {0, nullptr},
                          {1, u"UploadMenuDTM"},
                          {2, u"menu_Print_Offline"},
                          {3, u"menu_Print_Online"},
                          {4, u"menuObserveTrend"},
                          {5, u"menuObserveTrend"},
                          {6, u"__QIR__status_display"},
                          {7, u""},
                          {8, u""},
                          {9, u""},
                          {10, u""},
                          {11, u"menu_Simulation"},
                          {12, u"__QIR__connection_menu"},
                          {13, nullptr},
                          {0x7FFFFFFF, nullptr}};
    for (const Case& c : cases) {
        // Preset to a non-null text, so an id answered with null shows that the member wrote null
        // into the out parameter.
        Bstr value(u"stale");
        ASSERT_EQ(k->get_StdMenuEntry(c.id, value.put()), S_OK) << c.id;
        if (c.expected) {
            EXPECT_FALSE(value.is_null()) << c.id;
            EXPECT_EQ(value.str(), c.expected) << c.id;
        } else {
            EXPECT_TRUE(value.is_null()) << c.id;
        }
    }
}

// No extended menu index gets a string. GetExtMenuDescription returns S_OK without touching its
// arguments: the same BSTR pointers come back unfreed, the LONG stays 42, and null pointers are
// accepted.
TEST(KernelInformation, NoExtraMenusAndDescriptionLeavesArgumentsAlone) {
    auto k = information();
    for (LONG index : {-5, -1, 0, 1, 100}) {
        Bstr value(u"stale");
        ASSERT_EQ(k->get_ExtMenuEntry(index, value.put()), S_OK);
        EXPECT_TRUE(value.is_null()) << index;
    }
    LONG application = 42;
    Bstr name(u"name"), description(u"description");
    BSTR n = name.get(), d = description.get();
    EXPECT_EQ(k->GetExtMenuDescription(3, &application, &n, &d), S_OK);
    EXPECT_EQ(application, 42);
    EXPECT_EQ(n, name.get());
    EXPECT_EQ(d, description.get());
    EXPECT_EQ(com::str(n), u"name");
    EXPECT_EQ(k->GetExtMenuDescription(0, nullptr, nullptr, nullptr), S_OK);
}

// The path is the canonical folder of the loaded file, compared after UTF-8 conversion, and
// carries no trailing separator.
TEST(KernelInformation, ServerPathIsTheFolderOfTheLoadedFile) {
    Bstr path;
    ASSERT_EQ(information()->get_ServerPath(path.put()), S_OK);
    const auto expected = std::filesystem::canonical(component().path()).parent_path();
    EXPECT_EQ(com::utf8(path.str()), expected.string());
    EXPECT_NE(path.str().back(), u'/');
}

// Each call builds a new picture, so two calls give different objects. The manufacturer icon is 32
// pixels square and the device icon 48, both 24-bit icons.
TEST(KernelInformation, IconsAreNewPicturesOfTheirSizes) {
    auto k = information();
    using Get = HRESULT (STDMETHODCALLTYPE IKernelInformation::*)(IPicture**);
    const std::pair<Get, LONG> cases[] = {{&IKernelInformation::get_ManufacturerIcon, 32},
                                          {&IKernelInformation::get_DeviceIcon, 48}};
    for (const auto& [get, size] : cases) {
        Ptr<IPicture> first, second;
        ASSERT_EQ((k.get()->*get)(first.put()), S_OK);
        ASSERT_EQ((k.get()->*get)(second.put()), S_OK);
        EXPECT_NE(first.get(), second.get());
        auto bits = first.as<IPictureBits>();
        ASSERT_TRUE(bits);
        LONG w = 0, h = 0;
        SHORT bpp = 0;
        bits->get_PixelWidth(&w);
        bits->get_PixelHeight(&h);
        bits->get_BitsPerPixel(&bpp);
        EXPECT_EQ(w, size);
        EXPECT_EQ(h, size);
        EXPECT_EQ(bpp, 24);
        SHORT type = 0;
        first->get_Type(&type);
        EXPECT_EQ(type, PICTYPE_ICON);
    }
}

// Each call returns a new collection, and it has no items.
TEST(DataModel, CompilerAttributesAreNewEmptyCollections) {
    auto m = data_model();
    Ptr<IAutomationCollection> a, b;
    ASSERT_EQ(m->GetCompilerAttrs(a.put()), S_OK);
    ASSERT_EQ(m->GetCompilerAttrs(b.put()), S_OK);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a.get(), b.get());
    LONG count = -1;
    a->get_Count(&count);
    EXPECT_EQ(count, 0);
}

// The data model answers IDispatch and supports error info for its own interface, but it is not
// the information class. Asking for a class object with an interface id instead of a class id
// gives CLASS_E_CLASSNOTAVAILABLE.
TEST(DataModel, AnswersItsInterfacesAndErrorInfoSupport) {
    auto m = data_model();
    EXPECT_TRUE(m.as<IDispatch>());
    auto support = m.as<ISupportErrorInfo>();
    ASSERT_TRUE(support);
    EXPECT_EQ(support->InterfaceSupportsErrorInfo(IDDDataModel::iid), S_OK);
    EXPECT_FALSE(m.as<IKernelInformation>());
    Ptr<IUnknown> none;
    EXPECT_EQ(component().get_class_object(IKernel::iid, IID_IClassFactory, none.put_void()), CLASS_E_CLASSNOTAVAILABLE);
}

// Unloading is allowed only when no object, class factory or server lock is alive. A lock taken
// through one factory outlives that factory, and it is released through a second one.
TEST(Module, CanUnloadOnlyWhenNothingLives) {
    ASSERT_EQ(component().can_unload_now(), S_OK);
    {
        auto m = data_model();
        EXPECT_EQ(component().can_unload_now(), S_FALSE);
    }
    EXPECT_EQ(component().can_unload_now(), S_OK);
    Ptr<IClassFactory> factory;
    ASSERT_EQ(component().get_class_object(frame::CLSID_KernelInformation, IID_IClassFactory, factory.put_void()),
              S_OK);
    EXPECT_EQ(component().can_unload_now(), S_FALSE);
    factory->LockServer(TRUE);
    factory.reset();
    EXPECT_EQ(component().can_unload_now(), S_FALSE);
    ASSERT_EQ(component().get_class_object(frame::CLSID_KernelInformation, IID_IClassFactory, factory.put_void()),
              S_OK);
    factory->LockServer(FALSE);
    factory.reset();
    EXPECT_EQ(component().can_unload_now(), S_OK);
}

// The counts run 0, 0 (both stray unlocks ignored), 1, 2, then 1 after one unlock, so the
// component must not unload. Two more unlocks bring the count to 0 and ignore the extra one.
TEST(Module, UnlockWithoutALockChangesNothing) {
    ASSERT_EQ(component().can_unload_now(), S_OK);
    Ptr<IClassFactory> factory;
    ASSERT_EQ(component().get_class_object(frame::CLSID_DDDataModel, IID_IClassFactory, factory.put_void()), S_OK);
    // Stray unlocks are answered S_OK and leave the count at zero, so one
    // lock and its unlock still decide unloading.
    EXPECT_EQ(factory->LockServer(FALSE), S_OK);
    EXPECT_EQ(factory->LockServer(FALSE), S_OK);
    EXPECT_EQ(factory->LockServer(TRUE), S_OK);
    EXPECT_EQ(factory->LockServer(TRUE), S_OK);
    EXPECT_EQ(factory->LockServer(FALSE), S_OK);
    factory.reset();
    EXPECT_EQ(component().can_unload_now(), S_FALSE);
    ASSERT_EQ(component().get_class_object(frame::CLSID_DDDataModel, IID_IClassFactory, factory.put_void()), S_OK);
    EXPECT_EQ(factory->LockServer(FALSE), S_OK);
    EXPECT_EQ(factory->LockServer(FALSE), S_OK);
    factory.reset();
    EXPECT_EQ(component().can_unload_now(), S_OK);
}

// Registration writes the listed values, with an empty name standing for a key's default value.
// The server path is the canonical path of the loaded file. Unregistering must remove each class
// tree, both ProgID keys and the type library tree.
TEST(SelfRegistration, RegisterAndUnregisterRoundTrip) {
    const std::u16string file = com::utf16(std::filesystem::canonical(component().path()).string());
    ASSERT_EQ(component().register_server(), S_OK);
    struct Entry {
        const char16_t* key;
        const char16_t* name;
        std::u16string value;
    };
    const Entry entries[] = {
        {u"CLSID\\{267AC76D-CC43-5E3C-82F5-E10F20ADB537}\\InprocServer32", u"", file},
        {u"CLSID\\{267AC76D-CC43-5E3C-82F5-E10F20ADB537}\\InprocServer32", u"ThreadingModel", u"Apartment"},
        {u"CLSID\\{267AC76D-CC43-5E3C-82F5-E10F20ADB537}\\ProgID", u"", u"QIRMVS_H7B3E0305.KernelInformation"},
        {u"CLSID\\{FD6E7975-9C80-582C-BE5D-5C0CF31D3100}\\InprocServer32", u"ThreadingModel", u"Apartment"},
        {u"CLSID\\{FD6E7975-9C80-582C-BE5D-5C0CF31D3100}\\TypeLib", u"", u"{C058E0C8-B397-56D8-B179-C9767F7CFAC0}"},
        {u"QIRMVS_H7B3E0305.DDDataModel\\Clsid", u"", u"{FD6E7975-9C80-582C-BE5D-5C0CF31D3100}"},
        {u"QIRMVS_H7B3E0305.KernelInformation\\Clsid", u"", u"{267AC76D-CC43-5E3C-82F5-E10F20ADB537}"},
    };
    for (const Entry& e : entries) {
        Bstr value;
        ASSERT_EQ(ComRegGetValue(com::ole(e.key), com::ole(e.name), value.put()), S_OK) << com::utf8(e.key);
        EXPECT_EQ(value.str(), e.value) << com::utf8(e.key);
    }
    ASSERT_EQ(component().unregister_server(), S_OK);
    for (const char16_t* key : {u"CLSID\\{267AC76D-CC43-5E3C-82F5-E10F20ADB537}",
                                u"CLSID\\{FD6E7975-9C80-582C-BE5D-5C0CF31D3100}", u"QIRMVS_H7B3E0305.DDDataModel",
                                u"QIRMVS_H7B3E0305.KernelInformation",
                                u"TypeLib\\{C058E0C8-B397-56D8-B179-C9767F7CFAC0}"})
        EXPECT_EQ(ComRegKeyExists(com::ole(key)), S_FALSE) << com::utf8(key);
}

// The members that serve item kinds the description does not use.
TEST(DataModel, UnusedKindsReturnTheObjectUntouched) {
    // With tracing on, each of these members hands back the object it was given. No kit call is
    // recorded, and nothing is put in the kit's registry.
    refkit::Kit kit;
    auto m = data_model();
    Bstr name(u"anything");
    BSTR n = name.get();
    kit.trace().start();
    auto edit = refkit::make<refkit::DDEditDisplay>(kit);
    IDDEditDisplay* e = edit.get();
    Ptr<IDDEditDisplay> er;
    EXPECT_EQ(m->ComputeEditDisplayAttrs(&kit.kernel(), &kit.component_model(), &n, &e, er.put()), S_OK);
    EXPECT_EQ(er.get(), edit.get());
    auto unit = refkit::make<refkit::DDUnitRelation>(kit);
    IDDUnitRelation* u = unit.get();
    Ptr<IDDUnitRelation> ur;
    EXPECT_EQ(m->ComputeUnitSpecifier(&kit.kernel(), &kit.component_model(), &n, &u, ur.put()), S_OK);
    EXPECT_EQ(ur.get(), unit.get());
    auto w1 = refkit::make<refkit::DDWriteAsOneRelation>(kit);
    IDDWriteAsOneRelation* w = w1.get();
    Ptr<IDDWriteAsOneRelation> wr;
    EXPECT_EQ(m->ComputeWriteAsOneSpecifier(&kit.kernel(), &kit.component_model(), &n, &w, wr.put()), S_OK);
    EXPECT_EQ(wr.get(), w1.get());
    EXPECT_EQ(m->InitEditDisplays(&kit.component_model(), &kit.command_list(), &kit.relation_list()), S_OK);
    kit.trace().stop();
    EXPECT_TRUE(kit.trace().lines().empty());
    EXPECT_TRUE(kit.registry().items().empty());
}

TEST(Boundary, FailingKitCallFailsTheMemberWithErrorInfo) {
    // live counts the kit objects that exist, so comparing it after the block shows that the
    // member and the test released every kit object they took.
    const long before = refkit::KitObject::live();
    {
        refkit::Kit kit;
        auto m = data_model();
        auto variable = refkit::make<refkit::DDVariable>(kit);
        Bstr name(u"no_such_variable");
        BSTR n = name.get();
        IDDVariable* obj = variable.get();
        kit.trace().start();
        // Makes the first traced kit call fail. The member returns that HRESULT and sets error
        // info naming the data model, with the code in hex (0x80070005 is E_ACCESSDENIED).
        kit.trace().fail_call(1, E_ACCESSDENIED);
        VARIANT_BOOL valid = VARIANT_TRUE;
        EXPECT_EQ(m->ComputeVarValidity(&kit.kernel(), &kit.component_model(), &n, &obj, &valid), E_ACCESSDENIED);
        kit.trace().stop();
        com::Ptr<IErrorInfo> info;
        ASSERT_EQ(GetErrorInfo(0, info.put()), S_OK);
        Bstr source, description;
        info->GetSource(source.put());
        info->GetDescription(description.put());
        EXPECT_EQ(source.str(), u"QIRMVS_H7B3E0305.DDDataModel");
        EXPECT_EQ(description.str(), u"a call of the host kit failed (0x80070005)");

        // A null object where one is needed fails cleanly.
        IDDVariable* none = nullptr;
        // A null object, a null name or a null result pointer gives E_POINTER. For an unknown
        // name, ComputeVarAttrs returns the object it was passed.
        EXPECT_EQ(m->ComputeVarValidity(&kit.kernel(), &kit.component_model(), &n, &none, &valid), E_POINTER);
        EXPECT_EQ(m->ComputeVarValidity(&kit.kernel(), &kit.component_model(), nullptr, &obj, &valid), E_POINTER);
        Ptr<IDDVariable> result;
        EXPECT_EQ(m->ComputeVarAttrs(&kit.kernel(), &kit.component_model(), &n, &obj, nullptr), E_POINTER);
        EXPECT_EQ(m->ComputeVarAttrs(&kit.kernel(), &kit.component_model(), &n, &obj, result.put()), S_OK);
        EXPECT_EQ(result.get(), variable.get());
    }
    EXPECT_EQ(refkit::KitObject::live(), before);
}

// Error info that a failing kit call sets reaches the host as it was set,
// wherever in a builder the call fails.
TEST(Boundary, KeepsTheKitsOwnErrorInfo) {
    // Variables are initialised first, and the two values are set so that the builder of
    // CURROUTPTIMECONST1 makes at least 20 kit calls.
    refkit::Kit kit;
    auto m = data_model();
    ASSERT_EQ(m->InitVariables(&kit.component_model(), &kit.command_list(), &kit.relation_list()), S_OK);
    kit.values().set(u"CURROUTPASSIGN1", com::Variant::i2(1));
    kit.values().set(u"HMISTATELOCKING", com::Variant::i2(1));
    Bstr name(u"CURROUTPTIMECONST1");
    for (long n : {1L, 2L, 7L, 20L}) {
        auto variable = refkit::make<refkit::DDVariable>(kit);
        BSTR b = name.get();
        IDDVariable* obj = variable.get();
        Ptr<IDDVariable> result;
        // Cleared before each run, so the trace holds only this run's calls and its length can be
        // checked against n.
        kit.trace().clear();
        kit.trace().start();
        // The third argument makes the failing call set error info of its own. That error info,
        // with source refkit, must reach the host unchanged instead of being replaced by the
        // member's.
        kit.trace().fail_call(n, E_ACCESSDENIED, true);
        EXPECT_EQ(m->ComputeVarAttrs(&kit.kernel(), &kit.component_model(), &b, &obj, result.put()), E_ACCESSDENIED);
        kit.trace().stop();
        ASSERT_EQ(kit.trace().lines().size(), static_cast<std::size_t>(n));
        const std::string& failed = kit.trace().lines().back();
        // "new Class -> FAILED ..." or "Receiver: Interface.Member(...) -> FAILED ...".
        std::string call = failed.substr(0, failed.find(" ->"));
        // A "new Class" line is used whole. Any other line is cut to "Interface.Member" by
        // dropping the receiver before ": " and the arguments from "(" on.
        if (call.rfind("new ", 0) != 0) {
            call = call.substr(call.find(": ") + 2);
            call = call.substr(0, call.find('('));
        }
        com::Ptr<IErrorInfo> info;
        ASSERT_EQ(GetErrorInfo(0, info.put()), S_OK) << n;
        Bstr source, description;
        info->GetSource(source.put());
        info->GetDescription(description.put());
        EXPECT_EQ(source.str(), u"refkit") << n;
        EXPECT_EQ(description.str(), refkit::Trace::injected_description(call)) << n << " " << failed;
    }
}

// Only exactly four decimal digits give a code, and leading zeros are allowed, so "0007" gives 7.
// Three or five digits, a letter, an empty value, a leading blank or an unset variable give none.
TEST(Settings, ServiceAccessCodeComesOnlyFromFourDigits) {
    struct Case {
        const char* value;  // null: unset
        std::optional<int> expected;
    };
    const Case cases[] = {{nullptr, std::nullopt}, {"2468", 2468}, {"0007", 7},       {"123", std::nullopt},
                          {"12345", std::nullopt}, {"12a4", std::nullopt}, {"", std::nullopt}, {" 123", std::nullopt}};
    for (const Case& c : cases) {
        if (c.value) setenv("QIRMVS_SERVICE_ACCESS_CODE", c.value, 1);
        else unsetenv("QIRMVS_SERVICE_ACCESS_CODE");
        EXPECT_EQ(frame::service_access_code(), c.expected) << (c.value ? c.value : "(unset)");
    }
    // Removed again so that later tests do not see a code.
    unsetenv("QIRMVS_SERVICE_ACCESS_CODE");
}

}  // namespace
