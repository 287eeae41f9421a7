// Reference counting shared by the objects this layer creates.
#pragma once

#include <atomic>
#include <new>

#include "com/interfaces.h"

namespace comrt {

// One COM object implementing the interfaces Is...; Find answers
// QueryInterface for each of them and for IUnknown.
template <class Derived, class First, class... Rest>
class RefCounted : public First, public Rest... {
public:
    ULONG STDMETHODCALLTYPE AddRef() override { return ++refs_; }
    ULONG STDMETHODCALLTYPE Release() override {
        const ULONG left = --refs_;
        if (left == 0) delete static_cast<Derived*>(this);
        return left;
    }

protected:
    RefCounted() = default;
    ~RefCounted() = default;

    // Answers riid with the interface of this object that carries iid.
    template <class I>
    bool offer(REFIID riid, REFIID iid, void** ppv) {
        if (riid != iid) return false;
        *ppv = static_cast<I*>(static_cast<Derived*>(this));
        AddRef();
        return true;
    }

    HRESULT unknown(REFIID riid, void** ppv) {
        if (riid == IID_IUnknown) {
            *ppv = static_cast<First*>(static_cast<Derived*>(this));
            AddRef();
            return S_OK;
        }
        *ppv = nullptr;
        return E_NOINTERFACE;
    }

private:
    std::atomic<ULONG> refs_{1};
};

}  // namespace comrt
