#include "refkit/menus.h"

#include "refkit/kit.h"

namespace refkit {

HRESULT DDMenuItem::SetReference(IDDReference* reference) {
    return act(
        "SetReference",
        [&] {
            auto* r = impl<DDReference>(reference);
            if (reference && !r) return E_INVALIDARG;
            reference_set_ = true;
            reference_ = com::Ptr<DDReference>(r);
            return S_OK;
        },
        reference);
}

HRESULT DDMenuItem::SetQualifier(LONG index, VARIANT_BOOL on) {
    return act(
        "SetQualifier",
        [&] {
            if (index < 0 || index > 1) return E_INVALIDARG;
            std::erase(qualifiers_, index);
            if (on != VARIANT_FALSE) qualifiers_.push_back(index);
            return S_OK;
        },
        index, Flag{on});
}

DDMenu::DDMenu(Kit& kit) : Registered(kit, "DDMenu", "IDDMenu"), items_(make<DDMenuItems>(kit)) {}

HRESULT DDMenu::SetLabel(BSTR label) {
    return act("SetLabel", [&] { return label_.assign(label), S_OK; }, label);
}
HRESULT DDMenu::SetItems(IDDMenuItems* items) {
    return act(
        "SetItems",
        [&] {
            auto* i = impl<DDMenuItems>(items);
            if (!i) return items ? E_INVALIDARG : E_POINTER;
            items_ = com::Ptr<DDMenuItems>(i);
            return S_OK;
        },
        items);
}
HRESULT DDMenu::get_Items(IDDMenuItems** items) {
    return prop("Items", items, [&](IDDMenuItems*& i) {
        i = items_.copy();
        return S_OK;
    });
}

}  // namespace refkit
