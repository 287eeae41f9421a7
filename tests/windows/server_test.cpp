// The Windows DLL under the platform's COM runtime, run as CTest stages (see
// CMakeLists.txt): Registration (regsvr32), Classes (created by ProgID),
// Resources (no registration needed), Unregistration (regsvr32 /u).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "frame/identifiers.h"
#include "kit/kit.h"
#include "resources/identity.h"

namespace {

using com::Ptr;

// The identifier of the standard OLE type library. It is compared with the library that holds the
// IDispatch base of each default interface.
const IID LIBID_STDOLE2 = {0x00020430, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

// Returns the test program's folder without a trailing separator. This is the form that
// get_ServerPath is expected to return.
std::wstring program_folder() {
    wchar_t path[MAX_PATH];
    const DWORD n = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring p(path, n);
    return p.substr(0, p.find_last_of(L"\\/"));
}

// The empty wide literal turns the whole concatenation into a wide string, whatever prefix the
// macro's text has. The DLL is expected to lie beside the test program.
std::wstring dll_path() { return program_folder() + L"\\" L"" QIR_SERVER_NAME; }

// The comparison is ordinal and ignores case (the TRUE argument). Paths are not normalized, so
// different separators or relative forms count as different paths.
bool same_path(const std::wstring& a, const std::wstring& b) {
    return CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(), static_cast<int>(b.size()), TRUE) ==
           CSTR_EQUAL;
}

// A null BSTR reads as an empty string. SysStringLen supplies the length, so any embedded nulls
// are kept.
std::wstring text(BSTR s) { return s ? std::wstring(s, SysStringLen(s)) : std::wstring(); }

// Runs a program of the system (found on the search path) and returns its
// exit code.
DWORD run(std::wstring command) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    // CreateProcessW may write into its command-line buffer, which is why `command` is taken by
    // value and passed through data(). With a null application name, the program named by the
    // first token is searched for.
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
        ADD_FAILURE() << "cannot start the program: error " << GetLastError();
        // ~0u is never 0, so a program that cannot start also fails every caller's comparison with
        // a zero exit code.
        return ~0u;
    }
    // The wait has no time limit, and the exit code is read only after the process has ended. Both
    // handles are closed before returning.
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = ~0u;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return code;
}

// The DLL path is quoted so that a folder containing spaces stays one argument. The /s option
// suppresses regsvr32's message box so no user is needed, and /u unregisters.
DWORD regsvr32(const wchar_t* options) { return run(L"regsvr32.exe " + std::wstring(options) + L" \"" + dll_path() + L"\""); }

// A text value below HKEY_CLASSES_ROOT; nothing when the key or value is missing.
std::optional<std::wstring> value(const std::wstring& key, const wchar_t* name = L"") {
    // The buffer holds 1024 characters, and `size` counts bytes. RRF_RT_REG_SZ accepts only text
    // values, so a non-text value, a longer value or a missing key all read as nothing. An empty
    // name asks for the key's default value, passed as nullptr.
    wchar_t data[1024];
    DWORD size = sizeof data;
    if (RegGetValueW(HKEY_CLASSES_ROOT, key.c_str(), *name ? name : nullptr, RRF_RT_REG_SZ, nullptr, data, &size) !=
        ERROR_SUCCESS)
        return std::nullopt;
    // RegGetValueW null-terminates REG_SZ data, so building the string from the buffer stops at
    // the end of the value.
    return std::wstring(data);
}

bool key_exists(const std::wstring& key) {
    HKEY h = nullptr;
    // The key is opened only for reading and closed at once, because only its existence is
    // checked.
    if (RegOpenKeyExW(HKEY_CLASSES_ROOT, key.c_str(), 0, KEY_READ, &h) != ERROR_SUCCESS) return false;
    RegCloseKey(h);
    return true;
}

std::wstring guid_text(REFGUID g) {
    wchar_t buf[64];
    // StringFromGUID2 writes the braced form, 38 characters plus a null, so 64 is ample. This is
    // the form used in registry key names.
    StringFromGUID2(g, buf, 64);
    return buf;
}

// One public class: its ProgID and CLSID text, its coclass name, the name and IID of the default
// interface this DLL defines, and the name and IID of the kit interface it implements.
struct PublicClass {
    const wchar_t* progid;
    const wchar_t* clsid;
    const wchar_t* name;
    const wchar_t* default_name;
    const IID* default_iid;
    const wchar_t* kit_name;
    const IID* kit_iid;
};

