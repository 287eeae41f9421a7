// What the attribute builders of the methods share.
#pragma once

#include "frame/method.h"

namespace methods {

// The method classes (DDMethodClass) that the builders switch on; their
// meaning is the kit's.
namespace method_class {
inline constexpr LONG header = 0;    // header_status_update
inline constexpr LONG transfer = 1;  // the send and read methods
inline constexpr LONG action = 8;    // checks, trims, SetFloatValToZero, reset_config_change_flag
inline constexpr LONG reserved = 9;  // __QIR__ResetCCFMethod
}  // namespace method_class

// A label and a class: SetLabel, then the flags cleared and the class set.
inline void label_and_class(frame::Method& m, frame::Name label, LONG cls) {
    m.label(label);
    m.method_class(cls);
}

}  // namespace methods
