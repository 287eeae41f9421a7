// Loads a component from its file and creates its classes through its
// exports, as a host does.
#pragma once

#include <stdexcept>
#include <string>

#include "com/ptr.h"

namespace host {

// A component file that does not load or lacks an export.
class LoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Component {
public:
    explicit Component(const std::string& path);
    ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    template <class I>
    com::Ptr<I> create(REFCLSID clsid) const {
        com::Ptr<IClassFactory> factory;
        com::check(get_class_object_(clsid, IID_IClassFactory, factory.put_void()));
        com::Ptr<I> object;
        com::check(com::need(factory)->CreateInstance(nullptr, com::iid_of<I>(), object.put_void()));
        return object;
    }

    HRESULT get_class_object(REFCLSID clsid, REFIID riid, void** ppv) const { return get_class_object_(clsid, riid, ppv); }
    HRESULT can_unload_now() const { return can_unload_now_(); }
    HRESULT register_server() const { return register_server_(); }
    HRESULT unregister_server() const { return unregister_server_(); }
    const std::string& path() const { return path_; }

    // The component built next to the running program.
    static std::string default_path();

private:
    std::string path_;
    void* handle_ = nullptr;
    HRESULT(STDAPICALLTYPE* get_class_object_)(REFCLSID, REFIID, void**) = nullptr;
    HRESULT(STDAPICALLTYPE* can_unload_now_)() = nullptr;
    HRESULT(STDAPICALLTYPE* register_server_)() = nullptr;
    HRESULT(STDAPICALLTYPE* unregister_server_)() = nullptr;
};

}  // namespace host
