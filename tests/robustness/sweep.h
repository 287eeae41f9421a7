// Every member of the data model called the way a host calls it, on the
// reference kit, one call at a time: the eight Init members, and for every
// registered item its Compute members, its validity member and, for methods,
// ExecuteMethodBody. Each call runs on a fresh host object of the item (the
// registered one's reference, nothing else), so that a call leaves nothing
// behind that the next one sees; the tests inject a failure or a null answer
// into one call and compare with the clean run. Every call also notes the
// references that it left on the host's own objects and on every other kit
// object.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/session.h"
#include "kit/kit.h"
#include "refkit/kit.h"

namespace robustness {

// One member call: an Init member (init >= 0), or a member on one item.
struct Target {
    int init = -1;  // index into init_names
    host::Kind kind = host::Kind::var;
    bool body = false;  // ExecuteMethodBody
    std::u16string name;

    std::string label() const;
    // The member called: "InitMenus", "ComputeVarAttrs", "ExecuteMethodBody", ...
    std::string member() const;
};

inline constexpr const char* init_names[] = {"InitVariables", "InitCommands",   "InitCollections", "InitMenus",
                                             "InitEditDisplays", "InitMethods", "InitRelations",  "InitArrays"};
inline constexpr int init_count = 8;

// What one call did.
struct Outcome {
    HRESULT hr = S_OK;
    std::vector<std::string> lines;  // the trace of the call (when kept)
    long calls = 0;                  // the kit calls it made
    std::vector<long> object_calls;  // positions of its calls that gave an object
    bool returned_obj = false;       // a Compute member answered with Obj itself
    bool returned_none = false;      // a Compute member answered with no object
    std::optional<bool> validity;
    bool error_info = false;
    std::u16string error_source, error_description;
    std::vector<std::u16string> reported;  // texts the error log got
    long live_after = 0;                   // the kit's objects once the call's objects are gone
    // The host's own objects (kernel, component model, registry, error log
    // and lists) whose reference count the call changed, by their role, and
    // by how much.
    std::vector<std::pair<std::string, long>> held;
    // How many more references are held to the kit's other objects once the
    // call's objects are gone (Kit::references, less those in held): a
    // reference kept on an object that the kit keeps alive anyway, such as a
    // registered variable, shows here and not in live_after.
    long references = 0;

    // The trace, the result and the error log as one text.
    std::string text() const;
};

// The values of the variables that a sweep runs under: "none", or "fixed"
// (the access state, the module table, measuring modes, units and output
// settings, in the variant types a host hands over).
std::vector<std::pair<std::u16string, com::Variant>> value_grid(const std::string& name);

class Runner {
public:
    // A kit of the calling thread and a data model of the component.
    Runner(refkit::Kit& kit, IDDDataModel& model) : kit_(kit), model_(model) {}

    // Registers every item (Init members in order, unrecorded) and sets the
    // values; then the targets are the Init members and every item's members.
    HRESULT prepare(const std::vector<std::pair<std::u16string, com::Variant>>& values);
    std::vector<Target> targets() const;

    // One call; inject (may be null) is applied to the trace just before it;
    // without lines the calls are only counted.
    // Init members run on an empty registry and fresh lists, which are
    // emptied again afterwards; every call leaves the values and the error
    // log as it found them.
    Outcome run(const Target& target, const std::function<void(refkit::Trace&)>& inject = {}, bool lines = true);

    // The kit's objects while nothing of a call is alive (after prepare).
    long resting() const { return resting_; }

private:
    Outcome run_init(int index, const std::function<void(refkit::Trace&)>& inject, bool lines);
    Outcome run_item(const Target& target, const std::function<void(refkit::Trace&)>& inject, bool lines);

    refkit::Kit& kit_;
    IDDDataModel& model_;
    std::vector<std::pair<std::u16string, com::Variant>> values_;
    std::vector<Target> items_;
    long resting_ = 0;
};

// A whole sweep: every target's clean run as text (as Outcome::text gives
// it), and the number of member calls it made.
struct Sweep {
    std::string text;
    long member_calls = 0;
};
Sweep full_sweep(refkit::Kit& kit, IDDDataModel& model, const std::string& grid);

}  // namespace robustness
