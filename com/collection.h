// An automation collection: an ordered list of values, each optionally
// keyed by a name. Components hand it to hosts (empty compiler attributes,
// the local variables of a method run).
#pragma once

#include "com/ptr.h"

struct IAutomationCollection : IUnknown {
    // Appends value (copied as a variant copies: strings duplicated, objects
    // and by-reference values shared). key may be null; a key that is already
    // present is refused with E_INVALIDARG.
    virtual HRESULT STDMETHODCALLTYPE Add(const VARIANT* value, BSTR key) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Count(LONG* count) = 0;
    // index: a whole number from 1 to Count, or the key as a string.
    virtual HRESULT STDMETHODCALLTYPE Item(const VARIANT* index, VARIANT* value) = 0;
    // The key of the entry at 1-based position (null when it has none).
    virtual HRESULT STDMETHODCALLTYPE Key(LONG position, BSTR* key) = 0;
    static constexpr IID iid = {0x3F1A5C20, 0x7B44, 0x4E0D, {0x9C, 0x2E, 0x51, 0x6A, 0x0B, 0x8D, 0x33, 0x10}};

protected:
    ~IAutomationCollection() = default;
};

namespace com {

// A new, empty collection.
Ptr<IAutomationCollection> make_collection();

}  // namespace com
