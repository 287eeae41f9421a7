// KernelInformation: who the component is.
#pragma once

#include "frame/identifiers.h"
#include "frame/public_object.h"
#include "kit/component.h"

namespace frame {

using DefaultKernelInformation = DefaultInterface<IID__KernelInformation>;

// PublicObject supplies COM identity, reference counting, error info support and the live-object
// count that decides unloading; this class adds only the getters, each answered in
// frame/kernel_information.cpp.
class KernelInformation final
    : public PublicObject<KernelInformation, IKernelInformation, DefaultKernelInformation> {
public:
    HRESULT STDMETHODCALLTYPE get_ManufacturerIcon(IPicture** icon) override;
    HRESULT STDMETHODCALLTYPE get_ManufacturerName(BSTR* name) override;
    HRESULT STDMETHODCALLTYPE get_DeviceIcon(IPicture** icon) override;
    HRESULT STDMETHODCALLTYPE get_DeviceName(BSTR* name) override;
    HRESULT STDMETHODCALLTYPE get_DeviceDescription(BSTR* description) override;
    HRESULT STDMETHODCALLTYPE get_ExternalHelpFile(BSTR* file) override;
    // An unknown menuId answers S_OK with *menu null.
    HRESULT STDMETHODCALLTYPE get_StdMenuEntry(LONG menuId, BSTR* menu) override;
    // No extension menus are offered: index is ignored and *menu comes back null with S_OK.
    HRESULT STDMETHODCALLTYPE get_ExtMenuEntry(LONG index, BSTR* menu) override;
    HRESULT STDMETHODCALLTYPE GetExtMenuDescription(LONG index, LONG* applicationId, BSTR* name,
                                                    BSTR* description) override;
    HRESULT STDMETHODCALLTYPE get_ServerPath(BSTR* path) override;
    HRESULT STDMETHODCALLTYPE get_ServerName(BSTR* name) override;
    HRESULT STDMETHODCALLTYPE get_GetLocalVersion(BSTR* version) override;
};

}  // namespace frame
