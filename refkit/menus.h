// Menus and their items, as the reference kit keeps them.
#pragma once

#include <vector>

#include "refkit/items.h"

namespace refkit {

class DDMenuItem final : public Impl<DDMenuItem, IDDMenuItem> {
public:
    explicit DDMenuItem(Kit& kit) : Impl(kit, "DDMenuItem", "IDDMenuItem") {}

    HRESULT STDMETHODCALLTYPE SetReference(IDDReference* reference) override;
    HRESULT STDMETHODCALLTYPE SetQualifier(LONG index, VARIANT_BOOL on) override;

    bool reference_set() const { return reference_set_; }
    DDReference* reference() const { return reference_.get(); }
    // Qualifiers set to true, in the order they were set.
    const std::vector<LONG>& qualifiers() const { return qualifiers_; }

private:
    bool reference_set_ = false;
    com::Ptr<DDReference> reference_;
    std::vector<LONG> qualifiers_;
};

class DDMenuItems final : public PositionedList<DDMenuItems, IDDMenuItems, IDDMenuItem, DDMenuItem> {
public:
    explicit DDMenuItems(Kit& kit) : PositionedList(kit, "DDMenuItems", "IDDMenuItems") {}
};

class DDMenu final : public Registered<DDMenu, IDDMenu> {
public:
    explicit DDMenu(Kit& kit);

    HRESULT STDMETHODCALLTYPE SetLabel(BSTR label) override;
    HRESULT STDMETHODCALLTYPE SetItems(IDDMenuItems* items) override;
    HRESULT STDMETHODCALLTYPE get_Items(IDDMenuItems** items) override;

    // A new menu holds an empty item list.
    const Text& label() const { return label_; }
    DDMenuItems& items() const { return *items_; }

private:
    Text label_;
    com::Ptr<DDMenuItems> items_;
};

}  // namespace refkit
