// Class objects: a process-local class table through which hosts provide
// classes and components create them.
#pragma once

#include "com/interfaces.h"

extern "C" {
COMRT_API HRESULT CoInitialize(void* reserved);
COMRT_API void CoUninitialize();
COMRT_API HRESULT CoRegisterClassObject(REFCLSID clsid, IUnknown* factory, DWORD context,
                                        DWORD flags, DWORD* cookie);
COMRT_API HRESULT CoRevokeClassObject(DWORD cookie);
COMRT_API HRESULT CoGetClassObject(REFCLSID clsid, DWORD context, void* reserved, REFIID riid,
                                   void** ppv);
COMRT_API HRESULT CoCreateInstance(REFCLSID clsid, IUnknown* outer, DWORD context, REFIID riid,
                                   void** ppv);
}
