/*
 * Builds a kit and serves its classes: the constructor makes the kernel, the component model and
 * the two reference lists, names them in the trace, routes the model's context requests to the
 * kit's method contexts, registers a class object for each kit class, and only then makes the kit
 * the thread's newest. Each class object makes its objects for the calling thread's newest kit;
 * while the trace records, an injection taken from it can answer a creation with a failure or with
 * null instead, leaving a "new" line. Destruction undoes the constructor's steps before reset
 * releases the kit's state. The fill members let the attached component compute attributes with
 * the trace paused.
 */
#include "refkit/kit.h"

#include "com/object.h"

namespace refkit {

namespace {

// The class object of one kit class: creates objects for the component and
// records each creation.
template <class T>
class Factory final : public com::Object<Factory<T>, IClassFactory> {
public:
    Factory(Kit& kit, const char* class_name) : kit_(kit), class_name_(class_name) {}

    // ppv is cleared right after the pointer check, so every later failure, injected or not,
    // leaves the caller a null pointer.
    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID riid, void** ppv) override {
        if (!ppv) return E_POINTER;
        *ppv = nullptr;
        if (outer) return CLASS_E_NOAGGREGATION;
        // The kit of the calling thread makes the object; a thread without
        // a kit of its own gets one of the kit that registered this class.
        Kit& kit = Kit::current() ? *Kit::current() : kit_;
        // Injections are only taken while the trace records; otherwise the object is always made.
        Trace& t = kit.trace();
        if (t.recording()) {
            const Trace::Injection injected = t.take(true);
            if (FAILED(injected.hr) || injected.null) {
                std::string line = "new ";
                line += class_name_;
                // A null injection returns its own result with *ppv left null, so a component can
                // be shown a successful call that yields no object.
                if (injected.null) {
                    line += " -> null";
                } else {
                    // With error info asked for, the error is raised with the line as it stands,
                    // before the failure's code is appended.
                    if (injected.error_info) Trace::raise(line);
                    t.format_failure(line, injected.hr);
                }
                if (t.keeps_lines()) t.add(std::move(line));
                return injected.hr;
            }
        }
        // The object is made with the chosen kit, not with kit_, so its counts and trace entries
        // belong to the calling thread.
        T* object = new (std::nothrow) T(kit);
        if (!object) return E_OUTOFMEMORY;
        // QueryInterface adds the caller's reference; the Release below drops the creation's own,
        // so when QueryInterface fails the object does not outlive this call.
        HRESULT hr = object->QueryInterface(riid, ppv);
        // Only creations that reach the caller are recorded as new objects.
        if (SUCCEEDED(hr) && t.recording() && t.keeps_lines()) t.record_new(*object);
        object->Release();
        return hr;
    }
    // Lock counts are not kept: the kit's registrations, not the components, decide how long the
    // class objects live.
    HRESULT STDMETHODCALLTYPE LockServer(BOOL) override { return S_OK; }

private:
    friend class com::Object<Factory<T>, IClassFactory>;
    // The destructor is private; only com::Object, a friend, ends a factory through its reference
    // counting.
    ~Factory() = default;
    // The kit that registered the class; ~Kit revokes the registration before that kit goes, so
    // this reference never outlives it through the class table.
    Kit& kit_;
    const char* class_name_;
};

// Registers one class object for multiple use in process; COM keeps its own reference while
// registered, so the one from new is released at once, and the cookie is kept for ~Kit to revoke.
template <class T>
void provide(Kit& kit, std::vector<DWORD>& cookies, REFCLSID clsid, const char* class_name) {
    auto* factory = new Factory<T>(kit, class_name);
    DWORD cookie = 0;
    com::check(CoRegisterClassObject(clsid, factory, CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie));
    factory->Release();
    cookies.push_back(cookie);
}

// The kits of this thread, the newest last.
thread_local std::vector<Kit*> thread_kits;

}  // namespace

// With no kit on this thread, creation falls back to the registering kit.
Kit* Kit::current() { return thread_kits.empty() ? nullptr : thread_kits.back(); }

