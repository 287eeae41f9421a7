// Every variable of the switching outputs under a grid of the values that
// their conditions read: validity against an independent model, with exactly
// the reads of the validity ladder; the validity builder equal to the
// attribute builder's validity step; the fixed step order (class flags
// cleared before set, handling cleared before granted, a new type object
// before every float type call) and the totals of the subsystem.
#include <algorithm>
#include <set>

#include "com/compare.h"
#include "tests/description/switching_support.h"
#include "tests/figures.h"

namespace {

using namespace switching_support;
using testing_support::Description;

// The two kinds treated as read-only: their handling step never reads HMISTATELOCKING and never
// grants write handling, and six variables of the list are expected to have one of them.
bool read_only(Kind k) { return k == Kind::actual_state || k == Kind::terminal_number; }
// The five kinds that get a freshly created float type object and one or two unit calls; every
// other kind is checked as an enumeration of kind 4 and size 1.
bool is_float(Kind k) {
    return k == Kind::on_value || k == Kind::off_value || k == Kind::on_delay || k == Kind::off_delay ||
           k == Kind::time_constant;
}

// The enumeration limit of each enumerated kind.
LONG enum_limit(const Variable& v) {
    // The expected SetEnumLimit argument by kind. Actual and simulated states get 3 on a relay
    // variable and 1 on a status variable, terminal numbers always get 3, and any remaining kind
    // gets 1.
    switch (v.kind) {
    case Kind::switch_function: return 892;
    case Kind::actual_state:
    case Kind::simulated_state: return v.relay ? 3 : 1;
    case Kind::terminal_number: return 3;
    default: return 1;
    }
}

class SwitchingSweep : public Description {
protected:
    // Sets the grid row's values and returns the model's view of them.
    Values set_row(int slots, int j, int row) {
        // The three slot entries are the base-3 digits of slots, so slots 0 to 26 visits every
        // combination once. For example, slots 14 gives e2s[2] = 96, e3s[(14 / 3) % 3] = e3s[1] =
        // 72 and e4s[14 / 9] = e4s[1] = 76.
        static const int e2s[] = {68, 72, 96};
        static const int e3s[] = {68, 72, 255};
        static const int e4s[] = {72, 76, 255};
        static const int codes[] = {0, 2, 4, 18, 19, 21, 22, 57, 61, 62, 66, 74, 83, 84};
        // n must equal the length of codes, because every offset index below is reduced modulo n;
        // j itself stays below 14.
        constexpr int n = 14;
        Values x;
        x.e2 = e2s[slots % 3];
        x.e3 = e3s[(slots / 3) % 3];
        x.e4 = e4s[slots / 9];
        // The two modes shift with both slots and j, so across the grid each output meets modes 0,
        // 1 and 2 under every slot combination.
        x.mode[0] = (slots + j) % 3;
        x.mode[1] = (slots + 2 * j + 1) % 3;
        // Each of the four assignments starts at a different offset into codes, so the outputs
        // usually differ within a row. For example, j = 10 gives 66, codes[1] = 2, codes[5] = 21
        // and codes[13] = 84.
        x.status_assign[0] = codes[j];
        x.status_assign[1] = codes[(j + 5) % n];
        x.relay_assign[0] = codes[(j + 9) % n];
        x.relay_assign[1] = codes[(j + 3) % n];
        // The simulation settings are single bits taken from j and slots, so each takes the values
        // 0 and 1.
        x.status_sim[0] = j % 2;
        x.status_sim[1] = (j + slots) % 2;
        x.relay_sim[0] = (j / 2) % 2;
        x.relay_sim[1] = (slots / 2) % 2;

        set(u"HWBLOCKTABLEENTRY2", x.e2);
        set(u"HWBLOCKTABLEENTRY3", x.e3);
        set(u"HWBLOCKTABLEENTRY4", x.e4);
        // Outputs 1 and 2 share the same names and differ only by the digit suffix.
        for (int i = 0; i < 2; ++i) {
            const std::u16string d = i == 0 ? u"1" : u"2";
            set(u"PULSEFREQOUTPOPERATIONMODE" + d, x.mode[i]);
            set(u"STATEOUTPASSIGN" + d, x.status_assign[i]);
            set(u"STATERELOUTPASSIGN" + d, x.relay_assign[i]);
            set(u"STATEOUTPSIMSWITCHPOINT" + d, x.status_sim[i]);
            set(u"STATERELOUTPSIMMODE" + d, x.relay_sim[i]);
        }
        // These values depend only on row and are not part of Values. The symmetry flags take 0, 1
        // and 2, and the three TOTASSIGN bits run through all eight on/off patterns every eight
        // rows.
        for (const char16_t* flag : {u"is_State1Symmetry", u"is_State2Symmetry", u"is_Rel1Symmetry", u"is_Rel2Symmetry"})
            set(flag, row % 3);
        set(u"HMISTATELOCKING", row % 4);
        set(u"TOTASSIGN1", row % 2 ? 10 : 0);
        set(u"TOTASSIGN2", (row / 2) % 2 ? 14 : 0);
        set(u"TOTASSIGN3", (row / 4) % 2 ? 12 : 0);
        set(u"SENSSONICPARAMEASUREMENT1", row % 6);
        set(u"SENSSONICPARAMEASUREMENT2", (row / 3) % 3);
        set(u"TOTUNITVOL1", row % 23);
        set(u"TOTUNITVOL2", (row + 7) % 23);
        set(u"TOTUNITVOL3", (row + 13) % 23);
        set(u"SYSUNITVOLFLOW", row % 89);
        set(u"SYSUNITFLOWSPEED", row % 3);
        set(u"SYSUNITARBITRARYVOL", com::Variant::text(u"bbl"));
        // Only the slot, mode, assignment and simulation values go back to the model; the caller
        // derives locking from row itself.
        return x;
    }

