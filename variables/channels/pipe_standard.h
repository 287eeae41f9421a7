// The pipe standard of each channel and the nominal sizes that it defines.
#pragma once

#include "frame/variable.h"
#include "hart/lock_rules.h"
#include "variables/channels/channel.h"

namespace channels {

// The values of a channel's pipe standard.
struct PipeStandard {
    enum : int {
        din_pn10 = 0,
        din_pn16 = 1,
        din_28610 = 2,
        din_28614 = 3,
        din_28615 = 4,
        din_28619 = 5,
        ansi_sch40 = 6,
        ansi_sch80 = 7,
        awwa_class50 = 8,
        awwa_class53 = 9,
        awwa_class55 = 10,
        others = 11,  // a pipe of no standard, which has no nominal size
    };
};

// The nominal size is offered while the pipe has a standard.
template <class Ch>
inline constexpr auto nominal_size_valid = Ch::on&& Ch::pipe_standard != PipeStandard::others;

namespace detail {

inline constexpr frame::EnumEntry pipe_standards[] = {
    {PipeStandard::din_pn10, u"|en|DIN PN10"},          {PipeStandard::din_pn16, u"|en|DIN PN16"},
    {PipeStandard::din_28610, u"|en|DIN 28610"},        {PipeStandard::din_28614, u"|en|DIN 28614"},
    {PipeStandard::din_28615, u"|en|DIN 28615"},        {PipeStandard::din_28619, u"|en|DIN 28619"},
    {PipeStandard::ansi_sch40, u"|en|ANSI SCH. 40"},    {PipeStandard::ansi_sch80, u"|en|ANSI SCH. 80"},
    {PipeStandard::awwa_class50, u"|en|AWWA CLASS 50"}, {PipeStandard::awwa_class53, u"|en|AWWA CLASS 53"},
    {PipeStandard::awwa_class55, u"|en|AWWA CLASS 55"}, {PipeStandard::others, words::others},
};

// The sizes that every standard defines, between the gated ones.
inline constexpr frame::EnumEntry sizes_80_to_400[] = {
    {3, u"|en|DN80/3IN"},   {4, u"|en|DN100/4IN"},  {5, u"|en|DN150/6IN"},  {6, u"|en|DN200/8IN"},
    {7, u"|en|DN250/10IN"}, {8, u"|en|DN300/12IN"}, {9, u"|en|DN400/16IN"},
};
inline constexpr frame::EnumEntry sizes_500_to_600[] = {
    {11, u"|en|DN500/20IN"},
    {12, u"|en|DN600/24IN"},
};
inline constexpr frame::EnumEntry other_size[] = {{24, words::others}};

// The nominal sizes, each gated by the standards that define it; the sizes
// that every standard has are always offered. Each gate reads the standard
// anew, in the order written.
template <class Ch>
const frame::Enumeration& nominal_sizes() {
    constexpr frame::Operand s = Ch::pipe_standard;
    constexpr auto din_pn = s == PipeStandard::din_pn10 || s == PipeStandard::din_pn16;
    constexpr auto din_but_28615 =
        (s >= PipeStandard::din_pn10 && s <= PipeStandard::din_28614) || s == PipeStandard::din_28619;
    constexpr auto awwa = s >= PipeStandard::awwa_class50 && s <= PipeStandard::awwa_class55;
    static const frame::Enumeration entries =
        frame::Enumeration()
            .when(din_pn || s == PipeStandard::ansi_sch40 || s == PipeStandard::ansi_sch80, {{2, u"|en|DN50/2IN"}})
            .entries(sizes_80_to_400)
            .when(din_pn || (s >= PipeStandard::ansi_sch40 && s <= PipeStandard::awwa_class55),
                  {{10, u"|en|DN450/18IN"}})
            .entries(sizes_500_to_600)
            .when(din_but_28615, {{13, u"|en|DN700/28IN"}})
            .when(din_pn, {{14, u"|en|DN750/30IN"}})
            .when(din_but_28615 || awwa, {{15, u"|en|DN800/32IN"}})
            .when(din_but_28615, {{16, u"|en|DN900/36IN"}})
            .when(din_but_28615, {{17, u"|en|DN1000/40IN"}})
            .when(din_pn || s == PipeStandard::din_28614 || s == PipeStandard::din_28619 || awwa,
                  {{18, u"|en|DN1200/48IN"}})
            .when(din_pn || awwa, {{19, u"|en|DN1400/54IN"}})
            .when(din_pn, {{21, u"|en|DN1600/64IN"}})
            .when(din_pn, {{22, u"|en|DN1800/72IN"}})
            .when(din_pn, {{23, u"|en|DN2000/80IN"}})
            .entries(other_size);
    return entries;
}

}  // namespace detail

template <class Ch>
void VarAttrs_PROCPARAPIPESTANDARD(frame::Variable& v) {
    head(v, {2}, u"|en|PIPE STANDARD|de|STANDARDROHR|fr|PIPE STANDARD|it|TUBO STANDARD", device_model::LockRule);
    // Write the new standard, then read back the liner material that it sets.
    v.post_edit_actions({Ch::send_pipe_standard, Ch::read_liner});
    v.enum_type(1, detail::pipe_standards);
}

template <class Ch>
void VarAttrs_PROCPARAPIPENOMINALSIZE(frame::Variable& v) {
    choice_with_notice(v, u"|en|NOMINAL DIAMETER|de|NENNWEITE|fr|DIAMETRE NOMINAL|it|DIAMETRO NOMIN.",
                       detail::nominal_sizes<Ch>());
}

}  // namespace channels
