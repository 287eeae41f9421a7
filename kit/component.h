// The two interfaces that a device-description component implements.
#pragma once

#include "kit/arrays.h"
#include "kit/commands.h"
#include "kit/core.h"
#include "kit/menus.h"
#include "kit/methods.h"
#include "kit/relations.h"
#include "kit/variables.h"

// Who the component is.
struct IKernelInformation : IUnknown {
    // Each property hands its answer back through its last pointer; by the COM rule for out
    // parameters, the caller owns and frees the BSTR or IPicture it gets.
    virtual HRESULT STDMETHODCALLTYPE get_ManufacturerIcon(IPicture** icon) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ManufacturerName(BSTR* name) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_DeviceIcon(IPicture** icon) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_DeviceName(BSTR* name) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_DeviceDescription(BSTR* description) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ExternalHelpFile(BSTR* file) = 0;
    // menuId selects a standard menu entry, while the two extension-menu calls take an index;
    // GetExtMenuDescription answers three values at once, an application id, a name and a
    // description.
    virtual HRESULT STDMETHODCALLTYPE get_StdMenuEntry(LONG menuId, BSTR* menu) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ExtMenuEntry(LONG index, BSTR* menu) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetExtMenuDescription(LONG index, LONG* applicationId, BSTR* name,
                                                            BSTR* description) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ServerPath(BSTR* path) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ServerName(BSTR* name) = 0;
    // The property is named GetLocalVersion, so the get_ prefix of the property convention doubles
    // up here.
    virtual HRESULT STDMETHODCALLTYPE get_GetLocalVersion(BSTR* version) = 0;
    static constexpr IID iid = {0x830C39AA, 0xBFF7, 0x5797, {0xAB, 0x36, 0x0D, 0x24, 0xC8, 0xCE, 0x40, 0xD1}};

protected:
    ~IKernelInformation() = default;
};

