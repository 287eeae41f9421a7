// Expected traces and what the description's tests look for in a trace:
// the pieces of an expected trace with the numbers of its objects given, the
// builder that writes a whole trace from those pieces and numbers the objects
// itself, and the searches in a trace.
#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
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

// The label and the constant unit.
inline Lines label(const std::string& text) {
    return {"Obj: IDDVariable.SetLabel(\"" + text + "\")"};
}
inline Lines unit(const std::string& text) {
    return {"Obj: IDDVariable.SetConstantUnit(\"" + text + "\")"};
}

// A new reference r to an item of that kind (0 a variable, 4 a method).
inline Lines reference(int r, const std::string& name, int kind) {
    const std::string ref = "DDReference#" + std::to_string(r);
    return {"new DDReference -> " + ref, ref + ": IDDReference.Init(\"" + name + "\", " + std::to_string(kind) + ")"};
}

// The kernel's lookup of reference r: the variable n.
inline Lines lookup(int r, int n, const std::string& name) {
    return {"Kernel: IKernel.GetVariable(DDReference#" + std::to_string(r) + "(\"" + name + "\",0)) -> DDVariable#" +
            std::to_string(n)};
}

// One operand read: a new reference r, looked up as the kernel's variable n.
inline Lines read(int r, int n, const std::string& name, const std::string& value) {
    return reference(r, name, 0) + lookup(r, n, name) +
           Lines{"DDVariable#" + std::to_string(n) + ": IDDVariable.Value -> " + value};
}

// The user's own volume unit text, read through its item: reference r,
// variable n, item i.
inline Lines read_customer_text(int r, int n, int i, const std::string& value) {
    const std::string name = "SYSUNITARBITRARYVOL";
    const std::string var = "DDVariable#" + std::to_string(n);
    const std::string item = "DDItem#" + std::to_string(i);
    return reference(r, name, 0) + lookup(r, n, name) +
           Lines{var + ": IDDVariable.Item -> " + item, item + ": IDDItem.AsVariable() -> " + var,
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

// A new list (list l) of methods, handed over by the member
// (SetPreEditActions, SetPostEditActions, SetPostReadActions). The methods
// in the order they are added, each in front of those before it, with the
// references r, r + 1, ...
inline Lines actions(int l, int r, std::initializer_list<std::string> added, const std::string& member) {
    const std::string list = "DDReferenceList#" + std::to_string(l);
    Lines lines = {"new DDReferenceList -> " + list};
    for (const std::string& method : added) {
        lines = lines + reference(r, method, 4);
        lines.push_back(list + ": IDDReferenceList.Add(DDReference#" + std::to_string(r) + "(\"" + method +
                        "\",4), 1, 0)");
        ++r;
    }
    lines.push_back("Obj: IDDVariable." + member + "(" + list + ")");
    return lines;
}
// A list of one method (reference r).
inline Lines actions(int l, int r, const std::string& method, const std::string& member) {
    return actions(l, r, {method}, member);
}

// An expected trace, written step by step in the order of the calls. It
// numbers the objects as the reference kit numbers them: references, lists,
// items and entries in the order they are made, variables in the order they
// are first looked up. The type and the class flags are always object #1.
class ExpectedTrace {
public:
    const Lines& lines() const { return lines_; }

    ExpectedTrace& line(std::string text) {
        lines_.push_back(std::move(text));
        return *this;
    }
    ExpectedTrace& add(const Lines& l) {
        lines_.insert(lines_.end(), l.begin(), l.end());
        return *this;
    }

    ExpectedTrace& validity(bool valid) { return add(testing_support::validity(valid)); }
    ExpectedTrace& class_flags(std::initializer_list<int> flags) { return add(testing_support::class_flags(flags)); }
    ExpectedTrace& label(const std::string& text) { return add(testing_support::label(text)); }

    // ClearVarHandling, and the grants; LockRule with the access state's value.
    ExpectedTrace& clear_handling() { return add(testing_support::clear_handling()); }
    ExpectedTrace& grant(bool write) { return add(testing_support::grant(write)); }
    ExpectedTrace& lock_rule(int locking) {
        return clear_handling().read("HMISTATELOCKING", locking).grant(locking > 0);
    }
    ExpectedTrace& read_only() { return clear_handling().grant(false); }

    // A new action list; the methods in the order they are added.
    ExpectedTrace& actions(const std::string& member, std::initializer_list<std::string> added) {
        add(testing_support::actions(++lists_, references_ + 1, added, member));
        references_ += static_cast<int>(added.size());
        return *this;
    }

    ExpectedTrace& unit(const std::string& text) { return add(testing_support::unit(text)); }
    ExpectedTrace& on_type(const std::string& call) { return add(testing_support::on_type(call)); }
    ExpectedTrace& float_type(const std::string& format, const std::string& min, const std::string& max) {
        return add(testing_support::float_type(format, min, max));
    }
    // The type as an enumeration of size 1, and its entries.
    ExpectedTrace& enum_type(int limit) { return add(enum_head(limit)); }
    ExpectedTrace& entry(int value, const std::string& text) {
        return add(testing_support::entry(++entries_, value, text));
    }

    // One operand: a new reference, the lookup and the value ("I2:68").
    ExpectedTrace& read(const std::string& name, const std::string& value) {
        return add(testing_support::read(++references_, variable(name), name, value));
    }
    ExpectedTrace& read(const std::string& name, int value) { return read(name, "I2:" + std::to_string(value)); }
    // The user's own volume unit text, read through its item.
    ExpectedTrace& read_customer_text(const std::string& value) {
        const int r = ++references_;
        return add(testing_support::read_customer_text(r, variable("SYSUNITARBITRARYVOL"), ++items_, value));
    }

private:
    int variable(const std::string& name) {
        return variables_.try_emplace(name, static_cast<int>(variables_.size()) + 1).first->second;
    }

    Lines lines_;
    int references_ = 0, lists_ = 0, items_ = 0, entries_ = 0;
    std::map<std::string, int> variables_;
};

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

// The first line at or after `from` that contains the text, or t.size().
inline std::size_t find_line(const Lines& t, const std::string& text, std::size_t from = 0) {
    for (std::size_t i = from; i < t.size(); ++i)
        if (t[i].find(text) != std::string::npos) return i;
    return t.size();
}

// The n-th line (from 1) that contains the text, or t.size().
inline std::size_t nth_line(const Lines& t, const std::string& text, int n = 1) {
    std::size_t at = find_line(t, text);
    while (--n > 0 && at < t.size()) at = find_line(t, text, at + 1);
    return at;
}

// The lines that contain the text, and how many there are.
inline Lines lines_with(const Lines& t, const std::string& text) {
    Lines found;
    for (const std::string& l : t)
        if (l.find(text) != std::string::npos) found.push_back(l);
    return found;
}
inline std::size_t count_lines(const Lines& t, const std::string& text) {
    return static_cast<std::size_t>(
        std::count_if(t.begin(), t.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; }));
}

}  // namespace testing_support
