// The status input: the module in I/O slot 4 and its seven variables.
#pragma once

#include "frame/condition.h"
#include "frame/texts.h"
#include "frame/variable.h"
#include "hart/device_model.h"
#include "hart/lock_rules.h"
#include "variables/device/conditions.h"
#include "variables/device/texts.h"

namespace device {

// The assignment and the terminal numbers exist while the module is fitted;
// the other settings also need an assignment other than OFF (the assignment
// is read only while the module is fitted), and the simulated value a
// simulation that is on.
inline constexpr frame::Operand STATEINPASSIGN = device_model::status_input_assignment;
inline constexpr frame::Operand STATEINPSIM = frame::var(u"STATEINPSIM");
inline constexpr auto status_input_assigned =
    frame::when(device_model::status_input_fitted, device_model::assigned(STATEINPASSIGN), false);
inline constexpr auto status_input_simulated =
    frame::when(device_model::status_input_fitted, device_model::assigned(STATEINPASSIGN) && STATEINPSIM == 1, false);

namespace detail {

inline constexpr frame::EnumEntry low_high[] = {
    {0, u"|en|LOW|de|TIEF|fr|BAS|it|ATTIVO BASSO"},
    {1, u"|en|HIGH|de|HOCH|fr|HAUT|it|ATTIVO ALTO"},
};

inline constexpr frame::EnumEntry resets[] = {
    {device_model::assignment_off, frame::texts::off},
    {1, u"|en|RESET TOTAL.1|de|RESET ZÄHLER 1|fr|RAZ TOTALIS. 1|it|RESET TOTALIZZ.1"},
    {2, u"|en|RESET TOTAL.2|de|RESET ZÄHLER 2|fr|RAZ TOTALIS. 2|it|RESET TOTALIZZ.2"},
    {3, u"|en|RESET TOTAL.3|de|RESET ZÄHLER 3|fr|RAZ TOTALIS. 3|it|RESET TOTALIZZ.3"},
    {4, texts::reset_all_totalizers},
};

}  // namespace detail

// The function the input triggers; the display test is offered to the
// administrator only, the channel functions while their channels are on.
inline void VarAttrs_STATEINPASSIGN(frame::Variable& v) {
    using device_model::both_channels_on;
    using device_model::channel_on;
    static const frame::Enumeration entries =
        frame::Enumeration()
            .entries(detail::resets)
            .when(administrator_access, {{7, frame::texts::test_display}})
            .when(channel_on<1>, {{12, texts::zero_return_ch1}})
            .when(channel_on<2>, {{13, texts::zero_return_ch2}})
            .when(both_channels_on, {{14, texts::zero_return_both}})
            .entry(17, u"|en|RESET FAULTMESSG|de|RESET STöRMELD.|fr|RAZ DEFAUT|it|RESET GUASTO")
            .when(channel_on<1>,
                  {{18, u"|en|ZERO ADJT.   CH1|de|NULLABGL.     K1|fr|REGL.ZERO    CH1|it|REGOL.ZERO   CH1"}})
            .when(channel_on<2>,
                  {{19, u"|en|ZERO ADJT.   CH2|de|NULLABGL.     K2|fr|REGL.ZERO    CH2|it|REGOL.ZERO   CH2"}});
    v.classes({2});
    v.label(u"|en|ASSIGN STATUS IN|de|ZUORD.STATUSEING|fr|AFFECT.ENTR.AUX.|it|ASS.INGRES.STATO");
    v.handling(device_model::LockRule);
    v.post_edit_actions({u"give_update_notice"});
    v.enum_type(1, entries);
}

inline void VarAttrs_STATEINPACTIVELEVEL(frame::Variable& v) {
    v.classes({2});
    v.label(u"|en|ACTIVE LEVEL|de|AKTIVER PEGEL|fr|NIVEAU ACTIVATI.|it|LIVELLO ATTIVO");
    v.handling(device_model::LockRule);
    v.enum_type(1, detail::low_high);
}

inline void VarAttrs_STATEINPMINPULSEWIDTH(frame::Variable& v) {
    v.classes({2});
    v.label(u"|en|MIN.PULSE WIDTH|de|MIN.PULSBREITE|fr|LARG.IMPULS.MINI|it|MIN.AMP.IMPULSO");
    v.handling(device_model::LockRule);
    v.unit(u"|en|ms");
    v.float_type().format(u"5.4f").min(20).max(100);
}

// The level the device reads at the input now.
inline void VarAttrs_STATEINPNOMINALSTATE(frame::Variable& v) {
    v.classes({2, 9});
    v.label(u"|en|ACT. STATUS IN|de|ISTZ.STATUSEING.|fr|ETAT ENTREE AUX.|it|INGRES.STATO V.N");
    v.handling(frame::ReadOnly);
    v.enum_type(1, detail::low_high);
}

inline void VarAttrs_STATEINPSIM(frame::Variable& v) {
    v.classes({2});
    v.label(u"|en|SIM. STATUS IN|de|SIMUL.STATUSEING|fr|SIM. ENTREE AUX.|it|SIM.INGRES.STATO");
    v.handling(device_model::LockRule);
    v.post_edit_actions({u"give_update_notice"});
    v.enum_type(1, frame::texts::off_on);
}

inline void VarAttrs_STATEINPSIMVAL(frame::Variable& v) {
    v.classes({2});
    v.label(u"|en|VAL.SIM.STAT.IN|de|WERT SIM.ST.EING|fr|VAL.SIM ENT.ETAT|it|SIMUL.INGR.STATO");
    v.handling(device_model::LockRule);
    v.enum_type(1, detail::low_high);
}

inline void VarAttrs_STATEINPTERMINALNO(frame::Variable& v) {
    v.classes({2});
    v.label(frame::texts::terminal_number);
    v.handling(frame::ReadOnly);
    v.enum_type(1, frame::texts::terminal_pairs);
}

}  // namespace device
