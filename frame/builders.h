// The shapes of the builders that the dispatchers call, and the table entry
// of each item kind: one line per item, naming its builders. Each subsystem
// keeps the table of its own items (a builders.h of its folder); adding a
// builder is adding its line there.
#pragma once

#include "frame/host.h"
#include "frame/method.h"
#include "frame/variable.h"

namespace frame {

// The host's object of an item, with the kernel and component model of the call.
template <class I>
struct Target {
    Host host;
    I* obj;
    // The object; a null one fails at its first use.
    I& object() const { return *com::need(obj); }
};

using VarBuilder = void (*)(Variable&);
struct VariableEntry {
    Name name;
    VarBuilder attrs;
    VarBuilder validity;
};

using CommandBuilder = void (*)(const Target<IDDHartCommand>&);
struct CommandEntry {
    Name name;
    CommandBuilder attrs;
};

using ArrayBuilder = void (*)(const Target<IDDItemArray>&);
struct ArrayEntry {
    Name name;
    ArrayBuilder attrs;
};

using CollectionBuilder = void (*)(const Target<IDDItemCollection>&);
struct CollectionEntry {
    Name name;
    CollectionBuilder attrs;
};

using MenuBuilder = void (*)(const Target<IDDMenu>&);
struct MenuEntry {
    Name name;
    MenuBuilder attrs;
};

// A method body: the run of one method through its execution context.
using MethodBody = void (*)(IKernel* kernel, IComponentModel* model, BSTR name, IDDItem* obj, bool inAbort);
using MethodBuilder = void (*)(Method&);
struct MethodEntry {
    Name name;
    MethodBody body;
    MethodBuilder attrs;
    MethodBuilder validity;
};

}  // namespace frame
