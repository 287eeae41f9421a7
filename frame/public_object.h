// What the component's two public classes share: COM identity and reference
// counting, the count of live objects that decides unloading, error info
// support, and a default interface without members (dual, as automation
// clients expect).
#pragma once

#include <atomic>

#include "com/ptr.h"
#include "frame/module.h"

namespace frame {

// A default interface with no members: IDispatch that knows no name.
template <const IID& Iid>
struct DefaultInterface : IDispatch {
    static constexpr const IID& iid = Iid;

protected:
    ~DefaultInterface() = default;
};

template <class Derived, class Main, class Default>
class PublicObject : public Main, public Default, public ISupportErrorInfo {
public:
    PublicObject() { module::object_created(); }
    PublicObject(const PublicObject&) = delete;
    PublicObject& operator=(const PublicObject&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override {
        if (!ppv) return E_POINTER;
        if (riid == IID_IUnknown || riid == Main::iid) *ppv = static_cast<Main*>(this);
        else if (riid == Default::iid || riid == IID_IDispatch) *ppv = static_cast<Default*>(this);
        else if (riid == IID_ISupportErrorInfo) *ppv = static_cast<ISupportErrorInfo*>(this);
        else {
            *ppv = nullptr;
            return E_NOINTERFACE;
        }
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++refs_; }
    ULONG STDMETHODCALLTYPE Release() override {
        const ULONG left = --refs_;
        if (!left) delete static_cast<Derived*>(this);
        return left;
    }

    HRESULT STDMETHODCALLTYPE InterfaceSupportsErrorInfo(REFIID riid) override {
        return riid == Main::iid ? S_OK : S_FALSE;
    }

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        if (!count) return E_POINTER;
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo** info) override {
        if (info) *info = nullptr;
        return DISP_E_BADINDEX;
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT count, LCID, DISPID* ids) override {
        if (ids)
            for (UINT i = 0; i < count; ++i) ids[i] = -1;
        return DISP_E_UNKNOWNNAME;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
        return DISP_E_MEMBERNOTFOUND;
    }

protected:
    ~PublicObject() { module::object_destroyed(); }

private:
    std::atomic<ULONG> refs_{1};
};

}  // namespace frame
