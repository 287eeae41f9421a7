// The name dispatchers: the one builder of the named item runs on obj. Every
// registered item has its row (the merge of the tables checks it); a name
// that is no item of the kind leaves obj as it came and makes no kit call.
#include "frame/dispatch.h"

#include "frame/lookup.h"
#include "frame/relations.h"

namespace frame {

namespace {

Name text(BSTR name) { return com::str(name); }

template <class I, class Entry>
void run(const Entry* entry, IKernel* kernel, IComponentModel* model, I* obj) {
    if (entry && entry->attrs) entry->attrs(Target<I>{{kernel, model}, obj});
}

}  // namespace

void DispatchArrayAttrs(IKernel* k, IComponentModel* m, BSTR name, IDDItemArray* obj) {
    run(find_array(text(name)), k, m, obj);
}

void DispatchCmdAttrs(IKernel* k, IComponentModel* m, BSTR name, IDDHartCommand* obj) {
    run(find_command(text(name)), k, m, obj);
}

void DispatchCollectionAttrs(IKernel* k, IComponentModel* m, BSTR name, IDDItemCollection* obj) {
    run(find_collection(text(name)), k, m, obj);
}

void DispatchMenuAttrs(IKernel* k, IComponentModel* m, BSTR name, IDDMenu* obj) {
    run(find_menu(text(name)), k, m, obj);
}

// The description has no edit displays, unit relations or write-as-one
// relations: their objects come back untouched.
void DispatchEditDisplayAttrs(IKernel*, IComponentModel*, BSTR, IDDEditDisplay*) {}
void DispatchUnitSpecifier(IKernel*, IComponentModel*, BSTR, IDDUnitRelation*) {}
void DispatchWriteAsOneSpecifier(IKernel*, IComponentModel*, BSTR, IDDWriteAsOneRelation*) {}

void DispatchRefreshSpecifier(IKernel*, IComponentModel*, BSTR name, IDDRefreshRelation* obj) {
    if (const catalogue::Relation* row = find_relation(text(name))) RefreshSpecifier(*row, obj);
}

void DispatchVarAttrs(IKernel* k, IComponentModel* m, BSTR name, IDDVariable* obj) {
    const VariableEntry* entry = find_variable(text(name));
    if (!entry || !entry->attrs) return;
    Variable v(k, m, obj);
    entry->attrs(v);
}

bool DispatchVarValidity(IKernel* k, IComponentModel* m, BSTR name, IDDVariable* obj) {
    const VariableEntry* entry = find_variable(text(name));
    if (entry && entry->validity) {
        Variable v(k, m, obj);
        entry->validity(v);
    }
    VARIANT_BOOL valid = VARIANT_FALSE;
    com::check(com::need(obj)->get_Validity(&valid));
    return valid != VARIANT_FALSE;
}

void DispatchMethodAttrs(IKernel* k, IComponentModel* m, BSTR name, IDDMethod* obj) {
    const MethodEntry* entry = find_method(text(name));
    if (!entry || !entry->attrs) return;
    Method method(k, m, obj);
    entry->attrs(method);
}

bool DispatchMethodValidity(IKernel* k, IComponentModel* m, BSTR name, IDDMethod* obj) {
    const MethodEntry* entry = find_method(text(name));
    if (entry && entry->validity) {
        Method method(k, m, obj);
        entry->validity(method);
    }
    VARIANT_BOOL valid = VARIANT_FALSE;
    com::check(com::need(obj)->get_Validity(&valid));
    return valid != VARIANT_FALSE;
}

// Reentered from a method body that runs its abort methods.
void DispatchMethodBody(IKernel* k, IComponentModel* m, BSTR name, IDDItem* obj, bool inAbort) {
    const MethodEntry* entry = find_method(text(name));
    if (entry && entry->body) entry->body(k, m, name, obj, inAbort);
}

}  // namespace frame
