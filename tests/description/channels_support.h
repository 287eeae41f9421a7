// Helpers of the tests of the measuring channels and units: the subsystem's
// variables from the catalogue, and the pieces of expected traces they use.
#pragma once

#include <string>
#include <vector>

#include "frame/catalogue.h"
#include "tests/description/fixture.h"
#include "tests/description/trace_lines.h"

namespace channels_tests {

using testing_support::ExpectedTrace;
using testing_support::Lines;
using testing_support::operator+;
using testing_support::class_flags;
using testing_support::clear_handling;
using testing_support::enum_head;
using testing_support::float_type;
using testing_support::grant;
using testing_support::label;
using testing_support::on_type;
using testing_support::unit;
using testing_support::validity;

// The subsystem's variables in catalogue order.
inline std::vector<std::u16string_view> subsystem_variables() {
    std::vector<std::u16string_view> names;
    const auto owners = frame::catalogue::variable_owners();
    for (std::size_t i = 0; i < frame::catalogue::variables.size(); ++i)
        if (owners[i] == frame::catalogue::Subsystem::channels) names.push_back(frame::catalogue::variables[i]);
    return names;
}

}  // namespace channels_tests
