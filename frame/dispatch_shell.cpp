// Registration bodies and dispatchers before any item is described: nothing
// is registered, every name is answered with the object unchanged.
#include "com/ptr.h"
#include "frame/dispatch.h"

namespace frame {

// Each registration body leaves the model and both reference lists as they came, so with these
// bodies the component registers no item of any kind.
void RegisterVariables(IComponentModel*, IDDReferenceList*, IDDReferenceList*) {}
void RegisterCommands(IComponentModel*, IDDReferenceList*, IDDReferenceList*) {}
void RegisterCollections(IComponentModel*, IDDReferenceList*, IDDReferenceList*) {}
void RegisterMenus(IComponentModel*, IDDReferenceList*, IDDReferenceList*) {}
void RegisterEditDisplays(IComponentModel*, IDDReferenceList*, IDDReferenceList*) {}
void RegisterMethods(IComponentModel*, IDDReferenceList*, IDDReferenceList*) {}
void RegisterRelations(IComponentModel*, IDDReferenceList*, IDDReferenceList*) {}
void RegisterArrays(IComponentModel*, IDDReferenceList*, IDDReferenceList*) {}

// Each dispatcher ignores the name and makes no kit call, so obj keeps whatever the host had put
// in it.
void DispatchArrayAttrs(IKernel*, IComponentModel*, BSTR, IDDItemArray*) {}
void DispatchCmdAttrs(IKernel*, IComponentModel*, BSTR, IDDHartCommand*) {}
void DispatchCollectionAttrs(IKernel*, IComponentModel*, BSTR, IDDItemCollection*) {}
void DispatchEditDisplayAttrs(IKernel*, IComponentModel*, BSTR, IDDEditDisplay*) {}
void DispatchMenuAttrs(IKernel*, IComponentModel*, BSTR, IDDMenu*) {}
void DispatchMethodAttrs(IKernel*, IComponentModel*, BSTR, IDDMethod*) {}
void DispatchRefreshSpecifier(IKernel*, IComponentModel*, BSTR, IDDRefreshRelation*) {}
void DispatchUnitSpecifier(IKernel*, IComponentModel*, BSTR, IDDUnitRelation*) {}
void DispatchVarAttrs(IKernel*, IComponentModel*, BSTR, IDDVariable*) {}
void DispatchWriteAsOneSpecifier(IKernel*, IComponentModel*, BSTR, IDDWriteAsOneRelation*) {}
void DispatchMethodBody(IKernel*, IComponentModel*, BSTR, IDDItem*, bool) {}

// With no validity builder to run, the answer is the Validity the host set on obj before the call;
// a failing get_Validity is raised through com::check instead of giving false.
bool DispatchMethodValidity(IKernel*, IComponentModel*, BSTR, IDDMethod* obj) {
    VARIANT_BOOL valid = VARIANT_FALSE;
    com::check(com::need(obj)->get_Validity(&valid));
    // Any value other than VARIANT_FALSE counts as valid, so VARIANT_TRUE (-1) and any other
    // nonzero value both give true.
    return valid != VARIANT_FALSE;
}

// Same as the method case: obj's current Validity is read and turned into a bool.
bool DispatchVarValidity(IKernel*, IComponentModel*, BSTR, IDDVariable* obj) {
    VARIANT_BOOL valid = VARIANT_FALSE;
    com::check(com::need(obj)->get_Validity(&valid));
    return valid != VARIANT_FALSE;
}

}  // namespace frame
