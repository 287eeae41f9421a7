// The switch functions of the switching outputs (the values of their
// assignment variables): which are offered, and which unit the switch-on and
// switch-off values take under each.
#pragma once

#include <array>
#include <span>

#include "frame/texts.h"
#include "frame/variable.h"
#include "hart/device_model.h"
#include "variables/channels/unit_texts.h"
#include "variables/device/totalizer_model.h"
#include "variables/device/volume_unit_texts.h"

namespace switching_outputs {

using device_model::SwitchFunctionCode;

// Which switch value a unit is chosen for: the switch-off value has no unit
// under a flow-direction function.
enum class SwitchValue { on, off };

namespace detail {

using Code = SwitchFunctionCode;

// The functions offered always: fixed states and the device's messages.
inline constexpr frame::EnumEntry messages[] = {
    {Code::off, frame::texts::off},
    {Code::on, frame::texts::on},
    {Code::fault_message, frame::texts::fault_message},
    {Code::notice_message, frame::texts::notice_message},
    {Code::fault_and_notice, u"|en|FAULT & NOTICE|de|STöR&HINWEISMELD|fr|DEFAUT / AVERT.|it|GUASTO / INDICAZ"},
};

// The messages, then each limit or direction in a block offered while its
// totalizer is assigned or its channels are on.
inline frame::Enumeration switch_function_entries(bool relay) {
    frame::Enumeration e;
    e.entries(messages);
    e.when(device_model::totalizer_assigned<1>,
           {{19, u"|en|LIMIT TOTALIZER1|de|GRENZWERT ZÄHL.1|fr|SEUIL TOTALISAT1|it|LIMITE TOTALIZ.1"}});
    e.when(device_model::totalizer_assigned<2>,
           {{20, u"|en|LIMIT TOTALIZER2|de|GRENZWERT ZÄHL.2|fr|SEUIL TOTALISAT2|it|LIMITE TOTALIZ.2"}});
    e.when(device_model::totalizer_assigned<3>,
           {{21, u"|en|LIMIT TOTALIZER3|de|GRENZWERT ZÄHL.3|fr|SEUIL TOTALISAT3|it|LIMITE TOTALIZ.3"}});
    e.when(device_model::channel_on<1>, {{57, frame::texts::flow_direction_ch1}});
    e.when(device_model::channel_on<2>, {{58, frame::texts::flow_direction_ch2}});
    e.when(device_model::both_channels_on,
           {{59, u"|en|DIRECTION AVG|de|DURCHFL.RI.AVG|fr|DIRECTION AVG|it|DIREZIONE MEDIA"},
            {60, u"|en|DIRECTION SUM|de|DURCHFL.RI SUM|fr|DIRECTION SUM|it|DIREZIONE SOMMA"},
            {61, u"|en|DIRECTION DIFF|de|DURCHFL.RIDIFF|fr|DIRECTION DIFF|it|DIREZIONE DIFF"}});
    e.when(device_model::channel_on<1>,
           {{62, relay ? u"|en|LIM.VOL.FLOW CH1|de|GRZW.VOL.FL. K1|fr|LIM.VOL.FLOW CH1|it|LIM.PORT.VOL.CH1"
                       : u"|en|LIM.VOL.FLOW CH1|de|GRZW.VOL.FL. K1|fr|LIM.VOL.FLOW CH1|it|LIM.PORT.VOL. CH1"}});
    e.when(device_model::channel_on<2>,
           {{63, relay ? u"|en|LIM.VOL.FLOW CH2|de|GRZW.VOL.FL. K2|fr|LIM.VOL.FLOW CH2|it|LIM.PORT.VOL.CH2"
                       : u"|en|LIM.VOL.FLOW CH2|de|GRZW.VOL.FL. K2|fr|LIM.VOL.FLOW CH2|it|LIM.PORT.VOL. CH2"}});
    e.when(device_model::both_channels_on,
           {{64, u"|en|LIMIT V.FLOW AVG|de|GW.MITTL.VOL.FL.|fr|LIMIT V.FLOW AVG|it|LIM.PORT.VOL.MED"},
            {65, u"|en|LIMIT V.FLOW SUM|de|GW.VOL.FL. SUMME|fr|LIMIT V.FLOW SUM|it|LIM.SOM.PORT.VOL"},
            {66, u"|en|LIM. V.FLOW DIFF|de|GW.VOL.FL. DIFF.|fr|LIM. V.FLOW DIFF|it|LIM.DIF.PORT.VOL"}});
    e.when(device_model::channel_on<1>,
           {{72, u"|en|LIM.SOUND V. CH1|de|GRZW.SCHALLG. K1|fr|LIM.SOUND V. CH1|it|LIM.VEL.SUONoCH1"}});
    e.when(device_model::channel_on<2>,
           {{73, u"|en|LIM.SOUND V. CH2|de|GRZW.SCHALLG. K2|fr|LIM.SOUND V. CH2|it|LIM.VEL.SUONoCH2"}});
    e.when(device_model::both_channels_on,
           {{74, u"|en|LIM.SOUND V. AVG|de|GW.MITTL.SCHALLG|fr|LIM.SOUND V. AVG|it|LIM.VEL.SUONoMED"}});
    e.when(device_model::channel_on<1>,
           {{81, u"|en|LIMIT FLOW V.CH1|de|GW.FLUSSGESCH.K1|fr|LIMIT FLOW V.CH1|it|LIM.VEL.PORT.CH1"}});
    e.when(device_model::channel_on<2>,
           {{82, u"|en|LIMIT FLOW V.CH2|de|GW.FLUSSGESCH.K2|fr|LIMIT FLOW V.CH2|it|LIM.VEL.PORT.CH2"}});
    e.when(device_model::both_channels_on,
           {{83, u"|en|LIMIT FLOW V.AVG|de|GW.MITTL.FLUSSGE|fr|LIMIT FLOW V.AVG|it|LIM.VEL.PORT.MED"}});
    return e;
}

// The switch functions that compare a quantity, and the unit table of the
// switch values under each: a totalizer's volume unit, the system volume-flow
// unit or the system velocity unit.
struct UnitRow {
    int first;
    int last;
    frame::Operand selector;
    std::span<const frame::UnitText> table;
    bool switch_on_only;  // the flow-direction functions have no switch-off value
};

inline constexpr auto unit_rows = std::to_array<UnitRow>({
    {Code::totalizer1_limit, Code::totalizer1_limit, device::Totalizer1::volume_unit, device::VolumeUnitTexts, false},
    {Code::totalizer2_limit, Code::totalizer2_limit, device::Totalizer2::volume_unit, device::VolumeUnitTexts, false},
    {Code::totalizer3_limit, Code::totalizer3_limit, device::Totalizer3::volume_unit, device::VolumeUnitTexts, false},
    {Code::flow_direction_ch1, Code::flow_direction_diff, channels::SYSUNITVOLFLOW, channels::VolumeFlowUnitTexts,
     true},
    {Code::volume_flow_limit_ch1, Code::volume_flow_limit_diff, channels::SYSUNITVOLFLOW, channels::VolumeFlowUnitTexts,
     false},
    {Code::sound_velocity_limit_ch1, Code::sound_velocity_limit_avg, channels::SYSUNITFLOWSPEED,
     channels::VelocityUnitTexts, false},
    {Code::flow_velocity_limit_ch1, Code::flow_velocity_limit_avg, channels::SYSUNITFLOWSPEED,
     channels::VelocityUnitTexts, false},
});

}  // namespace detail

// The 24 entries, each offered while its source exists: 0 to 4 always, a
// totalizer's limit while the totalizer is assigned, a channel's functions
// while the channel is on, the average, sum and difference functions while
// both are. The relay outputs' Italian texts of 62 and 63 lack one blank.
// The limit, by EnumLimitRule, is 892 whatever is offered.
inline const frame::Enumeration& switch_functions(bool relay) {
    static const frame::Enumeration status_entries = detail::switch_function_entries(false);
    static const frame::Enumeration relay_entries = detail::switch_function_entries(true);
    return relay ? relay_entries : status_entries;
}

// The unit by the switch function, for an output found fitted: the assignment
// read once and compared with the unit-bearing codes in ascending order; the
// first equal code's selector read once and its table's text set (a selector
// value without a text sets nothing); an assignment equal to none sets ""
// once more.
inline void unit_by_switch_function(frame::Variable& v, frame::Operand assignment, SwitchValue which) {
    const frame::Reading function(v.host(), assignment);
    for (const detail::UnitRow& row : detail::unit_rows) {
        if (which == SwitchValue::off && row.switch_on_only) continue;
        for (int code = row.first; code <= row.last; ++code) {
            if (!function.equals(static_cast<SHORT>(code))) continue;
            v.select_unit(row.selector, row.table);
            return;
        }
    }
    v.unit(u"");
}

}  // namespace switching_outputs
