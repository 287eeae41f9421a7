/*
 * Method's setters write a label, help text or method class onto the wrapped IDDMethod, passing
 * each HRESULT to com::check. method_class clears the class flags through ClearMethodClassFlags,
 * then fetches the flag set again before setting the one flag.
 */
#include "frame/method.h"

#include "frame/clear_flags.h"

namespace frame {

void Method::label(Name text) { com::check(obj().SetLabel(com::Bstr(text).get())); }

void Method::help(Name text) { com::check(obj().SetHelp(com::Bstr(text).get())); }

void Method::method_class(LONG flag) {
    auto set = fetch<IDDMethodClassFlags>([&](IDDMethodClassFlags** out) { return obj().get_ClassFlags(out); });
    ClearMethodClassFlags(host_.kernel, host_.model, set.get());
    auto now = fetch<IDDMethodClassFlags>([&](IDDMethodClassFlags** out) { return obj().get_ClassFlags(out); });
    com::check(now->SetFlag(flag, VARIANT_TRUE));
}

}  // namespace frame
