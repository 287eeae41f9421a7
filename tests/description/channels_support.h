// Helpers of the tests of the measuring channels and units: the subsystem's
// variables from the catalogue, and the trace lines that their builders write
// again and again.
#pragma once

#include <string>
#include <vector>

#include "frame/catalogue.h"
#include "tests/description/fixture.h"
#include "tests/description/trace_lines.h"

namespace channels_tests {

using testing_support::Lines;
using testing_support::operator+;
using testing_support::class_flags;
using testing_support::clear_handling;
using testing_support::enum_head;
using testing_support::grant;
using testing_support::on_type;
using testing_support::validity;

// The subsystem's variables in catalogue order.
inline std::vector<std::u16string_view> subsystem_variables() {
    std::vector<std::u16string_view> names;
    for (std::size_t i = 0; i < frame::catalogue::variables.size(); ++i)
        if (frame::catalogue::variable_owners[i] == 4) names.push_back(frame::catalogue::variables[i]);
    return names;
}

inline std::string text_of(const std::string& text) {
    return "\"" + text + "\"";
}

// An expected trace, built step by step in the order of the calls; numbers
// the objects as the reference kit does: references, lists, items and
// entries in order of creation, variables by the variable they are.
class Trace {
public:
    Trace& add(const Lines& l) {
        lines_.insert(lines_.end(), l.begin(), l.end());
        return *this;
    }

    // One operand read of variable `name` (looked up as the n-th distinct variable).
    Trace& read(int n, const std::string& name, const std::string& value) {
        const std::string ref = "DDReference#" + std::to_string(++references_);
        const std::string var = "DDVariable#" + std::to_string(n);
        return add({"new DDReference -> " + ref, ref + ": IDDReference.Init(" + text_of(name) + ", 0)",
                    "Kernel: IKernel.GetVariable(" + ref + "(" + text_of(name) + ",0)) -> " + var,
                    var + ": IDDVariable.Value -> " + value});
    }

    // The user's own volume unit text, read through its item.
    Trace& read_customer_text(int n, const std::string& value) {
        const std::string ref = "DDReference#" + std::to_string(++references_);
        const std::string var = "DDVariable#" + std::to_string(n);
        const std::string item = "DDItem#" + std::to_string(++items_);
        return add({"new DDReference -> " + ref, ref + ": IDDReference.Init(\"SYSUNITARBITRARYVOL\", 0)",
                    "Kernel: IKernel.GetVariable(" + ref + "(\"SYSUNITARBITRARYVOL\",0)) -> " + var,
                    var + ": IDDVariable.Item -> " + item, item + ": IDDItem.AsVariable() -> " + var,
                    var + ": IDDVariable.Value -> " + value});
    }

    // A new action list holding these methods, added last first, each in front.
    Trace& actions(const std::string& member, std::vector<std::string> methods) {
        const std::string list = "DDReferenceList#" + std::to_string(++lists_);
        Lines l = {"new DDReferenceList -> " + list};
        for (auto it = methods.rbegin(); it != methods.rend(); ++it) {
            const std::string ref = "DDReference#" + std::to_string(++references_);
            l.push_back("new DDReference -> " + ref);
            l.push_back(ref + ": IDDReference.Init(" + text_of(*it) + ", 4)");
            l.push_back(list + ": IDDReferenceList.Add(" + ref + "(" + text_of(*it) + ",4), 1, 0)");
        }
        l.push_back("Obj: IDDVariable." + member + "(" + list + ")");
        return add(l);
    }

    // One enumeration entry.
    Trace& entry(int value, const std::string& text) {
        const std::string e = "DDEnumValue#" + std::to_string(++entries_);
        return add({"new DDEnumValue -> " + e, e + ": IDDEnumValue.SetValue(" + std::to_string(value) + ")",
                    e + ": IDDEnumValue.SetDescription(" + text_of(text) + ")", e + ": IDDEnumValue.SetHelp(\"\")",
                    "Obj: IDDVariable.VarType -> DDVarType#1",
                    "DDVarType#1: IDDVarType.SetEnumValue(" + std::to_string(value) + ", " + e + ")"});
    }

    const Lines& lines() const { return lines_; }

private:
    Lines lines_;
    int references_ = 0, items_ = 0, lists_ = 0, entries_ = 0;
};

inline Lines label(const std::string& text) {
    return {"Obj: IDDVariable.SetLabel(" + text_of(text) + ")"};
}

inline Lines unit(const std::string& text) {
    return {"Obj: IDDVariable.SetConstantUnit(" + text_of(text) + ")"};
}

// A new float type: the defaults, then the item's format, minimum and maximum.
inline Lines float_type(const std::string& format, const std::string& min, const std::string& max) {
    Lines l = {"new DDVarType -> DDVarType#1", "Obj: IDDVariable.SetVarType(DDVarType#1)"};
    for (const std::string& call :
         {std::string("SetKind(0)"), std::string("SetScalingFactor(I2:1)"), std::string("SetDisplayFormat(\"%G\")"),
          std::string("SetEditFormat(\"%G\")"), std::string("SetArithmeticOption(0)"),
          "SetDisplayFormat(" + text_of(format) + ")", "SetEditFormat(" + text_of(format) + ")",
          "SetMinValue(0, " + min + ")", "SetMaxValue(0, " + max + ")"})
        l = l + on_type(call);
    return l;
}

}  // namespace channels_tests
