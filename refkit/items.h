// References, reference lists, registry items, the item registry and the
// error log of the reference kit.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "kit/kit.h"
#include "refkit/lists.h"
#include "refkit/object.h"
#include "refkit/text.h"

namespace refkit {

class DDReference final : public Impl<DDReference, IDDReference> {
public:
    explicit DDReference(Kit& kit) : Impl(kit, "DDReference", "IDDReference") {}

    HRESULT STDMETHODCALLTYPE Init(BSTR name, LONG kind) override;
    HRESULT STDMETHODCALLTYPE get_ItemName(BSTR* name) override;
    HRESULT STDMETHODCALLTYPE get_ItemKind(LONG* kind) override;

    void describe(std::string& out) const override;

    const Text& name() const { return name_; }
    LONG kind() const { return kind_; }
    void init(std::u16string_view name, LONG kind);

private:
    Text name_;
    LONG kind_ = 0;
};

class DDReferenceList final : public PositionedList<DDReferenceList, IDDReferenceList, IDDReference, DDReference> {
public:
    explicit DDReferenceList(Kit& kit) : PositionedList(kit, "DDReferenceList", "IDDReferenceList") {}
};

// The side of an object that the registry sees: its reference.
class ItemOwner {
public:
    // The reference set with SetReference (null before).
    virtual DDReference* reference() const = 0;
    virtual IUnknown* owner_unknown() = 0;
    // Called by the item view when it goes away.
    virtual void forget_item() = 0;

protected:
    ~ItemOwner() = default;
};

// The registry view of a variable, method, command, array, collection, menu
// or relation.
class DDItem final : public Impl<DDItem, IDDItem> {
public:
    DDItem(Kit& kit, ItemOwner& owner);
    ~DDItem() override;

    HRESULT STDMETHODCALLTYPE AsVariable(IDDVariable** variable) override;
    HRESULT STDMETHODCALLTYPE AsMethod(IDDMethod** method) override;
    HRESULT STDMETHODCALLTYPE AsItemArray(IDDItemArray** array) override;
    HRESULT STDMETHODCALLTYPE AsCollection(IDDItemCollection** collection) override;
    HRESULT STDMETHODCALLTYPE GetReference(IDDReference** reference) override;

    ItemOwner& owner() const { return owner_; }
    IUnknown* object() const { return object_.get(); }
    template <class I>
    com::Ptr<I> as() const {
        return object_.as<I>();
    }

private:
    template <class I>
    HRESULT view(const char* member, I** out);

    ItemOwner& owner_;
    com::Ptr<IUnknown> object_;
};

// An object that is registered as an item: SetReference and Item.
template <class Derived, class I>
class Registered : public Impl<Derived, I>, public ItemOwner {
public:
    HRESULT STDMETHODCALLTYPE SetReference(IDDReference* reference) override {
        return this->act(
            "SetReference",
            [&] {
                if (!reference) return E_POINTER;
                auto* r = impl<DDReference>(reference);
                if (!r) return E_INVALIDARG;
                reference_ = com::Ptr<DDReference>(r);
                return S_OK;
            },
            reference);
    }
    HRESULT STDMETHODCALLTYPE get_Item(IDDItem** item) override {
        return this->prop("Item", item, [&](IDDItem*& out) {
            out = item_view().copy();
            return S_OK;
        });
    }

    DDReference* reference() const override { return reference_.get(); }
    IUnknown* owner_unknown() override { return this->unknown(); }
    // Host side: gives the object its reference outside the trace.
    void set_reference(DDReference* reference) { reference_ = com::Ptr<DDReference>(reference); }

    // The one registry item of this object while anything holds it.
    com::Ptr<IDDItem> item_view() {
        if (item_) return com::Ptr<IDDItem>(item_);
        auto fresh = com::Ptr<DDItem>::adopt(new DDItem(this->kit(), *this));
        item_ = fresh.get();
        return com::Ptr<IDDItem>(fresh.get());
    }
    void forget_item() override { item_ = nullptr; }

protected:
    using Impl<Derived, I>::Impl;

private:
    com::Ptr<DDReference> reference_;
    DDItem* item_ = nullptr;  // not owned: the item owns this object
};

class DDItemRegistry final : public Impl<DDItemRegistry, IDDItemRegistry> {
public:
    explicit DDItemRegistry(Kit& kit) : Impl(kit, "DDItemRegistry", "IDDItemRegistry") {}

    HRESULT STDMETHODCALLTYPE Add(IDDItem* item) override;
    HRESULT STDMETHODCALLTYPE Item(IDDReference* reference, IDDItem** item) override;

    // Host side: every item added, in order, and the newest of a name and kind.
    const std::vector<com::Ptr<DDItem>>& items() const { return items_; }
    DDItem* find(std::u16string_view name, LONG kind) const;
    void clear();

private:
    std::vector<com::Ptr<DDItem>> items_;
    std::unordered_map<std::u16string, std::size_t> index_;
};

class DDErrorLog final : public Impl<DDErrorLog, IDDErrorLog> {
public:
    explicit DDErrorLog(Kit& kit) : Impl(kit, "DDErrorLog", "IDDErrorLog") {}

    HRESULT STDMETHODCALLTYPE ReportError(BSTR text) override;

    const std::vector<std::u16string>& texts() const { return texts_; }
    void clear() { texts_.clear(); }

private:
    std::vector<std::u16string> texts_;
};

}  // namespace refkit
