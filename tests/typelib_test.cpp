// The type library QIRHartComps.tlb against the kit headers: every interface
// under its identifier and name, derived from IUnknown, with as many members;
// and for the two interfaces that the component implements, each member at
// the vtable slot of the header and with the argument types of the header.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <type_traits>

#include "kit/kit.h"

namespace {

using com::Ptr;

// Builds the path of `file` in the folder of the running test program: GetModuleFileNameW with a
// null module gives the executable's own path, and everything after its last slash or backslash is
// replaced by `file`. If neither separator occurs, find_last_of gives npos, npos + 1 wraps to 0,
// and the result is the bare file name.
std::wstring beside_program(const wchar_t* file) {
    wchar_t path[MAX_PATH];
    const DWORD n = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring dir(path, n);
    return dir.substr(0, dir.find_last_of(L"\\/") + 1) + file;
}

std::wstring name_of(ITypeInfo* info, MEMBERID member) {
    BSTR name = nullptr;
    // Asked with MEMBERID_NIL this yields the name of the type itself rather than of one of its
    // members. Any failure gives an empty string, which then shows up as a name mismatch instead
    // of stopping the test.
    if (FAILED(info->GetDocumentation(member, &name, nullptr, nullptr, nullptr))) return {};
    std::wstring r(name, SysStringLen(name));
    SysFreeString(name);
    return r;
}

// A failure gives GUID_NULL, so it shows up as a GUID mismatch. The GUID is copied out first
// because the attribute block must be handed back with ReleaseTypeAttr.
GUID guid_of(ITypeInfo* info) {
    TYPEATTR* attr = nullptr;
    if (FAILED(info->GetTypeAttr(&attr))) return GUID_NULL;
    const GUID g = attr->guid;
    info->ReleaseTypeAttr(attr);
    return g;
}

class TypeLibrary : public testing::Test {
protected:
    void SetUp() override {
        // REGKIND_NONE loads the library from the file without writing it into the registry, so
        // these tests need no registration and leave none behind.
        ASSERT_EQ(LoadTypeLibEx(beside_program(L"QIRHartComps.tlb").c_str(), REGKIND_NONE, lib.put()), S_OK);
    }

    // This uses EXPECT rather than ASSERT because an ASSERT can only return from a void function.
    // On failure the caller gets an empty pointer and stops on its own ASSERT_TRUE.
    Ptr<ITypeInfo> interface_info(REFIID iid) {
        Ptr<ITypeInfo> info;
        EXPECT_EQ(lib->GetTypeInfoOfGuid(iid, info.put()), S_OK);
        return info;
    }

