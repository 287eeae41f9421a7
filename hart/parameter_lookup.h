// A variable's parameter, looked up by the variable's name at compile time:
// the parameter array whose table lists it, and its parameter number there.
// A name that no table lists, or that two tables list, does not compile:
//
//   constexpr hart::Parameter p = hart::parameter_of(u"HMISTATELOCKING");
//   // p.array->index_variable == u"varIdx11", p.number == 1648
#pragma once

#include <string_view>

#include "hart/parameter_arrays.h"

namespace hart {

struct Parameter {
    const ParameterArray* array;
    SHORT number;
};

// (Whether one was found is kept apart from the pointer: a sanitized build
// cannot compare the address of a table with null at compile time.)
consteval Parameter parameter_of(std::u16string_view variable) {
    Parameter found{nullptr, 0};
    bool listed = false;
    for (const ParameterArray& array : parameter_arrays) {
        for (const ParameterElement& e : array.elements) {
            if (e.variable != variable) continue;
            if (listed) throw "two parameter tables list this variable";
            found = {&array, e.index};
            listed = true;
        }
    }
    if (!listed) throw "no parameter table lists this variable";
    return found;
}

}  // namespace hart
