/*
 * Implements the variant lifecycle for the owning types. VariantClear frees a BSTR or releases an
 * interface before resetting to VT_EMPTY. VariantCopy clears the destination, copies the bits,
 * then duplicates the string or adds a reference so each variant owns its own. By-reference
 * variants are copied and cleared without touching what they point to. Array variants get
 * DISP_E_BADVARTYPE.
 */
#include "com/oleauto.h"

extern "C" void VariantInit(VARIANT* v) {
    if (!v) return;
    v->vt = VT_EMPTY;
    v->wReserved1 = v->wReserved2 = v->wReserved3 = 0;
    v->llVal = 0;
}

extern "C" HRESULT VariantClear(VARIANT* v) {
    if (!v) return E_INVALIDARG;
    if (!(v->vt & VT_BYREF)) {
        switch (v->vt) {
        case VT_BSTR:
            SysFreeString(v->bstrVal);
            break;
        case VT_UNKNOWN:
            if (v->punkVal) v->punkVal->Release();
            break;
        case VT_DISPATCH:
            if (v->pdispVal) v->pdispVal->Release();
            break;
        default:
            if (v->vt & VT_ARRAY) return DISP_E_BADVARTYPE;
            break;
        }
    }
    VariantInit(v);
    return S_OK;
}

extern "C" HRESULT VariantCopy(VARIANT* dest, const VARIANT* src) {
    if (!dest || !src) return E_INVALIDARG;
    // Returns before the clear, which would otherwise free the very string or reference being
    // copied.
    if (dest == src) return S_OK;
    if (src->vt & VT_ARRAY) return DISP_E_BADVARTYPE;
    HRESULT hr = VariantClear(dest);
    if (FAILED(hr)) return hr;
    *dest = *src;
    if (src->vt & VT_BYREF) return S_OK;
    switch (src->vt) {
    case VT_BSTR:
        if (src->bstrVal) {
            dest->bstrVal = SysAllocStringLen(src->bstrVal, SysStringLen(src->bstrVal));
            if (!dest->bstrVal) {
                // Resets dest so it does not keep src's string pointer after the failure.
                VariantInit(dest);
                return E_OUTOFMEMORY;
            }
        }
        break;
    case VT_UNKNOWN:
        if (dest->punkVal) dest->punkVal->AddRef();
        break;
    case VT_DISPATCH:
        if (dest->pdispVal) dest->pdispVal->AddRef();
        break;
    default:
        break;
    }
    return S_OK;
}
