// Basic COM types, status codes and identifiers for builds without the
// Windows SDK. Names, sizes and values follow the COM binary standard so that
// code written against them compiles unchanged against the SDK on Windows.
#pragma once

#ifdef _WIN32
#error "com/types.h is the non-Windows stand-in; include com/com.h instead"
#endif

#include <cstdint>

// Default visibility keeps exported functions visible when the build hides symbols by default.
#define COMRT_API __attribute__((visibility("default")))
#define STDMETHODCALLTYPE
#define STDAPICALLTYPE

using HRESULT = std::int32_t;
using SCODE = std::int32_t;
using LONG = std::int32_t;
using ULONG = std::uint32_t;
using SHORT = std::int16_t;
using USHORT = std::uint16_t;
using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = unsigned int;
using INT = int;
using LONGLONG = std::int64_t;
using ULONGLONG = std::uint64_t;
using FLOAT = float;
using DOUBLE = double;
using BOOL = int;
using VARIANT_BOOL = std::int16_t;
using VARTYPE = std::uint16_t;
using OLECHAR = char16_t;
using LPOLESTR = OLECHAR*;
using LPCOLESTR = const OLECHAR*;
using BSTR = OLECHAR*;

// VARIANT_TRUE has all 16 bits set, unlike TRUE, which is 1.
constexpr VARIANT_BOOL VARIANT_TRUE = -1;
constexpr VARIANT_BOOL VARIANT_FALSE = 0;
constexpr BOOL TRUE = 1;
constexpr BOOL FALSE = 0;

// Only the sign bit decides, so S_OK and S_FALSE both count as success.
#define SUCCEEDED(hr) (static_cast<HRESULT>(hr) >= 0)
#define FAILED(hr) (static_cast<HRESULT>(hr) < 0)

// The cast turns unsigned literals with the top bit set into negative HRESULTs: 0x80004005 becomes
// -2147467259.
constexpr HRESULT make_hresult(std::uint32_t v) { return static_cast<HRESULT>(v); }

constexpr HRESULT S_OK = 0;
constexpr HRESULT S_FALSE = 1;
// Every error code below has the top bit set, so FAILED holds for each one.
constexpr HRESULT E_NOTIMPL = make_hresult(0x80004001u);
constexpr HRESULT E_NOINTERFACE = make_hresult(0x80004002u);
constexpr HRESULT E_POINTER = make_hresult(0x80004003u);
constexpr HRESULT E_ABORT = make_hresult(0x80004004u);
constexpr HRESULT E_FAIL = make_hresult(0x80004005u);
constexpr HRESULT E_UNEXPECTED = make_hresult(0x8000FFFFu);
constexpr HRESULT E_ACCESSDENIED = make_hresult(0x80070005u);
constexpr HRESULT E_HANDLE = make_hresult(0x80070006u);
constexpr HRESULT E_OUTOFMEMORY = make_hresult(0x8007000Eu);
constexpr HRESULT E_INVALIDARG = make_hresult(0x80070057u);
constexpr HRESULT CLASS_E_NOAGGREGATION = make_hresult(0x80040110u);
constexpr HRESULT CLASS_E_CLASSNOTAVAILABLE = make_hresult(0x80040111u);
constexpr HRESULT REGDB_E_CLASSNOTREG = make_hresult(0x80040154u);
constexpr HRESULT REGDB_E_KEYMISSING = make_hresult(0x80040152u);
constexpr HRESULT SELFREG_E_TYPELIB = make_hresult(0x80040200u);
constexpr HRESULT SELFREG_E_CLASS = make_hresult(0x80040201u);
constexpr HRESULT DISP_E_MEMBERNOTFOUND = make_hresult(0x80020003u);
constexpr HRESULT DISP_E_UNKNOWNNAME = make_hresult(0x80020006u);
constexpr HRESULT DISP_E_TYPEMISMATCH = make_hresult(0x80020005u);
constexpr HRESULT DISP_E_BADVARTYPE = make_hresult(0x80020008u);
constexpr HRESULT DISP_E_OVERFLOW = make_hresult(0x8002000Au);
constexpr HRESULT DISP_E_BADINDEX = make_hresult(0x8002000Bu);
constexpr HRESULT CO_E_OBJNOTCONNECTED = make_hresult(0x800401FDu);

// The fields are 4+2+2+8 bytes in the binary standard's order, 16 bytes with no padding.
struct GUID {
    std::uint32_t Data1;
    std::uint16_t Data2;
    std::uint16_t Data3;
    std::uint8_t Data4[8];
};
using IID = GUID;
using CLSID = GUID;
using REFGUID = const GUID&;
using REFIID = const IID&;
using REFCLSID = const CLSID&;

// Equal only when all three leading fields and all 8 bytes of Data4 match.
constexpr bool operator==(const GUID& a, const GUID& b) {
    if (a.Data1 != b.Data1 || a.Data2 != b.Data2 || a.Data3 != b.Data3) return false;
    for (int i = 0; i < 8; ++i)
        if (a.Data4[i] != b.Data4[i]) return false;
    return true;
}
constexpr bool operator!=(const GUID& a, const GUID& b) { return !(a == b); }
inline bool IsEqualGUID(REFGUID a, REFGUID b) { return a == b; }
inline bool IsEqualIID(REFIID a, REFIID b) { return a == b; }
inline bool IsEqualCLSID(REFCLSID a, REFCLSID b) { return a == b; }

constexpr GUID GUID_NULL = {0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}};

// Class contexts and registration flags.
constexpr DWORD CLSCTX_INPROC_SERVER = 0x1;
// Each context is a distinct bit, so CLSCTX_ALL is 0x1|0x2|0x4|0x10 = 0x17.
constexpr DWORD CLSCTX_INPROC_HANDLER = 0x2;
constexpr DWORD CLSCTX_LOCAL_SERVER = 0x4;
constexpr DWORD CLSCTX_REMOTE_SERVER = 0x10;
constexpr DWORD CLSCTX_ALL = CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER | CLSCTX_LOCAL_SERVER |
                             CLSCTX_REMOTE_SERVER;
// SINGLEUSE is 0, so it cannot be tested as a set bit and only the absence of MULTIPLEUSE marks
// it.
constexpr DWORD REGCLS_SINGLEUSE = 0;
constexpr DWORD REGCLS_MULTIPLEUSE = 1;
