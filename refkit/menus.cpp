/*
 * Keeps what a component sets on menus and menu items: a menu item's reference and its two
 * qualifiers, a menu's label and its item list; each setter runs through act, so the call enters
 * the trace.
 */
#include "refkit/menus.h"

#include "refkit/kit.h"

namespace refkit {

HRESULT DDMenuItem::SetReference(IDDReference* reference) {
    return act(
        "SetReference",
        [&] {
            auto* r = impl<DDReference>(reference);
            // A null reference is accepted and still counts as set, so a host can tell "set to
            // nothing" from "never set"; a reference that is not a kit reference is refused.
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
            // Only qualifiers 0 and 1 exist. Erasing before appending keeps each once, in the
            // order last set on: setting 1, then 0, then 1 again gives [0, 1].
            if (index < 0 || index > 1) return E_INVALIDARG;
            std::erase(qualifiers_, index);
            if (on != VARIANT_FALSE) qualifiers_.push_back(index);
            return S_OK;
        },
        index, Flag{on});
}

DDMenu::DDMenu(Kit& kit) : Registered(kit, "DDMenu", "IDDMenu"), items_(make<DDMenuItems>(kit)) {}

HRESULT DDMenu::SetLabel(BSTR label) {
    // The comma operator assigns the label and answers S_OK.
    return act("SetLabel", [&] { return label_.assign(label), S_OK; }, label);
}
HRESULT DDMenu::SetItems(IDDMenuItems* items) {
    return set_list("SetItems", items, items_);
}
HRESULT DDMenu::get_Items(IDDMenuItems** items) {
    return get_list("Items", items, items_);
}

}  // namespace refkit
