// Helpers shared by the tests of the display, operation and access variables:
// the trace lines that their builders write again and again.
#pragma once

#include <string>

#include "tests/description/fixture.h"
#include "tests/description/trace_lines.h"

namespace display_tests {

using testing_support::Lines;
using testing_support::operator+;
using testing_support::on_type;
using testing_support::float_type;
using testing_support::entry;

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

}  // namespace display_tests
