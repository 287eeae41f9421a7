/*
 * Fills an item array from one parameter table: a new element list, then each row appended in
 * table order.
 */
#include "hart/parameter_arrays.h"

#include "hart/array_elements.h"

namespace hart {

void BuildParameterArray(const frame::Target<IDDItemArray>& target, const ParameterArray& array) {
    IDDItemArray& obj = target.object();
    SetNewElements(obj);
    for (const ParameterElement& e : array.elements) AppendElement(obj, e.index, e.variable, kit::ItemKind::variable);
}

}  // namespace hart
