/*
 * Holds one loaded component with its data model and kernel-information objects, plus the
 * reference kit attached to that model. init_all runs the model's eight Init members in a fixed
 * order. compute evaluates one item's attributes or validity through the matching Compute member,
 * tracing the call with the item labelled Obj. Items come from the kit's registry, or are made
 * fresh when the registry lacks them.
 */
#include "host/session.h"

#include "frame/identifiers.h"

namespace host {

// The kit exists before the objects are created and is attached to the model once the model has
// been created.
Session::Session(const std::string& componentPath) : component_(componentPath), kit_(std::make_unique<refkit::Kit>()) {
    model_ = component_.create<IDDDataModel>(frame::CLSID_DDDataModel, "DDDataModel");
    information_ = component_.create<IKernelInformation>(frame::CLSID_KernelInformation, "KernelInformation");
    kit_->attach(model_.get());
}

Session::~Session() {
    // Releases the kit first, then the two component objects, so the kit is gone before the model
    // it was attached to.
    kit_.reset();
    information_.reset();
    model_.reset();
}

HRESULT Session::init_all(const char** failedMember) {
    using Init = HRESULT (STDMETHODCALLTYPE IDDDataModel::*)(IComponentModel*, IDDReferenceList*, IDDReferenceList*);
    const struct {
        Init member;
        const char* name;
    } members[] = {{&IDDDataModel::InitVariables, "InitVariables"},       {&IDDDataModel::InitCommands, "InitCommands"},
                   {&IDDDataModel::InitCollections, "InitCollections"},   {&IDDDataModel::InitMenus, "InitMenus"},
                   {&IDDDataModel::InitEditDisplays, "InitEditDisplays"}, {&IDDDataModel::InitMethods, "InitMethods"},
                   {&IDDDataModel::InitRelations, "InitRelations"},       {&IDDDataModel::InitArrays, "InitArrays"}};
    // Stops at the first failing member and names it through failedMember when that pointer is
    // given; the members after it are not called.
    for (const auto& m : members) {
        const HRESULT hr =
            (model_.get()->*m.member)(&kit_->component_model(), &kit_->command_list(), &kit_->relation_list());
        if (FAILED(hr)) {
            if (failedMember) *failedMember = m.name;
            return hr;
        }
    }
    return S_OK;
}

com::Ptr<IUnknown> Session::object_for(Kind kind, std::u16string_view name) {
    const LONG itemKind = item_kind(kind);
    // A registered item gives its own object; any other name gets a new object from new_object.
    if (refkit::DDItem* item = kit_->registry().find(name, itemKind)) return com::Ptr<IUnknown>(item->object());
    return new_object(*kit_, itemKind, name);
}

namespace {

template <class I>
HRESULT call(HRESULT (STDMETHODCALLTYPE IDDDataModel::*member)(IKernel*, IComponentModel*, BSTR*, I**, I**),
             IDDDataModel& model, refkit::Kit& kit, BSTR name, IUnknown* object) {
    auto obj = com::Ptr<IUnknown>(object).as<I>();
    I* in = obj.get();
    com::Ptr<I> result;
    return (model.*member)(&kit.kernel(), &kit.component_model(), &name, &in, result.put());
}

template <class I>
HRESULT ask(HRESULT (STDMETHODCALLTYPE IDDDataModel::*member)(IKernel*, IComponentModel*, BSTR*, I**, VARIANT_BOOL*),
            IDDDataModel& model, refkit::Kit& kit, BSTR name, IUnknown* object, std::optional<bool>& validity) {
    auto obj = com::Ptr<IUnknown>(object).as<I>();
    I* in = obj.get();
    VARIANT_BOOL valid = VARIANT_FALSE;
    const HRESULT hr = (model.*member)(&kit.kernel(), &kit.component_model(), &name, &in, &valid);
    // validity stays empty when the member fails, so "no answer" stays distinct from false.
    if (SUCCEEDED(hr)) validity = valid != VARIANT_FALSE;
    return hr;
}

}  // namespace

Session::Result Session::compute(Kind kind, std::u16string_view name) {
    Result result;
    result.object = object_for(kind, name);
    com::Bstr n(name);
    refkit::Trace& t = kit_->trace();
    t.clear();
    t.clear_role("Obj");
    t.set_role(result.object.get(), "Obj");
    t.start();
    IDDDataModel& m = *model_;
    IUnknown* o = result.object.get();
    switch (kind) {
    case Kind::var: result.hr = call(&IDDDataModel::ComputeVarAttrs, m, *kit_, n.get(), o); break;
    case Kind::var_type: result.hr = call(&IDDDataModel::ComputeVarType, m, *kit_, n.get(), o); break;
    case Kind::var_validity:
        result.hr = ask(&IDDDataModel::ComputeVarValidity, m, *kit_, n.get(), o, result.validity);
        break;
    case Kind::command: result.hr = call(&IDDDataModel::ComputeCmdAttrs, m, *kit_, n.get(), o); break;
    case Kind::menu: result.hr = call(&IDDDataModel::ComputeMenuAttrs, m, *kit_, n.get(), o); break;
    case Kind::method: result.hr = call(&IDDDataModel::ComputeMethodAttrs, m, *kit_, n.get(), o); break;
    case Kind::method_validity:
        result.hr = ask(&IDDDataModel::ComputeMethodValidity, m, *kit_, n.get(), o, result.validity);
        break;
    case Kind::array: result.hr = call(&IDDDataModel::ComputeArrayAttrs, m, *kit_, n.get(), o); break;
    case Kind::collection: result.hr = call(&IDDDataModel::ComputeCollectionAttrs, m, *kit_, n.get(), o); break;
    case Kind::relation: result.hr = call(&IDDDataModel::ComputeRefreshSpecifier, m, *kit_, n.get(), o); break;
    }
    t.stop();
    // A failure is described from its HRESULT, and the trace lines are copied into the result
    // before the Obj role is cleared.
    if (FAILED(result.hr)) result.error = describe_failure(result.hr);
    result.trace = t.lines();
    t.clear_role("Obj");
    return result;
}

}  // namespace host
