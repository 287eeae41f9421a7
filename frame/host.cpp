/*
 * Carries out the Host requests and the reference helper: each call builds a fresh DDReference or
 * fetches the error log anew, so nothing outlives the call, and every failing HRESULT is raised
 * through com::check.
 */
#include "frame/host.h"

namespace frame {

com::Ptr<IDDReference> make_reference(Name name, LONG kind) {
    auto reference = create<IDDReference>(kit::CLSID_DDReference);
    com::check(reference->Init(com::Bstr(name).get(), kind));
    return reference;
}

com::Ptr<IDDVariable> Host::variable(Name name) const {
    auto reference = make_reference(name, kit::ItemKind::variable);
    return fetch<IDDVariable>([&](IDDVariable** out) { return com::need(kernel)->GetVariable(reference.get(), out); });
}

com::Variant Host::value(Name name) const {
    auto v = variable(name);
    com::Variant result;
    com::check(v->get_Value(result.put()));
    return result;
}

void Host::report(Name text) const {
    auto log = fetch<IDDErrorLog>([&](IDDErrorLog** out) { return com::need(model)->get_ErrorLog(out); });
    com::check(log->ReportError(com::Bstr(text).get()));
}

}  // namespace frame
