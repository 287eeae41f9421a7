// The registration bodies: for every name of a kind, in registration order
// (frame/catalogue.h), a new object of the kind's class and a new reference
// (name, kind) set on it, and its item added to the registry. Commands and
// relations also append the same reference to the host's list, before the
// item is added.
#include "frame/catalogue.h"
#include "frame/dispatch.h"
#include "frame/host.h"
#include "frame/relation_table.h"

namespace frame {

namespace {

template <class I, class Names>
void register_all(IComponentModel* model, IDDReferenceList* list, REFCLSID clsid, LONG kind, const Names& names) {
    com::need(model);
    for (const auto& entry : names) {
        Name name;
        if constexpr (std::is_same_v<std::decay_t<decltype(entry)>, catalogue::Relation>)
            name = entry.name;
        else
            name = entry;
        auto object = create<I>(clsid);
        auto reference = make_reference(name, kind);
        if (list) com::check(list->Add(reference.get(), kit::Position::none, kit::Position::none));
        com::check(object->SetReference(reference.get()));
        auto item = fetch<IDDItem>([&](IDDItem** out) { return object->get_Item(out); });
        auto registry = fetch<IDDItemRegistry>([&](IDDItemRegistry** out) { return model->get_Items(out); });
        com::check(registry->Add(item.get()));
    }
}

}  // namespace

void RegisterVariables(IComponentModel* model, IDDReferenceList*, IDDReferenceList*) {
    register_all<IDDVariable>(model, nullptr, kit::CLSID_DDVariable, kit::ItemKind::variable, catalogue::variables);
}

void RegisterCommands(IComponentModel* model, IDDReferenceList* commandList, IDDReferenceList*) {
    register_all<IDDHartCommand>(model, com::need(commandList), kit::CLSID_DDHartCommand, kit::ItemKind::command,
                                 catalogue::commands());
}

void RegisterCollections(IComponentModel* model, IDDReferenceList*, IDDReferenceList*) {
    register_all<IDDItemCollection>(model, nullptr, kit::CLSID_DDItemCollection, kit::ItemKind::collection,
                                    catalogue::collections());
}

void RegisterMenus(IComponentModel* model, IDDReferenceList*, IDDReferenceList*) {
    register_all<IDDMenu>(model, nullptr, kit::CLSID_DDMenu, kit::ItemKind::menu, catalogue::menus());
}

void RegisterEditDisplays(IComponentModel*, IDDReferenceList*, IDDReferenceList*) {}

void RegisterMethods(IComponentModel* model, IDDReferenceList*, IDDReferenceList*) {
    register_all<IDDMethod>(model, nullptr, kit::CLSID_DDMethod, kit::ItemKind::method, catalogue::methods());
}

void RegisterRelations(IComponentModel* model, IDDReferenceList*, IDDReferenceList* relationList) {
    register_all<IDDRefreshRelation>(model, com::need(relationList), kit::CLSID_DDRefreshRelation,
                                     kit::ItemKind::refresh_relation, catalogue::relations);
}

void RegisterArrays(IComponentModel* model, IDDReferenceList*, IDDReferenceList*) {
    register_all<IDDItemArray>(model, nullptr, kit::CLSID_DDItemArray, kit::ItemKind::item_array, catalogue::arrays());
}

}  // namespace frame
