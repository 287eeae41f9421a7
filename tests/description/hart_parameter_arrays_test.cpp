// The device parameter arrays, their index variables and varSubIdx.
#include <algorithm>

#include "hart/parameter_arrays.h"
#include "tests/description/fixture.h"

namespace {

using testing_support::Description;
using testing_support::Lines;

class ParameterArrays : public Description {};

// Returns "(none)" for a null pointer or a null name, so a failed comparison prints text instead
// of dereferencing null.
std::u16string name_of(const refkit::DDReference* r) {
    return r && !r->name().null ? r->name().value : u"(none)";
}

// Each array holds its table's rows, every one in build order; the tables'
// sizes and first and last rows are figures of tests/figures_test.cpp.
TEST_F(ParameterArrays, EveryArrayHoldsItsTableInBuildOrderAndARebuildReplacesIt) {
    // Each table's array is built twice; the second round checks that a rebuild leaves exactly the
    // table's rows instead of adding to the first build.
    for (const hart::ParameterArray& table : hart::parameter_arrays) {
        for (int round = 0; round < 2; ++round) {
            const std::string where = com::utf8(table.array) + " round " + std::to_string(round);
            auto& array = computed<refkit::DDItemArray>(host::Kind::array, table.array);
            EXPECT_FALSE(array.help().written) << where;
            // Elements are listed in the order they were added, which must be the row order of the
            // table.
            const auto& elements = array.elements().list().entries();
            ASSERT_EQ(elements.size(), table.elements.size()) << where << ": elements built / rows of its table";
            for (std::size_t i = 0; i < elements.size(); ++i) {
                const std::string at = where + " element " + std::to_string(i + 1);
                auto* e = refkit::impl<refkit::DDElement>(elements[i]);
                // Each element carries its row's index and a kind 0 reference to the row's
                // variable, with empty description and help.
                EXPECT_EQ(e->index(), table.elements[i].index) << at;
                ASSERT_TRUE(e->reference()) << at;
                EXPECT_EQ(name_of(e->reference()), table.elements[i].variable) << at;
                EXPECT_EQ(e->reference()->kind(), 0) << at;
                EXPECT_TRUE(e->description() == u"") << at;
                EXPECT_TRUE(e->help() == u"") << at;
            }
        }
    }
}

// Sorting then adjacent_find finds any repeated index within one array. The variables of all
// arrays are pooled, so a name used twice, in one array or in two, fails.
TEST_F(ParameterArrays, NumbersAndVariablesAreUniqueWithinAnArrayAndNoVariableIsInTwo) {
    std::vector<std::u16string_view> all;
    for (const auto& a : hart::parameter_arrays) {
        std::vector<SHORT> numbers;
        for (const auto& e : a.elements) {
            numbers.push_back(e.index);
            all.push_back(e.variable);
        }
        std::sort(numbers.begin(), numbers.end());
        EXPECT_EQ(std::adjacent_find(numbers.begin(), numbers.end()), numbers.end()) << com::utf8(a.array);
    }
    std::sort(all.begin(), all.end());
    EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end());
}

TEST_F(ParameterArrays, ElementTraceFollowsTheTemplate) {
    // Trace of building the array arrVarParams1SubIdx4; its first element has index 2 and refers
    // to HWBLOCKTABLEENTRY4.
    const Lines lines = trace(host::Kind::array, u"arrVarParams1SubIdx4");
    const Lines head = {"new DDElements -> DDElements#1",
                        "Obj: IDDItemArray.SetElements(DDElements#1)",
                        "new DDElement -> DDElement#1",
                        "DDElement#1: IDDElement.SetElementIndex(2)",
                        "new DDReference -> DDReference#1",
                        "DDReference#1: IDDReference.Init(\"HWBLOCKTABLEENTRY4\", 0)",
                        "DDElement#1: IDDElement.SetReference(DDReference#1(\"HWBLOCKTABLEENTRY4\",0))",
                        "DDElement#1: IDDElement.SetDescription(\"\")",
                        "DDElement#1: IDDElement.SetHelp(\"\")",
                        "Obj: IDDItemArray.Elements -> DDElements#1",
                        "DDElements#1: IDDElements.Add(DDElement#1, 0, 0)"};
    // The first two lines create the element list and attach it; the next nine build, reference,
    // describe and add element 1, with the list fetched again before Add.
    EXPECT_EQ(testing_support::slice(lines, 0, head.size()), head);
    // Two set-up lines plus nine lines for each of seven elements gives 65.
    EXPECT_EQ(lines.size(), 2 + 7 * 9u);
}

