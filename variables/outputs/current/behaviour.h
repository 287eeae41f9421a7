// The current span, measuring mode and failsafe mode of each current output.
#pragma once

#include "frame/texts.h"
#include "frame/variable.h"
#include "hart/lock_rules.h"
#include "variables/outputs/current/current_output_model.h"

namespace current_outputs {

namespace detail {

// SYMMETRY while the output offers it.
template <class Out>
const frame::Enumeration& measuring_mode_entries() {
    // One static list for each traits type. For LoopOutput, Out::symmetry_offered is the sign test
    // on its 4 mA and 20 mA values; for ModuleOutput, it is the flag equal to 1.
    static const frame::Enumeration entries =
        frame::Enumeration()
            .entry(0, frame::texts::standard)
            .when(Out::symmetry_offered, {{1, frame::texts::symmetry}})
            .entry(2, frame::texts::pulsating_flow);
    return entries;
}

// Codes 0 to 3, shared by every output, since the failsafe setter takes no traits entry.
inline constexpr frame::EnumEntry failsafe_modes[] = {
    {0, u"|en|MIN. CURRENT|de|MIN. STROMWERT|fr|COURANT MIN.|it|CORRENTE AL MIN."},
    {1, u"|en|MAX. CURRENT|de|MAX. STROMWERT|fr|COURANT MAX.|it|CORRENTE AL MAX."},
    {2, frame::texts::hold_value},
    {3, frame::texts::actual_value},
};

}  // namespace detail

template <class Out>
void VarAttrs_CURROUTPSPAN(frame::Variable& v) {
    v.classes({2});
    v.label(u"|en|CURRENT SPAN|de|STROMBEREICH|fr|GAMME COURANT|it|CAMPO USC.CORREN");
    v.handling(device_model::LockRule);
    // Output1 gets loop_spans; ModuleOutput types get plain_spans.
    v.enum_type(1, Out::spans);
}

// An output with a symmetry method runs it before an edit.
template <class Out>
void VarAttrs_CURROUTPMEASURINGMODE(frame::Variable& v) {
    v.classes({2});
    v.label(frame::texts::measuring_mode);
    v.handling(device_model::LockRule);
    // LoopOutput's symmetry_method is an empty optional, so only module outputs add the pre-edit
    // action.
    if constexpr (Out::symmetry_method.has_value()) v.pre_edit_actions({*Out::symmetry_method});
    v.enum_type(1, detail::measuring_mode_entries<Out>());
}

inline void VarAttrs_CURROUTPFAILSAFEMODE(frame::Variable& v) {
    v.classes({2});
    v.label(frame::texts::failsafe_mode);
    v.handling(device_model::LockRule);
    v.enum_type(1, detail::failsafe_modes);
}

}  // namespace current_outputs