    Ptr<ITypeLib> lib;
};

TEST_F(TypeLibrary, HoldsEveryKitInterfaceWithItsMemberCount) {
    // `functions` is compared with cFuncs, which counts only the members an interface declares
    // itself and not the three it inherits from IUnknown. Zero therefore marks an interface that
    // declares no members of its own.
    struct Entry {
        const IID* iid;
        const wchar_t* name;
        WORD functions;
    };
    const Entry entries[] = {
        {&IAutomationCollection::iid, L"IAutomationCollection", 4},
        {&IDDReference::iid, L"IDDReference", 3},
        {&IDDReferenceList::iid, L"IDDReferenceList", 3},
        {&IDDItem::iid, L"IDDItem", 5},
        {&IDDItemRegistry::iid, L"IDDItemRegistry", 2},
        {&IDDErrorLog::iid, L"IDDErrorLog", 1},
        {&IKernel::iid, L"IKernel", 6},
        {&IComponentModel::iid, L"IComponentModel", 3},
        {&IDDVariable::iid, L"IDDVariable", 15},
        {&IDDVarClassFlags::iid, L"IDDVarClassFlags", 1},
        {&IDDVarType::iid, L"IDDVarType", 17},
        {&IDDEnumValue::iid, L"IDDEnumValue", 4},
        {&IDDBitEnumValue::iid, L"IDDBitEnumValue", 7},
        {&IDDStatusClasses::iid, L"IDDStatusClasses", 3},
        {&IDDOutputStatusList::iid, L"IDDOutputStatusList", 3},
        {&IDDOutputStatus::iid, L"IDDOutputStatus", 2},
        {&IDDIndexValues::iid, L"IDDIndexValues", 3},
        {&IDDHartCommand::iid, L"IDDHartCommand", 7},
        {&IDDTransactions::iid, L"IDDTransactions", 3},
        {&IDDTransaction::iid, L"IDDTransaction", 5},
        {&IDDDataItems::iid, L"IDDDataItems", 3},
        {&IDDDataItem::iid, L"IDDDataItem", 6},
        {&IDDResponseCodes::iid, L"IDDResponseCodes", 3},
        {&IDDResponseCode::iid, L"IDDResponseCode", 4},
        {&IDDItemArray::iid, L"IDDItemArray", 5},
        {&IDDElements::iid, L"IDDElements", 3},
        {&IDDElement::iid, L"IDDElement", 5},
        {&IDDItemCollection::iid, L"IDDItemCollection", 5},
        {&IDDMembers::iid, L"IDDMembers", 3},
        {&IDDMember::iid, L"IDDMember", 4},
        {&IDDMethod::iid, L"IDDMethod", 6},
        {&IDDMethodClassFlags::iid, L"IDDMethodClassFlags", 1},
        {&IDDLocalCharArray::iid, L"IDDLocalCharArray", 4},
        {&IDDBuiltins::iid, L"IDDBuiltins", 25},
        {&IDDBuiltinsAux::iid, L"IDDBuiltinsAux", 0},
        {&IDDMenu::iid, L"IDDMenu", 5},
        {&IDDMenuItems::iid, L"IDDMenuItems", 3},
        {&IDDMenuItem::iid, L"IDDMenuItem", 2},
        {&IDDRefreshRelation::iid, L"IDDRefreshRelation", 6},
        {&IDDRelationItems::iid, L"IDDRelationItems", 3},
        {&IDDEditDisplay::iid, L"IDDEditDisplay", 0},
        {&IDDUnitRelation::iid, L"IDDUnitRelation", 0},
        {&IDDWriteAsOneRelation::iid, L"IDDWriteAsOneRelation", 0},
        {&IKernelInformation::iid, L"IKernelInformation", 12},
        {&IDDDataModel::iid, L"IDDDataModel", 23},
    };
    // Nothing else: IUnknown and IPicture come from stdole2.tlb.
    EXPECT_EQ(lib->GetTypeInfoCount(), std::size(entries));
    for (const auto& e : entries) {
        SCOPED_TRACE(testing::Message() << std::wstring(e.name));
        // Each interface is looked up by its identifier, so a wrong name, kind or member count is
        // reported under the interface's name through the trace above.
        auto info = interface_info(*e.iid);
        ASSERT_TRUE(info);
        EXPECT_EQ(name_of(info.get(), MEMBERID_NIL), e.name);
        TYPEATTR* attr = nullptr;
        ASSERT_EQ(info->GetTypeAttr(&attr), S_OK);
        EXPECT_EQ(attr->typekind, TKIND_INTERFACE);
        EXPECT_EQ(attr->cFuncs, e.functions);
        // There must be exactly one base type, and the lines below resolve it and require it to be
        // IUnknown. So no kit interface derives from IDispatch or from another kit interface.
        EXPECT_EQ(attr->cImplTypes, 1);
        // The oleautomation flag limits argument types to those that Automation marshalling
        // carries, and `describes` below accepts only such types.
        EXPECT_TRUE(attr->wTypeFlags & TYPEFLAG_FOLEAUTOMATION);
        info->ReleaseTypeAttr(attr);
        HREFTYPE base = 0;
        Ptr<ITypeInfo> baseInfo;
        ASSERT_EQ(info->GetRefTypeOfImplType(0, &base), S_OK);
        ASSERT_EQ(info->GetRefTypeInfo(base, baseInfo.put()), S_OK);
        EXPECT_EQ(guid_of(baseInfo.get()), IID_IUnknown);
    }
}

// Whether the library's type d describes the C++ argument type T.
template <class T>
bool describes(ITypeInfo* info, const TYPEDESC& d) {
    using U = std::remove_cv_t<T>;
    // BSTR is tested before the pointer branch because BSTR is itself a pointer type, and that
    // branch would wrongly take it as VT_PTR. Each level of pointer peels one VT_PTR: a BSTR*
    // argument needs VT_PTR whose lptdesc is VT_BSTR, and an interface** needs VT_PTR, then
    // VT_PTR, then VT_USERDEFINED.
    if constexpr (std::is_same_v<U, BSTR>) return d.vt == VT_BSTR;
    else if constexpr (std::is_pointer_v<U>) return d.vt == VT_PTR && describes<std::remove_pointer_t<U>>(info, *d.lptdesc);
    else if constexpr (std::is_same_v<U, VARIANT>) return d.vt == VT_VARIANT;
    else if constexpr (std::is_same_v<U, LONG>) return d.vt == VT_I4;
    else if constexpr (std::is_same_v<U, SHORT>) return d.vt == VT_I2 || d.vt == VT_BOOL;  // VARIANT_BOOL is a SHORT
    else if constexpr (std::is_same_v<U, BYTE>) return d.vt == VT_UI1;
    else if constexpr (std::is_same_v<U, FLOAT>) return d.vt == VT_R4;
    else if constexpr (std::is_same_v<U, DOUBLE>) return d.vt == VT_R8;
    else if constexpr (std::is_class_v<U>) {
        // An interface argument must be a user-defined type whose referenced type info carries the
        // same GUID that com::iid_of gives for the header's interface.
        Ptr<ITypeInfo> ref;
        return d.vt == VT_USERDEFINED && SUCCEEDED(info->GetRefTypeInfo(d.hreftype, ref.put())) &&
               guid_of(ref.get()) == com::iid_of<U>();
    } else {
        // The condition depends on U, so the assertion fires only when an unsupported argument
        // type is actually instantiated, and the compiler's message then names that type.
        static_assert(sizeof(U) == 0, "an argument type that the library cannot carry");
    }
}

// The vtable byte offset of a virtual member: GCC and Clang (the Itanium C++
// ABI) keep it, plus one, in the member pointer.
template <class M>
std::ptrdiff_t vtable_offset(M member) {
    // This mirrors the Itanium layout of a pointer to member function: ptr holds the vtable byte
    // offset plus one for a virtual member, and adj holds the this-adjustment. The static_assert
    // stops the build on a compiler whose member pointers have another size.
    struct Raw {
        std::ptrdiff_t ptr;
        std::ptrdiff_t adj;
    } raw;
    static_assert(sizeof(M) == sizeof(Raw));
    std::memcpy(&raw, &member, sizeof raw);
    // Example on a 64-bit build: the first member declared after IUnknown's three methods is in
    // slot 3, byte offset 24, stored as 25. Subtracting one gives 24, the same unit as
    // FUNCDESC::oVft.
    return raw.ptr - 1;
}

// Member `name` of the header (get_X: property X) is in the library at the
// same slot with the same argument types.
template <class I, class... A, std::size_t... N>
void expect_member(ITypeInfo* info, HRESULT (STDMETHODCALLTYPE I::*member)(A...), std::wstring name,
                   std::index_sequence<N...>) {
    SCOPED_TRACE(testing::Message() << name);
    INVOKEKIND kind = INVOKE_FUNC;
    // A header getter get_X is matched to the library's property-get named X. Any other name must
    // be a plain function of the same name.
    if (name.starts_with(L"get_")) {
        name.erase(0, 4);
        kind = INVOKE_PROPERTYGET;
    }
    // Only the function count is needed, so the attribute block is released at once, before the
    // loop.
    TYPEATTR* attr = nullptr;
    ASSERT_EQ(info->GetTypeAttr(&attr), S_OK);
    const WORD count = attr->cFuncs;
    info->ReleaseTypeAttr(attr);
    for (WORD i = 0; i < count; ++i) {
        FUNCDESC* f = nullptr;
        ASSERT_EQ(info->GetFuncDesc(i, &f), S_OK);
        // Both the invoke kind and the name must match, because the get and put of one property
        // share a name and a member id.
        if (f->invkind == kind && name_of(info, f->memid) == name) {
            // oVft and the value from vtable_offset are both byte offsets into the same vtable, so
            // equal values mean the library and the header place this member in the same slot.
            EXPECT_EQ(f->oVft, vtable_offset(member));
            EXPECT_EQ(f->elemdescFunc.tdesc.vt, VT_HRESULT);
            EXPECT_EQ(f->cParams, static_cast<SHORT>(sizeof...(A)));
            // Argument types are compared only when the counts agree, so lprgelemdescParam is
            // never indexed past its cParams entries.
            if (f->cParams == sizeof...(A)) {
                // The pack expansion pairs each C++ argument type with the library parameter at
                // the same index. For a member taking (LONG, BSTR*), `same` holds describes<LONG>
                // of parameter 0 and describes<BSTR*> of parameter 1.
                const std::array<bool, sizeof...(A)> same = {describes<A>(info, f->lprgelemdescParam[N].tdesc)...};
                for (std::size_t a = 0; a < same.size(); ++a) EXPECT_TRUE(same[a]) << "argument " << a + 1;
            }
            // Every FUNCDESC that is fetched gets released, both on the matching path and on the
            // non-matching path below.
            info->ReleaseFuncDesc(f);
            return;
        }
        info->ReleaseFuncDesc(f);
    }
    // This is reached only when no function of the wanted kind and name exists.
    ADD_FAILURE() << "missing from the type library";
}

template <class I, class... A>
void expect_member(ITypeInfo* info, HRESULT (STDMETHODCALLTYPE I::*member)(A...), const wchar_t* name) {
    // index_sequence_for supplies the indices 0 to n-1 for the argument pack, so callers need not
    // spell them out.
    expect_member(info, member, name, std::index_sequence_for<A...>{});
}

// The member name is stringized and given the L prefix. So EXPECT_MEMBER(IDDDataModel, InitMenus)
// passes &IDDDataModel::InitMenus together with L"InitMenus". The macro uses a local named `info`.
#define EXPECT_MEMBER(I, m) expect_member(info.get(), &I::m, L## #m)

// The twelve members checked here equal the twelve functions counted for IKernelInformation in the
// first test. With that count, every member of the interface is checked.
TEST_F(TypeLibrary, KernelInformationMatchesTheHeader) {
    auto info = interface_info(IKernelInformation::iid);
    ASSERT_TRUE(info);
    EXPECT_MEMBER(IKernelInformation, get_ManufacturerIcon);
    EXPECT_MEMBER(IKernelInformation, get_ManufacturerName);
    EXPECT_MEMBER(IKernelInformation, get_DeviceIcon);
    EXPECT_MEMBER(IKernelInformation, get_DeviceName);
    EXPECT_MEMBER(IKernelInformation, get_DeviceDescription);
    EXPECT_MEMBER(IKernelInformation, get_ExternalHelpFile);
    EXPECT_MEMBER(IKernelInformation, get_StdMenuEntry);
    EXPECT_MEMBER(IKernelInformation, get_ExtMenuEntry);
    EXPECT_MEMBER(IKernelInformation, GetExtMenuDescription);
    EXPECT_MEMBER(IKernelInformation, get_ServerPath);
    EXPECT_MEMBER(IKernelInformation, get_ServerName);
    EXPECT_MEMBER(IKernelInformation, get_GetLocalVersion);
}

// The 23 members checked here equal the 23 functions counted for IDDDataModel in the first test,
// so the two tests together cover the whole interface.
TEST_F(TypeLibrary, DataModelMatchesTheHeader) {
    auto info = interface_info(IDDDataModel::iid);
    ASSERT_TRUE(info);
    EXPECT_MEMBER(IDDDataModel, GetCompilerAttrs);
    EXPECT_MEMBER(IDDDataModel, InitVariables);
    EXPECT_MEMBER(IDDDataModel, InitCommands);
    EXPECT_MEMBER(IDDDataModel, InitCollections);
    EXPECT_MEMBER(IDDDataModel, InitMenus);
    EXPECT_MEMBER(IDDDataModel, InitEditDisplays);
    EXPECT_MEMBER(IDDDataModel, InitMethods);
    EXPECT_MEMBER(IDDDataModel, InitRelations);
    EXPECT_MEMBER(IDDDataModel, InitArrays);
    EXPECT_MEMBER(IDDDataModel, ComputeArrayAttrs);
    EXPECT_MEMBER(IDDDataModel, ComputeCmdAttrs);
    EXPECT_MEMBER(IDDDataModel, ComputeCollectionAttrs);
    EXPECT_MEMBER(IDDDataModel, ComputeEditDisplayAttrs);
    EXPECT_MEMBER(IDDDataModel, ComputeMenuAttrs);
    EXPECT_MEMBER(IDDDataModel, ComputeMethodAttrs);
    EXPECT_MEMBER(IDDDataModel, ComputeRefreshSpecifier);
    EXPECT_MEMBER(IDDDataModel, ComputeUnitSpecifier);
    EXPECT_MEMBER(IDDDataModel, ComputeVarAttrs);
    EXPECT_MEMBER(IDDDataModel, ComputeWriteAsOneSpecifier);
    EXPECT_MEMBER(IDDDataModel, ExecuteMethodBody);
    EXPECT_MEMBER(IDDDataModel, ComputeMethodValidity);
    EXPECT_MEMBER(IDDDataModel, ComputeVarType);
    EXPECT_MEMBER(IDDDataModel, ComputeVarValidity);
}

}  // namespace
