// The kit's ordered lists.
#pragma once

#include <vector>

#include "com/ptr.h"
#include "refkit/object.h"

namespace refkit {

// Where Add(entry, before, after) puts an entry in a list of `size` entries:
// before > 0 inserts in front of that 1-based position, else after > 0 after
// it, else the entry is appended. Positions beyond the list are refused.
inline HRESULT insert_position(std::size_t size, LONG before, LONG after, std::size_t* at) {
    if (before < 0 || after < 0) return E_INVALIDARG;
    if (before > 0) {
        if (static_cast<std::size_t>(before) > size + 1) return DISP_E_BADINDEX;
        *at = static_cast<std::size_t>(before) - 1;
    } else if (after > 0) {
        if (static_cast<std::size_t>(after) > size) return DISP_E_BADINDEX;
        *at = static_cast<std::size_t>(after);
    } else {
        *at = size;
    }
    return S_OK;
}

// An ordered list of objects with 1-based reading.
template <class I>
class ObjectList {
public:
    HRESULT add(I* entry, LONG before = 0, LONG after = 0) {
        if (!entry) return E_POINTER;
        std::size_t at;
        HRESULT hr = insert_position(entries_.size(), before, after, &at);
        if (FAILED(hr)) return hr;
        entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(at), com::Ptr<I>(entry));
        return S_OK;
    }
    HRESULT count(LONG& n) const {
        n = static_cast<LONG>(entries_.size());
        return S_OK;
    }
    HRESULT item(LONG index, I*& out) const {
        if (index < 1 || index > static_cast<LONG>(entries_.size())) return DISP_E_BADINDEX;
        out = entries_[static_cast<std::size_t>(index - 1)].copy();
        return S_OK;
    }
    const std::vector<com::Ptr<I>>& entries() const { return entries_; }

private:
    std::vector<com::Ptr<I>> entries_;
};

// A kit list of Entry objects (each of the kit class EntryImpl): Count and
// Item, and Add as the derived list declares it.
template <class Derived, class I, class Entry, class EntryImpl>
class KitList : public Impl<Derived, I> {
public:
    HRESULT STDMETHODCALLTYPE get_Count(LONG* count) override {
        return this->prop("Count", count, [&](LONG& n) { return list_.count(n); });
    }
    HRESULT STDMETHODCALLTYPE get_Item(LONG index, Entry** entry) override {
        return this->prop("Item", entry, [&](Entry*& e) { return list_.item(index, e); }, index);
    }

    const ObjectList<Entry>& list() const { return list_; }
    // Host side: appends outside the trace.
    void append(Entry* entry) { list_.add(entry); }

protected:
    using Impl<Derived, I>::Impl;

    HRESULT add(Entry* entry, LONG before, LONG after) {
        if (entry && !impl<EntryImpl>(entry)) return E_INVALIDARG;
        return list_.add(entry, before, after);
    }

    ObjectList<Entry> list_;
};

// A list whose Add takes positions (entry, before, after).
template <class Derived, class I, class Entry, class EntryImpl>
class PositionedList : public KitList<Derived, I, Entry, EntryImpl> {
public:
    HRESULT STDMETHODCALLTYPE Add(Entry* entry, LONG before, LONG after) override {
        return this->act("Add", [&] { return this->add(entry, before, after); }, entry, before, after);
    }

protected:
    using KitList<Derived, I, Entry, EntryImpl>::KitList;
};

// A list whose Add appends.
template <class Derived, class I, class Entry, class EntryImpl>
class AppendList : public KitList<Derived, I, Entry, EntryImpl> {
public:
    HRESULT STDMETHODCALLTYPE Add(Entry* entry) override {
        return this->act("Add", [&] { return this->add(entry, 0, 0); }, entry);
    }

protected:
    using KitList<Derived, I, Entry, EntryImpl>::KitList;
};

}  // namespace refkit
