/*
 * Builds the list of switch functions a switching output offers, and picks the unit of its switch
 * values from the function currently assigned. build_switch_functions lays down five fixed
 * entries, then blocks of codes, each tied to a condition: a totalizer assigned, channel 1 or 2
 * on, or both channels on. switch_functions builds the status and relay lists once each and hands
 * out references to them. unit_by_switch_function reads the output's assignment, walks unit_rows
 * for the first code range holding it, and selects that row's unit from its selector variable and
 * text table, or sets an empty unit when no row matches.
 */
#include "variables/outputs/switching/switch_functions.h"

#include <array>
#include <span>

#include "com/compare.h"
#include "variables/channels/unit_texts.h"
#include "variables/device/volume_unit_texts.h"

namespace switching_outputs {

namespace {

using Code = SwitchFunctionCode;

// Pairs a code with its text so the when() calls below can take brace lists of entries.
frame::Enumeration::Entry entry(LONG value, frame::Name text) {
    return {value, text};
}

// The sources of the switch functions: a totalizer is assigned, a channel is on.
constexpr auto totalizer1_assigned = frame::var(u"TOTASSIGN1") != 0;
// Each condition holds while its source variable is nonzero.
constexpr auto totalizer2_assigned = frame::var(u"TOTASSIGN2") != 0;
constexpr auto totalizer3_assigned = frame::var(u"TOTASSIGN3") != 0;
constexpr auto channel1_on = frame::var(u"SENSSONICPARAMEASUREMENT1") != 0;
constexpr auto channel2_on = frame::var(u"SENSSONICPARAMEASUREMENT2") != 0;
// Both channel variables must be nonzero. With channel 1 on and channel 2 off, 57, 62, 72 and 81
// are offered, but none of 58 to 61, 63 to 66, 73, 74, 82 or 83.
constexpr auto both_channels_on = channel1_on && channel2_on;

// The relay flag only picks between the two texts of codes 62 and 63; every code and its condition
// are the same for both kinds. Entries go in ascending code order.
frame::Enumeration build_switch_functions(bool relay) {
    frame::Enumeration e;
    e.entry(Code::off, u"|en|OFF|de|AUS|fr|ARRET|it|INATTIVO")
        .entry(Code::on, u"|en|ON|de|EIN|fr|MARCHE|it|ATTIVO")
        .entry(Code::fault_message, u"|en|FAULT MESSAGE|de|STöRMELDUNG|fr|MESSAGE DEFAUT|it|MESSAGGIO GUASTO")
        .entry(Code::notice_message, u"|en|NOTICE MESSAGE|de|HINWEISMELDUNG|fr|MESSAGE AVERTIS.|it|MESSAGGIO SEGNAL")
        .entry(Code::fault_and_notice,
               u"|en|FAULT & NOTICE|de|STöR&HINWEISMELD|fr|DEFAUT / AVERT.|it|GUASTO / INDICAZ");
    // Each when() ties its entries to one condition; a totalizer's limit depends on that
    // totalizer's assignment alone.
    e.when(totalizer1_assigned,
           {entry(19, u"|en|LIMIT TOTALIZER1|de|GRENZWERT ZÄHL.1|fr|SEUIL TOTALISAT1|it|LIMITE TOTALIZ.1")});
    e.when(totalizer2_assigned,
           {entry(20, u"|en|LIMIT TOTALIZER2|de|GRENZWERT ZÄHL.2|fr|SEUIL TOTALISAT2|it|LIMITE TOTALIZ.2")});
    e.when(totalizer3_assigned,
           {entry(21, u"|en|LIMIT TOTALIZER3|de|GRENZWERT ZÄHL.3|fr|SEUIL TOTALISAT3|it|LIMITE TOTALIZ.3")});
    e.when(channel1_on,
           {entry(57, u"|en|FLOW DIRECT. CH1|de|DURCHFL.RICHT.K1|fr|SENS ECOUL.  CH1|it|DIR.FLUSSO   CH1")});
    e.when(channel2_on,
           {entry(58, u"|en|FLOW DIRECT. CH2|de|DURCHFL.RICHT.K2|fr|SENS ECOUL.  CH2|it|DIR.FLUSSO   CH2")});
    e.when(both_channels_on, {entry(59, u"|en|DIRECTION AVG|de|DURCHFL.RI.AVG|fr|DIRECTION AVG|it|DIREZIONE MEDIA"),
                              entry(60, u"|en|DIRECTION SUM|de|DURCHFL.RI SUM|fr|DIRECTION SUM|it|DIREZIONE SOMMA"),
                              entry(61, u"|en|DIRECTION DIFF|de|DURCHFL.RIDIFF|fr|DIRECTION DIFF|it|DIREZIONE DIFF")});
    e.when(channel1_on,
           {entry(62, relay ? u"|en|LIM.VOL.FLOW CH1|de|GRZW.VOL.FL. K1|fr|LIM.VOL.FLOW CH1|it|LIM.PORT.VOL.CH1"
                            : u"|en|LIM.VOL.FLOW CH1|de|GRZW.VOL.FL. K1|fr|LIM.VOL.FLOW CH1|it|LIM.PORT.VOL. CH1")});
    e.when(channel2_on,
           {entry(63, relay ? u"|en|LIM.VOL.FLOW CH2|de|GRZW.VOL.FL. K2|fr|LIM.VOL.FLOW CH2|it|LIM.PORT.VOL.CH2"
                            : u"|en|LIM.VOL.FLOW CH2|de|GRZW.VOL.FL. K2|fr|LIM.VOL.FLOW CH2|it|LIM.PORT.VOL. CH2")});
    e.when(both_channels_on,
           {entry(64, u"|en|LIMIT V.FLOW AVG|de|GW.MITTL.VOL.FL.|fr|LIMIT V.FLOW AVG|it|LIM.PORT.VOL.MED"),
            entry(65, u"|en|LIMIT V.FLOW SUM|de|GW.VOL.FL. SUMME|fr|LIMIT V.FLOW SUM|it|LIM.SOM.PORT.VOL"),
            entry(66, u"|en|LIM. V.FLOW DIFF|de|GW.VOL.FL. DIFF.|fr|LIM. V.FLOW DIFF|it|LIM.DIF.PORT.VOL")});
    e.when(channel1_on,
           {entry(72, u"|en|LIM.SOUND V. CH1|de|GRZW.SCHALLG. K1|fr|LIM.SOUND V. CH1|it|LIM.VEL.SUONoCH1")});
    e.when(channel2_on,
           {entry(73, u"|en|LIM.SOUND V. CH2|de|GRZW.SCHALLG. K2|fr|LIM.SOUND V. CH2|it|LIM.VEL.SUONoCH2")});
    e.when(both_channels_on,
           {entry(74, u"|en|LIM.SOUND V. AVG|de|GW.MITTL.SCHALLG|fr|LIM.SOUND V. AVG|it|LIM.VEL.SUONoMED")});
    e.when(channel1_on,
           {entry(81, u"|en|LIMIT FLOW V.CH1|de|GW.FLUSSGESCH.K1|fr|LIMIT FLOW V.CH1|it|LIM.VEL.PORT.CH1")});
    e.when(channel2_on,
           {entry(82, u"|en|LIMIT FLOW V.CH2|de|GW.FLUSSGESCH.K2|fr|LIMIT FLOW V.CH2|it|LIM.VEL.PORT.CH2")});
    e.when(both_channels_on,
           {entry(83, u"|en|LIMIT FLOW V.AVG|de|GW.MITTL.FLUSSGE|fr|LIMIT FLOW V.AVG|it|LIM.VEL.PORT.MED")});
    return e;
}

// The switch functions that compare a quantity, and the unit table of the
// switch values under each: a totalizer's volume unit, the system volume-flow
// unit or the system velocity unit.
struct UnitRow {
    // first and last bound an inclusive range of codes; a single-code row has first equal to last.
    int first;
    int last;
    // The variable whose value picks the unit text out of table.
    frame::Operand selector;
    std::span<const frame::UnitText> table;
    bool switch_on_only;  // the flow-direction functions have no switch-off value
};

// Rows are searched in this order and the first range holding the function wins. Only the
// flow-direction row has switch_on_only set, so under a switch-off value it is skipped.
const std::array<UnitRow, 7>& unit_rows() {
    static const std::array<UnitRow, 7> rows{{
        {Code::totalizer1_limit, Code::totalizer1_limit, frame::var(u"TOTUNITVOL1"), device::VolumeUnitTexts, false},
        {Code::totalizer2_limit, Code::totalizer2_limit, frame::var(u"TOTUNITVOL2"), device::VolumeUnitTexts, false},
        {Code::totalizer3_limit, Code::totalizer3_limit, frame::var(u"TOTUNITVOL3"), device::VolumeUnitTexts, false},
        {Code::flow_direction_ch1, Code::flow_direction_diff, channels::SYSUNITVOLFLOW, channels::VolumeFlowUnitTexts,
         true},
        {Code::volume_flow_limit_ch1, Code::volume_flow_limit_diff, channels::SYSUNITVOLFLOW,
         channels::VolumeFlowUnitTexts, false},
        {Code::sound_velocity_limit_ch1, Code::sound_velocity_limit_avg, channels::SYSUNITFLOWSPEED,
         channels::VelocityUnitTexts, false},
        {Code::flow_velocity_limit_ch1, Code::flow_velocity_limit_avg, channels::SYSUNITFLOWSPEED,
         channels::VelocityUnitTexts, false},
    }};
    return rows;
}

// Reads the code as a 2-byte SHORT variant and uses com::compare, so the match is decided by
// com::compare's ordering, not by a raw integer test.
bool equals(const com::Variant& value, int code) {
    return com::compare(value.get(), com::Variant::i2(static_cast<SHORT>(code)).get()) == com::Order::equal;
}

}  // namespace

// Each list is built on first call and kept; callers get a reference to the stored list for their
// kind.
const frame::Enumeration& switch_functions(bool relay) {
    static const frame::Enumeration status_entries = build_switch_functions(false);
    static const frame::Enumeration relay_entries = build_switch_functions(true);
    return relay ? relay_entries : status_entries;
}

// The assignment is read once, before the loops. For a function equal to Code::totalizer2_limit,
// the first row tries only totalizer1_limit and fails; the second matches, selects the unit from
// TOTUNITVOL2 with VolumeUnitTexts, and returns.
void unit_by_switch_function(frame::Variable& v, frame::Operand assignment, SwitchValue which) {
    const com::Variant function = v.host().value(assignment.name);
    for (const UnitRow& row : unit_rows()) {
        // Under a switch-off value the flow-direction row is skipped, so those codes can only find
        // a unit in a later row.
        if (which == SwitchValue::off && row.switch_on_only) continue;
        for (int code = row.first; code <= row.last; ++code) {
            if (!equals(function, code)) continue;
            v.select_unit(row.selector, row.table);
            return;
        }
    }
    // Reached when no row holds the function, as for the fixed states and messages, leaving the
    // value without a unit.
    v.unit(u"");
}

}  // namespace switching_outputs
