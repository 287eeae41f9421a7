// Helpers shared by the tests of the display, operation and access variables:
// the trace lines that their builders write again and again.
#pragma once

#include <string>

#include "tests/description/fixture.h"
#include "tests/description/trace_lines.h"

namespace display_tests {

using testing_support::Lines;
using testing_support::operator+;
using testing_support::actions;
using testing_support::class_flags;
using testing_support::clear_handling;
using testing_support::entry;
using testing_support::float_type;
using testing_support::grant;
using testing_support::on_type;
using testing_support::read;

// The one class flag of a display variable.
inline Lines class_flag(int flag) {
    return class_flags({flag});
}

// A list of one method as post-edit action (reference n, list 1).
inline Lines post_edit(int reference, const std::string& method) {
    return actions(1, reference, method, "SetPostEditActions");
}

}  // namespace display_tests
