// Planted method bodies under the checks of the names they hand their
// context (methods/names.h): CASE 0 is sound and compiles; each other case
// names one variable or method that is not registered, which must stop the
// compiler with the fault, the name and the function in its first lines, and
// the file in the line that says where it is required from (the expectations
// are in CMakeLists.txt beside this file).
#include <array>

#include "frame/numbered.h"
#include "methods/run.h"

namespace planted {

using methods::method;
using methods::Run;
using methods::var;
using methods::var_named;
using methods::Var;

// A body that names its variables as written, and an abort method.
[[maybe_unused]] void MethodBody_planted(IKernel* kernel, IComponentModel* model, BSTR name, IDDItem* obj,
                                         bool inAbort) {
    Run<methods::no_locals> run(kernel, model, name, obj, inAbort);
#if CASE == 1
    run.assign_integer(var<u"header_stat">, 0);  // not registered
#else
    run.assign_integer(var<u"header_state">, 0);
#endif
    run.assign_variable(var<u"header_status">, var<u"header_state">);
#if CASE == 3
    run.add_abort_method(method<u"return_to_norma">);  // not registered
#else
    run.add_abort_method(method<u"return_to_normal">);
#endif
}

// A family's constant, its variable's name made from the instance's number.
struct Check {
    Var flag;
};
template <int N>
constexpr Check planted_check() {
    return {.flag = var_named<frame::numbered<u"is_Curr", N, u"Symmetry">>};
}
inline constexpr Check IsCurr2Symmetry = planted_check<2>();
#if CASE == 2
// No ninth current output: a number that the family, growing, does not reach.
inline constexpr Check IsCurr9Symmetry = planted_check<9>();
#endif

// The planted methods table.
inline constexpr auto methods = std::to_array<frame::Name>({u"planted", u"return_to_normal"});
inline constexpr auto method_index = frame::name_index(methods);

}  // namespace planted

template <class Named>
constexpr frame::NameView methods::registered_methods() {
    return planted::method_index.view();
}
