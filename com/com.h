// The one header through which code reaches COM: the Windows SDK on Windows,
// this layer's stand-in elsewhere.
#pragma once

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <ole2.h>
#include <oleauto.h>
#include <olectl.h>
#define COMRT_API
// The SDK declares the source of VariantCopy non-const; it is only read.
inline HRESULT VariantCopy(VARIANT* dest, const VARIANT* src) { return ::VariantCopy(dest, const_cast<VARIANT*>(src)); }
#else
#include "com/classes.h"
#include "com/interfaces.h"
#include "com/oleauto.h"
#include "com/picture.h"
#include "com/registry.h"
#include "com/types.h"
#endif
