/*
 * Fills both lists of a refresh relation from a catalogue row: each list is created and set on the
 * object, then every name is appended to it as a variable reference.
 */
#include "frame/relations.h"

#include "frame/host.h"

namespace frame {

namespace {

void fill(IDDRefreshRelation& obj, const catalogue::NameList& names,
          HRESULT (STDMETHODCALLTYPE IDDRefreshRelation::*set)(IDDRelationItems*),
          HRESULT (STDMETHODCALLTYPE IDDRefreshRelation::*get)(IDDRelationItems**)) {
    auto list = create<IDDRelationItems>(kit::CLSID_DDRelationItems);
    com::check((obj.*set)(list.get()));
    for (Name name : names) {
        auto reference = make_reference(name, kit::ItemKind::variable);
        // The list is fetched back from obj for each name, so items land in the list the object
        // holds after the set.
        auto items = fetch<IDDRelationItems>([&](IDDRelationItems** out) { return (obj.*get)(out); });
        com::check(items->Add(reference.get()));
    }
}

}  // namespace

void RefreshSpecifier(const catalogue::Relation& row, IDDRefreshRelation* obj) {
    IDDRefreshRelation& relation = *com::need(obj);
    fill(relation, row.refresh, &IDDRefreshRelation::SetRefreshItems, &IDDRefreshRelation::get_RefreshItems);
    fill(relation, row.triggers, &IDDRefreshRelation::SetTriggerItems, &IDDRefreshRelation::get_TriggerItems);
}

}  // namespace frame
