/*
 * Implements the automation collection as a vector of entries, each a variant copy of the added
 * value plus an optional key. Add refuses a non-null key that is already present. Item looks up a
 * string index by key; any other index is compared numerically with each position from 1 to Count.
 * Key returns the key at a 1-based position. Errors thrown while copying become HRESULTs.
 */
#include "com/collection.h"

#include <atomic>
#include <string>
#include <vector>

#include "com/compare.h"
#include "com/object.h"

namespace com {
namespace {

class Collection final : public Object<Collection, IAutomationCollection> {
public:
    HRESULT STDMETHODCALLTYPE Add(const VARIANT* value, BSTR key) override try {
        if (!value) return E_POINTER;
        // Null keys never clash, so any number of entries may have no key.
        if (key && find(str(key)) >= 0) return E_INVALIDARG;
        entries_.push_back({Variant(*value), Bstr::copy_of(key)});
        return S_OK;
    } catch (const Error& e) {
        return e.code();
    } catch (...) {
        return E_OUTOFMEMORY;
    }

    HRESULT STDMETHODCALLTYPE get_Count(LONG* count) override {
        if (!count) return E_POINTER;
        *count = static_cast<LONG>(entries_.size());
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE Item(const VARIANT* index, VARIANT* value) override {
        if (!index || !value) return E_POINTER;
        long position = -1;
        // A string index is always treated as a key. Item("2") looks for the key "2", not the
        // second entry.
        if (index->vt == VT_BSTR) {
            position = find(str(index->bstrVal));
        } else {
            // With three entries, an index of 2.0 matches position 2. An index of 2.5 or 7 matches
            // nothing and gives DISP_E_BADINDEX, and so does any index on an empty collection. An
            // index that cannot be compared, such as Null, gives DISP_E_TYPEMISMATCH.
            for (long i = 1; i <= static_cast<long>(entries_.size()); ++i) {
                Order o;
                if (FAILED(compare(*index, Variant::i4(i).get(), &o))) return DISP_E_TYPEMISMATCH;
                if (o == Order::equal) position = i - 1;
            }
        }
        if (position < 0) return DISP_E_BADINDEX;
        // VariantCopy clears its destination first, so the caller's possibly uninitialised variant
        // is made empty before the copy.
        VariantInit(value);
        return VariantCopy(value, &entries_[position].value.get());
    }

    HRESULT STDMETHODCALLTYPE Key(LONG position, BSTR* key) override try {
        if (!key) return E_POINTER;
        *key = nullptr;
        // Positions are 1-based: 0 and Count+1 are both out of range.
        if (position < 1 || position > static_cast<LONG>(entries_.size())) return DISP_E_BADINDEX;
        *key = Bstr(entries_[position - 1].key).detach();
        return S_OK;
    } catch (const Error& e) {
        return e.code();
    }

private:
    struct Entry {
        Variant value;
        Bstr key;
    };
    // Returns the 0-based index of the first entry with an equal non-null key, or -1 when there is
    // none.
    long find(std::u16string_view key) const {
        for (std::size_t i = 0; i < entries_.size(); ++i)
            if (!entries_[i].key.is_null() && entries_[i].key.str() == key) return static_cast<long>(i);
        return -1;
    }
    friend class Object<Collection, IAutomationCollection>;
    // The destructor is private, so the object is deleted only through Object's Release.
    ~Collection() = default;

    std::vector<Entry> entries_;
};

}  // namespace

Ptr<IAutomationCollection> make_collection() { return Ptr<IAutomationCollection>::adopt(new Collection()); }

}  // namespace com
