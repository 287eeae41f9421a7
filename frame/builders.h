// The shapes of the builders that the dispatchers call, and the table entry
// of each item kind: one row per item, naming its builders. Each subsystem
// keeps the table of its own items (`<concern>_table.h` in its folder), in
// registration order: the other kinds register in the order of their rows,
// the variables in the order of `frame/catalogue.h`, which each table's rows
// keep. Adding an item is writing its builder and adding its row there; a
// variable also takes its position in `frame/catalogue.h`.
#pragma once

#include <type_traits>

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

// The validity rules a row can state besides a condition: no validity step
// at all, and SetValidity(true) alone.
struct NoValidity {};
struct AlwaysValid {};
inline constexpr NoValidity no_validity{};
inline constexpr AlwaysValid always_valid{};

// The validity step of a rule: nothing, SetValidity(true) alone, or
// SetValidity(true) then SetValidity(condition).
template <class R>
void validity_step(Variable& v, const R& rule) {
    if constexpr (std::is_same_v<R, NoValidity>)
        (void)v;
    else if constexpr (std::is_same_v<R, AlwaysValid>)
        v.validity();
    else
        v.validity(rule);
}

// The validity builder of a row: the validity step alone.
template <const auto& Rule>
void VarValidity(Variable& v) {
    validity_step(v, Rule);
}

// The attribute builder of a row: the validity step, then the item's own
// steps.
template <const auto& Rule, VarBuilder Steps>
void VarAttrs(Variable& v) {
    validity_step(v, Rule);
    Steps(v);
}

// A variable's row: its name, its validity rule (a condition, always_valid
// or no_validity) and the builder of the steps that follow validity.
template <const auto& Rule, VarBuilder Steps>
constexpr VariableEntry variable(Name name) {
    return {name, &VarAttrs<Rule, Steps>, &VarValidity<Rule>};
}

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

// The validity builder of every method: no method has a validity condition,
// so it sets nothing and the object keeps the validity it holds.
inline void MethodValidity(Method&) {}

// A method's row: its name, its body and its attribute builder; its validity
// builder is MethodValidity.
constexpr MethodEntry method(Name name, MethodBody body, MethodBuilder attrs) {
    return {name, body, attrs, &MethodValidity};
}

}  // namespace frame

// The row of a method, naming it once: the method `name` with its body
// MethodBody_<name> and its attribute builder MethodAttrs_<name>.
#define QIR_METHOD(name) ::frame::method(u"" #name, MethodBody_##name, MethodAttrs_##name)

// The row of a method of a family, naming it once: the family's body
// MethodBody_<family> and attribute builder MethodAttrs_<family> on the
// method's constant, which bears the method's name.
#define QIR_FAMILY_METHOD(family, name) \
    ::frame::method(u"" #name, MethodBody_##family<name>, MethodAttrs_##family<name>)
