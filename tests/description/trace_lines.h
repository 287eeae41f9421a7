// Pieces of expected traces that the description's tests share.
#pragma once

#include <string>

#include "tests/description/fixture.h"

namespace testing_support {

inline Lines operator+(Lines a, const Lines& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// One call on the variable's type object, fetched anew.
inline Lines on_type(const std::string& call) {
    return {"Obj: IDDVariable.VarType -> DDVarType#1", "DDVarType#1: IDDVarType." + call};
}

// A new float type: the defaults, then the item's format, minimum and maximum.
inline Lines float_type(const std::string& format, const std::string& min, const std::string& max) {
    Lines l = {"new DDVarType -> DDVarType#1", "Obj: IDDVariable.SetVarType(DDVarType#1)"};
    for (const std::string& call : {std::string("SetKind(0)"), std::string("SetScalingFactor(I2:1)"),
                                    std::string("SetDisplayFormat(\"%G\")"), std::string("SetEditFormat(\"%G\")"),
                                    std::string("SetArithmeticOption(0)"), "SetDisplayFormat(\"" + format + "\")",
                                    "SetEditFormat(\"" + format + "\")", "SetMinValue(0, " + min + ")",
                                    "SetMaxValue(0, " + max + ")"})
        l = l + on_type(call);
    return l;
}

// One enumeration entry (entry object n) with an empty help text.
inline Lines entry(int n, int value, const std::string& text) {
    const std::string e = "DDEnumValue#" + std::to_string(n);
    return Lines{"new DDEnumValue -> " + e, e + ": IDDEnumValue.SetValue(" + std::to_string(value) + ")",
                 e + ": IDDEnumValue.SetDescription(\"" + text + "\")", e + ": IDDEnumValue.SetHelp(\"\")"} +
           on_type("SetEnumValue(" + std::to_string(value) + ", " + e + ")");
}

}  // namespace testing_support
