// The variable builder template, checked on a trace: which steps a builder
// made, in which order, and whether each step is whole. One checker serves
// every variable of the description; a sweep runs it under its own grid of
// values.
#pragma once

#include <string>
#include <vector>

#include "tests/description/fixture.h"

namespace testing_support {

enum class Step { validity, classes, label, help, handling, actions, unit, type };

// The steps of an attribute-builder trace in the order made, each once.
// Operand reads and lookups belong to no step of their own.
std::vector<Step> steps_of(const Lines& trace);

// The first rule of the template that an attribute-builder trace breaks, or
// "" when it keeps them all. `fixed_order` asks in addition for the order of
// the measuring, device, display and output variables: validity, class
// flags, label, handling, then edit actions and unit (either first), then
// type, with a validity step and a label.
std::string broken_template_rule(const Lines& trace, bool fixed_order);

// The same for a variable of the catalogue, with the order its owner keeps.
std::string broken_template_rule(const Lines& trace, std::u16string_view variable);

// The validity member runs the attribute builder's validity step alone and
// then reads the validity: its trace is that step, call for call, and the
// read ("" when it is, else what differs).
std::string validity_differs(const Lines& validity_trace, const Lines& attrs_trace);

}  // namespace testing_support
