// The unit texts of the pulse value (PULSEOUTPVALn), selected by the system
// volume unit SYSUNITVOL: the volume of one pulse.
#pragma once

#include "frame/derived_tables.h"
#include "frame/variable.h"
#include "variables/device/volume_unit_texts.h"

namespace pulse_outputs {

// PulseValueUnitTexts: codes 0 to 20 the VolumeUnitTexts text of the same code
// followed by "/P" ("|en|m³/P"); code 21 the user's own volume unit text
// (SYSUNITARBITRARYVOL) unchanged, without "/P".
inline constexpr auto PulseValueUnitTexts = frame::affixed<device::VolumeUnitTexts, u"", u"/P">;

static_assert(PulseValueUnitTexts.size() == device::VolumeUnitTexts.size());
static_assert(PulseValueUnitTexts[0].code == 0 && PulseValueUnitTexts[0].text == u"|en|cm³/P");
static_assert(PulseValueUnitTexts[10].text == u"|en|ozf/P");
static_assert(PulseValueUnitTexts[20].code == 20 && PulseValueUnitTexts[20].text == u"|en|imp.bbl PETROCH./P");
static_assert(PulseValueUnitTexts[21].code == 21 && channels::customer_unit(PulseValueUnitTexts[21]));

}  // namespace pulse_outputs
