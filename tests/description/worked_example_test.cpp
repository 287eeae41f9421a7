// The time constant of current output 1, call for call.
#include "tests/description/fixture.h"

namespace {

using testing_support::Description;
using testing_support::Lines;

// The class-flag part of the trace: the flag set is fetched once, flags 0 to 12 are cleared on it,
// then it is fetched again and only flag 2 is set true.
Lines class_flags_2() {
    Lines l = {"Obj: IDDVariable.ClassFlags -> DDVarClassFlags#1"};
    for (int n = 0; n <= 12; ++n)
        l.push_back("DDVarClassFlags#1: IDDVarClassFlags.SetFlag(" + std::to_string(n) + ", false)");
    l.push_back("Obj: IDDVariable.ClassFlags -> DDVarClassFlags#1");
    l.push_back("DDVarClassFlags#1: IDDVarClassFlags.SetFlag(2, true)");
    return l;
}

// One operand read, where reference n and kernel variable n share the number n. This matches here
// because each variable is read once, in the order its reference is made: CURROUTPASSIGN1 is #1
// and HMISTATELOCKING is #2.
Lines read(int n, const std::string& name, const std::string& value) {
    const std::string r = "DDReference#" + std::to_string(n);
    return {"new DDReference -> " + r, r + ": IDDReference.Init(\"" + name + "\", 0)",
            "Kernel: IKernel.GetVariable(" + r + "(\"" + name + "\",0)) -> DDVariable#" + std::to_string(n),
            "DDVariable#" + std::to_string(n) + ": IDDVariable.Value -> " + value};
}

// Appends b to the copy a, so the expected trace can be assembled piece by piece in call order.
Lines operator+(Lines a, const Lines& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class WorkedExample : public Description {};

TEST_F(WorkedExample, TimeConstantOfOutputOne) {
    struct Case {
        int assign;
        int locking;
        const char* validity;
        Lines handling;
    };
    // Assign 30 at locking 1 gives validity true and both the read and the write grant; assign 0
    // at locking 0 gives false and the read grant only.
    const Case cases[] = {
        {30, 1, "true", {"Obj: IDDVariable.SetHandling(1, true)", "Obj: IDDVariable.SetHandling(0, true)"}},
        {0, 0, "false", {"Obj: IDDVariable.SetHandling(1, true)"}},
    };
    // Each case sets both variables the rules read before it computes, so a case's values come
    // only from its own row.
    for (const Case& c : cases) {
        set(u"CURROUTPASSIGN1", c.assign);
        set(u"HMISTATELOCKING", c.locking);
        // Validity is first set true, then set again once the assignment is read. The label comes
        // before the handling clears and the locking read, and the float type takes its defaults
        // before format 5.2f and the range 0.01 to 100.
        const Lines expected =
            Lines{"Obj: IDDVariable.SetValidity(true)"} + read(1, "CURROUTPASSIGN1", "I2:" + std::to_string(c.assign)) +
            Lines{std::string("Obj: IDDVariable.SetValidity(") + c.validity + ")"} + class_flags_2() +
            Lines{"Obj: IDDVariable.SetLabel(\"|en|TIME CONSTANT|de|ZEITKONSTANTE|fr|CONSTANTE TEMPS|it|COSTANTE "
                  "TEMPO\")",
                  "Obj: IDDVariable.SetHandling(0, false)", "Obj: IDDVariable.SetHandling(1, false)"} +
            read(2, "HMISTATELOCKING", "I2:" + std::to_string(c.locking)) + c.handling +
            Lines{"Obj: IDDVariable.SetConstantUnit(\"|en|s\")",
                  "new DDVarType -> DDVarType#1",
                  "Obj: IDDVariable.SetVarType(DDVarType#1)",
                  "Obj: IDDVariable.VarType -> DDVarType#1",
                  "DDVarType#1: IDDVarType.SetKind(0)",
                  "Obj: IDDVariable.VarType -> DDVarType#1",
                  "DDVarType#1: IDDVarType.SetScalingFactor(I2:1)",
                  "Obj: IDDVariable.VarType -> DDVarType#1",
                  "DDVarType#1: IDDVarType.SetDisplayFormat(\"%G\")",
                  "Obj: IDDVariable.VarType -> DDVarType#1",
                  "DDVarType#1: IDDVarType.SetEditFormat(\"%G\")",
                  "Obj: IDDVariable.VarType -> DDVarType#1",
                  "DDVarType#1: IDDVarType.SetArithmeticOption(0)",
                  "Obj: IDDVariable.VarType -> DDVarType#1",
                  "DDVarType#1: IDDVarType.SetDisplayFormat(\"5.2f\")",
                  "Obj: IDDVariable.VarType -> DDVarType#1",
                  "DDVarType#1: IDDVarType.SetEditFormat(\"5.2f\")",
                  "Obj: IDDVariable.VarType -> DDVarType#1",
                  "DDVarType#1: IDDVarType.SetMinValue(0, R8:0.01)",
                  "Obj: IDDVariable.VarType -> DDVarType#1",
                  "DDVarType#1: IDDVarType.SetMaxValue(0, I2:100)"};
        // The variable's trace must match line for line; the assign value names the failing case.
        EXPECT_EQ(trace(host::Kind::var, u"CURROUTPTIMECONST1"), expected) << "assign " << c.assign;

        // The validity-only computation stops after the validity decision and ends by reading
        // Validity back, with the same reference numbering as the full trace.
        const Lines validity = Lines{"Obj: IDDVariable.SetValidity(true)"} +
                               read(1, "CURROUTPASSIGN1", "I2:" + std::to_string(c.assign)) +
                               Lines{std::string("Obj: IDDVariable.SetValidity(") + c.validity + ")",
                                     std::string("Obj: IDDVariable.Validity -> ") + c.validity};
        auto result = compute(host::Kind::var_validity, u"CURROUTPTIMECONST1");
        EXPECT_EQ(result.trace, validity) << "assign " << c.assign;
        // The returned validity must agree with the case's text, which is true only for assign 30.
        EXPECT_EQ(result.validity, std::string(c.validity) == "true");
    }
}

}  // namespace
