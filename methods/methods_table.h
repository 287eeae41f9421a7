// The methods, one row per item, in registration order, each naming its
// method once: a method's body and attribute builder bear its name
// (QIR_METHOD), or a family's body and builder run on the method's constant
// (QIR_FAMILY_METHOD). No method has a validity condition (frame::method).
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
    QIR_METHOD(return_to_normal),
    QIR_METHOD(set_locking_state_offline),
    QIR_METHOD(give_update_notice),
    QIR_FAMILY_METHOD(transfer, send_HMIACCESSCODE),
    QIR_FAMILY_METHOD(transfer, rd_HMIACCESSCODE),
    QIR_FAMILY_METHOD(transfer, rd_HMISTATELOCKING),
    QIR_METHOD(SetFloatValToZero),
    QIR_FAMILY_METHOD(transfer, rd_SYSUNITARBITRARYVOL),
    QIR_FAMILY_METHOD(IsSymmetry, IsCurr2Symmetry),
    QIR_FAMILY_METHOD(IsSymmetry, IsCurr3Symmetry),
    QIR_FAMILY_METHOD(transfer, send_CURROUTPADJSEL1),
    QIR_FAMILY_METHOD(TrimmCurrOutp, TrimmCurrOutp1),
    QIR_FAMILY_METHOD(transfer, send_CURROUTPADJSEL2),
    QIR_FAMILY_METHOD(TrimmCurrOutp, TrimmCurrOutp2),
    QIR_FAMILY_METHOD(transfer, send_CURROUTPADJSEL3),
    QIR_FAMILY_METHOD(TrimmCurrOutp, TrimmCurrOutp3),
    QIR_FAMILY_METHOD(IsSymmetry, IsFreq1Symmetry),
    QIR_FAMILY_METHOD(IsSymmetry, IsFreq2Symmetry),
    QIR_FAMILY_METHOD(IsSymmetry, IsState1Symmetry),
    QIR_FAMILY_METHOD(IsSymmetry, IsState2Symmetry),
    QIR_FAMILY_METHOD(IsSymmetry, IsRel1Symmetry),
    QIR_FAMILY_METHOD(IsSymmetry, IsRel2Symmetry),
    QIR_METHOD(IsPulseFreqAssign),
    QIR_FAMILY_METHOD(transfer, send_PROCPARAPIPESTANDARD1),
    QIR_FAMILY_METHOD(transfer, rd_PROCPARALINERMATERIAL1),
    QIR_FAMILY_METHOD(transfer, send_PROCPARAPIPESTANDARD2),
    QIR_FAMILY_METHOD(transfer, rd_PROCPARALINERMATERIAL2),
    QIR_METHOD(reset_config_change_flag),
    QIR_METHOD(__QIR__ResetCCFMethod),
    QIR_METHOD(header_status_update),
});
// clang-format on

// The registered methods, for the abort methods that bodies name
// (methods/names.h).
inline constexpr auto method_index = frame::name_index(methods);
template <class Named>
constexpr frame::NameView registered_methods() {
    return method_index.view();
}

}  // namespace methods