// The order matters. Index 0 is KernelInformation and index 1 is DDDataModel; the ids arrays below
// follow this order, and classes[1 - i] picks the other class.
const PublicClass classes[] = {
    {L"QIRMVS_H7B3E0305.KernelInformation", L"" QIR_CLSID_KERNELINFORMATION_TEXT, L"KernelInformation",
     L"_KernelInformation", &frame::IID__KernelInformation, L"IKernelInformation", &IKernelInformation::iid},
    {L"QIRMVS_H7B3E0305.DDDataModel", L"" QIR_CLSID_DDDATAMODEL_TEXT, L"DDDataModel", L"_DDDataModel",
     &frame::IID__DDDataModel, L"IDDDataModel", &IDDDataModel::iid},
};

// The empty wide literal again widens the macro's text.
const wchar_t* const libid = L"" QIR_LIBID_TEXT;

// The keys that registration makes and unregistration removes.
std::vector<std::wstring> registered_keys() {
    // Three keys per class and one for the type library, so seven keys for the two classes. The
    // kit interfaces' keys are left out, because the registration test expects them untouched.
    std::vector<std::wstring> keys;
    for (const auto& c : classes) {
        keys.push_back(std::wstring(L"CLSID\\") + c.clsid);
        keys.push_back(c.progid);
        keys.push_back(L"Interface\\" + guid_text(*c.default_iid));
    }
    keys.push_back(std::wstring(L"TypeLib\\") + libid);
    return keys;
}

// ---------------------------------------------------------------------------
// Registration

TEST(Registration, Regsvr32WritesTheClassesAndTheTypeLibrary) {
    // Every later check relies on this run. A nonzero exit code stops the test before any key is
    // read.
    ASSERT_EQ(regsvr32(L"/s"), 0u);
    for (const auto& key : registered_keys()) EXPECT_TRUE(key_exists(key)) << std::string(key.begin(), key.end());
    for (const auto& c : classes) {
        SCOPED_TRACE(testing::Message() << std::wstring(c.name));
        const std::wstring key = std::wstring(L"CLSID\\") + c.clsid;
        EXPECT_EQ(value(key), c.progid);
        const auto server = value(key + L"\\InprocServer32");
        ASSERT_TRUE(server);
        EXPECT_TRUE(same_path(*server, dll_path())) << std::string(server->begin(), server->end());
        EXPECT_EQ(value(key + L"\\InprocServer32", L"ThreadingModel"), L"Apartment");
        EXPECT_EQ(value(key + L"\\ProgID"), c.progid);
        EXPECT_EQ(value(key + L"\\TypeLib"), libid);
        EXPECT_EQ(value(std::wstring(c.progid) + L"\\Clsid"), c.clsid);
        // The default interface is registered through the type library; the
        // kit's interface is the kit's and stays untouched.
        EXPECT_EQ(value(L"Interface\\" + guid_text(*c.default_iid) + L"\\TypeLib"), libid);
        // This also passes when the key or value is missing, since nullopt differs from libid. It
        // fails only if registration pointed the kit interface at this DLL's type library.
        EXPECT_NE(value(L"Interface\\" + guid_text(*c.kit_iid) + L"\\TypeLib"), libid);
    }
    // The type library's file is registered under version 1.0, locale 0 and the win64 platform
    // key, and must name this DLL.
    const auto library = value(std::wstring(L"TypeLib\\") + libid + L"\\1.0\\0\\win64");
    ASSERT_TRUE(library);
    EXPECT_TRUE(same_path(*library, dll_path()));
}

// ---------------------------------------------------------------------------
// Classes

template <class I>
Ptr<I> create(const wchar_t* progid) {
    // These are EXPECTs because an ASSERT cannot return a value. On failure the caller receives an
    // empty pointer and stops on its own ASSERT_TRUE.
    CLSID clsid{};
    EXPECT_EQ(CLSIDFromProgID(progid, &clsid), S_OK);
    Ptr<I> object;
    EXPECT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, I::iid, object.put_void()), S_OK);
    return object;
}

