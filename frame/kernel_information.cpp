/*
 * Answers the host's identity queries for the component. Each getter nulls its out parameter, then
 * fills it with either a newly allocated BSTR copy of an identity string or a loaded icon picture.
 * That allocation runs inside boundary, tagged with this file's source name. Standard menu entries
 * are answered only where identity::standard_menu yields one, and extension menu queries return
 * S_OK with nothing written.
 */
#include "frame/kernel_information.h"

#include "frame/boundary.h"
#include "frame/icons.h"
#include "frame/identity.h"
#include "resources/identity.h"

namespace frame {

namespace {

// The source name given to every boundary call in this file.
constexpr std::u16string_view source = u"QIRMVS_H7B3E0305.KernelInformation";

HRESULT text(BSTR* out, std::u16string_view value) {
    if (!out) return E_POINTER;
    *out = nullptr;
    return boundary(source, [&] { *out = com::alloc_bstr(value); });
}

HRESULT icon(IPicture** out, int id) {
    if (!out) return E_POINTER;
    *out = nullptr;
    // detach hands the loaded picture's reference to the caller instead of releasing it when this
    // call returns.
    return boundary(source, [&] { *out = load_icon(id).detach(); });
}

}  // namespace

HRESULT KernelInformation::get_ManufacturerIcon(IPicture** out) { return icon(out, QIR_ICON_MANUFACTURER); }
HRESULT KernelInformation::get_ManufacturerName(BSTR* out) { return text(out, identity::manufacturer_name); }
HRESULT KernelInformation::get_DeviceIcon(IPicture** out) { return icon(out, QIR_ICON_DEVICE); }
HRESULT KernelInformation::get_DeviceName(BSTR* out) { return text(out, identity::device_name); }
HRESULT KernelInformation::get_DeviceDescription(BSTR* out) { return text(out, identity::device_description); }
HRESULT KernelInformation::get_ExternalHelpFile(BSTR* out) { return text(out, identity::help_file); }

HRESULT KernelInformation::get_StdMenuEntry(LONG menuId, BSTR* out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    const auto menu = identity::standard_menu(menuId);
    // An id that identity::standard_menu does not know gives S_OK with *out left null.
    return menu ? text(out, *menu) : S_OK;
}

HRESULT KernelInformation::get_ExtMenuEntry(LONG, BSTR* out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    return S_OK;
}

HRESULT KernelInformation::GetExtMenuDescription(LONG, LONG*, BSTR*, BSTR*) { return S_OK; }

HRESULT KernelInformation::get_ServerPath(BSTR* out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    // The folder of the loaded module, not its file, worked out again on each call; empty when the
    // platform reports no path.
    return boundary(source, [&] { *out = com::alloc_bstr(module::folder()); });
}

HRESULT KernelInformation::get_ServerName(BSTR* out) { return text(out, identity::server_name); }
HRESULT KernelInformation::get_GetLocalVersion(BSTR* out) { return text(out, identity::local_version); }

}  // namespace frame
