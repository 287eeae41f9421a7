/*
 * Implements the reference kit's references, the registry view of an object, the item registry and
 * the error log. A DDReference holds a name and a kind; a registered object hands out one DDItem
 * view, which keeps the object alive and, when destroyed, clears the object's pointer to it.
 * DDItemRegistry keeps every added item in order and indexes each by its reference's name and
 * kind, so Item and find return the newest item added under that pair.
 */
#include "refkit/items.h"

#include "refkit/kit.h"

namespace refkit {

namespace {

// Init accepts only the eight kinds listed here and refuses any other value.
bool known_kind(LONG kind) {
    switch (kind) {
    case kit::ItemKind::variable:
    case kit::ItemKind::command:
    case kit::ItemKind::menu:
    case kit::ItemKind::edit_display:
    case kit::ItemKind::method:
    case kit::ItemKind::refresh_relation:
    case kit::ItemKind::item_array:
    case kit::ItemKind::collection:
        return true;
    default:
        return false;
    }
}

// Joins name and kind into one map key: the name, a NUL, then the character u'0' plus the kind, so
// name "PV" with kind 1 becomes "PV", NUL, "1".
std::u16string key(std::u16string_view name, LONG kind) {
    std::u16string k(name);
    k += u'\0';
    k += static_cast<char16_t>(u'0' + kind);
    return k;
}

}  // namespace

// DDReference

HRESULT DDReference::Init(BSTR name, LONG kind) {
    return act(
        "Init",
        [&] {
            // Both checks run before any assignment, so a refused Init leaves the earlier name and
            // kind in place.
            if (!name) return E_INVALIDARG;
            if (!known_kind(kind)) return E_INVALIDARG;
            name_.assign(name);
            kind_ = kind;
            return S_OK;
        },
        name, kind);
}

HRESULT DDReference::get_ItemName(BSTR* out) {
    return prop("ItemName", out, [&](BSTR& s) {
        // A null name gives a null BSTR, not an empty one.
        s = name_.null ? nullptr : com::alloc_bstr(name_.value);
        return S_OK;
    });
}

HRESULT DDReference::get_ItemKind(LONG* out) {
    return prop("ItemKind", out, [&](LONG& k) {
        k = kind_;
        return S_OK;
    });
}

// Writes (name,kind) with the name quoted, or the word null in its place.
void DDReference::describe(std::string& out) const {
    out += '(';
    out += name_.null ? std::string("null") : quote(name_.value);
    out += ',';
    out += std::to_string(kind_);
    out += ')';
}

// Host-side setter: unlike Init it does not check the kind.
void DDReference::init(std::u16string_view name, LONG kind) {
    name_.written = true;
    name_.null = false;
    name_.value = std::u16string(name);
    kind_ = kind;
}

// DDItem

DDItem::DDItem(Kit& kit, ItemOwner& owner)
    : Impl(kit, "DDItem", "IDDItem"), owner_(owner), object_(owner.owner_unknown()) {}

// Clears the owner's non-owning pointer to this view, so the owner's next item_view builds a new
// view instead of returning this freed one.
DDItem::~DDItem() { owner_.forget_item(); }

template <class I>
HRESULT DDItem::view(const char* member, I** out) {
    return get(member, out, [&](I*& r) {
        // detach hands the queried interface's reference to the caller.
        r = object_.as<I>().detach();
        return S_OK;
    });
}

HRESULT DDItem::AsVariable(IDDVariable** out) { return view("AsVariable", out); }
HRESULT DDItem::AsMethod(IDDMethod** out) { return view("AsMethod", out); }
HRESULT DDItem::AsItemArray(IDDItemArray** out) { return view("AsItemArray", out); }
HRESULT DDItem::AsCollection(IDDItemCollection** out) { return view("AsCollection", out); }

HRESULT DDItem::GetReference(IDDReference** out) {
    return get("GetReference", out, [&](IDDReference*& r) {
        DDReference* ref = owner_.reference();
        // The caller receives its own reference, hence the AddRef; an owner without a reference
        // yields null with S_OK.
        r = ref ? static_cast<IDDReference*>(ref) : nullptr;
        if (r) r->AddRef();
        return S_OK;
    });
}

// DDItemRegistry

HRESULT DDItemRegistry::Add(IDDItem* item) {
    return act(
        "Add",
        [&] {
            if (!item) return E_POINTER;
            auto* it = impl<DDItem>(item);
            if (!it) return E_INVALIDARG;
            // Only an item whose owner already has a named reference is registered; name and kind
            // are read now, so a later SetReference does not move its entry.
            DDReference* ref = it->owner().reference();
            if (!ref || ref->name().null) return E_INVALIDARG;
            items_.push_back(com::Ptr<DDItem>(it));
            // The index is the position just pushed; a second item with the same name and kind
            // overwrites this entry, and the first stays in items_ but is no longer found.
            index_[key(ref->name().value, ref->kind())] = items_.size() - 1;
            return S_OK;
        },
        item);
}

HRESULT DDItemRegistry::Item(IDDReference* reference, IDDItem** out) {
    return get(
        "Item", out,
        [&](IDDItem*& r) {
            auto* ref = impl<DDReference>(reference);
            // impl yields null for both a null and a foreign reference, so both give E_POINTER.
            if (!ref) return E_POINTER;
            DDItem* found = find(ref->name().value, ref->kind());
            if (!found) return E_INVALIDARG;
            r = found;
            r->AddRef();
            return S_OK;
        },
        reference);
}

DDItem* DDItemRegistry::find(std::u16string_view name, LONG kind) const {
    auto it = index_.find(key(name, kind));
    // The pointer is not AddRef'd; it stays valid while items_ holds the item, that is until
    // clear.
    return it == index_.end() ? nullptr : items_[it->second].get();
}

// Both are cleared together because index_ holds positions in items_.
void DDItemRegistry::clear() {
    items_.clear();
    index_.clear();
}

// DDErrorLog

HRESULT DDErrorLog::ReportError(BSTR text) {
    return act(
        "ReportError",
        [&] {
            // Texts are kept in the order reported until clear.
            texts_.emplace_back(com::str(text));
            return S_OK;
        },
        text);
}

}  // namespace refkit
