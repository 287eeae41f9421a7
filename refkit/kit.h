// The reference host kit: an in-memory implementation of every kit class and
// host object. It provides the kit classes to components through the class
// table, keeps the registry, the error log and the current values, and
// records every call that a component makes on its objects (the trace).
//
// Each thread may have kits of its own: a kit belongs to the thread that made
// it, and the kit classes make their objects for the calling thread's newest
// kit, so kits on several threads (one per apartment, as a host may run them)
// share nothing but the class table. On one thread the newest kit serves.
// Host-side code reads the state of kit objects through their C++ accessors
// (refkit::impl<DDVariable>(ptr)->label() ...), never through the kit
// interfaces, so that nothing but the component's calls enters the trace.
#pragma once

#include <atomic>
#include <memory>
#include <vector>

#include "refkit/arrays.h"
#include "refkit/commands.h"
#include "refkit/items.h"
#include "refkit/kernel.h"
#include "refkit/menus.h"
#include "refkit/method_context.h"
#include "refkit/methods.h"
#include "refkit/relations.h"
#include "refkit/trace.h"
#include "refkit/values.h"
#include "refkit/variables.h"

namespace refkit {

class Kit {
public:
    Kit();
    ~Kit();
    Kit(const Kit&) = delete;
    Kit& operator=(const Kit&) = delete;

    // The calling thread's newest kit, or null.
    static Kit* current();

    // Objects of this kit alive now.
    long live() const { return live_.load(); }
    // The references held to objects of this kit now, in all (the sum of their
    // reference counts): a reference kept on an object that the kit keeps
    // alive anyway shows here, not in live().
    long references() const { return references_.load(); }

    Trace& trace() { return trace_; }
    Values& values() { return values_; }

    Kernel& kernel() const { return *kernel_; }
    ComponentModel& component_model() const { return *model_; }
    DDItemRegistry& registry() const { return model_->registry(); }
    DDErrorLog& error_log() const { return model_->error_log(); }
    DDReferenceList& command_list() const { return *commands_; }
    DDReferenceList& relation_list() const { return *relations_; }

    // The component whose Compute members the kernel calls for its own work.
    void attach(IDDDataModel* model) { data_model_ = com::Ptr<IDDDataModel>(model); }
    IDDDataModel* data_model() const { return data_model_.get(); }

    // The method execution contexts that the component model hands out (its
    // context factory by default): their script, and the contexts made.
    MethodContexts& method_contexts() { return method_contexts_; }
    MethodContextScript& method_context_script() { return method_contexts_.script(); }

    // Host work on the component, outside the trace: computes the attributes
    // of obj, named after its reference. Without an attached component it
    // does nothing.
    HRESULT fill(DDVariable& obj);
    // The same through ComputeVarType, as a host asks for a variable's type.
    HRESULT fill_type(DDVariable& obj);
    HRESULT fill(DDItemArray& obj);
    HRESULT fill(DDItemCollection& obj);

    // Releases every registered item and clears the lists, the error log,
    // the values and the method contexts (with their script).
    void reset();

private:
    friend class KitObject;
    // First, so that they outlive every object that the members hold.
    std::atomic<long> live_{0};
    std::atomic<long> references_{0};
    Trace trace_;
    Values values_;
    com::Ptr<Kernel> kernel_;
    com::Ptr<ComponentModel> model_;
    com::Ptr<DDReferenceList> commands_, relations_;
    com::Ptr<IDDDataModel> data_model_;
    std::vector<DWORD> cookies_;
    MethodContexts method_contexts_{*this};
};

}  // namespace refkit
