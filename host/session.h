// One host session: the reference kit with a component loaded from its file,
// both public classes created, and the component's members called on the
// kit's objects one at a time, with the call trace of each.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/loader.h"
#include "kit/kit.h"
#include "refkit/kit.h"

namespace host {

// What a Compute member is asked for.
enum class Kind { var, var_validity, var_type, command, menu, method, method_validity, array, collection, relation };

std::optional<Kind> parse_kind(std::string_view text);
const char* kind_name(Kind kind);
// The IDDDataModel member that computes a Kind ("ComputeVarAttrs", ...).
const char* member_name(Kind kind);
// The item kind (DDItemKind) of the objects a Kind works on.
LONG item_kind(Kind kind);
// The short name of an item kind ("var", "command", ...), as `ddhost items` prints it.
const char* item_kind_name(LONG itemKind);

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

// The value forms of --set NAME=VALUE: 30 (I2, or I4 when it does not fit),
// 0.5 (R8), "text" (BSTR), empty (EMPTY), null (NULL), or TYPE:value with TYPE
// one of I2, I4, R4, R8, UI1, BOOL, BSTR. Texts are decoded from UTF-8 with
// host::decode. A number must be a finite value of the type it is stored as:
// a whole number beyond I4 (untyped) or beyond its given type, and a real
// number that overflows or underflows its type, are refused like a malformed
// text. Nothing when the text is refused; why (if given) then receives the
// reason.
std::optional<com::Variant> parse_value(std::string_view text, std::string* why = nullptr);

// Names checked against the registry, as a host would before it asks for an
// item: nothing when name is a registered item of itemKind, otherwise one
// line saying so, with the nearest registered names of that kind.
std::optional<std::string> unregistered(const refkit::DDItemRegistry& registry, LONG itemKind,
                                        std::u16string_view name);
// The registered names of itemKind nearest to name by edit distance (a change
// of letter case counts half an edit), at most count, nearest first, ties in
// registration order.
std::vector<std::u16string> nearest_names(const refkit::DDItemRegistry& registry, LONG itemKind,
                                          std::u16string_view name, std::size_t count = 3);

}  // namespace host
