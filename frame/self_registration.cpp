/*
 * Derives the registry values and keys of the two public classes from one table, then writes or
 * removes them along with the type library's registration. Off Windows the COM layer's
 * registration store takes them through ComRegSetValue and ComRegDeleteTree. On Windows they go
 * under HKEY_CLASSES_ROOT, and the type library goes through the automation calls. Each entry
 * point runs its work inside boundary and returns the HRESULT that boundary gives.
 */
#include "frame/self_registration.h"

#include "com/text.h"
#include "frame/boundary.h"
#include "frame/module.h"
#include "resources/identity.h"

namespace frame {

namespace {

constexpr std::u16string_view source = u"QIRMVS_H7B3E0305";

struct PublicClass {
    const char* clsid;
    const char* progid;
    const char* name;
};

constexpr PublicClass classes[] = {
    {QIR_CLSID_KERNELINFORMATION_TEXT, QIR_PROJECT_NAME ".KernelInformation", "KernelInformation"},
    {QIR_CLSID_DDDATAMODEL_TEXT, QIR_PROJECT_NAME ".DDDataModel", "DDDataModel"},
};

std::u16string u(const char* s) { return com::utf16(s); }

}  // namespace

// Eight values per class, so sixteen for the table shown. The CLSID key's default names the
// ProgID, InprocServer32 names module_file with apartment threading, and the ProgID key points
// back through Clsid. For KernelInformation the ProgID is QIR_PROJECT_NAME followed by
// ".KernelInformation".
std::vector<RegistryValue> registration_entries(const std::u16string& module_file) {
    std::vector<RegistryValue> entries;
    for (const auto& c : classes) {
        const std::u16string clsid = u"CLSID\\" + u(c.clsid);
        entries.push_back({clsid, u"", u(c.progid)});
        entries.push_back({clsid + u"\\InprocServer32", u"", module_file});
        entries.push_back({clsid + u"\\InprocServer32", u"ThreadingModel", u"Apartment"});
        entries.push_back({clsid + u"\\ProgID", u"", u(c.progid)});
        entries.push_back({clsid + u"\\TypeLib", u"", u(QIR_LIBID_TEXT)});
        entries.push_back({clsid + u"\\VERSION", u"", u"1.0"});
        entries.push_back({u(c.progid), u"", u(c.progid)});
        entries.push_back({u(c.progid) + u"\\Clsid", u"", u(c.clsid)});
    }
    return entries;
}

// Two keys per class, CLSID\<id> and the ProgID; every entry of registration_entries lies under
// one of them, so deleting both trees removes all eight.
std::vector<std::u16string> registration_keys() {
    std::vector<std::u16string> keys;
    for (const auto& c : classes) {
        keys.push_back(u"CLSID\\" + u(c.clsid));
        keys.push_back(u(c.progid));
    }
    return keys;
}

#ifndef _WIN32

// Off Windows the entries go to the registration store of the COM layer; the
// type library is registered with its description only.
HRESULT register_server() noexcept {
    return boundary(source, [] {
        for (const auto& e : registration_entries(module::file()))
            com::check(ComRegSetValue(com::ole(e.key.c_str()), com::ole(e.name.c_str()), com::ole(e.value.c_str())));
        const std::u16string lib = u"TypeLib\\" + u(QIR_LIBID_TEXT) + u"\\1.0";
        com::check(ComRegSetValue(com::ole(lib.c_str()), com::ole(u""), com::ole(u"QIRMVS_H7B3E0305")));
    });
}

HRESULT unregister_server() noexcept {
    return boundary(source, [] {
        for (const auto& key : registration_keys()) com::check(ComRegDeleteTree(com::ole(key.c_str())));
        const std::u16string lib = u"TypeLib\\" + u(QIR_LIBID_TEXT);
        com::check(ComRegDeleteTree(com::ole(lib.c_str())));
    });
}

#else

namespace {

// Copies each UTF-16 unit into a wchar_t, which is 16 bits on Windows, so the text is kept unit
// for unit.
std::wstring w(const std::u16string& s) { return std::wstring(s.begin(), s.end()); }

void set_value(const RegistryValue& e) {
    HKEY key = nullptr;
    LONG rc = RegCreateKeyExW(HKEY_CLASSES_ROOT, w(e.key).c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_SET_VALUE,
                              nullptr, &key, nullptr);
    if (rc != ERROR_SUCCESS) throw com::Error(HRESULT_FROM_WIN32(rc));
    const std::wstring value = w(e.value);
    // An empty name passes nullptr, which sets the key's default value; the byte count includes
    // the terminating null, so "1.0" gives (3 + 1) * 2 = 8.
    rc = RegSetValueExW(key, e.name.empty() ? nullptr : w(e.name).c_str(), 0, REG_SZ,
                        reinterpret_cast<const BYTE*>(value.c_str()), static_cast<DWORD>((value.size() + 1) * 2));
    // The key is closed before rc is checked so the handle is released on failure too.
    RegCloseKey(key);
    if (rc != ERROR_SUCCESS) throw com::Error(HRESULT_FROM_WIN32(rc));
}

}  // namespace

HRESULT register_server() noexcept {
    return boundary(source, [] {
        const std::u16string file = module::file();
        for (const auto& e : registration_entries(file)) set_value(e);
        ITypeLib* lib = nullptr;
        // REGKIND_NONE loads without registering; registration follows explicitly with the
        // module's path, and the library is released before hr is checked.
        com::check(LoadTypeLibEx(w(file).c_str(), REGKIND_NONE, &lib));
        const HRESULT hr = RegisterTypeLib(lib, const_cast<LPOLESTR>(w(file).c_str()), nullptr);
        lib->Release();
        com::check(hr);
    });
}

HRESULT unregister_server() noexcept {
    return boundary(source, [] {
        for (const auto& key : registration_keys()) {
            const LONG rc = RegDeleteTreeW(HKEY_CLASSES_ROOT, w(key).c_str());
            // A key that is already gone counts as removed, so unregistering twice succeeds.
            if (rc != ERROR_SUCCESS && rc != ERROR_FILE_NOT_FOUND) throw com::Error(HRESULT_FROM_WIN32(rc));
        }
        GUID libid;
        com::check(CLSIDFromString(w(u(QIR_LIBID_TEXT)).c_str(), &libid));
        // A library that is not registered has nothing to remove (runtimes
        // differ in what UnRegisterTypeLib answers for it).
        BSTR registered = nullptr;
        if (FAILED(QueryPathOfRegTypeLib(libid, 1, 0, LOCALE_NEUTRAL, &registered))) return;
        SysFreeString(registered);
        const HRESULT hr = UnRegisterTypeLib(libid, 1, 0, LOCALE_NEUTRAL, SYS_WIN64);
        // Registry access errors and a library reported as unregistered are tolerated; any other
        // failure is thrown.
        if (FAILED(hr) && hr != TYPE_E_REGISTRYACCESS && hr != TYPE_E_LIBNOTREGISTERED) com::check(hr);
    });
}

#endif

}  // namespace frame
