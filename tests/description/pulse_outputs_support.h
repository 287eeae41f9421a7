// Helpers of the pulse/frequency output tests: expected traces written step
// by step, and the names a trace reads.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tests/description/fixture.h"
#include "tests/description/trace_lines.h"

namespace pulse_outputs_testing {

using testing_support::Lines;

// An expected attribute or validity trace, built in the order of its steps.
// References, variables, lists and entries are numbered as the trace numbers
// them: per class, in order of first appearance.
class Expected {
public:
    const Lines& lines() const { return lines_; }

    Expected& line(std::string text) {
        lines_.push_back(std::move(text));
        return *this;
    }

    // One operand: a new reference, the lookup and the value ("I2:68").
    Expected& read(const std::string& name, const std::string& value) {
        const std::string r = reference(name, 0);
        line("Kernel: IKernel.GetVariable(" + r + "(\"" + name + "\",0)) -> " + variable(name));
        return line(variable(name) + ": IDDVariable.Value -> " + value);
    }
    Expected& read(const std::string& name, int value) { return read(name, "I2:" + std::to_string(value)); }

    // The user's unit text, read through the variable's item.
    Expected& read_customer_text(const std::string& value) {
        const std::string name = "SYSUNITARBITRARYVOL";
        const std::string r = reference(name, 0);
        const std::string v = variable(name);
        line("Kernel: IKernel.GetVariable(" + r + "(\"" + name + "\",0)) -> " + v);
        line(v + ": IDDVariable.Item -> DDItem#1");
        line("DDItem#1: IDDItem.AsVariable() -> " + v);
        return line(v + ": IDDVariable.Value -> " + value);
    }

    Expected& validity(bool valid) { return line(std::string("Obj: IDDVariable.SetValidity(") + truth(valid) + ")"); }

    Expected& classes(std::initializer_list<int> flags) {
        line("Obj: IDDVariable.ClassFlags -> DDVarClassFlags#1");
        for (int n = 0; n <= 12; ++n) line("DDVarClassFlags#1: IDDVarClassFlags.SetFlag(" + std::to_string(n) + ", false)");
        for (int flag : flags) {
            line("Obj: IDDVariable.ClassFlags -> DDVarClassFlags#1");
            line("DDVarClassFlags#1: IDDVarClassFlags.SetFlag(" + std::to_string(flag) + ", true)");
        }
        return *this;
    }

    Expected& label(const std::string& text) { return line("Obj: IDDVariable.SetLabel(\"" + text + "\")"); }

    Expected& clear_handling() {
        line("Obj: IDDVariable.SetHandling(0, false)");
        return line("Obj: IDDVariable.SetHandling(1, false)");
    }
    Expected& lock_rule(int locking) {
        clear_handling().read("HMISTATELOCKING", locking);
        line("Obj: IDDVariable.SetHandling(1, true)");
        if (locking > 0) line("Obj: IDDVariable.SetHandling(0, true)");
        return *this;
    }
    Expected& read_only() {
        clear_handling();
        return line("Obj: IDDVariable.SetHandling(1, true)");
    }

    // "Pre" or "Post" edit actions: one method.
    Expected& edit_action(const std::string& when, const std::string& method) {
        const std::string list = "DDReferenceList#" + std::to_string(++lists_);
        line("new DDReferenceList -> " + list);
        const std::string r = reference(method, 4);
        line(list + ": IDDReferenceList.Add(" + r + "(\"" + method + "\",4), 1, 0)");
        return line("Obj: IDDVariable.Set" + when + "EditActions(" + list + ")");
    }

    Expected& unit(const std::string& text) { return line("Obj: IDDVariable.SetConstantUnit(\"" + text + "\")"); }

    // A new float type with the defaults, then the item's format and limits
    // ("I2:0", "R8:1e+21").
    Expected& float_type(const std::string& format, const std::string& min, const std::string& max) {
        line("new DDVarType -> DDVarType#1");
        line("Obj: IDDVariable.SetVarType(DDVarType#1)");
        type_call("SetKind(0)");
        type_call("SetScalingFactor(I2:1)");
        type_call("SetDisplayFormat(\"%G\")");
        type_call("SetEditFormat(\"%G\")");
        type_call("SetArithmeticOption(0)");
        type_call("SetDisplayFormat(\"" + format + "\")");
        type_call("SetEditFormat(\"" + format + "\")");
        type_call("SetMinValue(0, " + min + ")");
        return type_call("SetMaxValue(0, " + max + ")");
    }

    // The existing type as an enumeration of size 1.
    Expected& enum_type(int limit) {
        type_call("SetKind(4)");
        type_call("SetSize(1)");
        return type_call("SetEnumLimit(" + std::to_string(limit) + ")");
    }
    Expected& entry(int value, const std::string& text) {
        const std::string e = "DDEnumValue#" + std::to_string(++entries_);
        line("new DDEnumValue -> " + e);
        line(e + ": IDDEnumValue.SetValue(" + std::to_string(value) + ")");
        line(e + ": IDDEnumValue.SetDescription(\"" + text + "\")");
        line(e + ": IDDEnumValue.SetHelp(\"\")");
        return type_call("SetEnumValue(" + std::to_string(value) + ", " + e + ")");
    }

private:
    static const char* truth(bool b) { return b ? "true" : "false"; }

    std::string reference(const std::string& name, int kind) {
        const std::string r = "DDReference#" + std::to_string(++references_);
        line("new DDReference -> " + r);
        line(r + ": IDDReference.Init(\"" + name + "\", " + std::to_string(kind) + ")");
        return r;
    }
    std::string variable(const std::string& name) {
        auto [it, added] = variables_.try_emplace(name, static_cast<int>(variables_.size()) + 1);
        return "DDVariable#" + std::to_string(it->second);
    }
    Expected& type_call(const std::string& call) {
        line("Obj: IDDVariable.VarType -> DDVarType#1");
        return line("DDVarType#1: IDDVarType." + call);
    }

    Lines lines_;
    int references_ = 0, lists_ = 0, entries_ = 0;
    std::map<std::string, int> variables_;
};

using testing_support::reads;

// The lines of a trace that contain a text.
inline Lines lines_with(const Lines& trace, const std::string& text) {
    Lines found;
    for (const std::string& l : trace)
        if (l.find(text) != std::string::npos) found.push_back(l);
    return found;
}

}  // namespace pulse_outputs_testing