TEST(Classes, ProgIdsLeadToBothClassesAndTheirInterfaces) {
    // ids runs parallel to classes, so each ProgID must lead to its own class identifier.
    const CLSID* ids[] = {&frame::CLSID_KernelInformation, &frame::CLSID_DDDataModel};
    for (std::size_t i = 0; i < std::size(classes); ++i) {
        const auto& c = classes[i];
        SCOPED_TRACE(testing::Message() << std::wstring(c.name));
        CLSID clsid{};
        ASSERT_EQ(CLSIDFromProgID(c.progid, &clsid), S_OK);
        EXPECT_TRUE(IsEqualCLSID(clsid, *ids[i]));
        Ptr<IUnknown> object;
        ASSERT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, object.put_void()), S_OK);
        Ptr<IUnknown> main, fallback, dispatch;
        EXPECT_EQ(object->QueryInterface(*c.kit_iid, main.put_void()), S_OK);
        EXPECT_EQ(object->QueryInterface(*c.default_iid, fallback.put_void()), S_OK);
        EXPECT_EQ(object->QueryInterface(IID_IDispatch, dispatch.put_void()), S_OK);
        // The default interface is dual, so asking for it and asking for IDispatch must give the
        // same pointer.
        EXPECT_EQ(fallback.get(), dispatch.get());
        Ptr<IUnknown> other;
        // With exactly two classes, classes[1 - i] is the other one: neither object may answer to
        // the other's kit interface.
        EXPECT_EQ(object->QueryInterface(*classes[1 - i].kit_iid, other.put_void()), E_NOINTERFACE);
    }
}

TEST(Classes, KernelInformationAnswersEveryMember) {
    auto info = create<IKernelInformation>(classes[0].progid);
    ASSERT_TRUE(info);
    using Getter = HRESULT (STDMETHODCALLTYPE IKernelInformation::*)(BSTR*);
    const std::pair<Getter, const wchar_t*> texts[] = {
        {&IKernelInformation::get_ManufacturerName, L"Morvanta"},
        {&IKernelInformation::get_DeviceName, L"Duvekta Flow / 47 / V1.04.0x"},
        {&IKernelInformation::get_DeviceDescription, L"Flow (Ultrasonic)"},
        {&IKernelInformation::get_ExternalHelpFile, L""},
        {&IKernelInformation::get_ServerName, L"QIRMVS_H7B3E0305.dll"},
        {&IKernelInformation::get_GetLocalVersion, L" 1.4.188.39"},
    };
    // Each getter is called through its member pointer. Every one must answer S_OK with a non-null
    // BSTR, even where the expected text is empty.
    for (const auto& [getter, expected] : texts) {
        com::Bstr s;
        ASSERT_EQ((info.get()->*getter)(s.put()), S_OK);
        EXPECT_FALSE(s.is_null());
        EXPECT_EQ(text(s.get()), expected);
    }

    com::Bstr path;
    ASSERT_EQ(info->get_ServerPath(path.put()), S_OK);
    // The expected value is the test program's folder because the DLL lies beside the test
    // program.
    EXPECT_TRUE(same_path(text(path.get()), program_folder())) << "no trailing separator, the DLL's folder";

    // Ids 1 to 12 answer with text, some of it empty. Ids 0, 13 and -1 still answer S_OK but with
    // a null BSTR, which a null expectation stands for.
    const std::pair<LONG, const wchar_t*> menus[] = {
        {1, L"UploadMenuDTM"},     {2, L"menu_Print_Offline"},     {3, L"menu_Print_Online"},
        {4, L"menuObserveTrend"},  {5, L"menuObserveTrend"},       {6, L"__QIR__status_display"},
        {7, L""},                  {8, L""},                       {9, L""},
        {10, L""},                 {11, L"menu_Simulation"},       {12, L"__QIR__connection_menu"},
        {0, nullptr},              {13, nullptr},                  {-1, nullptr},
    };
    for (const auto& [id, expected] : menus) {
        com::Bstr s;
        ASSERT_EQ(info->get_StdMenuEntry(id, s.put()), S_OK);
        EXPECT_EQ(s.is_null(), expected == nullptr) << "menu id " << id;
        if (expected) {
            EXPECT_EQ(text(s.get()), expected) << "menu id " << id;
        }
    }
    // Every index, negative and large ones included, gives S_OK and a null string.
    for (LONG index : {0, 1, -1, 1000}) {
        com::Bstr s;
        ASSERT_EQ(info->get_ExtMenuEntry(index, s.put()), S_OK);
        EXPECT_TRUE(s.is_null()) << "index " << index;
    }

    // The arguments are seeded with known values, and the call must leave them as they were: 42
    // and the same two BSTR pointers.
    LONG application = 42;
    com::Bstr name(u"name"), description(u"description");
    BSTR n = name.get(), d = description.get();
    EXPECT_EQ(info->GetExtMenuDescription(1, &application, &n, &d), S_OK);
    EXPECT_EQ(application, 42);
    EXPECT_EQ(n, name.get());
    EXPECT_EQ(d, description.get());
    EXPECT_EQ(text(n), L"name");
}