Kit::Kit()
    : kernel_(make<Kernel>(*this)),
      model_(make<ComponentModel>(*this)),
      commands_(make<DDReferenceList>(*this)),
      relations_(make<DDReferenceList>(*this)) {
    trace_.set_role(*kernel_, "Kernel");
    trace_.set_role(*model_, "ComponentModel");
    trace_.set_role(*commands_, "CommandList");
    trace_.set_role(*relations_, "RelationList");
    // The factory captures this; ~Kit clears it before the method contexts go.
    model_->set_context_factory([this](IDDItem* obj, BSTR name, IDDBuiltins** context) {
        return method_contexts_.create(obj, name, context);
    });

    using namespace kit;
    provide<DDReference>(*this, cookies_, CLSID_DDReference, "DDReference");
    provide<DDReferenceList>(*this, cookies_, CLSID_DDReferenceList, "DDReferenceList");
    provide<DDVariable>(*this, cookies_, CLSID_DDVariable, "DDVariable");
    provide<DDVarType>(*this, cookies_, CLSID_DDVarType, "DDVarType");
    provide<DDEnumValue>(*this, cookies_, CLSID_DDEnumValue, "DDEnumValue");
    provide<DDBitEnumValue>(*this, cookies_, CLSID_DDBitEnumValue, "DDBitEnumValue");
    provide<DDStatusClasses>(*this, cookies_, CLSID_DDStatusClasses, "DDStatusClasses");
    provide<DDOutputStatusList>(*this, cookies_, CLSID_DDOutputStatusList, "DDOutputStatusList");
    provide<DDOutputStatus>(*this, cookies_, CLSID_DDOutputStatus, "DDOutputStatus");
    provide<DDIndexValues>(*this, cookies_, CLSID_DDIndexValues, "DDIndexValues");
    provide<DDHartCommand>(*this, cookies_, CLSID_DDHartCommand, "DDHartCommand");
    provide<DDTransaction>(*this, cookies_, CLSID_DDTransaction, "DDTransaction");
    provide<DDDataItems>(*this, cookies_, CLSID_DDDataItems, "DDDataItems");
    provide<DDDataItem>(*this, cookies_, CLSID_DDDataItem, "DDDataItem");
    provide<DDResponseCodes>(*this, cookies_, CLSID_DDResponseCodes, "DDResponseCodes");
    provide<DDResponseCode>(*this, cookies_, CLSID_DDResponseCode, "DDResponseCode");
    provide<DDItemArray>(*this, cookies_, CLSID_DDItemArray, "DDItemArray");
    provide<DDElements>(*this, cookies_, CLSID_DDElements, "DDElements");
    provide<DDElement>(*this, cookies_, CLSID_DDElement, "DDElement");
    provide<DDItemCollection>(*this, cookies_, CLSID_DDItemCollection, "DDItemCollection");
    provide<DDMembers>(*this, cookies_, CLSID_DDMembers, "DDMembers");
    provide<DDMember>(*this, cookies_, CLSID_DDMember, "DDMember");
    provide<DDMethod>(*this, cookies_, CLSID_DDMethod, "DDMethod");
    provide<DDLocalCharArray>(*this, cookies_, CLSID_DDLocalCharArray, "DDLocalCharArray");
    provide<DDMenu>(*this, cookies_, CLSID_DDMenu, "DDMenu");
    provide<DDMenuItems>(*this, cookies_, CLSID_DDMenuItems, "DDMenuItems");
    provide<DDMenuItem>(*this, cookies_, CLSID_DDMenuItem, "DDMenuItem");
    provide<DDRefreshRelation>(*this, cookies_, CLSID_DDRefreshRelation, "DDRefreshRelation");
    provide<DDRelationItems>(*this, cookies_, CLSID_DDRelationItems, "DDRelationItems");
    // The kit becomes current only once it is fully built and its classes are registered.
    thread_kits.push_back(this);
}

Kit::~Kit() {
    // Revoking first stops new objects being made for this kit while it is torn down.
    for (DWORD cookie : cookies_) CoRevokeClassObject(cookie);
    // Erasing rather than popping lets kits be destroyed in any order; the thread's newest
    // remaining kit then serves.
    std::erase(thread_kits, this);
    model_->set_context_factory(nullptr);
    // The component is dropped before reset, so no computation can reach the kit while its state
    // is cleared.
    data_model_.reset();
    reset();
}

// The method contexts go first, as their script is part of what reset clears.
void Kit::reset() {
    method_contexts_.reset();
    registry().clear();
    error_log().clear();
    values_.clear();
    // The lists are replaced with fresh objects rather than emptied, so a component still holding
    // an old list keeps what it saw; the new objects need their trace roles again.
    commands_ = make<DDReferenceList>(*this);
    relations_ = make<DDReferenceList>(*this);
    trace_.set_role(*commands_, "CommandList");
    trace_.set_role(*relations_, "RelationList");
}

namespace {

// Pausing the trace keeps the component's calls back into kit objects during this work out of the
// trace. Without a component, or for an object without a reference, nothing is computed and S_OK
// is answered.
template <class I, class T, class Compute>
HRESULT compute(Kit& kit, T& obj, Compute member) {
    IDDDataModel* model = kit.data_model();
    if (!model || !obj.reference()) return S_OK;
    Trace::Pause pause(kit.trace());
    com::Bstr name(obj.reference()->name().value);
    BSTR n = name.get();
    I* in = &obj;
    com::Ptr<I> result;
    // The component gets the kernel, the model, the name and the object by pointer; the object it
    // answers in result is dropped here, and only its HRESULT is passed on.
    return (model->*member)(&kit.kernel(), &kit.component_model(), &n, &in, result.put());
}

}  // namespace

HRESULT Kit::fill(DDVariable& obj) { return compute<IDDVariable>(*this, obj, &IDDDataModel::ComputeVarAttrs); }
// ComputeVarType rather than ComputeVarAttrs, so only the type of obj is computed.
HRESULT Kit::fill_type(DDVariable& obj) {
    return compute<IDDVariable>(*this, obj, &IDDDataModel::ComputeVarType);
}
HRESULT Kit::fill(DDItemArray& obj) { return compute<IDDItemArray>(*this, obj, &IDDDataModel::ComputeArrayAttrs); }
HRESULT Kit::fill(DDItemCollection& obj) {
    return compute<IDDItemCollection>(*this, obj, &IDDDataModel::ComputeCollectionAttrs);
}

}  // namespace refkit
