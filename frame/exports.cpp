// The four entry points of the in-process server and the class objects of
// the two public classes.
#include <new>

#include "com/object.h"
#include "frame/data_model.h"
#include "frame/exports.h"
#include "frame/identifiers.h"
#include "frame/kernel_information.h"
#include "frame/module.h"
#include "frame/self_registration.h"

namespace frame {
namespace {

// A class factory for T that counts itself among the module's live objects from construction to
// destruction, so DllCanUnloadNow says no while any factory exists.
template <class T>
class ClassFactory final : public com::Object<ClassFactory<T>, IClassFactory> {
public:
    ClassFactory() { module::object_created(); }

    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID riid, void** ppv) override {
        if (!ppv) return E_POINTER;
        *ppv = nullptr;
        // Aggregation is refused, and *ppv has already been nulled, so the caller never sees a
        // stale pointer.
        if (outer) return CLASS_E_NOAGGREGATION;
        T* object = new (std::nothrow) T();
        if (!object) return E_OUTOFMEMORY;
        // The Release after QueryInterface drops the creation reference: on success the interface
        // handed out keeps the object alive; on failure the object is destroyed here.
        const HRESULT hr = object->QueryInterface(riid, ppv);
        object->Release();
        return hr;
    }

    HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) override {
        // Any nonzero BOOL counts as a lock request; FALSE releases one lock.
        module::lock(lock != FALSE);
        return S_OK;
    }

private:
    // The destructor is private and only the com::Object base may call it, so a factory is
    // destroyed through Release alone.
    friend class com::Object<ClassFactory<T>, IClassFactory>;
    ~ClassFactory() { module::object_destroyed(); }
};

template <class T>
HRESULT class_object(REFIID riid, void** ppv) {
    auto* factory = new (std::nothrow) ClassFactory<T>();
    if (!factory) return E_OUTOFMEMORY;
    const HRESULT hr = factory->QueryInterface(riid, ppv);
    factory->Release();
    return hr;
}

}  // namespace
}  // namespace frame

extern "C" HRESULT STDAPICALLTYPE DllGetClassObject(REFCLSID clsid, REFIID riid, void** ppv) {
    if (!ppv) return E_POINTER;
    *ppv = nullptr;
    // Only these two CLSIDs are served; any other gets CLASS_E_CLASSNOTAVAILABLE with *ppv left
    // null.
    if (clsid == frame::CLSID_KernelInformation) return frame::class_object<frame::KernelInformation>(riid, ppv);
    if (clsid == frame::CLSID_DDDataModel) return frame::class_object<frame::DDDataModel>(riid, ppv);
    return CLASS_E_CLASSNOTAVAILABLE;
}

extern "C" HRESULT STDAPICALLTYPE DllCanUnloadNow() {
    return frame::module::can_unload() ? S_OK : S_FALSE;
}

extern "C" HRESULT STDAPICALLTYPE DllRegisterServer() { return frame::register_server(); }

extern "C" HRESULT STDAPICALLTYPE DllUnregisterServer() { return frame::unregister_server(); }
