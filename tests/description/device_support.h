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
using testing_support::on_type;
using testing_support::float_type;
using testing_support::entry;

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

// One operand read: reference r, looked up as variable n.
inline Lines read(int r, int n, const std::string& name, const std::string& value) {
    const std::string ref = "DDReference#" + std::to_string(r);
    const std::string var = "DDVariable#" + std::to_string(n);
    return {"new DDReference -> " + ref, ref + ": IDDReference.Init(\"" + name + "\", 0)",
            "Kernel: IKernel.GetVariable(" + ref + "(\"" + name + "\",0)) -> " + var,
            var + ": IDDVariable.Value -> " + value};
}

// The user's own volume unit text read through its item: reference r,
// variable n, item i.
inline Lines read_customer_text(int r, int n, int i, const std::string& value) {
    const std::string ref = "DDReference#" + std::to_string(r);
    const std::string var = "DDVariable#" + std::to_string(n);
    const std::string item = "DDItem#" + std::to_string(i);
    return {"new DDReference -> " + ref, ref + ": IDDReference.Init(\"SYSUNITARBITRARYVOL\", 0)",
            "Kernel: IKernel.GetVariable(" + ref + "(\"SYSUNITARBITRARYVOL\",0)) -> " + var,
            var + ": IDDVariable.Item -> " + item, item + ": IDDItem.AsVariable() -> " + var,
            var + ": IDDVariable.Value -> " + value};
}

inline Lines clear_handling() { return {"Obj: IDDVariable.SetHandling(0, false)", "Obj: IDDVariable.SetHandling(1, false)"}; }

inline Lines grant(bool write) {
    if (!write) return {"Obj: IDDVariable.SetHandling(1, true)"};
    return {"Obj: IDDVariable.SetHandling(1, true)", "Obj: IDDVariable.SetHandling(0, true)"};
}

// A new list (list l) holding one method (reference r), handed over by member.
inline Lines actions(int l, int r, const std::string& method, const std::string& member) {
    const std::string list = "DDReferenceList#" + std::to_string(l);
    const std::string ref = "DDReference#" + std::to_string(r);
    return {"new DDReferenceList -> " + list, "new DDReference -> " + ref,
            ref + ": IDDReference.Init(\"" + method + "\", 4)",
            list + ": IDDReferenceList.Add(" + ref + "(\"" + method + "\",4), 1, 0)",
            "Obj: IDDVariable." + member + "(" + list + ")"};
}

// The names of the variables that a trace reads, in order.
inline std::vector<std::string> reads(const Lines& t) {
    std::vector<std::string> names;
    const std::string init = ": IDDReference.Init(\"";
    for (const std::string& line : t) {
        const auto at = line.find(init);
        if (at == std::string::npos || !line.ends_with("\", 0)")) continue;
        const auto from = at + init.size();
        names.push_back(line.substr(from, line.size() - 5 - from));
    }
    return names;
}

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
