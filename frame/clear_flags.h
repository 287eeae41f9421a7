// The flag-clearing helpers of the variable and method attribute builders.
#pragma once

#include "kit/kit.h"

namespace frame {

// SetHandling(0, false), then SetHandling(1, false): write and read withdrawn.
void ClearVarHandling(IKernel* kernel, IComponentModel* model, IDDVariable* obj);
// SetFlag(n, false) for n = 0 to 12, rising.
void ClearVarClassFlags(IKernel* kernel, IComponentModel* model, IDDVarClassFlags* flags);
// SetFlag(n, false) for n = 0 to 10, rising.
void ClearMethodClassFlags(IKernel* kernel, IComponentModel* model, IDDMethodClassFlags* flags);

}  // namespace frame
