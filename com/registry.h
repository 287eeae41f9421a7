// A small registration store standing in for the system registry: keys are
// paths such as u"CLSID\\{...}\\InprocServer32", each holding named text
// values (the empty name is the key's default value). It lives in the
// process; a host that wants to keep it writes it out itself.
#pragma once

#include "com/interfaces.h"

extern "C" {
// Creates the key (and its parents) when missing and sets one value.
COMRT_API HRESULT ComRegSetValue(LPCOLESTR key, LPCOLESTR name, LPCOLESTR value);
// Reads one value; REGDB_E_KEYMISSING when the key or the value is missing.
COMRT_API HRESULT ComRegGetValue(LPCOLESTR key, LPCOLESTR name, BSTR* value);
// Removes the key with all its values and subkeys; S_FALSE when it was missing.
COMRT_API HRESULT ComRegDeleteTree(LPCOLESTR key);
// Whether the key exists: S_OK or S_FALSE.
COMRT_API HRESULT ComRegKeyExists(LPCOLESTR key);
}
