// The boundary of the component's public members.
//
// Inside the component a failed kit call (or a null object where one is
// needed) throws com::Error; kit calls are never left unchecked. Every public
// member runs its body through `boundary`, which catches everything: no
// exception crosses a COM boundary. A failure is returned as the member's
// HRESULT with error info: the kit's own error info when the failing call set
// one, else one naming the member's source and the failure.
#pragma once

#include <new>
#include <string_view>

#include "com/ptr.h"

namespace frame {

// Sets the error info for a failure and returns its code.
HRESULT fail(std::u16string_view source, const com::Error& error) noexcept;

// The failure of a condition that cannot compare the value of variable with
// a number (DISP_E_TYPEMISMATCH): its error info names the variable and what
// the value is, where a failed kit call would be blamed.
com::Error uncomparable(std::u16string_view variable, const VARIANT& value);

template <class Body>
HRESULT boundary(std::u16string_view source, Body&& body) noexcept {
    SetErrorInfo(0, nullptr);
    try {
        body();
        return S_OK;
    } catch (const com::Error& e) {
        return fail(source, e);
    } catch (const std::bad_alloc&) {
        return fail(source, com::Error(E_OUTOFMEMORY));
    } catch (...) {
        return fail(source, com::Error(E_UNEXPECTED));
    }
}

}  // namespace frame