TEST(Classes, IconsAreNewPicturesOfTheirSize) {
    auto info = create<IKernelInformation>(classes[0].progid);
    ASSERT_TRUE(info);
    using Getter = HRESULT (STDMETHODCALLTYPE IKernelInformation::*)(IPicture**);
    // 32 and 48 pixels at 96 dots per inch, in HIMETRIC (0.01 mm).
    const struct {
        Getter getter;
        int pixels;
        // Worked numbers: 32 pixels at 96 dpi are a third of an inch, 8.4667 mm, which rounds to
        // 847 hundredths of a millimetre. 48 pixels are half an inch, 12.7 mm, which is 1270.
        OLE_XSIZE_HIMETRIC himetric;
    } icons[] = {{&IKernelInformation::get_ManufacturerIcon, 32, 847}, {&IKernelInformation::get_DeviceIcon, 48, 1270}};
    for (const auto& icon : icons) {
        SCOPED_TRACE(testing::Message() << icon.pixels << " pixels");
        Ptr<IPicture> picture, again;
        ASSERT_EQ((info.get()->*icon.getter)(picture.put()), S_OK);
        ASSERT_EQ((info.get()->*icon.getter)(again.put()), S_OK);
        ASSERT_TRUE(picture && again);
        // Each call must create a new picture object rather than hand out a shared one.
        EXPECT_NE(picture.get(), again.get()) << "a new picture at every call";
        SHORT type = 0;
        ASSERT_EQ(picture->get_Type(&type), S_OK);
        EXPECT_EQ(type, PICTYPE_ICON);
        OLE_XSIZE_HIMETRIC width = 0;
        OLE_YSIZE_HIMETRIC height = 0;
        ASSERT_EQ(picture->get_Width(&width), S_OK);
        ASSERT_EQ(picture->get_Height(&height), S_OK);
        EXPECT_EQ(width, icon.himetric);
        EXPECT_EQ(height, icon.himetric);
        OLE_HANDLE handle = 0;
        ASSERT_EQ(picture->get_Handle(&handle), S_OK);
        ICONINFO iconInfo{};
        // OLE_HANDLE is 32 bits wide, so it is widened through UINT_PTR before being cast to the
        // HICON.
        ASSERT_TRUE(GetIconInfo(reinterpret_cast<HICON>(static_cast<UINT_PTR>(handle)), &iconInfo));
        BITMAP bitmap{};
        // GetIconInfo hands back newly created colour and mask bitmaps, which the caller must
        // delete, as the end of the loop does. The colour bitmap's size is the icon's size in
        // pixels.
        ASSERT_TRUE(GetObjectW(iconInfo.hbmColor, sizeof bitmap, &bitmap));
        EXPECT_EQ(bitmap.bmWidth, icon.pixels);
        EXPECT_EQ(bitmap.bmHeight, icon.pixels);
        DeleteObject(iconInfo.hbmColor);
        DeleteObject(iconInfo.hbmMask);
    }
}

TEST(Classes, DataModelGivesANewEmptyCollection) {
    auto model = create<IDDDataModel>(classes[1].progid);
    ASSERT_TRUE(model);
    Ptr<IAutomationCollection> first, second;
    ASSERT_EQ(model->GetCompilerAttrs(first.put()), S_OK);
    ASSERT_EQ(model->GetCompilerAttrs(second.put()), S_OK);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first.get(), second.get());
    // The count starts at -1, so a get_Count that leaves it unwritten cannot pass as 0.
    LONG count = -1;
    ASSERT_EQ(first->get_Count(&count), S_OK);
    EXPECT_EQ(count, 0);
}

// ---------------------------------------------------------------------------
// Resources

