// The builders of the methods, one line per item: name, body, attribute
// builder, validity builder.
#pragma once

#include <array>

#include "frame/builders.h"
#include "methods/access_code.h"
#include "methods/attributes.h"
#include "methods/checks.h"
#include "methods/notices.h"
#include "methods/transfers.h"
#include "methods/trims.h"

namespace methods {

// clang-format off
inline constexpr std::array<frame::MethodEntry, 30> methods{{
    {u"return_to_normal", MethodBody_return_to_normal, MethodAttrs_return_to_normal, MethodValidity_unchanged},
    {u"set_locking_state_offline", MethodBody_set_locking_state_offline, MethodAttrs_set_locking_state_offline, MethodValidity_unchanged},
    {u"give_update_notice", MethodBody_give_update_notice, MethodAttrs_give_update_notice, MethodValidity_unchanged},
    {u"send_HMIACCESSCODE", MethodBody_transfer<send_HMIACCESSCODE>, MethodAttrs_transfer<send_HMIACCESSCODE>, MethodValidity_unchanged},
    {u"rd_HMIACCESSCODE", MethodBody_transfer<rd_HMIACCESSCODE>, MethodAttrs_transfer<rd_HMIACCESSCODE>, MethodValidity_unchanged},
    {u"rd_HMISTATELOCKING", MethodBody_transfer<rd_HMISTATELOCKING>, MethodAttrs_transfer<rd_HMISTATELOCKING>, MethodValidity_unchanged},
    {u"SetFloatValToZero", MethodBody_SetFloatValToZero, MethodAttrs_SetFloatValToZero, MethodValidity_unchanged},
    {u"rd_SYSUNITARBITRARYVOL", MethodBody_transfer<rd_SYSUNITARBITRARYVOL>, MethodAttrs_transfer<rd_SYSUNITARBITRARYVOL>, MethodValidity_unchanged},
    {u"IsCurr2Symmetry", MethodBody_IsSymmetry<Symmetry::curr2>, MethodAttrs_IsSymmetry<Symmetry::curr2>, MethodValidity_unchanged},
    {u"IsCurr3Symmetry", MethodBody_IsSymmetry<Symmetry::curr3>, MethodAttrs_IsSymmetry<Symmetry::curr3>, MethodValidity_unchanged},
    {u"send_CURROUTPADJSEL1", MethodBody_transfer<send_CURROUTPADJSEL<1>>, MethodAttrs_transfer<send_CURROUTPADJSEL<1>>, MethodValidity_unchanged},
    {u"TrimmCurrOutp1", MethodBody_TrimmCurrOutp<1>, MethodAttrs_TrimmCurrOutp<1>, MethodValidity_unchanged},
    {u"send_CURROUTPADJSEL2", MethodBody_transfer<send_CURROUTPADJSEL<2>>, MethodAttrs_transfer<send_CURROUTPADJSEL<2>>, MethodValidity_unchanged},
    {u"TrimmCurrOutp2", MethodBody_TrimmCurrOutp<2>, MethodAttrs_TrimmCurrOutp<2>, MethodValidity_unchanged},
    {u"send_CURROUTPADJSEL3", MethodBody_transfer<send_CURROUTPADJSEL<3>>, MethodAttrs_transfer<send_CURROUTPADJSEL<3>>, MethodValidity_unchanged},
    {u"TrimmCurrOutp3", MethodBody_TrimmCurrOutp<3>, MethodAttrs_TrimmCurrOutp<3>, MethodValidity_unchanged},
    {u"IsFreq1Symmetry", MethodBody_IsSymmetry<Symmetry::freq1>, MethodAttrs_IsSymmetry<Symmetry::freq1>, MethodValidity_unchanged},
    {u"IsFreq2Symmetry", MethodBody_IsSymmetry<Symmetry::freq2>, MethodAttrs_IsSymmetry<Symmetry::freq2>, MethodValidity_unchanged},
    {u"IsState1Symmetry", MethodBody_IsSymmetry<Symmetry::state1>, MethodAttrs_IsSymmetry<Symmetry::state1>, MethodValidity_unchanged},
    {u"IsState2Symmetry", MethodBody_IsSymmetry<Symmetry::state2>, MethodAttrs_IsSymmetry<Symmetry::state2>, MethodValidity_unchanged},
    {u"IsRel1Symmetry", MethodBody_IsSymmetry<Symmetry::rel1>, MethodAttrs_IsSymmetry<Symmetry::rel1>, MethodValidity_unchanged},
    {u"IsRel2Symmetry", MethodBody_IsSymmetry<Symmetry::rel2>, MethodAttrs_IsSymmetry<Symmetry::rel2>, MethodValidity_unchanged},
    {u"IsPulseFreqAssign", MethodBody_IsPulseFreqAssign, MethodAttrs_IsPulseFreqAssign, MethodValidity_unchanged},
    {u"send_PROCPARAPIPESTANDARD1", MethodBody_transfer<send_PROCPARAPIPESTANDARD<1>>, MethodAttrs_transfer<send_PROCPARAPIPESTANDARD<1>>, MethodValidity_unchanged},
    {u"rd_PROCPARALINERMATERIAL1", MethodBody_transfer<rd_PROCPARALINERMATERIAL<1>>, MethodAttrs_transfer<rd_PROCPARALINERMATERIAL<1>>, MethodValidity_unchanged},
    {u"send_PROCPARAPIPESTANDARD2", MethodBody_transfer<send_PROCPARAPIPESTANDARD<2>>, MethodAttrs_transfer<send_PROCPARAPIPESTANDARD<2>>, MethodValidity_unchanged},
    {u"rd_PROCPARALINERMATERIAL2", MethodBody_transfer<rd_PROCPARALINERMATERIAL<2>>, MethodAttrs_transfer<rd_PROCPARALINERMATERIAL<2>>, MethodValidity_unchanged},
    {u"reset_config_change_flag", MethodBody_reset_config_change_flag, MethodAttrs_reset_config_change_flag, MethodValidity_unchanged},
    {u"__QIR__ResetCCFMethod", MethodBody___QIR__ResetCCFMethod, MethodAttrs___QIR__ResetCCFMethod, MethodValidity_unchanged},
    {u"header_status_update", MethodBody_header_status_update, MethodAttrs_header_status_update, MethodValidity_unchanged},
}};
// clang-format on

}  // namespace methods
