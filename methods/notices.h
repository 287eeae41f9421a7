// Update notice, configuration-change reset, status header and the action
// value: give_update_notice (opens its context only), reset_config_change_flag
// and __QIR__ResetCCFMethod (command 38; the latter shows a non-zero
// response), header_status_update (condenses the device status and the last
// communication status into header_state and header_status) and
// SetFloatValToZero.
#pragma once

#include "frame/method.h"
#include "kit/kit.h"

namespace methods {

void MethodBody_give_update_notice(IKernel* kernel, IComponentModel* model, BSTR name, IDDItem* obj, bool inAbort);
// Help first, then label; no class.
void MethodAttrs_give_update_notice(frame::Method& m);

void MethodBody_SetFloatValToZero(IKernel* kernel, IComponentModel* model, BSTR name, IDDItem* obj, bool inAbort);
void MethodAttrs_SetFloatValToZero(frame::Method& m);

void MethodBody_reset_config_change_flag(IKernel* kernel, IComponentModel* model, BSTR name, IDDItem* obj,
                                         bool inAbort);
void MethodAttrs_reset_config_change_flag(frame::Method& m);

void MethodBody___QIR__ResetCCFMethod(IKernel* kernel, IComponentModel* model, BSTR name, IDDItem* obj, bool inAbort);
void MethodAttrs___QIR__ResetCCFMethod(frame::Method& m);

void MethodBody_header_status_update(IKernel* kernel, IComponentModel* model, BSTR name, IDDItem* obj, bool inAbort);
void MethodAttrs_header_status_update(frame::Method& m);

}  // namespace methods