class Resources : public testing::Test {
protected:
    // LoadLibraryW maps the DLL without any registration. The module handle is the image's base
    // address, which lets the tests read its headers and resources directly. TearDown frees the
    // module.
    void SetUp() override { ASSERT_TRUE(module_ = LoadLibraryW(dll_path().c_str())); }
    void TearDown() override { FreeLibrary(module_); }

    // The bytes of one resource.
    std::vector<BYTE> resource(const wchar_t* type, const wchar_t* name) {
        // A missing resource gives an empty vector. The bytes are copied out because the pointer
        // from LockResource is only valid while module_ stays loaded.
        HRSRC r = FindResourceW(module_, name, type);
        if (!r) return {};
        const BYTE* p = static_cast<const BYTE*>(LockResource(LoadResource(module_, r)));
        return p ? std::vector<BYTE>(p, p + SizeofResource(module_, r)) : std::vector<BYTE>();
    }

    const BYTE* image() const { return reinterpret_cast<const BYTE*>(module_); }
    // The DOS header's e_lfanew gives the offset of the NT headers, which are read in their 64-bit
    // layout. The data directory entries hold relative addresses that are added to image().
    const IMAGE_DATA_DIRECTORY& directory(int entry) const {
        auto dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(image());
        auto nt = reinterpret_cast<const IMAGE_NT_HEADERS64*>(image() + dos->e_lfanew);
        return nt->OptionalHeader.DataDirectory[entry];
    }

    HMODULE module_ = nullptr;
};

TEST_F(Resources, ExportsTheFourEntryPointsAndImportsOnlySystemLibraries) {
    const auto& exports = directory(IMAGE_DIRECTORY_ENTRY_EXPORT);
    ASSERT_NE(exports.VirtualAddress, 0u);
    auto dir = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(image() + exports.VirtualAddress);
    EXPECT_EQ(dir->NumberOfFunctions, 4u);
    std::vector<std::string> names;
    auto name_rvas = reinterpret_cast<const DWORD*>(image() + dir->AddressOfNames);
    for (DWORD i = 0; i < dir->NumberOfNames; ++i) names.emplace_back(reinterpret_cast<const char*>(image() + name_rvas[i]));
    // The expected names are listed in sorted order because the export name table of a PE image is
    // kept sorted.
    EXPECT_EQ(names, (std::vector<std::string>{"DllCanUnloadNow", "DllGetClassObject", "DllRegisterServer",
                                               "DllUnregisterServer"}));

    wchar_t system[MAX_PATH];
    ASSERT_NE(GetSystemDirectoryW(system, MAX_PATH), 0u);
    const auto& imports = directory(IMAGE_DIRECTORY_ENTRY_IMPORT);
    ASSERT_NE(imports.VirtualAddress, 0u);
    int count = 0;
    // The import descriptor array ends at an entry whose Name is zero. Each imported library must
    // exist as a file in the system directory.
    for (auto d = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(image() + imports.VirtualAddress); d->Name; ++d) {
        const std::string name = reinterpret_cast<const char*>(image() + d->Name);
        const std::wstring file = std::wstring(system) + L"\\" + std::wstring(name.begin(), name.end());
        EXPECT_NE(GetFileAttributesW(file.c_str()), INVALID_FILE_ATTRIBUTES) << name << " is no system library";
        ++count;
    }
    EXPECT_GT(count, 0);
}

