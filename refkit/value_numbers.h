// The numbers that stored values hold, as the method context and the
// simulated device read them.
#pragma once

#include <cmath>
#include <limits>
#include <optional>

#include "com/ptr.h"

namespace refkit {

// The number a stored value holds: Empty is 0, Boolean -1 or 0; I2, I4, UI1,
// R4 and R8 as they are; anything else fails with DISP_E_TYPEMISMATCH.
inline HRESULT number(const VARIANT& v, double& out) {
    switch (v.vt) {
        case VT_EMPTY: out = 0; return S_OK;
        case VT_I2: out = v.iVal; return S_OK;
        case VT_I4: out = v.lVal; return S_OK;
        case VT_UI1: out = v.bVal; return S_OK;
        case VT_R4: out = v.fltVal; return S_OK;
        case VT_R8: out = v.dblVal; return S_OK;
        case VT_BOOL: out = v.boolVal ? -1 : 0; return S_OK;
        default: return DISP_E_TYPEMISMATCH;
    }
}

// A number as a whole number of type T: rounded to the nearest, halves to
// even; outside T's range (or not finite) DISP_E_OVERFLOW.
template <class T>
HRESULT whole(double d, T& out) {
    if (!std::isfinite(d)) return DISP_E_OVERFLOW;
    const double r = std::nearbyint(d);
    if (r < static_cast<double>(std::numeric_limits<T>::min()) ||
        r > static_cast<double>(std::numeric_limits<T>::max()))
        return DISP_E_OVERFLOW;
    out = static_cast<T>(r);
    return S_OK;
}

// The whole number of type T that a stored value holds, if it holds one.
template <class T>
std::optional<T> whole_value(const VARIANT& v) {
    double d = 0;
    T out{};
    if (FAILED(number(v, d)) || FAILED(whole(d, out))) return std::nullopt;
    return out;
}

}  // namespace refkit
