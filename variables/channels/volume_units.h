// The device's volume units, by code: each unit's symbol and qualifier,
// written once. The volume texts (device::VolumeUnitTexts: the totals, the
// pulse values, the volume unit selectors) and the volume flow texts
// (channels::VolumeFlowUnitTexts) are made from this list at compile time:
//
//   volume        symbol, then " " and the qualifier      "US bbl NORM.FL."
//   volume flow   symbol, "/" and the time base, then      "US bbl/h NORM."
//                 " " and the qualifier as the flow texts
//                 abbreviate it
//
// Code 21 is the user's own volume unit (SYSUNITARBITRARYVOL); its volume
// flows are "Cust.Unit Vol" with their time base.
#pragma once

#include <array>

#include "frame/variable.h"

namespace channels {

struct VolumeUnit {
    frame::Name symbol;
    frame::Name qualifier = u"";          // after the symbol, as the volume texts write it
    frame::Name flow_abbreviation = u"";  // the flow texts' shorter qualifier, where they shorten it

    // The qualifier as the volume flow texts write it.
    constexpr frame::Name flow_qualifier() const { return flow_abbreviation.empty() ? qualifier : flow_abbreviation; }
};

// clang-format off
inline constexpr auto VolumeUnits = std::to_array<VolumeUnit>({
    {u"cm³"}, {u"dm³"}, {u"m³"}, {u"ml"}, {u"l"}, {u"hl"},
    {u"Ml", u"MEGA"},
    {u"cc"}, {u"af"}, {u"ft³"}, {u"ozf"},
    {u"US gal"}, {u"US Mgal"},
    {u"US bbl", u"NORM.FL.", u"NORM."},
    {u"US bbl", u"BEER"},
    {u"US bbl", u"PETROCH.", u"PETR."},
    {u"US bbl", u"TANK"},
    {u"imp.gal"}, {u"imp.Mgal"},
    {u"imp.bbl", u"BEER"},
    {u"imp.bbl", u"PETROCH.", u"PETR."},
});
// clang-format on

// The user's own volume unit follows the listed ones; its text is the value
// of this variable.
inline constexpr SHORT customer_volume_unit = static_cast<SHORT>(VolumeUnits.size());
static_assert(customer_volume_unit == 21);
inline constexpr frame::Name customer_volume_unit_text = u"SYSUNITARBITRARYVOL";

// A table entry whose unit is the user's own volume unit text, the current
// value of customer_volume_unit_text, whole and untagged. `entry_text` is
// kept for the selector's own enumeration; it is never a unit.
constexpr frame::UnitText CustomerUnitText(SHORT code, frame::Name entry_text = u"") {
    return {code, entry_text, customer_volume_unit_text};
}

// Whether an entry (of a unit table or a selector) takes the user's own
// volume unit text.
constexpr bool customer_unit(const auto& entry) {
    return entry.value_of == customer_volume_unit_text;
}

// The time bases of a volume flow, by code: per second, minute, hour, day.
inline constexpr auto TimeBases = std::to_array<frame::Name>({u"s", u"m", u"h", u"d"});

// The volume flows of the user's own unit: this name with the time base.
inline constexpr frame::Name customer_volume_flow = u"Cust.Unit Vol";

}  // namespace channels
