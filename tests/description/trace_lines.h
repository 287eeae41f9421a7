// Pieces of expected traces that the description's tests share.
#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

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

// The head of an enumerated type of size 1 on the variable's type object.
inline Lines enum_head(int limit) {
    return on_type("SetKind(4)") + on_type("SetSize(1)") + on_type("SetEnumLimit(" + std::to_string(limit) + ")");
}

// The validity step's decision.
inline Lines validity(bool valid) {
    return {std::string("Obj: IDDVariable.SetValidity(") + (valid ? "true" : "false") + ")"};
}

// ClassFlags, the 13 clears, then each flag on the set fetched anew.
inline Lines class_flags(std::initializer_list<int> flags) {
    Lines l = {"Obj: IDDVariable.ClassFlags -> DDVarClassFlags#1"};
    for (int n = 0; n <= 12; ++n)
        l.push_back("DDVarClassFlags#1: IDDVarClassFlags.SetFlag(" + std::to_string(n) + ", false)");
    for (int flag : flags) {
        l.push_back("Obj: IDDVariable.ClassFlags -> DDVarClassFlags#1");
        l.push_back("DDVarClassFlags#1: IDDVarClassFlags.SetFlag(" + std::to_string(flag) + ", true)");
    }
    return l;
}

// One operand read: a new reference r, looked up as the kernel's variable n.
inline Lines read(int r, int n, const std::string& name, const std::string& value) {
    const std::string ref = "DDReference#" + std::to_string(r);
    const std::string var = "DDVariable#" + std::to_string(n);
    return {"new DDReference -> " + ref, ref + ": IDDReference.Init(\"" + name + "\", 0)",
            "Kernel: IKernel.GetVariable(" + ref + "(\"" + name + "\",0)) -> " + var,
            var + ": IDDVariable.Value -> " + value};
}

// ClearVarHandling, and the grants: read, and write as well where granted.
inline Lines clear_handling() {
    return {"Obj: IDDVariable.SetHandling(0, false)", "Obj: IDDVariable.SetHandling(1, false)"};
}
inline Lines grant(bool write) {
    if (!write) return {"Obj: IDDVariable.SetHandling(1, true)"};
    return {"Obj: IDDVariable.SetHandling(1, true)", "Obj: IDDVariable.SetHandling(0, true)"};
}

// A new list (list l) holding one method (reference r), handed over by the
// member (SetPreEditActions, SetPostEditActions, SetPostReadActions).
inline Lines actions(int l, int r, const std::string& method, const std::string& member) {
    const std::string list = "DDReferenceList#" + std::to_string(l);
    const std::string ref = "DDReference#" + std::to_string(r);
    return {"new DDReferenceList -> " + list, "new DDReference -> " + ref,
            ref + ": IDDReference.Init(\"" + method + "\", 4)",
            list + ": IDDReferenceList.Add(" + ref + "(\"" + method + "\",4), 1, 0)",
            "Obj: IDDVariable." + member + "(" + list + ")"};
}

// The names of the variables that a trace reads, in order.
inline std::vector<std::string> reads(const Lines& t, std::size_t from = 0, std::size_t to = SIZE_MAX) {
    std::vector<std::string> names;
    const std::string init = ": IDDReference.Init(\"";
    for (std::size_t i = from; i < std::min(to, t.size()); ++i) {
        const std::string& line = t[i];
        const auto at = line.find(init);
        if (at == std::string::npos || !line.ends_with("\", 0)")) continue;
        const auto start = at + init.size();
        names.push_back(line.substr(start, line.size() - 5 - start));
    }
    return names;
}

}  // namespace testing_support
