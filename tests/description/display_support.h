// Helpers shared by the tests of the display, operation and access variables:
// the trace lines that their builders write again and again.
#pragma once

#include <string>

#include "tests/description/fixture.h"

namespace display_tests {

using testing_support::Lines;

inline Lines operator+(Lines a, const Lines& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// ClassFlags, the 13 clears, ClassFlags again and the one flag.
inline Lines class_flag(int flag) {
    Lines l = {"Obj: IDDVariable.ClassFlags -> DDVarClassFlags#1"};
    for (int n = 0; n <= 12; ++n)
        l.push_back("DDVarClassFlags#1: IDDVarClassFlags.SetFlag(" + std::to_string(n) + ", false)");
    l.push_back("Obj: IDDVariable.ClassFlags -> DDVarClassFlags#1");
    l.push_back("DDVarClassFlags#1: IDDVarClassFlags.SetFlag(" + std::to_string(flag) + ", true)");
    return l;
}

// One operand read: reference n, looked up as variable m.
inline Lines read(int reference, int variable, const std::string& name, const std::string& value) {
    const std::string r = "DDReference#" + std::to_string(reference);
    const std::string v = "DDVariable#" + std::to_string(variable);
    return {"new DDReference -> " + r, r + ": IDDReference.Init(\"" + name + "\", 0)",
            "Kernel: IKernel.GetVariable(" + r + "(\"" + name + "\",0)) -> " + v, v + ": IDDVariable.Value -> " + value};
}

inline Lines clear_handling() { return {"Obj: IDDVariable.SetHandling(0, false)", "Obj: IDDVariable.SetHandling(1, false)"}; }

inline Lines grant(bool write) {
    if (!write) return {"Obj: IDDVariable.SetHandling(1, true)"};
    return {"Obj: IDDVariable.SetHandling(1, true)", "Obj: IDDVariable.SetHandling(0, true)"};
}

// A list of one method as post-edit action (reference n, list 1).
inline Lines post_edit(int reference, const std::string& method) {
    const std::string r = "DDReference#" + std::to_string(reference);
    return {"new DDReferenceList -> DDReferenceList#1", "new DDReference -> " + r,
            r + ": IDDReference.Init(\"" + method + "\", 4)",
            "DDReferenceList#1: IDDReferenceList.Add(" + r + "(\"" + method + "\",4), 1, 0)",
            "Obj: IDDVariable.SetPostEditActions(DDReferenceList#1)"};
}

// One call on the variable's type object, fetched anew.
inline Lines on_type(const std::string& call) {
    return {"Obj: IDDVariable.VarType -> DDVarType#1", "DDVarType#1: IDDVarType." + call};
}

// A new float type: the defaults, the item's format, minimum and maximum.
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

}  // namespace display_tests
