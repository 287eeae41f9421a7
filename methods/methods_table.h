// The methods, one row per item: its name, its body and its attribute
// builder. No method has a validity condition (frame::method).
#pragma once

#include <array>

#include "frame/builders.h"
#include "methods/access_code.h"
#include "methods/checks.h"
#include "methods/notices.h"
#include "methods/transfers.h"
#include "methods/trims.h"

namespace methods {

// clang-format off
inline constexpr auto methods = std::to_array<frame::MethodEntry>({
    frame::method(u"return_to_normal", MethodBody_return_to_normal, MethodAttrs_return_to_normal),
    frame::method(u"set_locking_state_offline", MethodBody_set_locking_state_offline, MethodAttrs_set_locking_state_offline),
    frame::method(u"give_update_notice", MethodBody_give_update_notice, MethodAttrs_give_update_notice),
    frame::method(u"send_HMIACCESSCODE", MethodBody_transfer<send_HMIACCESSCODE>, MethodAttrs_transfer<send_HMIACCESSCODE>),
    frame::method(u"rd_HMIACCESSCODE", MethodBody_transfer<rd_HMIACCESSCODE>, MethodAttrs_transfer<rd_HMIACCESSCODE>),
    frame::method(u"rd_HMISTATELOCKING", MethodBody_transfer<rd_HMISTATELOCKING>, MethodAttrs_transfer<rd_HMISTATELOCKING>),
    frame::method(u"SetFloatValToZero", MethodBody_SetFloatValToZero, MethodAttrs_SetFloatValToZero),
    frame::method(u"rd_SYSUNITARBITRARYVOL", MethodBody_transfer<rd_SYSUNITARBITRARYVOL>, MethodAttrs_transfer<rd_SYSUNITARBITRARYVOL>),
    frame::method(u"IsCurr2Symmetry", MethodBody_IsSymmetry<IsCurr2Symmetry>, MethodAttrs_IsSymmetry<IsCurr2Symmetry>),
    frame::method(u"IsCurr3Symmetry", MethodBody_IsSymmetry<IsCurr3Symmetry>, MethodAttrs_IsSymmetry<IsCurr3Symmetry>),
    frame::method(u"send_CURROUTPADJSEL1", MethodBody_transfer<send_CURROUTPADJSEL1>, MethodAttrs_transfer<send_CURROUTPADJSEL1>),
    frame::method(u"TrimmCurrOutp1", MethodBody_TrimmCurrOutp<TrimmCurrOutp1>, MethodAttrs_TrimmCurrOutp<TrimmCurrOutp1>),
    frame::method(u"send_CURROUTPADJSEL2", MethodBody_transfer<send_CURROUTPADJSEL2>, MethodAttrs_transfer<send_CURROUTPADJSEL2>),
    frame::method(u"TrimmCurrOutp2", MethodBody_TrimmCurrOutp<TrimmCurrOutp2>, MethodAttrs_TrimmCurrOutp<TrimmCurrOutp2>),
    frame::method(u"send_CURROUTPADJSEL3", MethodBody_transfer<send_CURROUTPADJSEL3>, MethodAttrs_transfer<send_CURROUTPADJSEL3>),
    frame::method(u"TrimmCurrOutp3", MethodBody_TrimmCurrOutp<TrimmCurrOutp3>, MethodAttrs_TrimmCurrOutp<TrimmCurrOutp3>),
    frame::method(u"IsFreq1Symmetry", MethodBody_IsSymmetry<IsFreq1Symmetry>, MethodAttrs_IsSymmetry<IsFreq1Symmetry>),
    frame::method(u"IsFreq2Symmetry", MethodBody_IsSymmetry<IsFreq2Symmetry>, MethodAttrs_IsSymmetry<IsFreq2Symmetry>),
    frame::method(u"IsState1Symmetry", MethodBody_IsSymmetry<IsState1Symmetry>, MethodAttrs_IsSymmetry<IsState1Symmetry>),
    frame::method(u"IsState2Symmetry", MethodBody_IsSymmetry<IsState2Symmetry>, MethodAttrs_IsSymmetry<IsState2Symmetry>),
    frame::method(u"IsRel1Symmetry", MethodBody_IsSymmetry<IsRel1Symmetry>, MethodAttrs_IsSymmetry<IsRel1Symmetry>),
    frame::method(u"IsRel2Symmetry", MethodBody_IsSymmetry<IsRel2Symmetry>, MethodAttrs_IsSymmetry<IsRel2Symmetry>),
    frame::method(u"IsPulseFreqAssign", MethodBody_IsPulseFreqAssign, MethodAttrs_IsPulseFreqAssign),
    frame::method(u"send_PROCPARAPIPESTANDARD1", MethodBody_transfer<send_PROCPARAPIPESTANDARD1>, MethodAttrs_transfer<send_PROCPARAPIPESTANDARD1>),
    frame::method(u"rd_PROCPARALINERMATERIAL1", MethodBody_transfer<rd_PROCPARALINERMATERIAL1>, MethodAttrs_transfer<rd_PROCPARALINERMATERIAL1>),
    frame::method(u"send_PROCPARAPIPESTANDARD2", MethodBody_transfer<send_PROCPARAPIPESTANDARD2>, MethodAttrs_transfer<send_PROCPARAPIPESTANDARD2>),
    frame::method(u"rd_PROCPARALINERMATERIAL2", MethodBody_transfer<rd_PROCPARALINERMATERIAL2>, MethodAttrs_transfer<rd_PROCPARALINERMATERIAL2>),
    frame::method(u"reset_config_change_flag", MethodBody_reset_config_change_flag, MethodAttrs_reset_config_change_flag),
    frame::method(u"__QIR__ResetCCFMethod", MethodBody___QIR__ResetCCFMethod, MethodAttrs___QIR__ResetCCFMethod),
    frame::method(u"header_status_update", MethodBody_header_status_update, MethodAttrs_header_status_update),
});
// clang-format on

}  // namespace methods
