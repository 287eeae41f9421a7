// The unit texts of the pulse value (PULSEOUTPVALn), selected by the system
// volume unit SYSUNITVOL: the volume of one pulse.
#pragma once

#include <array>
#include <cstddef>

#include "frame/variable.h"
#include "variables/device/volume_unit_texts.h"

namespace pulse_outputs {

namespace detail {

// Each volume text with "/P" appended, kept in fixed buffers so that the
// table below can be a constant.
struct PerPulseTexts {
    static constexpr std::size_t capacity = 32;
    std::array<std::array<char16_t, capacity>, device::VolumeUnitTexts.size()> chars{};
    std::array<std::size_t, device::VolumeUnitTexts.size()> sizes{};
};

constexpr PerPulseTexts per_pulse(const decltype(device::VolumeUnitTexts)& volume) {
    constexpr frame::Name suffix = u"/P";
    PerPulseTexts t{};
    for (std::size_t i = 0; i < volume.size(); ++i) {
        if (volume[i].customer) continue;
        const frame::Name text = volume[i].text;
        if (text.size() + suffix.size() > PerPulseTexts::capacity) throw "unit text too long";
        std::size_t n = 0;
        for (char16_t c : text) t.chars[i][n++] = c;
        for (char16_t c : suffix) t.chars[i][n++] = c;
        t.sizes[i] = n;
    }
    return t;
}

inline constexpr PerPulseTexts per_pulse_texts = per_pulse(device::VolumeUnitTexts);

constexpr std::array<frame::UnitText, device::VolumeUnitTexts.size()> pulse_value_unit_texts() {
    std::array<frame::UnitText, device::VolumeUnitTexts.size()> table{};
    for (std::size_t i = 0; i < table.size(); ++i) {
        const frame::UnitText& volume = device::VolumeUnitTexts[i];
        table[i] =
            volume.customer
                ? volume
                : frame::UnitText{volume.code, frame::Name(per_pulse_texts.chars[i].data(), per_pulse_texts.sizes[i])};
    }
    return table;
}

}  // namespace detail

// PulseValueUnitTexts: codes 0 to 20 the VolumeUnitTexts text of the same code
// followed by "/P" ("|en|m³/P"); code 21 the user's own volume unit text
// (SYSUNITARBITRARYVOL) unchanged, without "/P".
inline constexpr std::array<frame::UnitText, 22> PulseValueUnitTexts = detail::pulse_value_unit_texts();

static_assert(PulseValueUnitTexts[0].code == 0 && PulseValueUnitTexts[0].text == u"|en|cm³/P");
static_assert(PulseValueUnitTexts[10].text == u"|en|ozf/P");
static_assert(PulseValueUnitTexts[20].code == 20 && PulseValueUnitTexts[20].text == u"|en|imp.bbl PETROCH./P");
static_assert(PulseValueUnitTexts[21].code == 21 && PulseValueUnitTexts[21].customer);

}  // namespace pulse_outputs
