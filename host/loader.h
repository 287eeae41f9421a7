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

// A member of a loaded component that failed; the text names the file, the
// member and the failure.
class ComponentError : public std::runtime_error {
public:
    ComponentError(const std::string& what, HRESULT hr) : std::runtime_error(what), hr_(hr) {}
    HRESULT code() const { return hr_; }

private:
    HRESULT hr_;
};

// "0x80004005", and the source and description of the error info that the
// failed member left, if any.
std::string describe_failure(HRESULT hr);

// A component file. Off Windows its layout is checked before it is mapped
// (host/elf_check.h), and a LoadError refuses a file that is not a regular
// file, not an ELF shared object of this machine's class, byte order and
// machine, or whose program headers break the ELF rules: a malformed program
// header table, the headers or a segment reaching past the end of the file
// (a file cut inside a segment), a segment larger in the file than in memory
// or reaching past the end of the address space, an alignment that is not a
// power of two, an address and offset that differ modulo the alignment, no
// loadable segment, loadable segments out of address order or overlapping,
// more than one dynamic segment, or a dynamic, note, TLS, program-header,
// GNU-property, exception-frame or RELRO segment that is not inside one
// loadable segment at that segment's offset-to-address shift. Section
// headers and symbols are not read, as the system loader does not read them:
// a file cut after its last segment loads. That is all a check before
// loading can see: a file whose layout passes but whose code or data are
// corrupted, or whose program headers keep every rule but describe another
// image than the one in the file (permissions changed, sizes shrunk,
// segments moved), reaches the system loader and the component's own
// initialisers, and may crash the process there. On Windows the system
// loader does its own checks.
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

    // The same, a failure thrown as a ComponentError that names the file, the
    // member (DllGetClassObject or IClassFactory.CreateInstance) and the class.
    template <class I>
    com::Ptr<I> create(REFCLSID clsid, const char* className) const {
        com::Ptr<IClassFactory> factory;
        HRESULT hr = get_class_object_(clsid, IID_IClassFactory, factory.put_void());
        if (SUCCEEDED(hr) && !factory) hr = E_POINTER;
        if (FAILED(hr)) fail("DllGetClassObject", className, hr);
        com::Ptr<I> object;
        hr = factory->CreateInstance(nullptr, com::iid_of<I>(), object.put_void());
        if (SUCCEEDED(hr) && !object) hr = E_POINTER;
        if (FAILED(hr)) fail("IClassFactory.CreateInstance", className, hr);
        return object;
    }

    HRESULT get_class_object(REFCLSID clsid, REFIID riid, void** ppv) const {
        return get_class_object_(clsid, riid, ppv);
    }
    HRESULT can_unload_now() const { return can_unload_now_(); }
    HRESULT register_server() const { return register_server_(); }
    HRESULT unregister_server() const { return unregister_server_(); }
    const std::string& path() const { return path_; }

    // A member of the component that failed, as one line: the file, what
    // failed (the member with its item or class), then error.
    ComponentError failure(const std::string& what, const std::string& error, HRESULT hr) const;

    // The component built next to the running program.
    static std::string default_path();

private:
    [[noreturn]] void fail(const char* member, const char* className, HRESULT hr) const;

    std::string path_;
    void* handle_ = nullptr;
    HRESULT(STDAPICALLTYPE* get_class_object_)(REFCLSID, REFIID, void**) = nullptr;
    HRESULT(STDAPICALLTYPE* can_unload_now_)() = nullptr;
    HRESULT(STDAPICALLTYPE* register_server_)() = nullptr;
    HRESULT(STDAPICALLTYPE* unregister_server_)() = nullptr;
};

}  // namespace host