// The description: registration of every item, attributes of one named item
// on request, and method runs. name is the item name (by reference, never
// changed); obj is the host's object of the item (by reference); the result
// is that same object.
struct IDDDataModel : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE GetCompilerAttrs(IAutomationCollection** attrs) = 0;
    // The eight Init methods share one signature and differ only in the kind of item they cover;
    // each is given the model together with a command list and a relation list.
    virtual HRESULT STDMETHODCALLTYPE InitVariables(IComponentModel* model, IDDReferenceList* commandList,
                                                    IDDReferenceList* relationList) = 0;
    virtual HRESULT STDMETHODCALLTYPE InitCommands(IComponentModel* model, IDDReferenceList* commandList,
                                                   IDDReferenceList* relationList) = 0;
    virtual HRESULT STDMETHODCALLTYPE InitCollections(IComponentModel* model, IDDReferenceList* commandList,
                                                      IDDReferenceList* relationList) = 0;
    virtual HRESULT STDMETHODCALLTYPE InitMenus(IComponentModel* model, IDDReferenceList* commandList,
                                                IDDReferenceList* relationList) = 0;
    virtual HRESULT STDMETHODCALLTYPE InitEditDisplays(IComponentModel* model, IDDReferenceList* commandList,
                                                       IDDReferenceList* relationList) = 0;
    virtual HRESULT STDMETHODCALLTYPE InitMethods(IComponentModel* model, IDDReferenceList* commandList,
                                                  IDDReferenceList* relationList) = 0;
    virtual HRESULT STDMETHODCALLTYPE InitRelations(IComponentModel* model, IDDReferenceList* commandList,
                                                    IDDReferenceList* relationList) = 0;
    virtual HRESULT STDMETHODCALLTYPE InitArrays(IComponentModel* model, IDDReferenceList* commandList,
                                                 IDDReferenceList* relationList) = 0;
    // Each Compute method gets a kernel for its lookups; a lookup of something missing answers
    // S_OK with a null object, so code checks the pointer as well as the HRESULT before using it.
    virtual HRESULT STDMETHODCALLTYPE ComputeArrayAttrs(IKernel* kernel, IComponentModel* model, BSTR* name,
                                                        IDDItemArray** obj, IDDItemArray** result) = 0;
    virtual HRESULT STDMETHODCALLTYPE ComputeCmdAttrs(IKernel* kernel, IComponentModel* model, BSTR* name,
                                                      IDDHartCommand** obj, IDDHartCommand** result) = 0;
    virtual HRESULT STDMETHODCALLTYPE ComputeCollectionAttrs(IKernel* kernel, IComponentModel* model,
                                                             BSTR* name, IDDItemCollection** obj,
                                                             IDDItemCollection** result) = 0;
    virtual HRESULT STDMETHODCALLTYPE ComputeEditDisplayAttrs(IKernel* kernel, IComponentModel* model,
                                                              BSTR* name, IDDEditDisplay** obj,
                                                              IDDEditDisplay** result) = 0;
    virtual HRESULT STDMETHODCALLTYPE ComputeMenuAttrs(IKernel* kernel, IComponentModel* model, BSTR* name,
                                                       IDDMenu** obj, IDDMenu** result) = 0;
    virtual HRESULT STDMETHODCALLTYPE ComputeMethodAttrs(IKernel* kernel, IComponentModel* model, BSTR* name,
                                                         IDDMethod** obj, IDDMethod** result) = 0;
    // Refresh, unit and write-as-one relations are asked for a specifier rather than attributes;
    // of their three interfaces, only IDDRefreshRelation has members that can be set.
    virtual HRESULT STDMETHODCALLTYPE ComputeRefreshSpecifier(IKernel* kernel, IComponentModel* model,
                                                              BSTR* name, IDDRefreshRelation** obj,
                                                              IDDRefreshRelation** result) = 0;
    virtual HRESULT STDMETHODCALLTYPE ComputeUnitSpecifier(IKernel* kernel, IComponentModel* model, BSTR* name,
                                                           IDDUnitRelation** obj, IDDUnitRelation** result) = 0;
    virtual HRESULT STDMETHODCALLTYPE ComputeVarAttrs(IKernel* kernel, IComponentModel* model, BSTR* name,
                                                      IDDVariable** obj, IDDVariable** result) = 0;
    virtual HRESULT STDMETHODCALLTYPE ComputeWriteAsOneSpecifier(IKernel* kernel, IComponentModel* model,
                                                                 BSTR* name, IDDWriteAsOneRelation** obj,
                                                                 IDDWriteAsOneRelation** result) = 0;
    // obj is a generic IDDItem here, the type that IComponentModel::CreateMethodContext takes to
    // open a run context, while the other method calls take an IDDMethod.
    virtual HRESULT STDMETHODCALLTYPE ExecuteMethodBody(IKernel* kernel, IComponentModel* model, BSTR* name,
                                                        IDDItem** obj, VARIANT_BOOL* inAbort) = 0;
    // The two validity calls answer a flag in valid rather than an updated object; both still take
    // the item's object by reference.
    virtual HRESULT STDMETHODCALLTYPE ComputeMethodValidity(IKernel* kernel, IComponentModel* model, BSTR* name,
                                                            IDDMethod** obj, VARIANT_BOOL* valid) = 0;
    // The variable's type is asked for by its own call, separate from ComputeVarAttrs, though both
    // take and answer an IDDVariable.
    virtual HRESULT STDMETHODCALLTYPE ComputeVarType(IKernel* kernel, IComponentModel* model, BSTR* name,
                                                     IDDVariable** obj, IDDVariable** result) = 0;
    virtual HRESULT STDMETHODCALLTYPE ComputeVarValidity(IKernel* kernel, IComponentModel* model, BSTR* name,
                                                         IDDVariable** obj, VARIANT_BOOL* valid) = 0;
    static constexpr IID iid = {0xFB557492, 0x83BF, 0x5556, {0xA7, 0xE2, 0x6E, 0x78, 0xFD, 0x41, 0xEB, 0x47}};

protected:
    // Protected, like every kit destructor, so a component is released through IUnknown and never
    // deleted through this interface.
    ~IDDDataModel() = default;
};
