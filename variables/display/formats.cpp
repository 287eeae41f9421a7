/*
 * Decides, for each display line, whether its number format and its display mode apply, and builds
 * those two variables. Both rules are built as constants from the line's assignment operand. The
 * full builders and the validity-only builders pass the same constant to validity(), so the two
 * agree. The choice lists are function-local statics built on the first call. The explicit
 * instantiations at the end emit the builders for every line type, but display mode only for the
 * four lines that are not main lines.
 */
#include "variables/display/formats.h"

namespace display {
namespace {

// The format applies to numbers: on a main line to whatever it shows, on
// the other lines to the measured values (1 to 35), the outputs and
// totalizers (50 to 57) and the delta T values (69 to 73).
template <Line L>
constexpr auto format_applies() {
    // The comparisons below are made on the operand of line L's assignment variable.
    constexpr frame::Operand a = assignment<L>;
    // if constexpr picks the branch per line type at compile time, so a main line's rule never
    // mentions the numeric ranges.
    if constexpr (is_main_line<L>) {
        // Main line: any assignment other than 0 gets a format. For example, 40 passes here
        // although it fails every range used for the other lines.
        return a != 0;
    } else {
        // Three closed ranges. For example, 36 to 38 fall between the first two ranges and fail,
        // and 58 to 68 fail too, so those assignments get no format.
        return ((a >= 1 && a <= 35) || (a >= 50 && a <= 57)) || (a >= 69 && a <= 73);
    }
}
// One constant per line type, shared by VarAttrs_HMIFORMAT and VarValidity_HMIFORMAT.
template <Line L>
constexpr auto format_valid = format_applies<L>();

// The display mode applies to the volume-flow bar graphs.
template <Line L>
constexpr auto display_mode_valid = assignment<L> >= 36 && assignment<L> <= 38;

// Five entries, codes 0 to 4, with the decimal point one place further left at each step. The list
// is built on the first call and kept from then on.
const frame::Enumeration& formats() {
    static const frame::Enumeration entries = frame::Enumeration()
                                                  .entry(0, u"|en|xxxxx.")
                                                  .entry(1, u"|en|xxxx.x")
                                                  .entry(2, u"|en|xxx.xx")
                                                  .entry(3, u"|en|xx.xxx")
                                                  .entry(4, u"|en|x.xxxx");
    return entries;
}

// Two entries, codes 0 and 1, with texts in four languages; built once, like formats().
const frame::Enumeration& display_modes() {
    static const frame::Enumeration entries = frame::Enumeration()
                                                  .entry(0, u"|en|STANDARD|de|STANDARD|fr|STANDARD|it|STANDARD")
                                                  .entry(1, u"|en|SYMMETRY|de|SYMMETRIE|fr|SYMETRIQUE|it|SIMMETRICO");
    return entries;
}

}  // namespace

// The validity rule is set first, then class, label, lock handling and the enumeration. The rule
// must match VarValidity_HMIFORMAT, which sets the same constant.
template <Line L>
void VarAttrs_HMIFORMAT(frame::Variable& v) {
    v.validity(format_valid<L>);
    v.classes({2});
    v.label(u"|en|FORMAT|de|FORMAT|fr|FORMAT|it|FORMATO");
    v.handling(frame::LockRule);
    v.enum_type(1, formats());
}

// Validity-only builder: it re-applies the rule without touching the other attributes.
template <Line L>
void VarValidity_HMIFORMAT(frame::Variable& v) {
    v.validity(format_valid<L>);
}

// requires(!is_main_line<L>) rejects the two main lines, so instantiating this builder for them
// fails to compile.
template <Line L>
    requires(!is_main_line<L>)
void VarAttrs_HMIDISPLAYMODE(frame::Variable& v) {
    v.validity(display_mode_valid<L>);
    v.classes({2});
    v.label(u"|en|DISPLAY MODE|de|ANZEIGEMODUS|fr|MODE AFFICHAGE|it|MODO DISPLAY");
    v.handling(frame::LockRule);
    v.enum_type(1, display_modes());
}

template <Line L>
    requires(!is_main_line<L>)
void VarValidity_HMIDISPLAYMODE(frame::Variable& v) {
    v.validity(display_mode_valid<L>);
}

// Both builders for each of the six line types are instantiated here because their definitions
// exist only in this file.
template void VarAttrs_HMIFORMAT<Line::main>(frame::Variable&);
template void VarValidity_HMIFORMAT<Line::main>(frame::Variable&);
template void VarAttrs_HMIFORMAT<Line::multiplex_main>(frame::Variable&);
template void VarValidity_HMIFORMAT<Line::multiplex_main>(frame::Variable&);
template void VarAttrs_HMIFORMAT<Line::additional>(frame::Variable&);
template void VarValidity_HMIFORMAT<Line::additional>(frame::Variable&);
template void VarAttrs_HMIFORMAT<Line::multiplex_additional>(frame::Variable&);
template void VarValidity_HMIFORMAT<Line::multiplex_additional>(frame::Variable&);
template void VarAttrs_HMIFORMAT<Line::information>(frame::Variable&);
template void VarValidity_HMIFORMAT<Line::information>(frame::Variable&);
template void VarAttrs_HMIFORMAT<Line::multiplex_information>(frame::Variable&);
template void VarValidity_HMIFORMAT<Line::multiplex_information>(frame::Variable&);

// Only the four lines that are not main lines; a main line here would fail the requires clause.
template void VarAttrs_HMIDISPLAYMODE<Line::additional>(frame::Variable&);
template void VarValidity_HMIDISPLAYMODE<Line::additional>(frame::Variable&);
template void VarAttrs_HMIDISPLAYMODE<Line::multiplex_additional>(frame::Variable&);
template void VarValidity_HMIDISPLAYMODE<Line::multiplex_additional>(frame::Variable&);
template void VarAttrs_HMIDISPLAYMODE<Line::information>(frame::Variable&);
template void VarValidity_HMIDISPLAYMODE<Line::information>(frame::Variable&);
template void VarAttrs_HMIDISPLAYMODE<Line::multiplex_information>(frame::Variable&);
template void VarValidity_HMIDISPLAYMODE<Line::multiplex_information>(frame::Variable&);

}  // namespace display
