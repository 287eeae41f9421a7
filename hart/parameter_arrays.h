// The device's parameter address map: five item arrays, each indexed by
// parameter number, whose elements refer to the variables holding the
// parameters. An array is named after its block and sub-index
// (arrVarParams<block>SubIdx<sub-index>) and has one index variable
// (varIdx<block><sub-index>); the sub-index is also the constant that the
// parameter-table commands send next to the parameter number.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "frame/builders.h"
#include "frame/table_check.h"
#include "hart/array_elements.h"
#include "hart/parameter_tables.h"

namespace hart {

using frame::Name;

struct ParameterArray {
    int block;
    int sub_index;
    Name array;
    Name index_variable;
    Name index_label;
    std::span<const ParameterElement> elements;
};

// In registration order.
inline constexpr auto parameter_arrays = std::to_array<ParameterArray>({
    {1, 1, u"arrVarParams1SubIdx1", u"varIdx11", u"|en|Index 11", arrVarParams1SubIdx1_elements},
    {2, 1, u"arrVarParams2SubIdx1", u"varIdx21", u"|en|Index 21", arrVarParams2SubIdx1_elements},
    {1, 2, u"arrVarParams1SubIdx2", u"varIdx12", u"|en|Index 12", arrVarParams1SubIdx2_elements},
    {1, 3, u"arrVarParams1SubIdx3", u"varIdx13", u"|en|Index 13", arrVarParams1SubIdx3_elements},
    {1, 4, u"arrVarParams1SubIdx4", u"varIdx14", u"|en|Index 14", arrVarParams1SubIdx4_elements},
});

// The array of that block and sub-index (a compile-time error for any other).
constexpr const ParameterArray& parameter_array(int block, int sub_index) {
    for (const ParameterArray& a : parameter_arrays)
        if (a.block == block && a.sub_index == sub_index) return a;
    throw "no parameter array of that block and sub-index";
}

// The arrays' elements: each refers to a registered variable (`variables`),
// and each parameter number stands once in its array, the variable of a
// repeated number named.
constexpr frame::TableFault element_fault(std::span<const ParameterArray> arrays, const frame::NameView& variables) {
    constexpr Name file = u"hart/parameter_tables.h";
    for (const ParameterArray& a : arrays)
        for (const ParameterElement& e : a.elements)
            if (!variables.holds(e.variable))
                return {"an array element refers to a variable that is not registered", e.variable, file};
    for (const ParameterArray& a : arrays) {
        std::array<std::uint64_t, 1024> seen{};  // a bit for each of the 65536 numbers
        for (const ParameterElement& e : a.elements) {
            const auto number = static_cast<std::uint16_t>(e.index);
            const std::uint64_t bit = std::uint64_t{1} << (number % 64);
            if (seen[number / 64] & bit)
                return {"a parameter table lists a parameter number twice: the row of this variable repeats one above it",
                        e.variable, file};
            seen[number / 64] |= bit;
        }
    }
    return {};
}

namespace detail {

// The item-array builder over one table: a fresh element list, then per row a
// new element with the parameter number, a reference to the variable (kind
// 0), empty description and help, appended.
inline void build_parameter_array(const frame::Target<IDDItemArray>& target, const ParameterArray& array) {
    IDDItemArray& obj = target.object();
    SetNewElements(obj);
    for (const ParameterElement& e : array.elements) AppendElement(obj, e.index, e.variable, kit::ItemKind::variable);
}

}  // namespace detail

// Parameter array I, in registration order.
template <std::size_t I>
void ArrayAttrs_arrVarParams(const frame::Target<IDDItemArray>& target) {
    detail::build_parameter_array(target, std::get<I>(parameter_arrays));
}

}  // namespace hart
