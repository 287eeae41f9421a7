// The host's side of every builder: the kernel and the component model of
// the call, and the few things builders ask of them. Each read is made anew,
// nothing is cached.
#pragma once

#include <string_view>

#include "com/ptr.h"
#include "kit/kit.h"

namespace frame {

using Name = std::u16string_view;

// A new object of a kit class (new DDReference, ...).
template <class I>
com::Ptr<I> create(REFCLSID clsid) {
    com::Ptr<I> object;
    com::check(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, com::iid_of<I>(), object.put_void()));
    com::need(object);
    return object;
}

// A new reference: a new DDReference, then Init(name, kind).
com::Ptr<IDDReference> make_reference(Name name, LONG kind);

// A property or method result that must be an object: get(&out) must succeed
// and give one.
template <class R, class F>
com::Ptr<R> fetch(F&& get) {
    com::Ptr<R> out;
    com::check(get(out.put()));
    com::need(out);
    return out;
}

struct Host {
    IKernel* kernel;
    IComponentModel* model;

    // The variable of that name: a new reference (name, kind 0), then
    // IKernel.GetVariable. The kernel must answer with a variable.
    com::Ptr<IDDVariable> variable(Name name) const;
    // The current value of a variable: the lookup above, then IDDVariable.Value.
    com::Variant value(Name name) const;
    // Sends one text to the component model's error log (fetched anew).
    void report(Name text) const;
};

}  // namespace frame
