// Helpers of the tests of the totalizers, status input, supervision,
// simulation and version information variables: the trace lines that their
// builders write again and again, and the host's view of a computed variable.
#pragma once

#include <string>
#include <vector>

#include "tests/description/fixture.h"
#include "tests/description/trace_lines.h"

namespace device_tests {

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
using testing_support::read_customer_text;
using testing_support::reads;

// A trace with every occurrence of each text replaced, in the order given
// (a twin's trace from its first instance's).
inline Lines replaced(Lines t, std::initializer_list<std::pair<std::string, std::string>> substitutions) {
    for (std::string& line : t)
        for (const auto& [from, to] : substitutions)
            for (auto at = line.find(from); at != std::string::npos; at = line.find(from, at + to.size()))
                line.replace(at, from.size(), to);
    return t;
}

// The values of a variable's enumeration entries, in the order added.
inline std::vector<LONG> entry_values(const refkit::DDVariable& v) {
    std::vector<LONG> values;
    for (const auto& e : v.type().enum_values()) values.push_back(e.key);
    return values;
}

// The text of one entry ("" where there is none).
inline std::u16string entry_text(const refkit::DDVariable& v, LONG value) {
    const refkit::DDEnumValue* e = v.type().enum_value(value);
    return e ? e->description().value : std::u16string();
}

}  // namespace device_tests
