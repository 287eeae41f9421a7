// The helpers with which the method attribute builders are written.
#pragma once

#include "frame/host.h"

namespace frame {

class Method {
public:
    Method(IKernel* kernel, IComponentModel* model, IDDMethod* obj) : host_{kernel, model}, obj_(obj) {}

    const Host& host() const { return host_; }
    IDDMethod& obj() const { return *com::need(obj_); }

    void label(Name text);
    void help(Name text);
    // ClearMethodClassFlags on ClassFlags, then the class on the set fetched anew.
    void method_class(LONG flag);

private:
    Host host_;
    IDDMethod* obj_;
};

}  // namespace frame