TEST_F(Resources, VersionBlock) {
    const std::wstring path = dll_path();
    const DWORD size = GetFileVersionInfoSizeW(path.c_str(), nullptr);
    ASSERT_GT(size, 0u);
    std::vector<BYTE> block(size);
    ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, size, block.data()));

    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    // The root query "\\" returns the VS_FIXEDFILEINFO block, whose length must be exactly that
    // structure's size.
    ASSERT_TRUE(VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    ASSERT_EQ(length, sizeof *fixed);
    EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
    // MAKELONG takes the low word first. MAKELONG(4, 1) is 0x00010004, that is major 1 and minor
    // 4, and MAKELONG(39, 188) adds 188.39, so the file version reads 1.4.188.39.
    EXPECT_EQ(fixed->dwFileVersionMS, MAKELONG(4, 1));
    EXPECT_EQ(fixed->dwFileVersionLS, MAKELONG(39, 188));
    EXPECT_EQ(fixed->dwProductVersionMS, MAKELONG(4, 1));
    EXPECT_EQ(fixed->dwProductVersionLS, MAKELONG(188, 0));
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_DLL));
    EXPECT_EQ(fixed->dwFileOS, static_cast<DWORD>(VOS__WINDOWS32));

    WORD* translation = nullptr;
    ASSERT_TRUE(VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation),
                               &length));
    // There must be one language and code-page pair: 0x0409 (US English) and 1200, which is
    // 0x04B0. That is why the string table is queried under 040904B0.
    ASSERT_EQ(length, 4u);
    EXPECT_EQ(translation[0], 0x0409);
    EXPECT_EQ(translation[1], 1200);

    const std::pair<const wchar_t*, const wchar_t*> strings[] = {
        {L"CompanyName", L"Morvanta"},
        {L"ProductName", L"Duvekta Flow / 47 / V1.04.0x"},
        {L"FileVersion", L"1.04.0188"},
        {L"ProductVersion", L"1.4.188.39"},
        {L"InternalName", L"QIRMVS_H7B3E0305"},
        {L"OriginalFilename", L"QIRMVS_H7B3E0305.dll"},
        {L"OLESelfRegister", L""},
    };
    for (const auto& [name, expected] : strings) {
        const std::wstring query = std::wstring(L"\\StringFileInfo\\040904B0\\") + name;
        wchar_t* found = nullptr;
        length = 0;
        ASSERT_TRUE(VerQueryValueW(block.data(), query.c_str(), reinterpret_cast<void**>(&found), &length))
            << std::string(query.begin(), query.end()) << " is missing";
        // The length counts the terminating null where the value has one.
        const std::wstring got = found ? std::wstring(found, wcsnlen(found, length)) : std::wstring();
        EXPECT_EQ(got, expected) << std::string(query.begin(), query.end());
    }
}

TEST_F(Resources, MakerStringInUsEnglish) {
    // Strings are kept in blocks of 16: string 1000 is in block 63.
    EXPECT_TRUE(FindResourceExW(module_, RT_STRING, MAKEINTRESOURCEW(1000 / 16 + 1),
                                MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US)));
    wchar_t buffer[64];
    // LoadStringW returns the number of characters it copied. std::max keeps the length from going
    // below zero.
    const int n = LoadStringW(module_, 1000, buffer, 64);
    EXPECT_EQ(std::wstring(buffer, std::max(n, 0)), L"MORVANTA");
}

#pragma pack(push, 2)
// pack(2) keeps the entry at its 14-byte resource layout (1+1+1+1+2+2+4+2). At natural alignment,
// padding would make it 16 bytes.
struct GroupIconEntry {
    BYTE width, height, colors, reserved;
    WORD planes, bitCount;
    DWORD bytes;
    WORD id;
};
// Three WORDs, 6 bytes, followed by `count` entries. Only the first entry is declared.
struct GroupIcon {
    WORD reserved, type, count;
    GroupIconEntry entries[1];
};
#pragma pack(pop)

TEST_F(Resources, IconGroupsHoldOneImageEach) {
    for (const auto& [group, pixels] : {std::pair{QIR_ICON_MANUFACTURER, 32}, std::pair{QIR_ICON_DEVICE, 48}}) {
        SCOPED_TRACE(testing::Message() << "icon group " << group);
        const auto bytes = resource(RT_GROUP_ICON, MAKEINTRESOURCEW(group));
        // With exactly one image the group is 6 + 14 = 20 bytes.
        ASSERT_EQ(bytes.size(), 6u + sizeof(GroupIconEntry));
        auto g = reinterpret_cast<const GroupIcon*>(bytes.data());
        EXPECT_EQ(g->type, 1);
        ASSERT_EQ(g->count, 1);
        EXPECT_EQ(g->entries[0].width, pixels);
        EXPECT_EQ(g->entries[0].height, pixels);
        EXPECT_EQ(g->entries[0].bitCount, 24);
        // The entry's id names the RT_ICON resource, whose bytes begin with a BITMAPINFOHEADER.
        const auto image = resource(RT_ICON, MAKEINTRESOURCEW(g->entries[0].id));
        ASSERT_GE(image.size(), sizeof(BITMAPINFOHEADER));
        auto header = reinterpret_cast<const BITMAPINFOHEADER*>(image.data());
        EXPECT_EQ(header->biWidth, pixels);
        EXPECT_EQ(header->biHeight, 2 * pixels) << "image and mask";
        EXPECT_EQ(header->biBitCount, 24);
    }
}

