/*
 * Builds an item array's element list: SetNewElements installs a new, empty DDElements, and each
 * AppendElement sets an element's texts and adds it at the end of the array's current list.
 */
#include "hart/array_elements.h"

namespace hart {

void SetNewElements(IDDItemArray& array) {
    auto elements = frame::create<IDDElements>(kit::CLSID_DDElements);
    com::check(array.SetElements(elements.get()));
}

com::Ptr<IDDElement> NewElement(SHORT index) {
    auto element = frame::create<IDDElement>(kit::CLSID_DDElement);
    com::check(element->SetElementIndex(index));
    return element;
}

void AppendElement(IDDItemArray& array, IDDElement& element, Name description, Name help) {
    com::check(element.SetDescription(com::Bstr(description).get()));
    com::check(element.SetHelp(com::Bstr(help).get()));
    // The list is fetched from the array on each append, so elements go to whatever list the last
    // SetElements installed.
    auto elements = frame::fetch<IDDElements>([&](IDDElements** out) { return array.get_Elements(out); });
    com::check(elements->Add(&element, kit::Position::none, kit::Position::none));
}

void AppendElement(IDDItemArray& array, SHORT index, Name target, LONG kind, Name description, Name help) {
    auto element = NewElement(index);
    auto reference = frame::make_reference(target, kind);
    com::check(element->SetReference(reference.get()));
    AppendElement(array, *element, description, help);
}

}  // namespace hart
