/*
 * Implements the setters and getters of item arrays, their elements, item collections and their
 * members. Each setter runs its assignment inside act with its own name and argument, and returns
 * that lambda's HRESULT. List properties go through set_list and get_list. References are accepted
 * only when impl maps them to this kit's DDReference. The find helpers search the list entries in
 * order and return the first match.
 */
#include "refkit/arrays.h"

#include "refkit/kit.h"

namespace refkit {

// DDElement

HRESULT DDElement::SetElementIndex(SHORT index) {
    // The comma expression stores the index and then yields S_OK.
    return act("SetElementIndex", [&] { return index_ = index, S_OK; }, index);
}
HRESULT DDElement::get_ElementIndex(SHORT* index) {
    return prop("ElementIndex", index, [&](SHORT& i) {
        // An element whose index was never set answers E_UNEXPECTED.
        if (!index_) return E_UNEXPECTED;
        i = *index_;
        return S_OK;
    });
}
HRESULT DDElement::SetReference(IDDReference* reference) {
    return act(
        "SetReference",
        [&] {
            auto* r = impl<DDReference>(reference);
            // A non-null reference that impl cannot map to a DDReference is refused before any
            // field changes; a null one is accepted and clears the reference.
            if (reference && !r) return E_INVALIDARG;
            // Set even when the reference is null, so a cleared reference can be told apart from
            // one never set.
            reference_set_ = true;
            reference_ = com::Ptr<DDReference>(r);
            return S_OK;
        },
        reference);
}
HRESULT DDElement::SetDescription(BSTR text) {
    return act("SetDescription", [&] { return description_.assign(text), S_OK; }, text);
}
HRESULT DDElement::SetHelp(BSTR text) {
    return act("SetHelp", [&] { return help_.assign(text), S_OK; }, text);
}

// DDElements

DDElement* DDElements::find(SHORT index) const {
    for (const auto& e : list_.entries()) {
        auto* element = impl<DDElement>(e);
        // An element whose index is unset never matches, since an empty optional compares unequal
        // to any SHORT.
        if (element->index() == index) return element;
    }
    return nullptr;
}

// DDItemArray

DDItemArray::DDItemArray(Kit& kit)
    : Registered(kit, "DDItemArray", "IDDItemArray"), elements_(make<DDElements>(kit)) {}

HRESULT DDItemArray::SetHelp(BSTR help) {
    return act("SetHelp", [&] { return help_.assign(help), S_OK; }, help);
}
HRESULT DDItemArray::SetElements(IDDElements* elements) {
    // The element list is replaced through set_list, so the list made by the constructor applies
    // only until this is called.
    return set_list("SetElements", elements, elements_);
}
HRESULT DDItemArray::get_Elements(IDDElements** elements) {
    return get_list("Elements", elements, elements_);
}

// DDMember

HRESULT DDMember::SetName(BSTR name) {
    return act("SetName", [&] { return name_.assign(name), S_OK; }, name);
}
HRESULT DDMember::SetReference(IDDReference* reference) {
    return act(
        "SetReference",
        [&] {
            auto* r = impl<DDReference>(reference);
            if (reference && !r) return E_INVALIDARG;
            // Unlike DDElement, a member keeps no flag for whether its reference was set.
            reference_ = com::Ptr<DDReference>(r);
            return S_OK;
        },
        reference);
}
HRESULT DDMember::SetDescription(BSTR text) {
    return act("SetDescription", [&] { return description_.assign(text), S_OK; }, text);
}
HRESULT DDMember::SetHelp(BSTR text) {
    return act("SetHelp", [&] { return help_.assign(text), S_OK; }, text);
}

// DDMembers

DDMember* DDMembers::find(std::u16string_view name) const {
    for (const auto& m : list_.entries()) {
        auto* member = impl<DDMember>(m);
        // A duplicate name is not an error; the earlier member in the list wins.
        if (member->name() == name) return member;
    }
    return nullptr;
}

// DDItemCollection

DDItemCollection::DDItemCollection(Kit& kit)
    : Registered(kit, "DDItemCollection", "IDDItemCollection"), members_(make<DDMembers>(kit)) {}

HRESULT DDItemCollection::SetLabel(BSTR label) {
    return act("SetLabel", [&] { return label_.assign(label), S_OK; }, label);
}
HRESULT DDItemCollection::SetMembers(IDDMembers* members) {
    return set_list("SetMembers", members, members_);
}
HRESULT DDItemCollection::get_Members(IDDMembers** members) {
    return get_list("Members", members, members_);
}

}  // namespace refkit
