/*
 * Converts a variant to text. Whole numbers go through std::to_string. Floating values go through
 * std::to_chars, which gives the shortest form that reads back, with the exponent letter made
 * upper case. Both are then widened to UTF-16.
 */
#include "com/convert.h"

#include <charconv>

#include "com/ptr.h"
#include "com/text.h"

namespace com {

namespace {

template <class T>
std::u16string real(T v) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    std::string s(buf, r.ptr);
    for (char& c : s)
        if (c == 'e') c = 'E';
    return utf16(s);
}

}  // namespace

std::u16string text_of(const VARIANT& v) {
    switch (v.vt) {
    case VT_EMPTY: return {};
    case VT_BSTR: return std::u16string(str(v.bstrVal));
    case VT_I2: return utf16(std::to_string(v.iVal));
    case VT_I4: return utf16(std::to_string(v.lVal));
    case VT_UI1: return utf16(std::to_string(v.bVal));
    case VT_R4: return real(v.fltVal);
    case VT_R8: return real(v.dblVal);
    case VT_BOOL: return v.boolVal ? u"True" : u"False";
    // Subtypes not listed, including every by-reference variant, throw.
    default: throw Error(DISP_E_TYPEMISMATCH);
    }
}

}  // namespace com
