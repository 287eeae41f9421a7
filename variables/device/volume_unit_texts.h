// The volume unit texts of the totalizers: the unit of each sum and of each
// overflow, selected by the totalizer's volume unit (TOTUNITVOLn). The
// switching outputs that are tied to a totalizer take their unit from
// VolumeUnitTexts as well.
//
// Use: v.unit(frame::var(u"TOTUNITVOL1"), device::VolumeUnitTexts);
#pragma once

#include <array>
#include <span>

#include "frame/condition.h"
#include "frame/variable.h"

namespace device {

// VolumeUnitTexts: codes 0 to 20 the volume symbols (English only); code 21
// the user's own volume unit text (SYSUNITARBITRARYVOL), read when needed.
// Code 10 reads "ozf" here, while the unit selectors' entry 10 reads "oz f".
inline constexpr std::array<frame::UnitText, 22> VolumeUnitTexts{{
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
}};

// TotalizerOverflowUnitTexts: "E7 " before each volume symbol of codes 0 to
// 20; code 21 the user's own volume unit text alone, without "E7 ".
inline constexpr std::array<frame::UnitText, 22> TotalizerOverflowUnitTexts{{
    {0, u"|en|E7 cm³"},
    {1, u"|en|E7 dm³"},
    {2, u"|en|E7 m³"},
    {3, u"|en|E7 ml"},
    {4, u"|en|E7 l"},
    {5, u"|en|E7 hl"},
    {6, u"|en|E7 Ml MEGA"},
    {7, u"|en|E7 cc"},
    {8, u"|en|E7 af"},
    {9, u"|en|E7 ft³"},
    {10, u"|en|E7 ozf"},
    {11, u"|en|E7 US gal"},
    {12, u"|en|E7 US Mgal"},
    {13, u"|en|E7 US bbl NORM.FL."},
    {14, u"|en|E7 US bbl BEER"},
    {15, u"|en|E7 US bbl PETROCH."},
    {16, u"|en|E7 US bbl TANK"},
    {17, u"|en|E7 imp.gal"},
    {18, u"|en|E7 imp.Mgal"},
    {19, u"|en|E7 imp.bbl BEER"},
    {20, u"|en|E7 imp.bbl PETROCH."},
    {21, u"", true},
}};

}  // namespace device
