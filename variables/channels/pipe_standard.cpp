/*
 * Defines, for channels 1 and 2, the pipe-standard choice and the nominal-diameter choice whose
 * entries depend on that standard. The standard is an enumeration of twelve values, 0 to 11, and
 * an edit of it is sent and followed by a read of the liner material. The nominal size reads the
 * channel's standard through an operand: it is hidden while the channel is off or the standard is
 * OTHERS, and otherwise each gated size is offered only for the standards that list it. Both
 * builders and their validity twins are instantiated for each channel at the end.
 */
#include "variables/channels/pipe_standard.h"

#include "variables/channels/channel.h"

namespace channels {

using frame::Enumeration;
using frame::Variable;

namespace {

// The operand names the standard variable of channel N, chosen from the two names by pick<N>.
template <int N>
inline constexpr frame::Operand standard = frame::var(pick<N>(u"PROCPARAPIPESTANDARD1", u"PROCPARAPIPESTANDARD2"));
// OTHERS: a pipe of no standard, which has no nominal size.
inline constexpr int other_standard = 11;

// False when the channel is off or its standard equals other_standard; 11 must stay equal to the
// value of the OTHERS entry in pipe_standards, or the size is hidden for the wrong standard.
template <int N>
inline constexpr auto nominal_size_valid = channel_on<N>&& standard<N> != other_standard;

// A function-local static, built on the first call and returned by reference; every later call
// returns the same list.
const Enumeration& pipe_standards() {
    static const Enumeration entries = Enumeration()
                                           .entry(0, u"|en|DIN PN10")
                                           .entry(1, u"|en|DIN PN16")
                                           .entry(2, u"|en|DIN 28610")
                                           .entry(3, u"|en|DIN 28614")
                                           .entry(4, u"|en|DIN 28615")
                                           .entry(5, u"|en|DIN 28619")
                                           .entry(6, u"|en|ANSI SCH. 40")
                                           .entry(7, u"|en|ANSI SCH. 80")
                                           .entry(8, u"|en|AWWA CLASS 50")
                                           .entry(9, u"|en|AWWA CLASS 53")
                                           .entry(10, u"|en|AWWA CLASS 55")
                                           .entry(11, u"|en|OTHERS|de|ANDERE|fr|AUTRE|it|ALTRI");
    return entries;
}

// Wraps a value and its text into one entry for the lists that when takes.
Enumeration::Entry size(LONG value, frame::Name text) {
    return {value, text};
}

// The nominal sizes, each gated by the standards that define it (0, 1 DIN
// PN10/16; 2 to 5 DIN 286xx; 6, 7 ANSI; 8 to 10 AWWA); the sizes that every
// standard has are always offered.
template <int N>
const Enumeration& nominal_sizes() {
    // s is an operand, so each comparison below builds a condition on the standard variable rather
    // than a fixed result.
    constexpr frame::Operand s = standard<N>;
    // din_pn covers standards 0 and 1, awwa covers 8 to 10; both are reused in several gates.
    constexpr auto din_pn = s == 0 || s == 1;
    constexpr auto awwa = s >= 8 && s <= 10;
    // Example: standard 6 yields DN50, DN80 to DN400, DN450, DN500, DN600 and OTHERS; standard 4
    // also drops DN50 and DN450. Values run from 2 to 24 with no entry for 20, and 24, OTHERS, is
    // never gated.
    static const Enumeration entries =
        Enumeration()
            .when(s == 0 || s == 1 || s == 6 || s == 7, {size(2, u"|en|DN50/2IN")})
            .entry(3, u"|en|DN80/3IN")
            .entry(4, u"|en|DN100/4IN")
            .entry(5, u"|en|DN150/6IN")
            .entry(6, u"|en|DN200/8IN")
            .entry(7, u"|en|DN250/10IN")
            .entry(8, u"|en|DN300/12IN")
            .entry(9, u"|en|DN400/16IN")
            .when(din_pn || (s >= 6 && s <= 10), {size(10, u"|en|DN450/18IN")})
            .entry(11, u"|en|DN500/20IN")
            .entry(12, u"|en|DN600/24IN")
            .when((s >= 0 && s <= 3) || s == 5, {size(13, u"|en|DN700/28IN")})
            .when(din_pn, {size(14, u"|en|DN750/30IN")})
            .when(((s >= 0 && s <= 3) || s == 5) || awwa, {size(15, u"|en|DN800/32IN")})
            .when((s >= 0 && s <= 3) || s == 5, {size(16, u"|en|DN900/36IN")})
            .when((s >= 0 && s <= 3) || s == 5, {size(17, u"|en|DN1000/40IN")})
            .when(s == 0 || s == 1 || s == 3 || s == 5 || awwa, {size(18, u"|en|DN1200/48IN")})
            .when(din_pn || awwa, {size(19, u"|en|DN1400/54IN")})
            .when(din_pn, {size(21, u"|en|DN1600/64IN")})
            .when(din_pn, {size(22, u"|en|DN1800/72IN")})
            .when(din_pn, {size(23, u"|en|DN2000/80IN")})
            .entry(24, u"|en|OTHERS|de|ANDERE|fr|AUTRE|it|ALTRI");
    // Each N has its own static list, built on the first call for that channel.
    return entries;
}

}  // namespace

template <int N>
void VarAttrs_PROCPARAPIPESTANDARD(Variable& v) {
    // The standard needs only the channel to be on; its VarValidity_ twin sets the same rule.
    v.validity(channel_on<N>);
    v.classes({2});
    v.label(u"|en|PIPE STANDARD|de|STANDARDROHR|fr|PIPE STANDARD|it|TUBO STANDARD");
    v.handling(frame::LockRule);
    // Write the new standard, then read back the liner material that it sets.
    v.post_edit_actions({pick<N>(u"send_PROCPARAPIPESTANDARD1", u"send_PROCPARAPIPESTANDARD2"),
                         pick<N>(u"rd_PROCPARALINERMATERIAL1", u"rd_PROCPARALINERMATERIAL2")});
    // Choosing value 11 here hides the nominal size through nominal_size_valid.
    v.enum_type(1, pipe_standards());
}

template <int N>
void VarValidity_PROCPARAPIPESTANDARD(Variable& v) {
    v.validity(channel_on<N>);
}

template <int N>
void VarAttrs_PROCPARAPIPENOMINALSIZE(Variable& v) {
    // Hidden for a channel that is off or whose standard is OTHERS.
    v.validity(nominal_size_valid<N>);
    v.classes({2});
    v.label(u"|en|NOMINAL DIAMETER|de|NENNWEITE|fr|DIAMETRE NOMINAL|it|DIAMETRO NOMIN.");
    v.handling(frame::LockRule);
    // give_update_notice is the single action after an edit; unlike the standard, nothing is sent
    // or read back.
    v.post_edit_actions({give_update_notice});
    // Entries come from the list built for this channel N, so they follow this channel's standard.
    v.enum_type(1, nominal_sizes<N>());
}

template <int N>
void VarValidity_PROCPARAPIPENOMINALSIZE(Variable& v) {
    v.validity(nominal_size_valid<N>);
}

// Instantiates the four templates for each channel; a builder added above needs a line here too.
#define CHANNELS_INSTANTIATE(N)                                   \
    template void VarAttrs_PROCPARAPIPESTANDARD<N>(Variable&);    \
    template void VarValidity_PROCPARAPIPESTANDARD<N>(Variable&); \
    template void VarAttrs_PROCPARAPIPENOMINALSIZE<N>(Variable&); \
    template void VarValidity_PROCPARAPIPENOMINALSIZE<N>(Variable&);
CHANNELS_INSTANTIATE(1)
CHANNELS_INSTANTIATE(2)
#undef CHANNELS_INSTANTIATE

}  // namespace channels
