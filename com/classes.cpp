/*
 * Keeps one process-wide table of registered class objects, guarded by a mutex. Registering adds a
 * reference to the factory and returns a cookie from a counter that starts at 1. Revoking removes
 * the entry with that cookie and drops the reference. CoGetClassObject takes the first matching
 * entry and queries it outside the lock. CoCreateInstance asks it for IClassFactory, then calls
 * CreateInstance. CoInitialize and CoUninitialize do nothing.
 */
#include <mutex>
#include <vector>

#include "com/classes.h"

namespace {

struct Entry {
    CLSID clsid;
    IUnknown* factory;
    DWORD context;
    DWORD cookie;
};

struct Table {
    std::mutex lock;
    std::vector<Entry> entries;
    DWORD nextCookie = 1;
};

// Built on first use, so the table exists before any registration, whatever the order of static
// initialisation.
Table& table() {
    static Table t;
    return t;
}

}  // namespace

extern "C" HRESULT CoInitialize(void*) { return S_OK; }
extern "C" void CoUninitialize() {}

extern "C" HRESULT CoRegisterClassObject(REFCLSID clsid, IUnknown* factory, DWORD context, DWORD,
                                         DWORD* cookie) {
    if (!factory || !cookie) return E_POINTER;
    Table& t = table();
    std::lock_guard guard(t.lock);
    factory->AddRef();
    *cookie = t.nextCookie++;
    // The newest registration of a class is found first.
    t.entries.insert(t.entries.begin(), Entry{clsid, factory, context, *cookie});
    return S_OK;
}

extern "C" HRESULT CoRevokeClassObject(DWORD cookie) {
    IUnknown* factory = nullptr;
    {
        Table& t = table();
        std::lock_guard guard(t.lock);
        for (auto it = t.entries.begin(); it != t.entries.end(); ++it) {
            if (it->cookie == cookie) {
                factory = it->factory;
                t.entries.erase(it);
                break;
            }
        }
    }
    // An unknown cookie gives E_INVALIDARG. The Release is made after the lock is dropped, so a
    // factory's destructor never runs while the table is locked.
    if (!factory) return E_INVALIDARG;
    factory->Release();
    return S_OK;
}

extern "C" HRESULT CoGetClassObject(REFCLSID clsid, DWORD context, void*, REFIID riid, void** ppv) {
    if (!ppv) return E_POINTER;
    *ppv = nullptr;
    IUnknown* factory = nullptr;
    {
        Table& t = table();
        std::lock_guard guard(t.lock);
        for (const Entry& e : t.entries) {
            // The context matches on any shared bit: an entry with context 0x5 answers a request
            // for 0x4.
            if (e.clsid == clsid && (e.context & context)) {
                factory = e.factory;
                // Taking the reference under the lock keeps the factory alive after the lock is
                // dropped, even if another thread revokes it meanwhile.
                factory->AddRef();
                break;
            }
        }
    }
    if (!factory) return REGDB_E_CLASSNOTREG;
    HRESULT hr = factory->QueryInterface(riid, ppv);
    factory->Release();
    return hr;
}

extern "C" HRESULT CoCreateInstance(REFCLSID clsid, IUnknown* outer, DWORD context, REFIID riid,
                                    void** ppv) {
    if (!ppv) return E_POINTER;
    *ppv = nullptr;
    IClassFactory* factory = nullptr;
    HRESULT hr = CoGetClassObject(clsid, context, nullptr, IID_IClassFactory,
                                  reinterpret_cast<void**>(&factory));
    if (FAILED(hr)) return hr;
    hr = factory->CreateInstance(outer, riid, ppv);
    factory->Release();
    return hr;
}
