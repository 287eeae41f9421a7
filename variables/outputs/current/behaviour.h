// The current span, measuring mode and failsafe mode of each current output.
#pragma once

#include "frame/texts.h"
#include "frame/variable.h"
#include "hart/device_model.h"
#include "variables/outputs/current/validity.h"

namespace current_outputs {

namespace detail {

// Output 1 is the HART loop output; outputs 2 and 3 have the plain spans.
inline constexpr frame::EnumEntry loop_spans[] = {
    {2, u"|en|4-20mA(25mA)HART"},
    {5, u"|en|4-20mA HART"},
    {7, u"|en|4-20mA HART NAM."},
    {9, u"|en|4-20mA HART US"},
};
inline constexpr frame::EnumEntry plain_spans[] = {
    {0, u"|en|0-20mA(25 mA)"}, {1, u"|en|4-20mA(25 mA)"}, {3, u"|en|0-20mA"},
    {4, u"|en|4-20mA"},        {6, u"|en|4-20mA NAMUR"},  {8, u"|en|4-20mA US"},
};

// Symmetric output is offered while the 4 mA and 20 mA values have the same
// sign (0 counts as both). Output 1 tests its scale values at every call;
// outputs 2 and 3 test the flag that their symmetry method leaves before an
// edit (the flags and methods exist for those two only).
template <int N>
constexpr auto symmetry_offered() {
    if constexpr (N == 1) {
        constexpr auto low = frame::var(u"CURROUTPASSIGNEDVAL04MA1");
        constexpr auto high = frame::var(u"CURROUTPASSIGNEDVAL20MA1");
        return (low <= 0 && high <= 0) || (low >= 0 && high >= 0);
    } else {
        return frame::var(device_model::twin<N - 1>({u"is_Curr2Symmetry", u"is_Curr3Symmetry"})) == 1;
    }
}

template <int N>
const frame::Enumeration& measuring_mode_entries() {
    static const frame::Enumeration entries =
        frame::Enumeration()
            .entry(0, frame::texts::standard)
            .when(symmetry_offered<N>(), {{1, frame::texts::symmetry}})
            .entry(2, u"|en|PULSATING FLOW|de|PULS.DURCHFLUSS|fr|DEBIT PULSE|it|PORTATA PULSANTE");
    return entries;
}

inline constexpr frame::EnumEntry failsafe_modes[] = {
    {0, u"|en|MIN. CURRENT|de|MIN. STROMWERT|fr|COURANT MIN.|it|CORRENTE AL MIN."},
    {1, u"|en|MAX. CURRENT|de|MAX. STROMWERT|fr|COURANT MAX.|it|CORRENTE AL MAX."},
    {2, frame::texts::hold_value},
    {3, frame::texts::actual_value},
};

}  // namespace detail

template <int N>
void VarAttrs_CURROUTPSPAN(frame::Variable& v) {
    v.classes({2});
    v.label(u"|en|CURRENT SPAN|de|STROMBEREICH|fr|GAMME COURANT|it|CAMPO USC.CORREN");
    v.handling(frame::LockRule);
    if constexpr (N == 1)
        v.enum_type(1, detail::loop_spans);
    else
        v.enum_type(1, detail::plain_spans);
}

// Outputs 2 and 3 run their symmetry method before an edit.
template <int N>
void VarAttrs_CURROUTPMEASURINGMODE(frame::Variable& v) {
    v.classes({2});
    v.label(frame::texts::measuring_mode);
    v.handling(frame::LockRule);
    if constexpr (N != 1) v.pre_edit_actions({device_model::twin<N - 1>({u"IsCurr2Symmetry", u"IsCurr3Symmetry"})});
    v.enum_type(1, detail::measuring_mode_entries<N>());
}

template <int N>
void VarAttrs_CURROUTPFAILSAFEMODE(frame::Variable& v) {
    v.classes({2});
    v.label(frame::texts::failsafe_mode);
    v.handling(frame::LockRule);
    v.enum_type(1, detail::failsafe_modes);
}

}  // namespace current_outputs