TEST_F(Resources, DefaultInterfaceIdentifiers) {
    const std::pair<const wchar_t*, const IID*> blobs[] = {
        {L"_IID_KERNELINFORMATION", &frame::IID__KernelInformation},
        {L"_IID_DDDATAMODEL", &frame::IID__DDDataModel},
    };
    for (const auto& [name, iid] : blobs) {
        SCOPED_TRACE(testing::Message() << std::wstring(name));
        const auto bytes = resource(L"IID", name);
        ASSERT_EQ(bytes.size(), 20u);
        // The 20 bytes are a 32-bit little-endian length, which must be 16, followed by the 16
        // bytes of the GUID in memory order.
        EXPECT_EQ(bytes[0] | bytes[1] << 8 | bytes[2] << 16 | bytes[3] << 24, 16);
        EXPECT_EQ(std::memcmp(bytes.data() + 4, iid, 16), 0);
    }
}

GUID library_of(ITypeInfo* info) {
    Ptr<ITypeLib> lib;
    UINT index = 0;
    // Either failure gives GUID_NULL, which then fails the caller's comparison.
    if (FAILED(info->GetContainingTypeLib(lib.put(), &index))) return GUID_NULL;
    TLIBATTR* attr = nullptr;
    if (FAILED(lib->GetLibAttr(&attr))) return GUID_NULL;
    const GUID g = attr->guid;
    lib->ReleaseTLibAttr(attr);
    return g;
}

// MEMBERID_NIL asks for the type's own name. com::Bstr frees the string, and a failure gives an
// empty name.
std::wstring name_of(ITypeInfo* info) {
    com::Bstr name;
    if (FAILED(info->GetDocumentation(MEMBERID_NIL, name.put(), nullptr, nullptr, nullptr))) return {};
    return text(name.get());
}

// The type that implementation i of a type refers to.
Ptr<ITypeInfo> implemented(ITypeInfo* info, int i) {
    // An empty pointer is returned when the reference cannot be resolved. Index -1 on a dual
    // dispinterface gives its vtable interface.
    HREFTYPE ref = 0;
    Ptr<ITypeInfo> r;
    if (SUCCEEDED(info->GetRefTypeOfImplType(i, &ref))) info->GetRefTypeInfo(ref, r.put());
    return r;
}

