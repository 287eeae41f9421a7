/*
 * Answers the component's requests for variables, item arrays, collections, methods and their
 * elements by resolving references through the kit's item registry. lookup and target turn a
 * DDReference into the registered item for its name and kind; the Get methods query that item for
 * the wanted interface and, for variables, arrays and collections, have the kit fill it from the
 * host before returning it. A reference that finds nothing returns S_OK without assigning a
 * result. ComponentModel creates one registry and one error log and hands out references to them.
 */
#include "refkit/kernel.h"

#include "com/compare.h"
#include "refkit/kit.h"

namespace refkit {

DDItem* Kernel::lookup(IDDReference* reference, LONG kind) const {
    auto* r = impl<DDReference>(reference);
    // A reference of a kind other than the one asked for finds nothing, so a method's reference
    // passed to GetVariable yields no variable.
    if (!r || r->name().null || r->kind() != kind) return nullptr;
    return kit().registry().find(r->name().value, kind);
}

// Unlike lookup, uses the reference's own kind, and AddRefs the item because it goes to an out
// parameter.
IDDItem* Kernel::target(DDReference* reference) const {
    if (!reference || reference->name().null) return nullptr;
    DDItem* item = kit().registry().find(reference->name().value, reference->kind());
    if (item) item->AddRef();
    return item;
}

HRESULT Kernel::GetVariable(IDDReference* reference, IDDVariable** out) {
    return get(
        "GetVariable", out,
        [&](IDDVariable*& result) {
            if (!reference) return E_POINTER;
            DDItem* item = lookup(reference, kit::ItemKind::variable);
            if (!item) return S_OK;
            auto variable = item->as<IDDVariable>();
            // The flag is set before fill, so fill runs at most once per variable even when it
            // fails; later calls return the variable without filling it again.
            if (auto* v = impl<DDVariable>(variable); v && !v->host_filled()) {
                v->set_host_filled();
                if (HRESULT hr = kit().fill(*v); FAILED(hr)) return hr;
            }
            result = variable.detach();
            return S_OK;
        },
        reference);
}

HRESULT Kernel::GetItemArray(IDDReference* reference, IDDItemArray** out) {
    return get(
        "GetItemArray", out,
        [&](IDDItemArray*& result) {
            if (!reference) return E_POINTER;
            DDItem* item = lookup(reference, kit::ItemKind::item_array);
            if (!item) return S_OK;
            auto array = item->as<IDDItemArray>();
            // Unlike a variable, an array is filled again on every call.
            if (auto* a = impl<DDItemArray>(array)) {
                if (HRESULT hr = kit().fill(*a); FAILED(hr)) return hr;
            }
            result = array.detach();
            return S_OK;
        },
        reference);
}

HRESULT Kernel::GetCollection(IDDReference* reference, IDDItemCollection** out) {
    return get(
        "GetCollection", out,
        [&](IDDItemCollection*& result) {
            if (!reference) return E_POINTER;
            DDItem* item = lookup(reference, kit::ItemKind::collection);
            if (!item) return S_OK;
            auto collection = item->as<IDDItemCollection>();
            if (auto* c = impl<DDItemCollection>(collection)) {
                if (HRESULT hr = kit().fill(*c); FAILED(hr)) return hr;
            }
            result = collection.detach();
            return S_OK;
        },
        reference);
}

HRESULT Kernel::GetMethod(IDDReference* reference, IDDMethod** out) {
    return get(
        "GetMethod", out,
        [&](IDDMethod*& result) {
            if (!reference) return E_POINTER;
            DDItem* item = lookup(reference, kit::ItemKind::method);
            // Methods are returned without any fill.
            if (item) result = item->as<IDDMethod>().detach();
            return S_OK;
        },
        reference);
}

HRESULT Kernel::GetArrayElement(IDDItemArray* array, VARIANT index, IDDItem** out) {
    return get(
        "GetArrayElement", out,
        [&](IDDItem*& result) {
            auto* given = impl<DDItemArray>(array);
            // A null array gives E_POINTER, an array not of this kit E_INVALIDARG.
            if (!given) return array ? E_INVALIDARG : E_POINTER;
            com::Ptr<DDItemArray> source(given);
            // With a data model the elements come from a fresh array with the same reference,
            // filled by the kit, not from the array given; without one the given array's own
            // elements are searched.
            if (kit().data_model() && given->reference()) {
                source = make<DDItemArray>(kit());
                source->set_reference(given->reference());
                if (HRESULT hr = kit().fill(*source); FAILED(hr)) return hr;
            }
            for (const auto& e : source->elements().list().entries()) {
                auto* element = impl<DDElement>(e);
                // An element without an index can never match.
                if (!element->index()) continue;
                com::Order order;
                // Each element's index is compared as an I2; a comparison that fails ends the
                // search with no element, still returning S_OK.
                if (FAILED(com::compare(index, com::Variant::i2(*element->index()).get(), &order))) break;
                if (order == com::Order::equal) {
                    // The first match wins; its reference is resolved through the registry, so a
                    // match whose target is not registered yields null.
                    result = target(element->reference());
                    break;
                }
            }
            return S_OK;
        },
        array, index);
}

HRESULT Kernel::GetCollectionMember(IDDItemCollection* collection, VARIANT member, IDDItem** out) {
    return get(
        "GetCollectionMember", out,
        [&](IDDItem*& result) {
            auto* given = impl<DDItemCollection>(collection);
            // Unlike GetArrayElement, a null or foreign collection, like a member that is not a
            // BSTR, gives S_OK with no member rather than an error.
            if (!given) return S_OK;  // no collection: no member
            if (member.vt != VT_BSTR) return S_OK;
            com::Ptr<DDItemCollection> source(given);
            // As for arrays: with a data model the members are read from a freshly filled
            // collection of the same reference.
            if (kit().data_model() && given->reference()) {
                source = make<DDItemCollection>(kit());
                source->set_reference(given->reference());
                if (HRESULT hr = kit().fill(*source); FAILED(hr)) return hr;
            }
            if (DDMember* m = source->members().find(com::str(member.bstrVal))) result = target(m->reference());
            return S_OK;
        },
        collection, member);
}

ComponentModel::ComponentModel(Kit& kit)
    : Impl(kit, "ComponentModel", "IComponentModel"),
      registry_(make<DDItemRegistry>(kit)),
      log_(make<DDErrorLog>(kit)) {}

HRESULT ComponentModel::get_Items(IDDItemRegistry** registry) {
    return prop("Items", registry, [&](IDDItemRegistry*& r) {
        // copy gives each caller its own reference to the same registry, so items added through
        // one caller are found by all.
        r = registry_.copy();
        return S_OK;
    });
}

HRESULT ComponentModel::get_ErrorLog(IDDErrorLog** log) {
    return prop("ErrorLog", log, [&](IDDErrorLog*& l) {
        l = log_.copy();
        return S_OK;
    });
}

HRESULT ComponentModel::CreateMethodContext(IDDItem* obj, BSTR name, IDDBuiltins** context) {
    return get(
        "CreateMethodContext", context,
        [&](IDDBuiltins*& c) {
            // Without a factory this fails with E_NOTIMPL; otherwise the factory's HRESULT and
            // context are passed back unchanged.
            if (!factory_) return E_NOTIMPL;
            return factory_(obj, name, &c);
        },
        obj, name);
}

}  // namespace refkit
