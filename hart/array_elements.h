// The steps of the item-array builder: a fresh element list on every call,
// then each element made and appended in the order of its table.
#pragma once

#include "frame/host.h"

namespace hart {

using frame::Name;

// IDDItemArray.SetElements with a new DDElements: the array gets a fresh,
// empty list, so a repeated call replaces the list instead of growing it.
void SetNewElements(IDDItemArray& array);

// A new DDElement with SetElementIndex(index).
com::Ptr<IDDElement> NewElement(SHORT index);

// SetDescription and SetHelp on the element, then IDDElements.Add(element, 0,
// 0) on the list that the array's Elements gives: appended at the end.
void AppendElement(IDDItemArray& array, IDDElement& element, Name description, Name help);

// An element referring to an item by name: a new element with its index, a
// new reference (target, kind) set on it, empty texts unless given, appended.
void AppendElement(IDDItemArray& array, SHORT index, Name target, LONG kind, Name description = u"", Name help = u"");

}  // namespace hart