    // Checks one attribute build against the fixed step order; returns the
    // number of lines of its validity step.
    std::size_t check_attributes(const Variable& v, const Values& x, const Lines& t, int locking) {
        // Validity: True, then the ladder's reads, then the result; nothing else.
        const std::size_t second = nth_line(t, "IDDVariable.SetValidity(", 2);
        // Validity is first reset to true. The second SetValidity carries the result, and a third
        // is a failure.
        EXPECT_EQ(t.front(), "Obj: IDDVariable.SetValidity(true)");
        EXPECT_LT(second, t.size());
        EXPECT_EQ(nth_line(t, "IDDVariable.SetValidity(", 3), t.size()) << "validity set three times";
        // Without a result line, the indexing below would run past the trace, so the check stops
        // here.
        if (second >= t.size()) return t.size();
        EXPECT_EQ(t[second], std::string("Obj: IDDVariable.SetValidity(") +
                                 (expected_validity(v, x) ? "true" : "false") + ")");
        // Everything read before the result must be exactly the model's ladder reads, in order.
        EXPECT_EQ(reads(t, 0, second), expected_validity_reads(v, x));

        // Class flags: 0 to 12 cleared, then 2 (and 9 on the actual states).
        std::size_t i = second + 1;
        // Flag 9 is set only on actual states.
        const bool nine = v.kind == Kind::actual_state;
        // The ClassFlags getter is followed by the clears of flags 0 to 12. Each flag set is
        // expected one line after an unchecked line, so each set advances i by two.
        EXPECT_EQ(t[i], "Obj: IDDVariable.ClassFlags -> DDVarClassFlags#1");
        for (int f = 0; f <= 12; ++f)
            EXPECT_EQ(t[i + 1 + static_cast<std::size_t>(f)],
                      "DDVarClassFlags#1: IDDVarClassFlags.SetFlag(" + std::to_string(f) + ", false)");
        i += 14;
        EXPECT_EQ(t[i + 1], "DDVarClassFlags#1: IDDVarClassFlags.SetFlag(2, true)");
        i += 2;
        if (nine) {
            EXPECT_EQ(t[i + 1], "DDVarClassFlags#1: IDDVarClassFlags.SetFlag(9, true)");
            i += 2;
        }
        // Label, then handling withdrawn before it is granted.
        EXPECT_TRUE(t[i].starts_with("Obj: IDDVariable.SetLabel(\"|en|")) << t[i];
        // Both handlings are withdrawn before either is granted.
        EXPECT_EQ(t[i + 1], "Obj: IDDVariable.SetHandling(0, false)");
        EXPECT_EQ(t[i + 2], "Obj: IDDVariable.SetHandling(1, false)");
        i += 3;
        // For writable kinds, the four lines after the withdrawals must hold exactly one read,
        // HMISTATELOCKING.
        if (!read_only(v.kind)) {
            EXPECT_EQ(reads(t, i, i + 4), std::vector<std::string>{"HMISTATELOCKING"});
            i += 4;
        }
        // Read handling is always granted. Write handling follows only for writable kinds with
        // locking above 0; for example, row 4 gives locking 0, so no write grant appears.
        EXPECT_EQ(t[i], "Obj: IDDVariable.SetHandling(1, true)");
        const bool write = !read_only(v.kind) && locking > 0;
        EXPECT_EQ(i + 1 < t.size() && t[i + 1] == "Obj: IDDVariable.SetHandling(0, true)", write);
        // The lock is read somewhere in the trace exactly when the kind is writable.
        EXPECT_EQ(nth_line(t, "HMISTATELOCKING") < t.size(), !read_only(v.kind));

        // Type: a float replaces its type object before any type call; an
        // enumeration fills the one the variable has.
        const std::size_t created = nth_line(t, "new DDVarType");
        const std::size_t first_type_call = nth_line(t, "IDDVariable.VarType");
        // A float creates exactly one type object, installs it on the very next line, and reads
        // VarType only after that.
        if (is_float(v.kind)) {
            EXPECT_LT(created, t.size());
            EXPECT_EQ(nth_line(t, "new DDVarType", 2), t.size());
            EXPECT_EQ(t[created + 1], "Obj: IDDVariable.SetVarType(DDVarType#1)");
            EXPECT_GT(first_type_call, created);
        } else {
            // An enumeration creates no type object. Its kind, size and limit sets each follow an
            // unchecked line after the VarType read.
            EXPECT_EQ(created, t.size());
            EXPECT_EQ(t[first_type_call + 1], "DDVarType#1: IDDVarType.SetKind(4)");
            EXPECT_EQ(t[first_type_call + 3], "DDVarType#1: IDDVarType.SetSize(1)");
            EXPECT_EQ(t[first_type_call + 5], "DDVarType#1: IDDVarType.SetEnumLimit(" +
                                                  std::to_string(enum_limit(v)) + ")");
        }

        // Units: switch values "" and at most one more; timings "|en|s" once;
        // enumerations none.
        const std::size_t units = static_cast<std::size_t>(std::count_if(
            t.begin(), t.end(), [](const std::string& l) { return l.starts_with("Obj: IDDVariable.SetConstantUnit("); }));
        const std::size_t first_unit = nth_line(t, "IDDVariable.SetConstantUnit(");
        // A switch value's first unit is always empty. When the output is not fitted, the second
        // unit call repeats that empty unit.
        if (v.kind == Kind::on_value || v.kind == Kind::off_value) {
            EXPECT_EQ(t[first_unit], "Obj: IDDVariable.SetConstantUnit(\"\")");
            EXPECT_TRUE(units == 1 || units == 2) << units;
            if (!fitted(v, x)) {
                EXPECT_EQ(t[nth_line(t, "IDDVariable.SetConstantUnit(", 2)], t[first_unit]);
            }
        } else if (is_float(v.kind)) {
            // Timings take exactly one unit, seconds.
            EXPECT_EQ(units, 1u);
            EXPECT_EQ(t[first_unit], "Obj: IDDVariable.SetConstantUnit(\"|en|s\")");
        } else {
            EXPECT_EQ(units, 0u);
        }
        // This count covers the lines up to and including the validity result, and it is used to
        // slice the validity builder's expected trace.
        return second + 1;
    }

