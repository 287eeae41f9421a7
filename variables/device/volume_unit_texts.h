// The volume unit texts of the totalizers: the unit of each sum and of each
// overflow, selected by the totalizer's volume unit (TOTUNITVOLn), and the
// entries of the volume unit selectors. The switching outputs that are tied
// to a totalizer take their unit from VolumeUnitTexts as well; the other
// volume tables are made from it.
//
// Use: v.unit(frame::var(u"TOTUNITVOL1"), device::VolumeUnitTexts);
#pragma once

#include <array>
#include <span>

#include "frame/condition.h"
#include "frame/derived_tables.h"
#include "frame/variable.h"

namespace device {

// VolumeUnitTexts: codes 0 to 20 the volume symbols (English only); code 21
// the user's own volume unit text (SYSUNITARBITRARYVOL), read when needed.
// Code 10 reads "ozf" here, while the unit selectors' entry 10 reads "oz f".
inline constexpr auto VolumeUnitTexts = std::to_array<frame::UnitText>({
    {0, u"|en|cm³"},
    {1, u"|en|dm³"},
    {2, u"|en|m³"},
    {3, u"|en|ml"},
    {4, u"|en|l"},
    {5, u"|en|hl"},
    {6, u"|en|Ml MEGA"},
    {7, u"|en|cc"},
    {8, u"|en|af"},
    {9, u"|en|ft³"},
    {10, u"|en|ozf"},
    {11, u"|en|US gal"},
    {12, u"|en|US Mgal"},
    {13, u"|en|US bbl NORM.FL."},
    {14, u"|en|US bbl BEER"},
    {15, u"|en|US bbl PETROCH."},
    {16, u"|en|US bbl TANK"},
    {17, u"|en|imp.gal"},
    {18, u"|en|imp.Mgal"},
    {19, u"|en|imp.bbl BEER"},
    {20, u"|en|imp.bbl PETROCH."},
    {21, u"", true},
});

// TotalizerOverflowUnitTexts: "E7 " before each volume symbol of codes 0 to
// 20; code 21 the user's own volume unit text alone, without "E7 ".
inline constexpr auto TotalizerOverflowUnitTexts = frame::affixed<VolumeUnitTexts, u"E7 ", u"">;

static_assert(TotalizerOverflowUnitTexts.size() == VolumeUnitTexts.size());
static_assert(TotalizerOverflowUnitTexts[0].code == 0 && TotalizerOverflowUnitTexts[0].text == u"|en|E7 cm³");
static_assert(TotalizerOverflowUnitTexts[10].text == u"|en|E7 ozf");
static_assert(TotalizerOverflowUnitTexts[20].code == 20 &&
              TotalizerOverflowUnitTexts[20].text == u"|en|E7 imp.bbl PETROCH.");
static_assert(TotalizerOverflowUnitTexts[21].code == 21 && TotalizerOverflowUnitTexts[21].customer &&
              TotalizerOverflowUnitTexts[21].text.empty());

// The entries of the volume unit selectors: the unit texts, entry 10 written
// "oz f" (with a blank, unlike the unit texts), and the user's own volume
// unit text as entry 21, read when that entry is written.
inline constexpr auto volume_unit_entries = frame::replaced(frame::entries_of(VolumeUnitTexts), {{10, u"|en|oz f"}});

static_assert(volume_unit_entries.size() == VolumeUnitTexts.size());
static_assert(volume_unit_entries[9].value == 9 && volume_unit_entries[9].text == u"|en|ft³");
static_assert(volume_unit_entries[10].value == 10 && volume_unit_entries[10].text == u"|en|oz f");
static_assert(volume_unit_entries[21].value == 21 && volume_unit_entries[21].customer);

}  // namespace device
