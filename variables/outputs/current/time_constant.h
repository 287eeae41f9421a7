// The time constant of each current output.
#pragma once

#include "frame/texts.h"
#include "frame/variable.h"
#include "hart/lock_rules.h"

namespace current_outputs {

inline void VarAttrs_CURROUTPTIMECONST(frame::Variable& v) {
    v.classes({2});
    v.label(frame::texts::time_constant);
    v.handling(device_model::LockRule);
    v.unit(u"|en|s");
    v.float_type().format(u"5.2f").min(0.01).max(100);
}

}  // namespace current_outputs
