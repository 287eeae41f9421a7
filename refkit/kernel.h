// The host's kernel and component model.
#pragma once

#include <functional>

#include "refkit/items.h"

namespace refkit {

class Kernel final : public Impl<Kernel, IKernel> {
public:
    explicit Kernel(Kit& kit) : Impl(kit, "Kernel", "IKernel") {}

    // Each lookup answers the registered object of that name and kind, or no
    // object. Before handing out an array or a collection the kernel has the
    // component compute its attributes afresh; a variable is computed the
    // first time it is handed out. Array elements and collection members are
    // answered from attributes computed on a fresh object at the time of the
    // request. That work is the host's own and not part of the trace.
    HRESULT STDMETHODCALLTYPE GetVariable(IDDReference* reference, IDDVariable** variable) override;
    HRESULT STDMETHODCALLTYPE GetItemArray(IDDReference* reference, IDDItemArray** array) override;
    HRESULT STDMETHODCALLTYPE GetCollection(IDDReference* reference, IDDItemCollection** collection) override;
    HRESULT STDMETHODCALLTYPE GetMethod(IDDReference* reference, IDDMethod** method) override;
    HRESULT STDMETHODCALLTYPE GetArrayElement(IDDItemArray* array, VARIANT index, IDDItem** item) override;
    HRESULT STDMETHODCALLTYPE GetCollectionMember(IDDItemCollection* collection, VARIANT member,
                                                  IDDItem** item) override;

private:
    DDItem* lookup(IDDReference* reference, LONG kind) const;
    IDDItem* target(DDReference* reference) const;
};

class ComponentModel final : public Impl<ComponentModel, IComponentModel> {
public:
    explicit ComponentModel(Kit& kit);

    HRESULT STDMETHODCALLTYPE get_Items(IDDItemRegistry** registry) override;
    HRESULT STDMETHODCALLTYPE get_ErrorLog(IDDErrorLog** log) override;
    HRESULT STDMETHODCALLTYPE CreateMethodContext(IDDItem* obj, BSTR name, IDDBuiltins** context) override;

    DDItemRegistry& registry() const { return *registry_; }
    DDErrorLog& error_log() const { return *log_; }

    // Makes the method execution context of one run; without one,
    // CreateMethodContext fails with E_NOTIMPL.
    using ContextFactory = std::function<HRESULT(IDDItem* obj, BSTR name, IDDBuiltins** context)>;
    void set_context_factory(ContextFactory factory) { factory_ = std::move(factory); }

private:
    com::Ptr<DDItemRegistry> registry_;
    com::Ptr<DDErrorLog> log_;
    ContextFactory factory_;
};

}  // namespace refkit