// The index values of each index variable: every element index of its array,
// in element order (not sorted), as I2; a rebuild gives one copy of each.
TEST_F(ParameterArrays, IndexVariablesListTheirArrayInElementOrder) {
    // Built twice: the rebuild must list each index once, not append a second copy.
    for (const auto& a : hart::parameter_arrays) {
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(com::utf8(a.index_variable) + ", index variable of " + com::utf8(a.array) +
                         (round == 0 ? ", first build" : ", rebuild"));
            auto& v = computed<refkit::DDVariable>(host::Kind::var, a.index_variable);
            EXPECT_TRUE(v.label() == a.index_label);
            EXPECT_EQ(v.class_flags().on(), std::vector<LONG>{12});
            const refkit::DDVarType& t = v.type();
            // Index variables are kind 6 with size 2, and their indexed array refers by name to
            // the array they index.
            EXPECT_EQ(t.kind(), 6);
            EXPECT_EQ(t.size(), 2);
            auto* indexed = refkit::impl<refkit::DDItemArray>(t.indexed_array());
            ASSERT_TRUE(indexed);
            EXPECT_EQ(name_of(indexed->reference()), a.array);
            ASSERT_TRUE(t.index_values());
            const auto& values = t.index_values()->values();
            ASSERT_EQ(values.size(), a.elements.size()) << com::utf8(a.index_variable);
            for (std::size_t i = 0; i < values.size(); ++i) {
                // Values are compared position by position with the array's elements, which keeps
                // element order, and each must be I2.
                EXPECT_EQ(values[i].type(), VT_I2) << "index value " << i + 1;
                EXPECT_EQ(values[i].get().iVal, a.elements[i].index) << "index value " << i + 1 << " against element "
                                                                     << i + 1 << " of the array (hart/parameter_arrays.h)";
            }
            EXPECT_FALSE(v.help().written);
            EXPECT_FALSE(v.unit().written);
            EXPECT_FALSE(t.scaling_factor());
            EXPECT_FALSE(t.display_format().written);
        }
    }
    // In varIdx11 the first five values are 618, 671, 672, 673 and 735, and 748 comes before 746,
    // so the list follows element order rather than sorted order.
    auto& v = computed<refkit::DDVariable>(host::Kind::var, u"varIdx11");
    const auto& values = v.type().index_values()->values();
    const SHORT head[] = {618, 671, 672, 673, 735};
    for (std::size_t i = 0; i < std::size(head); ++i) EXPECT_EQ(values[i].get().iVal, head[i]);
    // Position of the first value equal to n, or end when absent.
    auto at = [&](SHORT n) {
        return std::find_if(values.begin(), values.end(), [&](const com::Variant& x) { return x.get().iVal == n; });
    };
    EXPECT_LT(at(748), at(746));
}

