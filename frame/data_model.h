// DDDataModel: the description. Every member hands its arguments unchanged to
// one registration body or one dispatcher (frame/dispatch.h).
#pragma once

#include "frame/identifiers.h"
#include "frame/public_object.h"
#include "kit/component.h"

namespace frame {

using DefaultDDDataModel = DefaultInterface<IID__DDDataModel>;

// The data-model class object that DllGetClassObject hands out for CLSID_DDDataModel; it has no
// fields, so every call works only from its arguments and nothing carries over from one call to
// the next.
class DDDataModel final : public PublicObject<DDDataModel, IDDDataModel, DefaultDDDataModel> {
public:
    HRESULT STDMETHODCALLTYPE GetCompilerAttrs(IAutomationCollection** attrs) override;
    // Passes model and the two reference lists to RegisterVariables; each of the other Init
    // members does the same with its own registration body, so the order in which the host calls
    // them is the order in which items get registered.
    HRESULT STDMETHODCALLTYPE InitVariables(IComponentModel* model, IDDReferenceList* commandList,
                                            IDDReferenceList* relationList) override;
    HRESULT STDMETHODCALLTYPE InitCommands(IComponentModel* model, IDDReferenceList* commandList,
                                           IDDReferenceList* relationList) override;
    HRESULT STDMETHODCALLTYPE InitCollections(IComponentModel* model, IDDReferenceList* commandList,
                                              IDDReferenceList* relationList) override;
    HRESULT STDMETHODCALLTYPE InitMenus(IComponentModel* model, IDDReferenceList* commandList,
                                        IDDReferenceList* relationList) override;
    HRESULT STDMETHODCALLTYPE InitEditDisplays(IComponentModel* model, IDDReferenceList* commandList,
                                               IDDReferenceList* relationList) override;
    HRESULT STDMETHODCALLTYPE InitMethods(IComponentModel* model, IDDReferenceList* commandList,
                                          IDDReferenceList* relationList) override;
    HRESULT STDMETHODCALLTYPE InitRelations(IComponentModel* model, IDDReferenceList* commandList,
                                            IDDReferenceList* relationList) override;
    HRESULT STDMETHODCALLTYPE InitArrays(IComponentModel* model, IDDReferenceList* commandList,
                                         IDDReferenceList* relationList) override;
    // The builder found for the name writes the array's attributes into obj; a name that is no
    // array runs no builder, makes no kit call and leaves obj as the host passed it.
    HRESULT STDMETHODCALLTYPE ComputeArrayAttrs(IKernel* kernel, IComponentModel* model, BSTR* name,
                                                IDDItemArray** obj, IDDItemArray** result) override;
    HRESULT STDMETHODCALLTYPE ComputeCmdAttrs(IKernel* kernel, IComponentModel* model, BSTR* name,
                                              IDDHartCommand** obj, IDDHartCommand** result) override;
    HRESULT STDMETHODCALLTYPE ComputeCollectionAttrs(IKernel* kernel, IComponentModel* model, BSTR* name,
                                                     IDDItemCollection** obj, IDDItemCollection** result) override;
    // DispatchEditDisplayAttrs has an empty body, so the edit display object is never changed
    // here; ComputeUnitSpecifier and ComputeWriteAsOneSpecifier behave the same way with their
    // relation objects.
    HRESULT STDMETHODCALLTYPE ComputeEditDisplayAttrs(IKernel* kernel, IComponentModel* model, BSTR* name,
                                                      IDDEditDisplay** obj, IDDEditDisplay** result) override;
    HRESULT STDMETHODCALLTYPE ComputeMenuAttrs(IKernel* kernel, IComponentModel* model, BSTR* name, IDDMenu** obj,
                                               IDDMenu** result) override;
    HRESULT STDMETHODCALLTYPE ComputeMethodAttrs(IKernel* kernel, IComponentModel* model, BSTR* name,
                                                 IDDMethod** obj, IDDMethod** result) override;
    // The refresh relation is filled from the relation row of that name alone; its dispatcher does
    // not use kernel or model.
    HRESULT STDMETHODCALLTYPE ComputeRefreshSpecifier(IKernel* kernel, IComponentModel* model, BSTR* name,
                                                      IDDRefreshRelation** obj, IDDRefreshRelation** result) override;
    HRESULT STDMETHODCALLTYPE ComputeUnitSpecifier(IKernel* kernel, IComponentModel* model, BSTR* name,
                                                   IDDUnitRelation** obj, IDDUnitRelation** result) override;
    // For a known name, the builder receives a Variable made from kernel, model and obj; a name
    // without an attribute builder leaves obj unchanged.
    HRESULT STDMETHODCALLTYPE ComputeVarAttrs(IKernel* kernel, IComponentModel* model, BSTR* name,
                                              IDDVariable** obj, IDDVariable** result) override;
    HRESULT STDMETHODCALLTYPE ComputeWriteAsOneSpecifier(IKernel* kernel, IComponentModel* model, BSTR* name,
                                                         IDDWriteAsOneRelation** obj,
                                                         IDDWriteAsOneRelation** result) override;
    // inAbort tells the method's body whether it runs as an abort method; a body that runs its
    // abort methods calls back into this member, so calls can nest, which the class allows because
    // it keeps no state.
    HRESULT STDMETHODCALLTYPE ExecuteMethodBody(IKernel* kernel, IComponentModel* model, BSTR* name, IDDItem** obj,
                                                VARIANT_BOOL* inAbort) override;
    // The answer is the Validity that obj holds after the method's validity builder, if it has
    // one, has run; with no builder it is whatever the host had already set, read through
    // get_Validity.
    HRESULT STDMETHODCALLTYPE ComputeMethodValidity(IKernel* kernel, IComponentModel* model, BSTR* name,
                                                    IDDMethod** obj, VARIANT_BOOL* valid) override;
    HRESULT STDMETHODCALLTYPE ComputeVarType(IKernel* kernel, IComponentModel* model, BSTR* name, IDDVariable** obj,
                                             IDDVariable** result) override;
    // Works as ComputeMethodValidity does, but for variables: any Validity other than
    // VARIANT_FALSE makes the answer valid.
    HRESULT STDMETHODCALLTYPE ComputeVarValidity(IKernel* kernel, IComponentModel* model, BSTR* name,
                                                 IDDVariable** obj, VARIANT_BOOL* valid) override;
};

}  // namespace frame
