// Automation strings, variants and error info for builds without the
// Windows SDK.
//
// A BSTR points at UTF-16 code units preceded by a 32-bit byte length and
// followed by a terminating zero. A null BSTR and an empty BSTR are different
// values; SysStringLen gives 0 for both.
#pragma once

#include "com/interfaces.h"

extern "C" {
COMRT_API BSTR SysAllocString(const OLECHAR* text);
COMRT_API BSTR SysAllocStringLen(const OLECHAR* text, UINT length);
COMRT_API void SysFreeString(BSTR text);
COMRT_API UINT SysStringLen(BSTR text);
COMRT_API UINT SysStringByteLen(BSTR text);
}

enum VARENUM : VARTYPE {
    VT_EMPTY = 0,
    VT_NULL = 1,
    VT_I2 = 2,
    VT_I4 = 3,
    VT_R4 = 4,
    VT_R8 = 5,
    VT_CY = 6,
    VT_DATE = 7,
    VT_BSTR = 8,
    VT_DISPATCH = 9,
    VT_ERROR = 10,
    VT_BOOL = 11,
    VT_VARIANT = 12,
    VT_UNKNOWN = 13,
    VT_DECIMAL = 14,
    VT_I1 = 16,
    VT_UI1 = 17,
    VT_UI2 = 18,
    VT_UI4 = 19,
    VT_I8 = 20,
    VT_UI8 = 21,
    VT_INT = 22,
    VT_UINT = 23,
    VT_ARRAY = 0x2000,
    VT_BYREF = 0x4000,
    VT_TYPEMASK = 0x0FFF,
};

struct tagVARIANT {
    VARTYPE vt;
    WORD wReserved1;
    WORD wReserved2;
    WORD wReserved3;
    union {
        LONGLONG llVal;
        ULONGLONG ullVal;
        LONG lVal;
        ULONG ulVal;
        INT intVal;
        UINT uintVal;
        BYTE bVal;
        signed char cVal;
        SHORT iVal;
        USHORT uiVal;
        FLOAT fltVal;
        DOUBLE dblVal;
        VARIANT_BOOL boolVal;
        SCODE scode;
        DOUBLE date;
        BSTR bstrVal;
        IUnknown* punkVal;
        IDispatch* pdispVal;
        BYTE* pbVal;
        SHORT* piVal;
        LONG* plVal;
        FLOAT* pfltVal;
        DOUBLE* pdblVal;
        VARIANT_BOOL* pboolVal;
        BSTR* pbstrVal;
        IUnknown** ppunkVal;
        IDispatch** ppdispVal;
        tagVARIANT* pvarVal;
        void* byref;
        struct {
            void* pvRecord;
            void* pRecInfo;
        } record;
    };
};
using VARIANT = tagVARIANT;
using VARIANTARG = VARIANT;

extern "C" {
COMRT_API void VariantInit(VARIANT* v);
// Frees what the variant owns (its string, its object reference) and leaves it
// empty. A by-reference variant owns nothing.
COMRT_API HRESULT VariantClear(VARIANT* v);
// Clears dest, then makes it a deep copy of src: strings are duplicated,
// objects gain a reference.
COMRT_API HRESULT VariantCopy(VARIANT* dest, const VARIANT* src);

COMRT_API HRESULT CreateErrorInfo(ICreateErrorInfo** out);
// The error info of the calling thread; GetErrorInfo hands it over and clears
// it, answering S_FALSE when there is none.
COMRT_API HRESULT SetErrorInfo(ULONG reserved, IErrorInfo* info);
COMRT_API HRESULT GetErrorInfo(ULONG reserved, IErrorInfo** info);
}
