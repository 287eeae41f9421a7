// How a display line presents its quantity: the number format of every line
// and the display mode of the lines that can show bar graphs.
#pragma once

#include "frame/texts.h"
#include "frame/variable.h"
#include "hart/device_model.h"
#include "hart/lock_rules.h"
#include "variables/display/lines.h"

namespace display {

namespace detail {

// The format applies to numbers: on a main line to whatever it shows, on
// the other lines to the measured values (1 to 35), the outputs and
// totalizers (50 to 57) and the delta T values (69 to 73).
template <class L>
constexpr auto format_applies() {
    constexpr frame::Operand a = L::assignment;
    if constexpr (is_main_line<L>) {
        return device_model::assigned(a);
    } else {
        return ((a >= 1 && a <= 35) || (a >= 50 && a <= 57)) || (a >= 69 && a <= 73);
    }
}

}  // namespace detail

template <class L>
inline constexpr auto format_valid = detail::format_applies<L>();

// The display mode applies to the volume-flow bar graphs, which the main
// lines do not show.
template <class L>
requires(!is_main_line<L>) inline constexpr auto display_mode_valid = L::assignment >= 36 && L::assignment <= 38;

inline constexpr frame::EnumEntry formats[] = {
    {0, u"|en|xxxxx."}, {1, u"|en|xxxx.x"}, {2, u"|en|xxx.xx"}, {3, u"|en|xx.xxx"}, {4, u"|en|x.xxxx"},
};

inline constexpr frame::EnumEntry display_modes[] = {{0, frame::texts::standard}, {1, frame::texts::symmetry}};

inline void VarAttrs_HMIFORMAT(frame::Variable& v) {
    v.classes({2});
    v.label(u"|en|FORMAT|de|FORMAT|fr|FORMAT|it|FORMATO");
    v.handling(device_model::LockRule);
    v.enum_type(1, formats);
}

inline void VarAttrs_HMIDISPLAYMODE(frame::Variable& v) {
    v.classes({2});
    v.label(u"|en|DISPLAY MODE|de|ANZEIGEMODUS|fr|MODE AFFICHAGE|it|MODO DISPLAY");
    v.handling(device_model::LockRule);
    v.enum_type(1, display_modes);
}

}  // namespace display
