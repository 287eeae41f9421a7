// A COM object's identity and lifetime: QueryInterface for each of its
// interfaces (and IUnknown, through the first), AddRef and Release.
#pragma once

#include <atomic>

#include "com/ptr.h"

namespace com {

template <class Derived, class First, class... Rest>
class Object : public First, public Rest... {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override {
        if (!ppv) return E_POINTER;
        *ppv = nullptr;
        if (riid == IID_IUnknown) *ppv = static_cast<First*>(static_cast<Derived*>(this));
        else
            ((riid == iid_of<First>() && (*ppv = static_cast<First*>(static_cast<Derived*>(this)))) ||
             ... || (riid == iid_of<Rest>() && (*ppv = static_cast<Rest*>(static_cast<Derived*>(this)))));
        if (!*ppv) return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++refs_; }
    ULONG STDMETHODCALLTYPE Release() override {
        const ULONG left = --refs_;
        if (left == 0) delete static_cast<Derived*>(this);
        return left;
    }

protected:
    Object() = default;
    ~Object() = default;

private:
    std::atomic<ULONG> refs_{1};
};

}  // namespace com
