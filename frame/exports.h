// The four entry points of the in-process server.
#pragma once

#include "com/com.h"

#ifdef _WIN32
#define QIR_EXPORT
#else
// On non-Windows builds, the four entry points are marked with default visibility so they stay
// exported; on Windows, the macro expands to nothing.
#define QIR_EXPORT __attribute__((visibility("default")))
#endif

extern "C" {
QIR_EXPORT HRESULT STDAPICALLTYPE DllGetClassObject(REFCLSID clsid, REFIID riid, void** ppv);
QIR_EXPORT HRESULT STDAPICALLTYPE DllCanUnloadNow();
QIR_EXPORT HRESULT STDAPICALLTYPE DllRegisterServer();
QIR_EXPORT HRESULT STDAPICALLTYPE DllUnregisterServer();
}
