// A variable's parameter, looked up by the variable's name at compile time:
// the parameter array whose table lists it, and its parameter number there.
//
//   constexpr hart::Parameter p = hart::parameter<u"HMISTATELOCKING">;
//   // p.array->index_variable == u"varIdx11", p.number == 1648
//   constexpr hart::Parameter q = hart::parameter_named<Output1::adjustment_value.name>;
//
// parameter takes the name as written, parameter_named a name that a constant
// holds (a traits entry's numbered name). A name that no table lists, or that
// two tables list, stops the build named (frame/table_check.h): the fault, the
// name and hart/parameter_tables.h.
#pragma once

#include <span>
#include <string_view>

#include "frame/numbered.h"
#include "frame/table_check.h"
#include "hart/parameter_arrays.h"

namespace hart {

struct Parameter {
    const ParameterArray* array;
    SHORT number;
};

// The parameter that the arrays give the variable, or the fault.
// (Whether one was found is kept apart from the pointer: a sanitized build
// cannot compare the address of a table with null at compile time.)
struct ParameterFound {
    Parameter parameter{nullptr, 0};
    frame::TableFault fault{};
};

constexpr ParameterFound find_parameter(std::span<const ParameterArray> arrays, Name variable) {
    constexpr Name file = u"hart/parameter_tables.h";
    ParameterFound found;
    bool listed = false;
    for (const ParameterArray& array : arrays) {
        for (const ParameterElement& e : array.elements) {
            if (e.variable != variable) continue;
            if (listed) return {{}, {"two parameter tables list this variable", variable, file}};
            found.parameter = {&array, e.index};
            listed = true;
        }
    }
    if (!listed) found.fault = {"no parameter table lists this variable", variable, file};
    return found;
}

namespace detail {

template <frame::Literal variable>
inline constexpr Name parameter_name{variable.chars, variable.size()};

template <const Name& variable>
constexpr frame::TableFault parameter_fault() {
    return find_parameter(parameter_arrays, variable).fault;
}

}  // namespace detail

// The parameter of the variable that a constant names; an unknown name stops
// the build, named.
template <const Name& variable>
inline constexpr Parameter parameter_named = [] {
    static_assert(frame::tables_pass<detail::parameter_fault<variable>>);
    return find_parameter(parameter_arrays, variable).parameter;
}();

// The variable's parameter, its name as written; an unknown name stops the
// build, named.
template <frame::Literal variable>
inline constexpr Parameter parameter = parameter_named<detail::parameter_name<variable>>;

}  // namespace hart
