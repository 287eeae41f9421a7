// The maker's and the device's icons as new picture objects, loaded from the
// component's own resources at every call.
#pragma once

#include "com/ptr.h"

namespace frame {

// id: QIR_ICON_MANUFACTURER (32 x 32) or QIR_ICON_DEVICE (48 x 48).
com::Ptr<IPicture> load_icon(int id);

}  // namespace frame