TEST_F(Resources, TypeLibraryListsBothClassesWithTheKitInterfacesImported) {
    Ptr<ITypeLib> kit;
    // The kit's library is loaded only to read its identifier, against which each kit interface's
    // home library is compared.
    ASSERT_EQ(LoadTypeLibEx((program_folder() + L"\\QIRHartComps.tlb").c_str(), REGKIND_NONE, kit.put()), S_OK);
    TLIBATTR* attr = nullptr;
    ASSERT_EQ(kit->GetLibAttr(&attr), S_OK);
    const GUID kit_libid = attr->guid;
    kit->ReleaseTLibAttr(attr);

    Ptr<ITypeLib> lib;
    // Given the DLL's path, LoadTypeLibEx reads the type library embedded in the DLL.
    ASSERT_EQ(LoadTypeLibEx(dll_path().c_str(), REGKIND_NONE, lib.put()), S_OK);
    ASSERT_EQ(lib->GetLibAttr(&attr), S_OK);
    EXPECT_TRUE(IsEqualGUID(attr->guid, frame::LIBID_QIRMVS_H7B3E0305));
    EXPECT_EQ(attr->wMajorVerNum, 1);
    EXPECT_EQ(attr->wMinorVerNum, 0);
    lib->ReleaseTLibAttr(attr);
    com::Bstr name;
    // Index -1 asks for the library's own name rather than that of one of its types.
    ASSERT_EQ(lib->GetDocumentation(-1, name.put(), nullptr, nullptr, nullptr), S_OK);
    EXPECT_EQ(text(name.get()), L"QIRMVS_H7B3E0305");
    // Two default interfaces and two classes; nothing of the kit.
    EXPECT_EQ(lib->GetTypeInfoCount(), 4u);

    const CLSID* ids[] = {&frame::CLSID_KernelInformation, &frame::CLSID_DDDataModel};
    for (std::size_t i = 0; i < std::size(classes); ++i) {
        const auto& c = classes[i];
        SCOPED_TRACE(testing::Message() << std::wstring(c.name));
        Ptr<ITypeInfo> coclass;
        ASSERT_EQ(lib->GetTypeInfoOfGuid(*ids[i], coclass.put()), S_OK);
        EXPECT_EQ(name_of(coclass.get()), c.name);
        TYPEATTR* ta = nullptr;
        ASSERT_EQ(coclass->GetTypeAttr(&ta), S_OK);
        EXPECT_EQ(ta->typekind, TKIND_COCLASS);
        EXPECT_TRUE(ta->wTypeFlags & TYPEFLAG_FCANCREATE);
        const WORD count = ta->cImplTypes;
        coclass->ReleaseTypeAttr(ta);
        // Exactly two interfaces are implemented: the default one at index 0 and the kit's at
        // index 1.
        ASSERT_EQ(count, 2);

        // The default interface: ours, hidden, dual, without members, on
        // IDispatch of the standard OLE library.
        INT flags = 0;
        ASSERT_EQ(coclass->GetImplTypeFlags(0, &flags), S_OK);
        // The flags must be default alone, not source or restricted.
        EXPECT_EQ(flags, IMPLTYPEFLAG_FDEFAULT);
        auto fallback = implemented(coclass.get(), 0);
        ASSERT_TRUE(fallback);
        EXPECT_EQ(name_of(fallback.get()), c.default_name);
        EXPECT_TRUE(IsEqualGUID(library_of(fallback.get()), frame::LIBID_QIRMVS_H7B3E0305));
        ASSERT_EQ(fallback->GetTypeAttr(&ta), S_OK);
        EXPECT_TRUE(IsEqualGUID(ta->guid, *c.default_iid));
        EXPECT_EQ(ta->wTypeFlags & (TYPEFLAG_FHIDDEN | TYPEFLAG_FDUAL), TYPEFLAG_FHIDDEN | TYPEFLAG_FDUAL);
        // A dual interface may come back as its dispinterface. In that case its vtable part is
        // fetched with index -1, so the member count and the base are checked on the interface
        // itself.
        const bool dispatch = ta->typekind == TKIND_DISPATCH;
        fallback->ReleaseTypeAttr(ta);
        auto iface = dispatch ? implemented(fallback.get(), -1) : fallback;
        ASSERT_TRUE(iface);
        ASSERT_EQ(iface->GetTypeAttr(&ta), S_OK);
        EXPECT_EQ(ta->typekind, TKIND_INTERFACE);
        // No members are declared here, so everything the interface offers comes from IDispatch.
        EXPECT_EQ(ta->cFuncs, 0);
        iface->ReleaseTypeAttr(ta);
        auto base = implemented(iface.get(), 0);
        ASSERT_TRUE(base);
        EXPECT_EQ(name_of(base.get()), L"IDispatch");
        EXPECT_TRUE(IsEqualGUID(library_of(base.get()), LIBID_STDOLE2));

        // The kit's interface, from the kit's library.
        ASSERT_EQ(coclass->GetImplTypeFlags(1, &flags), S_OK);
        // The kit interface is neither default nor source.
        EXPECT_EQ(flags, 0);
        auto main = implemented(coclass.get(), 1);
        ASSERT_TRUE(main);
        EXPECT_EQ(name_of(main.get()), c.kit_name);
        // The kit interface is referenced from the kit's library, not redefined in this DLL's
        // library.
        EXPECT_TRUE(IsEqualGUID(library_of(main.get()), kit_libid));
        ASSERT_EQ(main->GetTypeAttr(&ta), S_OK);
        EXPECT_TRUE(IsEqualGUID(ta->guid, *c.kit_iid));
        main->ReleaseTypeAttr(ta);
    }
}

// ---------------------------------------------------------------------------
// Unregistration

TEST(Unregistration, Regsvr32RemovesEveryKey) {
    // Unregistration must exit with code 0, and then every key that registration made must be
    // gone.
    ASSERT_EQ(regsvr32(L"/s /u"), 0u);
    for (const auto& key : registered_keys()) EXPECT_FALSE(key_exists(key)) << std::string(key.begin(), key.end());
    for (const auto& c : classes) {
        CLSID clsid{};
        // The ProgIDs no longer resolve to class identifiers.
        EXPECT_NE(CLSIDFromProgID(c.progid, &clsid), S_OK);
    }
    // Unregistering again finds nothing to remove and still succeeds.
    EXPECT_EQ(regsvr32(L"/s /u"), 0u);
}

}  // namespace
