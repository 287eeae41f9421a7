// The bodies of the data model's members: one registration body per Init
// member and one name dispatcher per Compute member.
//
// A dispatcher compares the name whole and case-sensitively with the names of
// its kind and runs the one builder of the matching item on obj; a name that
// matches nothing runs no builder, makes no kit call and leaves obj as it
// came. The validity dispatchers end by reading the validity that obj then
// holds. Failures travel as com::Error.
#pragma once

#include "kit/component.h"

namespace frame {

void RegisterVariables(IComponentModel* model, IDDReferenceList* commandList, IDDReferenceList* relationList);
void RegisterCommands(IComponentModel* model, IDDReferenceList* commandList, IDDReferenceList* relationList);
void RegisterCollections(IComponentModel* model, IDDReferenceList* commandList, IDDReferenceList* relationList);
void RegisterMenus(IComponentModel* model, IDDReferenceList* commandList, IDDReferenceList* relationList);
void RegisterEditDisplays(IComponentModel* model, IDDReferenceList* commandList, IDDReferenceList* relationList);
void RegisterMethods(IComponentModel* model, IDDReferenceList* commandList, IDDReferenceList* relationList);
void RegisterRelations(IComponentModel* model, IDDReferenceList* commandList, IDDReferenceList* relationList);
void RegisterArrays(IComponentModel* model, IDDReferenceList* commandList, IDDReferenceList* relationList);

void DispatchArrayAttrs(IKernel* kernel, IComponentModel* model, BSTR name, IDDItemArray* obj);
void DispatchCmdAttrs(IKernel* kernel, IComponentModel* model, BSTR name, IDDHartCommand* obj);
void DispatchCollectionAttrs(IKernel* kernel, IComponentModel* model, BSTR name, IDDItemCollection* obj);
void DispatchEditDisplayAttrs(IKernel* kernel, IComponentModel* model, BSTR name, IDDEditDisplay* obj);
void DispatchMenuAttrs(IKernel* kernel, IComponentModel* model, BSTR name, IDDMenu* obj);
void DispatchMethodAttrs(IKernel* kernel, IComponentModel* model, BSTR name, IDDMethod* obj);
void DispatchRefreshSpecifier(IKernel* kernel, IComponentModel* model, BSTR name, IDDRefreshRelation* obj);
void DispatchUnitSpecifier(IKernel* kernel, IComponentModel* model, BSTR name, IDDUnitRelation* obj);
void DispatchVarAttrs(IKernel* kernel, IComponentModel* model, BSTR name, IDDVariable* obj);
void DispatchWriteAsOneSpecifier(IKernel* kernel, IComponentModel* model, BSTR name, IDDWriteAsOneRelation* obj);
void DispatchMethodBody(IKernel* kernel, IComponentModel* model, BSTR name, IDDItem* obj, bool inAbort);
bool DispatchMethodValidity(IKernel* kernel, IComponentModel* model, BSTR name, IDDMethod* obj);
bool DispatchVarValidity(IKernel* kernel, IComponentModel* model, BSTR name, IDDVariable* obj);

}  // namespace frame
