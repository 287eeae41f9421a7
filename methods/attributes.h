// What the attribute and validity builders of the methods share.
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
void label_and_class(frame::Method& m, frame::Name label, LONG cls);

// The validity builder of every method. No method has a validity condition
// and none sets one: the object keeps the validity it holds.
void MethodValidity_unchanged(frame::Method& m);

}  // namespace methods
