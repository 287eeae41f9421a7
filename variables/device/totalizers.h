// The three totalizers, the inventory counters and the settings of all
// totalizers. A totalizer's sum and overflow read its traits entry
// (totalizer_model.h); its other builders serve all three.
#pragma once

#include <cstddef>

#include "frame/texts.h"
#include "frame/variable.h"
#include "hart/device_model.h"
#include "hart/lock_rules.h"
#include "variables/device/conditions.h"
#include "variables/device/texts.h"
#include "variables/device/totalizer_model.h"
#include "variables/device/volume_unit_texts.h"

namespace device {

namespace detail {

// The volume-flow quantities a totalizer can sum; the same six entries
// whatever the channels' modes.
inline constexpr frame::EnumEntry totalized_quantities[] = {
    {device_model::assignment_off, frame::texts::off},
    {10, frame::texts::volume_flow_ch1},
    {11, frame::texts::volume_flow_ch2},
    {12, frame::texts::volume_flow_avg},
    {13, frame::texts::volume_flow_sum},
    {14, frame::texts::volume_flow_diff},
};

inline constexpr frame::EnumEntry totalizer_modes[] = {
    {0, u"|en|BALANCE|de|BILANZ|fr|SORTIE CORRIGEE|it|COMPEN.FLUS.IND."},
    {1, u"|en|FORWARD|de|VORWÄRTS|fr|POSITIF|it|NORMALEFRECCIA"},
    {2, u"|en|REVERSE|de|RÜCKWÄRTS|fr|NEGATIF|it|INVERSAINDIETRO"},
};

inline constexpr frame::EnumEntry failsafe_modes[] = {
    {0, u"|en|STOP|de|ANHALTEN|fr|STOP|it|STOP"},
    {1, frame::texts::actual_value},
    {2, frame::texts::hold_value},
};

}  // namespace detail

inline void VarAttrs_TOTASSIGN(frame::Variable& v) {
    v.classes({2});
    v.label(frame::texts::assign);
    v.handling(device_model::LockRule);
    v.post_edit_actions({u"give_update_notice"});
    v.enum_type(1, detail::totalized_quantities);
}

// The user's own volume unit text is read anew before an edit.
inline void VarAttrs_TOTUNITVOL(frame::Variable& v) {
    v.classes({2});
    v.label(u"|en|UNIT TOTALIZER|de|EINH.SUMMENZÄHL.|fr|UNITE.TOTALISAT.|it|UNITA TOTALIZZ.");
    v.handling(device_model::LockRule);
    v.pre_edit_actions({u"rd_SYSUNITARBITRARYVOL"});
    v.post_edit_actions({u"give_update_notice"});
    v.enum_type(1, volume_unit_entries);
}

inline void VarAttrs_TOTMODE(frame::Variable& v) {
    v.classes({2});
    v.label(u"|en|TOTALIZER MODE|de|ZÄHLERMODUS|fr|MODE TOTALISAT.|it|MODAL.TOTALIZZ.");
    v.handling(device_model::LockRule);
    v.enum_type(1, detail::totalizer_modes);
}

inline void VarAttrs_TOTRST(frame::Variable& v) {
    v.classes({2});
    v.label(u"|en|RESET TOTAL.|de|RESET ZÄHLER|fr|RAZ TOTALIS.|it|RESET TOTALIZZ.");
    v.handling(device_model::LockRule);
    v.enum_type(1, frame::texts::no_yes);
}

// Sum: written in service access only; its unit follows the totalizer's
// volume unit.
template <class Tot>
void VarAttrs_TOTSUM(frame::Variable& v) {
    v.classes({2, 9});
    v.label(Tot::sum_label);
    v.handling(device_model::ServiceLockRule);
    v.unit(Tot::volume_unit, VolumeUnitTexts);
    v.float_type().format(u"7.4f").min(-frame::no_limit).max(frame::no_limit);
}

// Overflow: counts of 1e7 volume units.
template <class Tot>
void VarAttrs_TOTOVERFLOW(frame::Variable& v) {
    v.classes({2, 9});
    v.label(u"|en|OVERFLOW|de|ÜBERLAUF|fr|SUR DEBIT|it|SUPERAMENTO PORT");
    v.handling(device_model::ServiceLockRule);
    v.unit(Tot::volume_unit, TotalizerOverflowUnitTexts);
    v.float_type().format(u"7.0f").min(-frame::no_limit).max(frame::no_limit);
}

// The inventory counters: shown in service access only (not to the
// administrator), never written; they count in cubic metres, whatever the
// totalizers' own units.
namespace detail {
inline constexpr std::size_t inventory_volume_unit = 2;
static_assert(VolumeUnitTexts[inventory_volume_unit].text == u"|en|m³");
}  // namespace detail

inline void VarAttrs_TOTSUMINVENT(frame::Variable& v) {
    v.classes({2, 9});
    v.label(u"|en|SUM INVENTORY|de|SUMME INVENTAR|fr|TOTAL GENERAL|it|SOMMA INVENTARIO");
    v.handling(frame::ReadOnly);
    v.unit(VolumeUnitTexts[detail::inventory_volume_unit].text);
    v.float_type().format(u"7.4f").min(-frame::no_limit).max(frame::no_limit);
}

inline void VarAttrs_TOTOVERFLOWINVENT(frame::Variable& v) {
    v.classes({2, 9});
    v.label(u"|en|OVERFL. INVENT.|de|ÜBERLAUF INVENT.|fr|DEPASS.TOT.GEN.|it|INVENT. SUPERAM.");
    v.handling(frame::ReadOnly);
    v.unit(TotalizerOverflowUnitTexts[detail::inventory_volume_unit].text);
    v.float_type().format(u"7.0f").min(-frame::no_limit).max(frame::no_limit);
}

inline void VarAttrs_TOTALLRST(frame::Variable& v) {
    v.classes({2});
    v.label(texts::reset_all_totalizers);
    v.handling(device_model::LockRule);
    v.enum_type(1, frame::texts::no_yes);
}

// Failsafe mode of all totalizers: OFF is offered to the administrator only;
// the limit stays 3.
inline void VarAttrs_TOTALLFAILSAFEMODE(frame::Variable& v) {
    static const frame::Enumeration entries =
        frame::Enumeration().entries(detail::failsafe_modes).when(administrator_access, {{3, frame::texts::off}});
    v.classes({2});
    v.label(u"|en|FAILSAFE ALL TOT|de|FEHLERVERHALTEN|fr|MODE DEFAUT TOT.|it|FL.SF.TUTTI TOT.");
    v.handling(device_model::LockRule);
    v.enum_type(1, entries);
}

}  // namespace device
