/*
 * These are the COM entry points of DDDataModel, each handing its work to a free function. Init*
 * methods pass the model and both reference lists to a Register* function. Compute* methods pass
 * the item's name and object to a Dispatch* function and hand back the same object. Validity
 * methods turn a Dispatch* function's bool into a VARIANT_BOOL. Every call runs its work inside
 * boundary, which yields the HRESULT the method returns, and pointer arguments are checked before
 * boundary runs.
 */
#include "frame/data_model.h"

#include "com/collection.h"
#include "frame/boundary.h"
#include "frame/dispatch.h"

namespace frame {

namespace {

// Every boundary call in this file passes this same source, so all failures from this object name
// one origin.
constexpr std::u16string_view source = u"QIRMVS_H7B3E0305.DDDataModel";

using Register = void (*)(IComponentModel*, IDDReferenceList*, IDDReferenceList*);

// Init methods do no pointer checks of their own; model and both lists go to body unchanged.
HRESULT init(Register body, IComponentModel* model, IDDReferenceList* commandList, IDDReferenceList* relationList) {
    return boundary(source, [&] { body(model, commandList, relationList); });
}

// A Compute member: obj is handed on by reference; the result is that same
// object, with a reference of its own.
template <class I>
HRESULT compute(void (*dispatch)(IKernel*, IComponentModel*, BSTR, I*), IKernel* kernel, IComponentModel* model,
                BSTR* name, I** obj, I** result) {
    // The result slot is checked and cleared first, so a caller with a valid slot sees null on
    // every failure, including E_POINTER for name or obj.
    if (!result) return E_POINTER;
    *result = nullptr;
    if (!name || !obj) return E_POINTER;
    return boundary(source, [&] {
        // The object still held in *obj is what dispatch edits; *result is written only after
        // dispatch returns, so it stays null if dispatch does not complete.
        dispatch(kernel, model, *name, *obj);
        *result = *obj;
        // AddRef gives the result its own reference, separate from the caller's obj. A null *obj
        // yields a null result with no AddRef.
        if (*result) (*result)->AddRef();
    });
}

template <class I>
HRESULT validity(bool (*dispatch)(IKernel*, IComponentModel*, BSTR, I*), IKernel* kernel, IComponentModel* model,
                 BSTR* name, I** obj, VARIANT_BOOL* valid) {
    // This follows the same order as compute: valid defaults to false before any other check, so
    // every early exit reports not valid.
    if (!valid) return E_POINTER;
    *valid = VARIANT_FALSE;
    if (!name || !obj) return E_POINTER;
    // If dispatch does not complete, *valid keeps the false set above.
    return boundary(source, [&] { *valid = dispatch(kernel, model, *name, *obj) ? VARIANT_TRUE : VARIANT_FALSE; });
}

}  // namespace

HRESULT DDDataModel::GetCompilerAttrs(IAutomationCollection** attrs) {
    if (!attrs) return E_POINTER;
    *attrs = nullptr;
    // detach hands the new collection's reference to the caller through attrs, which stays null if
    // make_collection does not complete.
    return boundary(source, [&] { *attrs = com::make_collection().detach(); });
}

// The eight Init methods differ only in the Register function they pass to init.
HRESULT DDDataModel::InitVariables(IComponentModel* m, IDDReferenceList* c, IDDReferenceList* r) {
    return init(RegisterVariables, m, c, r);
}
HRESULT DDDataModel::InitCommands(IComponentModel* m, IDDReferenceList* c, IDDReferenceList* r) {
    return init(RegisterCommands, m, c, r);
}
HRESULT DDDataModel::InitCollections(IComponentModel* m, IDDReferenceList* c, IDDReferenceList* r) {
    return init(RegisterCollections, m, c, r);
}
HRESULT DDDataModel::InitMenus(IComponentModel* m, IDDReferenceList* c, IDDReferenceList* r) {
    return init(RegisterMenus, m, c, r);
}
HRESULT DDDataModel::InitEditDisplays(IComponentModel* m, IDDReferenceList* c, IDDReferenceList* r) {
    return init(RegisterEditDisplays, m, c, r);
}
HRESULT DDDataModel::InitMethods(IComponentModel* m, IDDReferenceList* c, IDDReferenceList* r) {
    return init(RegisterMethods, m, c, r);
}
HRESULT DDDataModel::InitRelations(IComponentModel* m, IDDReferenceList* c, IDDReferenceList* r) {
    return init(RegisterRelations, m, c, r);
}
HRESULT DDDataModel::InitArrays(IComponentModel* m, IDDReferenceList* c, IDDReferenceList* r) {
    return init(RegisterArrays, m, c, r);
}

// Each Compute method pairs its interface type with the matching Dispatch function; compute's
// template ties the two types together.
HRESULT DDDataModel::ComputeArrayAttrs(IKernel* k, IComponentModel* m, BSTR* n, IDDItemArray** o, IDDItemArray** r) {
    return compute(DispatchArrayAttrs, k, m, n, o, r);
}
HRESULT DDDataModel::ComputeCmdAttrs(IKernel* k, IComponentModel* m, BSTR* n, IDDHartCommand** o,
                                     IDDHartCommand** r) {
    return compute(DispatchCmdAttrs, k, m, n, o, r);
}
HRESULT DDDataModel::ComputeCollectionAttrs(IKernel* k, IComponentModel* m, BSTR* n, IDDItemCollection** o,
                                            IDDItemCollection** r) {
    return compute(DispatchCollectionAttrs, k, m, n, o, r);
}
HRESULT DDDataModel::ComputeEditDisplayAttrs(IKernel* k, IComponentModel* m, BSTR* n, IDDEditDisplay** o,
                                             IDDEditDisplay** r) {
    return compute(DispatchEditDisplayAttrs, k, m, n, o, r);
}
HRESULT DDDataModel::ComputeMenuAttrs(IKernel* k, IComponentModel* m, BSTR* n, IDDMenu** o, IDDMenu** r) {
    return compute(DispatchMenuAttrs, k, m, n, o, r);
}
HRESULT DDDataModel::ComputeMethodAttrs(IKernel* k, IComponentModel* m, BSTR* n, IDDMethod** o, IDDMethod** r) {
    return compute(DispatchMethodAttrs, k, m, n, o, r);
}
HRESULT DDDataModel::ComputeRefreshSpecifier(IKernel* k, IComponentModel* m, BSTR* n, IDDRefreshRelation** o,
                                             IDDRefreshRelation** r) {
    return compute(DispatchRefreshSpecifier, k, m, n, o, r);
}
HRESULT DDDataModel::ComputeUnitSpecifier(IKernel* k, IComponentModel* m, BSTR* n, IDDUnitRelation** o,
                                          IDDUnitRelation** r) {
    return compute(DispatchUnitSpecifier, k, m, n, o, r);
}
HRESULT DDDataModel::ComputeVarAttrs(IKernel* k, IComponentModel* m, BSTR* n, IDDVariable** o, IDDVariable** r) {
    return compute(DispatchVarAttrs, k, m, n, o, r);
}
HRESULT DDDataModel::ComputeWriteAsOneSpecifier(IKernel* k, IComponentModel* m, BSTR* n, IDDWriteAsOneRelation** o,
                                                IDDWriteAsOneRelation** r) {
    return compute(DispatchWriteAsOneSpecifier, k, m, n, o, r);
}

// This method has no output slot to clear, so all three pointers are checked together.
HRESULT DDDataModel::ExecuteMethodBody(IKernel* k, IComponentModel* m, BSTR* n, IDDItem** o, VARIANT_BOOL* inAbort) {
    if (!n || !o || !inAbort) return E_POINTER;
    // Any non-zero inAbort counts as true, not only VARIANT_TRUE.
    return boundary(source, [&] { DispatchMethodBody(k, m, *n, *o, *inAbort != VARIANT_FALSE); });
}

HRESULT DDDataModel::ComputeMethodValidity(IKernel* k, IComponentModel* m, BSTR* n, IDDMethod** o,
                                           VARIANT_BOOL* valid) {
    return validity(DispatchMethodValidity, k, m, n, o, valid);
}

HRESULT DDDataModel::ComputeVarType(IKernel* k, IComponentModel* m, BSTR* n, IDDVariable** o, IDDVariable** r) {
    // The variable type comes from the same path as the variable attributes: DispatchVarAttrs and
    // the same result handling.
    return ComputeVarAttrs(k, m, n, o, r);
}

HRESULT DDDataModel::ComputeVarValidity(IKernel* k, IComponentModel* m, BSTR* n, IDDVariable** o,
                                        VARIANT_BOOL* valid) {
    // This is the variable counterpart of ComputeMethodValidity and follows the same default-false
    // rules.
    return validity(DispatchVarValidity, k, m, n, o, valid);
}

}  // namespace frame
