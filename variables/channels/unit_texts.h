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
// leaves the unit empty. An entry marked `customer` takes the user's own
// volume unit text (SYSUNITARBITRARYVOL, read only then) instead of its text.
#pragma once

#include <array>

#include <initializer_list>

#include "frame/variable.h"

namespace channels {

// The selectors.
inline constexpr frame::Operand SYSUNITVOLFLOW = frame::var(u"SYSUNITVOLFLOW");
inline constexpr frame::Operand SYSUNITVOL = frame::var(u"SYSUNITVOL");
inline constexpr frame::Operand SYSUNITFLOWSPEED = frame::var(u"SYSUNITFLOWSPEED");
inline constexpr frame::Operand SYSUNITNOMINALDIAMETER = frame::var(u"SYSUNITNOMINALDIAMETER");
inline constexpr frame::Operand SYSUNITTEMPERATURE = frame::var(u"SYSUNITTEMPERATURE");
inline constexpr frame::Operand SYSUNITCINVISCOSITY = frame::var(u"SYSUNITCINVISCOSITY");

// A table entry whose unit is the user's own volume unit text, the current
// value of SYSUNITARBITRARYVOL, whole and untagged. `entry_text` is kept for
// the selector's own enumeration; it is never a unit.
constexpr frame::UnitText CustomerUnitText(SHORT code, frame::Name entry_text = u"") {
    return {code, entry_text, true};
}

// Volume flow, selected by SYSUNITVOLFLOW: code = 4 x volume code + time base
// (0 /s, 1 /m, 2 /h, 3 /d). Codes 0 to 83 are also, character for character,
// the texts of SYSUNITVOLFLOW's entries; codes 84 to 87 take the user's unit
// (their entry texts are those of the selector's enumeration).
// clang-format off
inline constexpr auto VolumeFlowUnitTexts = std::to_array<frame::UnitText>({
    {0, u"|en|cm³/s"}, {1, u"|en|cm³/m"}, {2, u"|en|cm³/h"}, {3, u"|en|cm³/d"},
    {4, u"|en|dm³/s"}, {5, u"|en|dm³/m"}, {6, u"|en|dm³/h"}, {7, u"|en|dm³/d"},
    {8, u"|en|m³/s"}, {9, u"|en|m³/m"}, {10, u"|en|m³/h"}, {11, u"|en|m³/d"},
    {12, u"|en|ml/s"}, {13, u"|en|ml/m"}, {14, u"|en|ml/h"}, {15, u"|en|ml/d"},
    {16, u"|en|l/s"}, {17, u"|en|l/m"}, {18, u"|en|l/h"}, {19, u"|en|l/d"},
    {20, u"|en|hl/s"}, {21, u"|en|hl/m"}, {22, u"|en|hl/h"}, {23, u"|en|hl/d"},
    {24, u"|en|Ml/s MEGA"}, {25, u"|en|Ml/m MEGA"}, {26, u"|en|Ml/h MEGA"}, {27, u"|en|Ml/d MEGA"},
    {28, u"|en|cc/s"}, {29, u"|en|cc/m"}, {30, u"|en|cc/h"}, {31, u"|en|cc/d"},
    {32, u"|en|af/s"}, {33, u"|en|af/m"}, {34, u"|en|af/h"}, {35, u"|en|af/d"},
    {36, u"|en|ft³/s"}, {37, u"|en|ft³/m"}, {38, u"|en|ft³/h"}, {39, u"|en|ft³/d"},
    {40, u"|en|ozf/s"}, {41, u"|en|ozf/m"}, {42, u"|en|ozf/h"}, {43, u"|en|ozf/d"},
    {44, u"|en|US gal/s"}, {45, u"|en|US gal/m"}, {46, u"|en|US gal/h"}, {47, u"|en|US gal/d"},
    {48, u"|en|US Mgal/s"}, {49, u"|en|US Mgal/m"}, {50, u"|en|US Mgal/h"}, {51, u"|en|US Mgal/d"},
    {52, u"|en|US bbl/s NORM."}, {53, u"|en|US bbl/m NORM."}, {54, u"|en|US bbl/h NORM."}, {55, u"|en|US bbl/d NORM."},
    {56, u"|en|US bbl/s BEER"}, {57, u"|en|US bbl/m BEER"}, {58, u"|en|US bbl/h BEER"}, {59, u"|en|US bbl/d BEER"},
    {60, u"|en|US bbl/s PETR."}, {61, u"|en|US bbl/m PETR."}, {62, u"|en|US bbl/h PETR."}, {63, u"|en|US bbl/d PETR."},
    {64, u"|en|US bbl/s TANK"}, {65, u"|en|US bbl/m TANK"}, {66, u"|en|US bbl/h TANK"}, {67, u"|en|US bbl/d TANK"},
    {68, u"|en|imp.gal/s"}, {69, u"|en|imp.gal/m"}, {70, u"|en|imp.gal/h"}, {71, u"|en|imp.gal/d"},
    {72, u"|en|imp.Mgal/s"}, {73, u"|en|imp.Mgal/m"}, {74, u"|en|imp.Mgal/h"}, {75, u"|en|imp.Mgal/d"},
    {76, u"|en|imp.bbl/s BEER"}, {77, u"|en|imp.bbl/m BEER"}, {78, u"|en|imp.bbl/h BEER"}, {79, u"|en|imp.bbl/d BEER"},
    {80, u"|en|imp.bbl/s PETR."}, {81, u"|en|imp.bbl/m PETR."}, {82, u"|en|imp.bbl/h PETR."}, {83, u"|en|imp.bbl/d PETR."},
    CustomerUnitText(84, u"Cust.Unit Vol/s"), CustomerUnitText(85, u"Cust.Unit Vol/m"),
    CustomerUnitText(86, u"Cust.Unit Vol/h"), CustomerUnitText(87, u"Cust.Unit Vol/d"),
});
// clang-format on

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
