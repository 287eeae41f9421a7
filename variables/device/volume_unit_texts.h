// The volume unit texts of the totalizers: the unit of each sum and of each
// overflow, selected by the totalizer's volume unit (TOTUNITVOLn), and the
// entries of the volume unit selectors. The switching outputs that are tied
// to a totalizer take their unit from VolumeUnitTexts as well; the other
// volume tables are made from it.
//
// Use: v.unit(frame::var(u"TOTUNITVOL1"), device::VolumeUnitTexts);
#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "frame/condition.h"
#include "frame/derived_tables.h"
#include "frame/variable.h"
#include "variables/channels/volume_units.h"

namespace device {

// VolumeUnitTexts: codes 0 to 20 the volume symbols with their qualifiers
// (English only), made from the volume units' list ("|en|US bbl NORM.FL.");
// code 21 the user's own volume unit text (SYSUNITARBITRARYVOL), read when
// needed. Code 10 reads "ozf" here, while the unit selectors' entry 10 reads
// "oz f".
namespace detail {

// The pieces of the text of volume unit `code`.
constexpr std::array<frame::Name, 4> volume_text(std::size_t code) {
    const channels::VolumeUnit& unit = channels::VolumeUnits[code];
    return {u"|en|", unit.symbol, unit.qualifier.empty() ? u"" : u" ", unit.qualifier};
}

}  // namespace detail

inline constexpr auto VolumeUnitTexts = [] {
    constexpr std::size_t units = channels::VolumeUnits.size();
    std::array<frame::UnitText, units + 1> table{};
    for (std::size_t code = 0; code < units; ++code)
        table[code] = {static_cast<SHORT>(code), frame::joined<units, detail::volume_text>[code]};
    table[units] = channels::CustomerUnitText(channels::customer_volume_unit);
    return table;
}();

static_assert(VolumeUnitTexts.size() == 22);
static_assert(VolumeUnitTexts[0].code == 0 && VolumeUnitTexts[0].text == u"|en|cm³");
static_assert(VolumeUnitTexts[6].text == u"|en|Ml MEGA");
static_assert(VolumeUnitTexts[10].text == u"|en|ozf");
static_assert(VolumeUnitTexts[13].text == u"|en|US bbl NORM.FL.");
static_assert(VolumeUnitTexts[15].text == u"|en|US bbl PETROCH.");
static_assert(VolumeUnitTexts[19].text == u"|en|imp.bbl BEER");
static_assert(VolumeUnitTexts[20].code == 20 && VolumeUnitTexts[20].text == u"|en|imp.bbl PETROCH." &&
              !channels::customer_unit(VolumeUnitTexts[20]));
static_assert(VolumeUnitTexts[21].code == 21 && channels::customer_unit(VolumeUnitTexts[21]) &&
              VolumeUnitTexts[21].text.empty());

// TotalizerOverflowUnitTexts: "E7 " before each volume symbol of codes 0 to
// 20; code 21 the user's own volume unit text alone, without "E7 ".
inline constexpr auto TotalizerOverflowUnitTexts = frame::affixed<VolumeUnitTexts, u"E7 ", u"">;

static_assert(TotalizerOverflowUnitTexts.size() == VolumeUnitTexts.size());
static_assert(TotalizerOverflowUnitTexts[0].code == 0 && TotalizerOverflowUnitTexts[0].text == u"|en|E7 cm³");
static_assert(TotalizerOverflowUnitTexts[10].text == u"|en|E7 ozf");
static_assert(TotalizerOverflowUnitTexts[20].code == 20 &&
              TotalizerOverflowUnitTexts[20].text == u"|en|E7 imp.bbl PETROCH.");
static_assert(TotalizerOverflowUnitTexts[21].code == 21 && channels::customer_unit(TotalizerOverflowUnitTexts[21]) &&
              TotalizerOverflowUnitTexts[21].text.empty());

// The entries of the volume unit selectors: the unit texts, entry 10 written
// "oz f" (with a blank, unlike the unit texts), and the user's own volume
// unit text as entry 21, read when that entry is written.
inline constexpr auto volume_unit_entries = frame::replaced(frame::entries_of(VolumeUnitTexts), {{10, u"|en|oz f"}});

static_assert(volume_unit_entries.size() == VolumeUnitTexts.size());
static_assert(volume_unit_entries[9].value == 9 && volume_unit_entries[9].text == u"|en|ft³");
static_assert(volume_unit_entries[10].value == 10 && volume_unit_entries[10].text == u"|en|oz f");
static_assert(volume_unit_entries[21].value == 21 && channels::customer_unit(volume_unit_entries[21]));

}  // namespace device