    // The host's object after the build.
    void check_object(const Variable& v, const Values& x, const refkit::DDVariable& obj, int locking) {
        // The built object must agree with the trace: the same validity, only the flags that were
        // set, always readable, writable by the same rule, and help never written.
        EXPECT_EQ(obj.validity(), expected_validity(v, x));
        const std::vector<LONG> flags = v.kind == Kind::actual_state ? std::vector<LONG>{2, 9} : std::vector<LONG>{2};
        EXPECT_EQ(obj.class_flags().on(), flags);
        EXPECT_TRUE(obj.readable());
        EXPECT_EQ(obj.writable(), !read_only(v.kind) && locking > 0);
        EXPECT_FALSE(obj.help().written);
        const auto& type = obj.type();
        // Switch values use 7.6f with R8 bounds of minus and plus 1e21. Timings use I2 bounds 0 to
        // 100, with 5.2f for the time constant and 5.4f for the others. Type and value are
        // compared separately.
        if (is_float(v.kind)) {
            EXPECT_EQ(type.kind(), 0);
            EXPECT_FALSE(type.size());
            const bool value = v.kind == Kind::on_value || v.kind == Kind::off_value;
            const std::u16string format = value ? u"7.6f" : v.kind == Kind::time_constant ? u"5.2f" : u"5.4f";
            EXPECT_TRUE(type.display_format() == format);
            EXPECT_TRUE(type.edit_format() == format);
            const com::Variant min = value ? com::Variant::r8(-1e21) : com::Variant::i2(0);
            const com::Variant max = value ? com::Variant::r8(1e21) : com::Variant::i2(100);
            ASSERT_TRUE(type.min_value() && type.max_value());
            EXPECT_EQ(type.min_value()->type(), min.type());
            EXPECT_EQ(type.max_value()->type(), max.type());
            EXPECT_EQ(com::compare(type.min_value()->get(), min.get()), com::Order::equal);
            EXPECT_EQ(com::compare(type.max_value()->get(), max.get()), com::Order::equal);
        } else {
            EXPECT_EQ(type.kind(), 4);
            EXPECT_EQ(type.size(), 1);
            EXPECT_EQ(type.enum_limit(), enum_limit(v));
            // Starting at -1 requires the keys to be non-negative and strictly ascending, so no
            // key repeats. Each entry's value must match its key, and its help must be empty.
            LONG last = -1;
            for (const auto& e : type.enum_values()) {
                EXPECT_GT(e.key, last) << "entries not ascending";
                last = e.key;
                const auto* entry = refkit::impl<refkit::DDEnumValue>(e.entry.get());
                ASSERT_NE(entry, nullptr);
                EXPECT_EQ(entry->value(), e.key);
                EXPECT_TRUE(entry->help() == u"");
            }
        }
    }
};

TEST_F(SwitchingSweep, EveryVariableUnderAGridOfValues) {
    const std::vector<Variable> vars = switching_variables();
    // The variable count is pinned at 42 before the sweep so that the totals below stay
    // meaningful.
    const figures::Figure known[] = {
        figures::figure("variables of the switching outputs that switching_variables() knows", 42, vars.size(),
                        "variables/outputs/switching/switching_outputs_table.h; switching_support.h"),
    };
    ASSERT_TRUE(figures::agree(known, "SwitchingSweep (tests/description/switching_outputs_sweep_test.cpp)"));

    // The totals over the subsystem.
    std::map<Kind, int> kinds;
    // Relay and kind totals come from the variable list alone and do not depend on the grid.
    int relay = 0;
    for (const Variable& v : vars) {
        ++kinds[v.kind];
        relay += v.relay;
    }
    const int terminal_numbers = kinds[Kind::terminal_number];
    int floats = 0, read_only_count = 0, post_edit = 0, pre_edit = 0, valid_somewhere = 0, invalid_somewhere = 0;
    std::set<std::u16string> seen_valid, seen_invalid;

    int row = 0;
    // The sweep covers 27 times 14, that is 378 rows, and row counts them across both loops.
    for (int slots = 0; slots < 27; ++slots) {
        for (int j = 0; j < 14; ++j, ++row) {
            const Values x = set_row(slots, j, row);
            // This mirrors the HMISTATELOCKING value that set_row writes, row % 4.
            const int locking = row % 4;
            for (const Variable& v : vars) {
                SCOPED_TRACE(com::utf8(v.name) + " in row " + std::to_string(row));
                // Each variable is rebuilt for every row, so the trace reflects that row's values.
                const auto attrs = compute(host::Kind::var, v.name);
                const std::size_t validity_lines = check_attributes(v, x, attrs.trace, locking);
                check_object(v, x, *refkit::impl<refkit::DDVariable>(attrs.object.get()), locking);
                (expected_validity(v, x) ? seen_valid : seen_invalid).insert(v.name);

                // The validity builder: the attribute builder's first step alone.
                const auto validity = compute(host::Kind::var_validity, v.name);
                // The validity builder must reproduce the attribute trace up to the result,
                // followed by one Validity getter that returns the same value.
                Lines expected(attrs.trace.begin(),
                               attrs.trace.begin() + static_cast<std::ptrdiff_t>(validity_lines));
                expected.push_back(std::string("Obj: IDDVariable.Validity -> ") +
                                   (expected_validity(v, x) ? "true" : "false"));
                EXPECT_EQ(validity.trace, expected);
                EXPECT_EQ(validity.validity, expected_validity(v, x));

                // Totals are taken only in row 0, so each variable is counted once.
                if (row == 0) {
                    floats += is_float(v.kind);
                    read_only_count += read_only(v.kind);
                    post_edit += attrs.trace.end() != std::find(attrs.trace.begin(), attrs.trace.end(),
                                                                "Obj: IDDVariable.SetPostEditActions(DDReferenceList#1)");
                    pre_edit += attrs.trace.end() != std::find(attrs.trace.begin(), attrs.trace.end(),
                                                               "Obj: IDDVariable.SetPreEditActions(DDReferenceList#1)");
                }
            }
        }
    }
    // The sizes of the two sets count the distinct names seen with each outcome. A figure of 42
    // for both means every variable was valid in some row and invalid in another.
    valid_somewhere = static_cast<int>(seen_valid.size());
    invalid_somewhere = static_cast<int>(seen_invalid.size());
    // The grid reaches both outcomes of every variable.
    constexpr const char* table = "variables/outputs/switching/switching_outputs_table.h and its builders";
    const figures::Figure figures[] = {
        figures::figure("variables of the relay outputs", 22, relay, table),
        figures::figure("terminal numbers", 2, terminal_numbers, table),
        figures::figure("floats", 20, floats, table),
        figures::figure("read-only variables", 6, read_only_count, table),
        figures::figure("with post-edit actions (switch functions, switch values, simulation)", 16, post_edit, table),
        figures::figure("with pre-edit actions (measuring modes)", 4, pre_edit, table),
        figures::figure("variables seen valid", 42, valid_somewhere, table),
        figures::figure("variables seen invalid", 42, invalid_somewhere, table),
    };
    // Every figure is checked together, so a single mismatch fails the test.
    EXPECT_TRUE(figures::agree(figures, "SwitchingSweep (tests/description/switching_outputs_sweep_test.cpp)"));
}

}  // namespace
