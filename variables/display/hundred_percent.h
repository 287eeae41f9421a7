// The 100 % value of each display line: the volume flow that stands for
// 100 % while the line shows a volume flow as a percentage or a bar graph.
#pragma once

#include <array>
#include <span>

#include "frame/variable.h"
#include "hart/lock_rules.h"
#include "variables/channels/unit_texts.h"
#include "variables/display/lines.h"

namespace display {

namespace detail {

// The assignments that show a volume flow in percent: channel 1, channel 2
// and the calculated value, and on the lines other than the main lines the
// same three as bar graphs.
inline constexpr auto percent_codes = std::to_array<SHORT>({4, 5, 6, 36, 37, 38});

template <class L>
constexpr std::span<const SHORT> line_percent_codes() {
    if constexpr (is_main_line<L>) {
        return std::span(percent_codes).first(3);
    } else {
        return percent_codes;
    }
}

template <class L>
constexpr auto percent_shown() {
    constexpr frame::Operand a = L::assignment;
    if constexpr (is_main_line<L>) {
        return a >= 4 && a <= 6;
    } else {
        return (a >= 4 && a <= 6) || (a >= 36 && a <= 38);
    }
}

// The unit step: the empty unit; then, while the line shows a percentage (its
// assignment read once more), the volume-flow unit, else the empty unit once
// more.
template <class L>
void hundred_percent_unit(frame::Variable& v) {
    v.unit(u"");
    const frame::Reading shown(v.host(), L::assignment);
    for (SHORT code : line_percent_codes<L>()) {
        if (!shown.equals(code)) continue;
        // The volume-flow unit onto the empty one: SYSUNITVOLFLOW read once; a
        // code without a text leaves the unit empty.
        v.select_unit(channels::SYSUNITVOLFLOW, channels::VolumeFlowUnitTexts);
        return;
    }
    v.unit(u"");
}

}  // namespace detail

template <class L>
inline constexpr auto hundred_percent_valid = detail::percent_shown<L>();

template <class L>
void VarAttrs_HMIHUNDREDPERCENTVAL(frame::Variable& v) {
    v.classes({2});
    v.label(u"|en|100%-VALUE|de|100%-WERT|fr|VALEUR 100%|it|VALORE 100%");
    v.handling(device_model::LockRule);
    detail::hundred_percent_unit<L>(v);
    v.float_type().format(u"5.4f").min(-frame::no_limit).max(frame::no_limit);
}

}  // namespace display
