// The unit texts that follow the device's system unit selections. Every
// variable that shows a volume flow, a velocity, a length, a temperature or a
// viscosity takes its unit from one of these tables, with the table's selector
// read anew at each call:
//
//   v.unit(channels::SYSUNITVOLFLOW, channels::VolumeFlowUnitTexts);
//   channels::volume_flow_unit(v);   // the same
//
// frame::Variable::unit(selector, table) is the unit step: the empty unit
// first, one read of the selector, then the text of the first code (in table
// order, ascending) that equals its value; a value that no code matches
// leaves the unit empty. An entry made by CustomerUnitText takes the user's
// own volume unit text (the value of customer_volume_unit_text, read only
// then) instead of its text.
#pragma once

#include <array>
#include <cstddef>

#include "frame/derived_tables.h"
#include "frame/variable.h"
#include "variables/channels/volume_units.h"

namespace channels {

// The selectors.
inline constexpr frame::Operand SYSUNITVOLFLOW = frame::var(u"SYSUNITVOLFLOW");
inline constexpr frame::Operand SYSUNITVOL = frame::var(u"SYSUNITVOL");
inline constexpr frame::Operand SYSUNITFLOWSPEED = frame::var(u"SYSUNITFLOWSPEED");
inline constexpr frame::Operand SYSUNITNOMINALDIAMETER = frame::var(u"SYSUNITNOMINALDIAMETER");
inline constexpr frame::Operand SYSUNITTEMPERATURE = frame::var(u"SYSUNITTEMPERATURE");
inline constexpr frame::Operand SYSUNITCINVISCOSITY = frame::var(u"SYSUNITCINVISCOSITY");

// Volume flow, selected by SYSUNITVOLFLOW: code = 4 x volume code + time base
// (0 /s, 1 /m, 2 /h, 3 /d), each text made from the volume units' list
// ("|en|m³/h", "|en|US bbl/m NORM."). Codes 0 to 83 are also, character for
// character, the texts of SYSUNITVOLFLOW's entries; codes 84 to 87 take the
// user's unit (their entry texts, "Cust.Unit Vol/s" to "Cust.Unit Vol/d",
// are those of the selector's enumeration).
namespace detail {

inline constexpr std::size_t volume_flow_codes = (VolumeUnits.size() + 1) * TimeBases.size();

// The pieces of the text of volume flow `code`.
constexpr std::array<frame::Name, 6> volume_flow_text(std::size_t code) {
    const frame::Name time_base = TimeBases[code % TimeBases.size()];
    const std::size_t volume = code / TimeBases.size();
    if (volume == customer_volume_unit) return {u"", customer_volume_flow, u"/", time_base, u"", u""};
    const frame::Name qualifier = VolumeUnits[volume].flow_qualifier();
    return {u"|en|", VolumeUnits[volume].symbol, u"/", time_base, qualifier.empty() ? u"" : u" ", qualifier};
}

}  // namespace detail

inline constexpr auto VolumeFlowUnitTexts = [] {
    std::array<frame::UnitText, detail::volume_flow_codes> table{};
    for (std::size_t code = 0; code < table.size(); ++code) {
        const auto c = static_cast<SHORT>(code);
        const frame::Name text = frame::joined<detail::volume_flow_codes, detail::volume_flow_text>[code];
        table[code] =
            code / TimeBases.size() == customer_volume_unit ? CustomerUnitText(c, text) : frame::UnitText{c, text};
    }
    return table;
}();

static_assert(VolumeFlowUnitTexts.size() == 88);
static_assert(VolumeFlowUnitTexts[0].code == 0 && VolumeFlowUnitTexts[0].text == u"|en|cm³/s");
static_assert(VolumeFlowUnitTexts[10].text == u"|en|m³/h");
static_assert(VolumeFlowUnitTexts[26].text == u"|en|Ml/h MEGA");
static_assert(VolumeFlowUnitTexts[41].text == u"|en|ozf/m");
static_assert(VolumeFlowUnitTexts[53].text == u"|en|US bbl/m NORM.");
static_assert(VolumeFlowUnitTexts[62].text == u"|en|US bbl/h PETR.");
static_assert(VolumeFlowUnitTexts[67].text == u"|en|US bbl/d TANK");
static_assert(VolumeFlowUnitTexts[83].code == 83 && VolumeFlowUnitTexts[83].text == u"|en|imp.bbl/d PETR." &&
              !customer_unit(VolumeFlowUnitTexts[83]));
static_assert(VolumeFlowUnitTexts[84].code == 84 && customer_unit(VolumeFlowUnitTexts[84]) &&
              VolumeFlowUnitTexts[84].text == u"Cust.Unit Vol/s");
static_assert(VolumeFlowUnitTexts[87].code == 87 && customer_unit(VolumeFlowUnitTexts[87]) &&
              VolumeFlowUnitTexts[87].text == u"Cust.Unit Vol/d");

// Velocity, selected by SYSUNITFLOWSPEED (the selector's entry texts as well).
inline constexpr auto VelocityUnitTexts = std::to_array<frame::UnitText>({{0, u"|en|m/s"}, {1, u"|en|ft/s"}});

// Length, selected by SYSUNITNOMINALDIAMETER.
inline constexpr auto LengthUnitTexts = std::to_array<frame::UnitText>({{0, u"|en|mm"}, {1, u"|en|in"}});

// Temperature, selected by SYSUNITTEMPERATURE.
inline constexpr auto TemperatureUnitTexts =
    std::to_array<frame::UnitText>({{0, u"|en|°C"}, {1, u"|en|K"}, {2, u"|en|°F"}, {3, u"|en|R"}});

// Kinematic viscosity, selected by SYSUNITCINVISCOSITY; there is no code 0.
inline constexpr auto ViscosityUnitTexts =
    std::to_array<frame::UnitText>({{1, u"|en|mm2/s"}, {2, u"|en|cSt"}, {3, u"|en|St"}});

// The unit step with each table and its selector.
inline void volume_flow_unit(frame::Variable& v) {
    v.unit(SYSUNITVOLFLOW, VolumeFlowUnitTexts);
}
inline void velocity_unit(frame::Variable& v) {
    v.unit(SYSUNITFLOWSPEED, VelocityUnitTexts);
}
inline void length_unit(frame::Variable& v) {
    v.unit(SYSUNITNOMINALDIAMETER, LengthUnitTexts);
}
inline void temperature_unit(frame::Variable& v) {
    v.unit(SYSUNITTEMPERATURE, TemperatureUnitTexts);
}
inline void viscosity_unit(frame::Variable& v) {
    v.unit(SYSUNITCINVISCOSITY, ViscosityUnitTexts);
}

}  // namespace channels
