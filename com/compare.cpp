/*
 * Compares two variants by turning each into a Number, which holds either an exact 64-bit integer
 * or a double. Integers, Booleans and Empty become whole numbers, and floating values become
 * reals. Strings are parsed as ASCII decimal text, and by-reference values are followed to what
 * they point at. When both sides are whole they are compared as integers; otherwise both are
 * widened to double. The throwing overload wraps the HRESULT one through check.
 */
#include "com/compare.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "com/ptr.h"

namespace com {
namespace {

struct Number {
    bool integral = true;
    long long i = 0;
    double d = 0;
    double real() const { return integral ? static_cast<double>(i) : d; }
};

Number whole(long long v) { return {true, v, 0}; }
Number real(double v) { return {false, 0, v}; }

// Only ASCII text is read. The filter allows digits, signs, the point and the exponent letter, so
// hex, inf and nan spellings are refused before strtod sees them.
bool parse(std::u16string_view text, Number* out) {
    std::string ascii;
    for (char16_t c : text) {
        if (c > 0x7F) return false;
        ascii.push_back(static_cast<char>(c));
    }
    const auto first = ascii.find_first_not_of(" \t");
    // A string that is empty or only blanks and tabs is no number.
    if (first == std::string::npos) return false;
    const auto last = ascii.find_last_not_of(" \t");
    ascii = ascii.substr(first, last - first + 1);
    for (char c : ascii)
        if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.' ||
              c == 'e' || c == 'E'))
            return false;
    char* end = nullptr;
    const double d = std::strtod(ascii.c_str(), &end);
    // strtod must consume the whole trimmed text. "1-2" passes the character filter, but parsing
    // stops at '-', so the string is refused.
    if (end != ascii.c_str() + ascii.size()) return false;
    // A finite integral value below 9e15 in magnitude becomes whole, so "2.0" and "1e3" compare as
    // the integers 2 and 1000. That limit lies below 2^53, so the conversion to integer is exact.
    if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9.0e15) *out = whole(static_cast<long long>(d));
    else *out = real(d);
    return true;
}

HRESULT number(const VARIANT& v, Number* out) {
    // A by-reference variant with a null pointer gives E_POINTER. Only the subtypes listed below
    // are followed; any other gives DISP_E_TYPEMISMATCH.
    if (v.vt & VT_BYREF) {
        if (!v.byref) return E_POINTER;
        switch (v.vt & VT_TYPEMASK) {
        case VT_VARIANT: return number(*v.pvarVal, out);
        case VT_I2: *out = whole(*v.piVal); return S_OK;
        case VT_I4: *out = whole(*v.plVal); return S_OK;
        case VT_UI1: *out = whole(*v.pbVal); return S_OK;
        case VT_R4: *out = real(*v.pfltVal); return S_OK;
        case VT_R8: *out = real(*v.pdblVal); return S_OK;
        case VT_BOOL: *out = whole(*v.pboolVal ? -1 : 0); return S_OK;
        case VT_BSTR: return parse(str(*v.pbstrVal), out) ? S_OK : DISP_E_TYPEMISMATCH;
        default: return DISP_E_TYPEMISMATCH;
        }
    }
    switch (v.vt) {
    case VT_EMPTY: *out = whole(0); return S_OK;
    case VT_I1: *out = whole(v.cVal); return S_OK;
    case VT_I2: *out = whole(v.iVal); return S_OK;
    case VT_I4: *out = whole(v.lVal); return S_OK;
    case VT_INT: *out = whole(v.intVal); return S_OK;
    case VT_I8: *out = whole(v.llVal); return S_OK;
    case VT_UI1: *out = whole(v.bVal); return S_OK;
    case VT_UI2: *out = whole(v.uiVal); return S_OK;
    case VT_UI4: *out = whole(v.ulVal); return S_OK;
    case VT_UINT: *out = whole(v.uintVal); return S_OK;
    // Values above the largest long long can only be held as doubles, and so lose exactness.
    case VT_UI8:
        *out = v.ullVal > 0x7FFFFFFFFFFFFFFFull ? real(static_cast<double>(v.ullVal))
                                                : whole(static_cast<long long>(v.ullVal));
        return S_OK;
    case VT_R4: *out = real(v.fltVal); return S_OK;
    case VT_R8: *out = real(v.dblVal); return S_OK;
    case VT_BOOL: *out = whole(v.boolVal ? -1 : 0); return S_OK;
    case VT_BSTR: return parse(str(v.bstrVal), out) ? S_OK : DISP_E_TYPEMISMATCH;
    default: return DISP_E_TYPEMISMATCH;
    }
}

}  // namespace

HRESULT compare(const VARIANT& lhs, const VARIANT& rhs, Order* result) {
    if (!result) return E_POINTER;
    Number a, b;
    HRESULT hr = number(lhs, &a);
    if (SUCCEEDED(hr)) hr = number(rhs, &b);
    if (FAILED(hr)) return hr;
    // Comparing integers directly keeps large values exact. 2^62 and 2^62+1 differ here, but both
    // would become the same double.
    if (a.integral && b.integral) {
        *result = a.i < b.i ? Order::less : a.i > b.i ? Order::greater : Order::equal;
        return S_OK;
    }
    // Mixed cases are compared as doubles: whole 3 against real 3.0 gives equal.
    const double x = a.real(), y = b.real();
    // A NaN on either side gives unordered rather than an order.
    if (std::isnan(x) || std::isnan(y)) *result = Order::unordered;
    else *result = x < y ? Order::less : x > y ? Order::greater : Order::equal;
    return S_OK;
}

Order compare(const VARIANT& lhs, const VARIANT& rhs) {
    Order result;
    check(compare(lhs, rhs, &result));
    return result;
}

}  // namespace com
