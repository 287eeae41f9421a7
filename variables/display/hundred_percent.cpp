#include "variables/display/hundred_percent.h"

#include <array>
#include <span>
#include <string>

#include "com/compare.h"
#include "variables/channels/unit_texts.h"

namespace display {
namespace {

// The assignments that show a volume flow in percent: channel 1, channel 2
// and the calculated value, and on the lines other than the main lines the
// same three as bar graphs.
constexpr std::array<SHORT, 6> percent_codes{4, 5, 6, 36, 37, 38};

template <Line L>
constexpr std::span<const SHORT> line_percent_codes() {
    if constexpr (is_main_line<L>) {
        return std::span(percent_codes).first(3);
    } else {
        return percent_codes;
    }
}

template <Line L>
constexpr auto percent_shown() {
    constexpr frame::Operand a = assignment<L>;
    if constexpr (is_main_line<L>) {
        return a >= 4 && a <= 6;
    } else {
        return (a >= 4 && a <= 6) || (a >= 36 && a <= 38);
    }
}
template <Line L>
constexpr auto hundred_percent_valid = percent_shown<L>();

// The unit step: the empty unit; then, while the line shows a percentage (its
// assignment read once more), the volume-flow unit, else the empty unit once
// more.
template <Line L>
void hundred_percent_unit(frame::Variable& v) {
    v.unit(u"");
    const com::Variant shown = v.host().value(line_data(L).assignment);
    for (SHORT code : line_percent_codes<L>()) {
        if (com::compare(shown.get(), com::Variant::i2(code).get()) != com::Order::equal) continue;
        // The volume-flow unit onto the empty one: SYSUNITVOLFLOW read once; a
        // code without a text leaves the unit empty.
        v.select_unit(channels::SYSUNITVOLFLOW, channels::VolumeFlowUnitTexts);
        return;
    }
    v.unit(u"");
}

}  // namespace

template <Line L>
void VarAttrs_HMIHUNDREDPERCENTVAL(frame::Variable& v) {
    v.validity(hundred_percent_valid<L>);
    v.classes({2});
    v.label(u"|en|100%-VALUE|de|100%-WERT|fr|VALEUR 100%|it|VALORE 100%");
    v.handling(frame::LockRule);
    hundred_percent_unit<L>(v);
    v.float_type().format(u"5.4f").min(-1e21).max(1e21);
}

template <Line L>
void VarValidity_HMIHUNDREDPERCENTVAL(frame::Variable& v) {
    v.validity(hundred_percent_valid<L>);
}

template void VarAttrs_HMIHUNDREDPERCENTVAL<Line::main>(frame::Variable&);
template void VarValidity_HMIHUNDREDPERCENTVAL<Line::main>(frame::Variable&);
template void VarAttrs_HMIHUNDREDPERCENTVAL<Line::multiplex_main>(frame::Variable&);
template void VarValidity_HMIHUNDREDPERCENTVAL<Line::multiplex_main>(frame::Variable&);
template void VarAttrs_HMIHUNDREDPERCENTVAL<Line::additional>(frame::Variable&);
template void VarValidity_HMIHUNDREDPERCENTVAL<Line::additional>(frame::Variable&);
template void VarAttrs_HMIHUNDREDPERCENTVAL<Line::multiplex_additional>(frame::Variable&);
template void VarValidity_HMIHUNDREDPERCENTVAL<Line::multiplex_additional>(frame::Variable&);
template void VarAttrs_HMIHUNDREDPERCENTVAL<Line::information>(frame::Variable&);
template void VarValidity_HMIHUNDREDPERCENTVAL<Line::information>(frame::Variable&);
template void VarAttrs_HMIHUNDREDPERCENTVAL<Line::multiplex_information>(frame::Variable&);
template void VarValidity_HMIHUNDREDPERCENTVAL<Line::multiplex_information>(frame::Variable&);

}  // namespace display
