// A text attribute as the kit keeps it: never written, written as a null
// string, or written with a value.
#pragma once

#include <string>
#include <string_view>

#include "com/ptr.h"

namespace refkit {

struct Text {
    bool written = false;
    bool null = true;
    std::u16string value;

    void assign(BSTR s) {
        written = true;
        null = s == nullptr;
        value = std::u16string(com::str(s));
    }
    bool operator==(std::u16string_view s) const { return written && !null && value == s; }
};

}  // namespace refkit
