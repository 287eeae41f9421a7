// A component file that exports the four entry points of an in-process
// server but has no class to give: what ddhost says when a file loads and
// the classes cannot be created.
#include "com/types.h"

#define STUB_EXPORT extern "C" __attribute__((visibility("default")))

STUB_EXPORT HRESULT STDAPICALLTYPE DllGetClassObject(REFCLSID, REFIID, void** ppv) {
    if (ppv) *ppv = nullptr;
    return CLASS_E_CLASSNOTAVAILABLE;
}
STUB_EXPORT HRESULT STDAPICALLTYPE DllCanUnloadNow() {
    return S_OK;
}
STUB_EXPORT HRESULT STDAPICALLTYPE DllRegisterServer() {
    return S_OK;
}
STUB_EXPORT HRESULT STDAPICALLTYPE DllUnregisterServer() {
    return S_OK;
}
