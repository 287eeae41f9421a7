// Item arrays and collections, as the reference kit keeps them.
#pragma once

#include <optional>

#include "refkit/items.h"

namespace refkit {

// Holds one element of an item array as received through its setters; each getter returns what was
// last set.
class DDElement final : public Impl<DDElement, IDDElement> {
public:
    explicit DDElement(Kit& kit) : Impl(kit, "DDElement", "IDDElement") {}

    HRESULT STDMETHODCALLTYPE SetElementIndex(SHORT index) override;
    HRESULT STDMETHODCALLTYPE get_ElementIndex(SHORT* index) override;
    HRESULT STDMETHODCALLTYPE SetReference(IDDReference* reference) override;
    HRESULT STDMETHODCALLTYPE SetDescription(BSTR text) override;
    HRESULT STDMETHODCALLTYPE SetHelp(BSTR text) override;

    std::optional<SHORT> index() const { return index_; }
    bool reference_set() const { return reference_set_; }
    DDReference* reference() const { return reference_.get(); }
    const Text& description() const { return description_; }
    const Text& help() const { return help_; }

private:
    // Empty until SetElementIndex is called; get_ElementIndex reports the empty case as
    // E_UNEXPECTED.
    std::optional<SHORT> index_;
    // True after any SetReference call, including one with null.
    bool reference_set_ = false;
    com::Ptr<DDReference> reference_;
    Text description_, help_;
};

// A positioned list of elements; find walks it in list order and returns the first index match.
class DDElements final : public PositionedList<DDElements, IDDElements, IDDElement, DDElement> {
public:
    explicit DDElements(Kit& kit) : PositionedList(kit, "DDElements", "IDDElements") {}

    // The first element with that index, or null.
    DDElement* find(SHORT index) const;
};

// Registered under DDItemArray and IDDItemArray, and owns its element list through elements_.
class DDItemArray final : public Registered<DDItemArray, IDDItemArray> {
public:
    explicit DDItemArray(Kit& kit);

    HRESULT STDMETHODCALLTYPE SetHelp(BSTR help) override;
    HRESULT STDMETHODCALLTYPE SetElements(IDDElements* elements) override;
    HRESULT STDMETHODCALLTYPE get_Elements(IDDElements** elements) override;

    // A new array holds an empty element list.
    const Text& help() const { return help_; }
    // Dereferences elements_, which the constructor fills with a new list.
    DDElements& elements() const { return *elements_; }

private:
    Text help_;
    com::Ptr<DDElements> elements_;
};

// Holds one member of an item collection; unlike DDElement it has no index and no flag for a set
// reference.
class DDMember final : public Impl<DDMember, IDDMember> {
public:
    explicit DDMember(Kit& kit) : Impl(kit, "DDMember", "IDDMember") {}

    HRESULT STDMETHODCALLTYPE SetName(BSTR name) override;
    HRESULT STDMETHODCALLTYPE SetReference(IDDReference* reference) override;
    HRESULT STDMETHODCALLTYPE SetDescription(BSTR text) override;
    HRESULT STDMETHODCALLTYPE SetHelp(BSTR text) override;

    const Text& name() const { return name_; }
    DDReference* reference() const { return reference_.get(); }
    const Text& description() const { return description_; }
    const Text& help() const { return help_; }

private:
    Text name_, description_, help_;
    com::Ptr<DDReference> reference_;
};

// Members are kept in an append list and looked up by name with find.
class DDMembers final : public AppendList<DDMembers, IDDMembers, IDDMember, DDMember> {
public:
    explicit DDMembers(Kit& kit) : AppendList(kit, "DDMembers", "IDDMembers") {}

    // The first member of that name, or null.
    DDMember* find(std::u16string_view name) const;
};

// Registered under DDItemCollection and IDDItemCollection, and owns its member list through
// members_.
class DDItemCollection final : public Registered<DDItemCollection, IDDItemCollection> {
public:
    explicit DDItemCollection(Kit& kit);

    HRESULT STDMETHODCALLTYPE SetLabel(BSTR label) override;
    HRESULT STDMETHODCALLTYPE SetMembers(IDDMembers* members) override;
    HRESULT STDMETHODCALLTYPE get_Members(IDDMembers** members) override;

    // A new collection holds an empty member list.
    const Text& label() const { return label_; }
    // Dereferences members_, which the constructor fills with a new list.
    DDMembers& members() const { return *members_; }

private:
    Text label_;
    com::Ptr<DDMembers> members_;
};

}  // namespace refkit