// varIdx13 makes no "new DDVarType" call, so its kind 6 settings go to the type object the
// variable already holds.
TEST_F(ParameterArrays, IndexVariableTraceKeepsTheTypeObject) {
    const Lines lines = trace(host::Kind::var, u"varIdx13");
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("new DDVarType") != std::string::npos; }),
              0);
    const Lines expected = {
        "Obj: IDDVariable.SetLabel(\"|en|Index 13\")",
        "Obj: IDDVariable.ClassFlags -> DDVarClassFlags#1",
    };
    EXPECT_EQ(testing_support::slice(lines, 0, 2), expected);
    const Lines type = {
        "DDVarClassFlags#1: IDDVarClassFlags.SetFlag(12, true)",
        "Obj: IDDVariable.VarType -> DDVarType#1",
        "DDVarType#1: IDDVarType.SetKind(6)",
        "Obj: IDDVariable.VarType -> DDVarType#1",
        "DDVarType#1: IDDVarType.SetSize(2)",
        "new DDReference -> DDReference#1",
        "DDReference#1: IDDReference.Init(\"arrVarParams1SubIdx3\", 8)",
        "Kernel: IKernel.GetItemArray(DDReference#1(\"arrVarParams1SubIdx3\",8)) -> DDItemArray#1",
        "DDItemArray#1: IDDItemArray.Item -> DDItem#1",
        "DDItem#1: IDDItem.AsItemArray() -> DDItemArray#1",
        "Obj: IDDVariable.VarType -> DDVarType#1",
        "DDVarType#1: IDDVarType.SetIndexedArray(DDItemArray#1)",
        "new DDIndexValues -> DDIndexValues#1",
        "Obj: IDDVariable.VarType -> DDVarType#1",
        "DDVarType#1: IDDVarType.SetIndexValues(DDIndexValues#1)",
    };
    EXPECT_EQ(testing_support::slice(lines, 3 + 13, type.size()), type);
}

TEST_F(ParameterArrays, SubIndexGetsANewIntegerTypeOnEveryCall) {
    // Both rounds must show the same trace: varSubIdx creates and sets a new type object on every
    // build.
    for (int round = 0; round < 2; ++round) {
        const Lines lines = trace(host::Kind::var, u"varSubIdx");
        const Lines tail = {
            "new DDVarType -> DDVarType#1",
            "Obj: IDDVariable.SetVarType(DDVarType#1)",
            "Obj: IDDVariable.VarType -> DDVarType#1",
            "DDVarType#1: IDDVarType.SetKind(2)",
            "Obj: IDDVariable.VarType -> DDVarType#1",
            "DDVarType#1: IDDVarType.SetSize(1)",
            "Obj: IDDVariable.VarType -> DDVarType#1",
            "DDVarType#1: IDDVarType.SetScalingFactor(I2:1)",
            "Obj: IDDVariable.VarType -> DDVarType#1",
            "DDVarType#1: IDDVarType.SetDisplayFormat(\"%G\")",
            "Obj: IDDVariable.VarType -> DDVarType#1",
            "DDVarType#1: IDDVarType.SetEditFormat(\"%G\")",
            "Obj: IDDVariable.VarType -> DDVarType#1",
            "DDVarType#1: IDDVarType.SetArithmeticOption(0)",
        };
        // The label line, 16 lines ending with the flag 12 call at index 16, then the 14 type
        // lines, for 31 in all.
        ASSERT_EQ(lines.size(), 1 + 16 + tail.size());
        EXPECT_EQ(lines.front(), "Obj: IDDVariable.SetLabel(\"|en|Subindex\")");
        EXPECT_EQ(lines[16], "DDVarClassFlags#1: IDDVarClassFlags.SetFlag(12, true)");
        EXPECT_EQ(testing_support::slice(lines, 17, tail.size()), tail);
    }
}

// The validity builders set nothing: the dispatcher only reads the validity
// that the object already holds.
TEST_F(ParameterArrays, ValidityBuildersLeaveTheObjectUntouched) {
    // Each of these validity computations traces a single Validity read returning true, with no
    // setter call.
    for (std::u16string_view name : {u"varSubIdx", u"varIdx11", u"varIdx21", u"varIdx12", u"varIdx13", u"varIdx14"}) {
        auto result = compute(host::Kind::var_validity, name);
        EXPECT_EQ(result.trace, Lines{"Obj: IDDVariable.Validity -> true"}) << com::utf8(name);
    }
}

}  // namespace
