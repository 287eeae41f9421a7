/*
 * Clears a variable's write and read handling, or every variable-class or method-class flag from
 * the kit's first to its last, setting each to false. Each call's result goes through com::check.
 */
#include "frame/clear_flags.h"

#include "com/ptr.h"

namespace frame {

void ClearVarHandling(IKernel*, IComponentModel*, IDDVariable* obj) {
    com::check(com::need(obj)->SetHandling(kit::Handling::write, VARIANT_FALSE));
    com::check(obj->SetHandling(kit::Handling::read, VARIANT_FALSE));
}

void ClearVarClassFlags(IKernel*, IComponentModel*, IDDVarClassFlags* flags) {
    com::need(flags);
    // Flags are cleared one by one in rising order, from kit::VarClass::first to
    // kit::VarClass::last inclusive.
    for (LONG n = kit::VarClass::first; n <= kit::VarClass::last; ++n) com::check(flags->SetFlag(n, VARIANT_FALSE));
}

void ClearMethodClassFlags(IKernel*, IComponentModel*, IDDMethodClassFlags* flags) {
    com::need(flags);
    for (LONG n = kit::MethodClass::first; n <= kit::MethodClass::last; ++n)
        com::check(flags->SetFlag(n, VARIANT_FALSE));
}

}  // namespace frame
