/*
 * Turns a caught com::Error into thread error info and an HRESULT, and builds the type-mismatch
 * error for comparisons. fail keeps the error info a failing kit call left behind when the error
 * names no source or description of its own. Otherwise it raises new info, filling a missing
 * source with the member's own and a missing description with describe's text. uncomparable leaves
 * the source empty so that fail supplies the member's.
 */
#include "frame/boundary.h"

#include <cstdio>
#include <string>

#include "com/raise_error.h"

namespace frame {

namespace {

std::u16string describe(HRESULT hr) {
    switch (hr) {
    case E_POINTER: return u"the host kit gave no object where one is needed";
    case E_OUTOFMEMORY: return u"out of memory";
    case E_UNEXPECTED: return u"unexpected failure";
    default: {
        char hex[16];
        // Eight upper-case hex digits: 0x80070005 gives "80070005", which fits in the buffer with
        // its terminator. The ASCII digits are then widened one by one to char16_t.
        std::snprintf(hex, sizeof hex, "%08X", static_cast<unsigned>(hr));
        std::u16string text = u"a call of the host kit failed (0x";
        for (const char* c = hex; *c; ++c) text += static_cast<char16_t>(*c);
        return text + u")";
    }
    }
}

// What a value is that no comparison with a number can read.
std::u16string what_is(const VARIANT& value) {
    // Flag bits are masked off before the switch, but VT_ARRAY is tested on the full type first,
    // so an array of strings reads "an array".
    const VARTYPE vt = value.vt & VT_TYPEMASK;
    if (value.vt & VT_ARRAY) return u"an array";
    switch (vt) {
    case VT_NULL: return u"NULL";
    case VT_BSTR: return u"a text that reads as no number";
    case VT_UNKNOWN:
    case VT_DISPATCH: return u"an object";
    default: {
        char hex[8];
        // Prints the full type with its flags: a VT_BYREF long (0x4000 | 3) shows as 4003.
        std::snprintf(hex, sizeof hex, "%04X", static_cast<unsigned>(value.vt));
        std::u16string text = u"of variant type 0x";
        for (const char* c = hex; *c; ++c) text += static_cast<char16_t>(*c);
        return text;
    }
    }
}

}  // namespace

com::Error uncomparable(std::u16string_view variable, const VARIANT& value) {
    return com::Error(DISP_E_TYPEMISMATCH, {},
                      u"cannot compare " + std::u16string(variable) + u" with a number: its value is " +
                          what_is(value));
}

HRESULT fail(std::u16string_view source, const com::Error& error) noexcept {
    const HRESULT hr = error.code();
    try {
        // Error info that the failing kit call set is kept, unless the
        // raiser named its own source or cause.
        com::Ptr<IErrorInfo> kept;
        // GetErrorInfo takes the info off the thread, so SetErrorInfo puts it back before the code
        // is returned.
        if (GetErrorInfo(0, kept.put()) == S_OK && kept && error.source().empty() && error.description().empty()) {
            SetErrorInfo(0, kept.get());
            return hr;
        }
        com::raise_error(error.source().empty() ? std::u16string(source) : error.source(),
                         error.description().empty() ? describe(hr) : error.description());
    } catch (...) {
    }
    return hr;
}

}  // namespace frame
