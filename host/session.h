// One host session: the reference kit with a component loaded from its file,
// both public classes created, and the component's members called on the
// kit's objects one at a time, with the call trace of each.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/kinds.h"
#include "host/loader.h"
#include "kit/kit.h"
#include "refkit/kit.h"

namespace host {

class Session {
public:
    explicit Session(const std::string& componentPath);
    ~Session();

    refkit::Kit& kit() { return *kit_; }
    IDDDataModel& model() const { return *model_; }
    IKernelInformation& information() const { return *information_; }
    const Component& component() const { return component_; }

    // Runs every Init member, in the interface's order, outside the trace.
    // When one fails, failedMember (if given) receives its name.
    HRESULT init_all(const char** failedMember = nullptr);

    struct Result {
        HRESULT hr = S_OK;
        std::vector<std::string> trace;  // the component's calls during the member
        com::Ptr<IUnknown> object;       // the host's object of the item
        std::optional<bool> validity;    // the answer of a validity member
        std::string error;               // source and description of a failure
    };

    // Calls the Compute member of kind for name on the host's object of that
    // item: the registered one, or a new one for a name not registered.
    Result compute(Kind kind, std::u16string_view name);

private:
    com::Ptr<IUnknown> object_for(Kind kind, std::u16string_view name);

    Component component_;
    std::unique_ptr<refkit::Kit> kit_;
    com::Ptr<IDDDataModel> model_;
    com::Ptr<IKernelInformation> information_;
};

}  // namespace host
