#include "refkit/relations.h"

#include "refkit/kit.h"

namespace refkit {

DDRefreshRelation::DDRefreshRelation(Kit& kit)
    : Registered(kit, "DDRefreshRelation", "IDDRefreshRelation"),
      refresh_(make<DDRelationItems>(kit)),
      trigger_(make<DDRelationItems>(kit)) {}

namespace {
HRESULT adopt_list(IDDRelationItems* items, com::Ptr<DDRelationItems>& slot) {
    auto* i = impl<DDRelationItems>(items);
    if (!i) return items ? E_INVALIDARG : E_POINTER;
    slot = com::Ptr<DDRelationItems>(i);
    return S_OK;
}
}  // namespace

HRESULT DDRefreshRelation::SetRefreshItems(IDDRelationItems* items) {
    return act("SetRefreshItems", [&] { return adopt_list(items, refresh_); }, items);
}
HRESULT DDRefreshRelation::get_RefreshItems(IDDRelationItems** items) {
    return prop("RefreshItems", items, [&](IDDRelationItems*& i) {
        i = refresh_.copy();
        return S_OK;
    });
}
HRESULT DDRefreshRelation::SetTriggerItems(IDDRelationItems* items) {
    return act("SetTriggerItems", [&] { return adopt_list(items, trigger_); }, items);
}
HRESULT DDRefreshRelation::get_TriggerItems(IDDRelationItems** items) {
    return prop("TriggerItems", items, [&](IDDRelationItems*& i) {
        i = trigger_.copy();
        return S_OK;
    });
}

}  // namespace refkit
