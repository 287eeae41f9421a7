// Refresh relations, as the reference kit keeps them.
#pragma once

#include "refkit/items.h"

namespace refkit {

class DDRelationItems final : public AppendList<DDRelationItems, IDDRelationItems, IDDReference, DDReference> {
public:
    explicit DDRelationItems(Kit& kit) : AppendList(kit, "DDRelationItems", "IDDRelationItems") {}
};

class DDRefreshRelation final : public Registered<DDRefreshRelation, IDDRefreshRelation> {
public:
    explicit DDRefreshRelation(Kit& kit);

    HRESULT STDMETHODCALLTYPE SetRefreshItems(IDDRelationItems* items) override;
    HRESULT STDMETHODCALLTYPE get_RefreshItems(IDDRelationItems** items) override;
    HRESULT STDMETHODCALLTYPE SetTriggerItems(IDDRelationItems* items) override;
    HRESULT STDMETHODCALLTYPE get_TriggerItems(IDDRelationItems** items) override;

    // A new relation holds two empty lists.
    DDRelationItems& refresh_items() const { return *refresh_; }
    DDRelationItems& trigger_items() const { return *trigger_; }

private:
    com::Ptr<DDRelationItems> refresh_, trigger_;
};

// The edit displays, unit relations and write-as-one relations that a host
// may hand to the members that serve them.
class DDEditDisplay final : public Impl<DDEditDisplay, IDDEditDisplay> {
public:
    explicit DDEditDisplay(Kit& kit) : Impl(kit, "DDEditDisplay", "IDDEditDisplay") {}
};
class DDUnitRelation final : public Impl<DDUnitRelation, IDDUnitRelation> {
public:
    explicit DDUnitRelation(Kit& kit) : Impl(kit, "DDUnitRelation", "IDDUnitRelation") {}
};
class DDWriteAsOneRelation final : public Impl<DDWriteAsOneRelation, IDDWriteAsOneRelation> {
public:
    explicit DDWriteAsOneRelation(Kit& kit) : Impl(kit, "DDWriteAsOneRelation", "IDDWriteAsOneRelation") {}
};

}  // namespace refkit
