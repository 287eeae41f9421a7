/*
 * Implements a refresh relation that holds two item lists, the items to refresh and the trigger
 * items, both made empty at construction. Each setter and getter hands its list to set_list or
 * get_list under the call's name.
 */
#include "refkit/relations.h"

#include "refkit/kit.h"

namespace refkit {

DDRefreshRelation::DDRefreshRelation(Kit& kit)
    : Registered(kit, "DDRefreshRelation", "IDDRefreshRelation"),
      refresh_(make<DDRelationItems>(kit)),
      trigger_(make<DDRelationItems>(kit)) {}

HRESULT DDRefreshRelation::SetRefreshItems(IDDRelationItems* items) {
    return set_list("SetRefreshItems", items, refresh_);
}
HRESULT DDRefreshRelation::get_RefreshItems(IDDRelationItems** items) {
    return get_list("RefreshItems", items, refresh_);
}
HRESULT DDRefreshRelation::SetTriggerItems(IDDRelationItems* items) {
    return set_list("SetTriggerItems", items, trigger_);
}
HRESULT DDRefreshRelation::get_TriggerItems(IDDRelationItems** items) {
    return get_list("TriggerItems", items, trigger_);
}

}  // namespace refkit
