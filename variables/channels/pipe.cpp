/*
 * Builds the pipe and liner variables of both channels from templates over the channel number N.
 * Numeric values go through dimension and the two materials through material. Both set validity,
 * classes {2}, label and LockRule handling and run give_update_notice after an edit. Validity
 * comes from channel_on<N> for the pipe material, flow_mode<N> for the plain dimensions and the
 * liner material, and wall_thickness_valid<N> or liner_valid<N> for the rest. Each VarValidity_
 * builder repeats its builder's rule, and CHANNELS_INSTANTIATE emits every template for N = 1 and
 * 2.
 */
#include "variables/channels/pipe.h"

#include "variables/channels/channel.h"
#include "variables/channels/unit_texts.h"

namespace channels {

using frame::Enumeration;
using frame::Variable;

namespace {

// The operand names the same channel's liner material variable, so liner_valid<N> compares that
// variable's stored code.
template <int N>
inline constexpr frame::Operand liner = frame::var(pick<N>(u"PROCPARALINERMATERIAL1", u"PROCPARALINERMATERIAL2"));

// The dimensions are shown in the flow-measuring modes, the wall thickness
// also while it is measured (mode 5), the liner's values while there is a
// liner (0: none).
template <int N>
inline constexpr auto wall_thickness_valid = flow_mode<N> || mode<N> == 5;
// For example, in a flow mode with RUBBER (2) as the liner the rule holds. With LINER NONE (0) it
// fails, and outside the flow modes it fails whatever the liner.
template <int N>
inline constexpr auto liner_valid = flow_mode<N>&& liner<N> != 0;

// A pipe dimension: written under LockRule, its unit, give_update_notice
// after an edit, a float type from 0 up to its maximum.
template <frame::Condition Valid>
void dimension(Variable& v, const Valid& valid, frame::Name label, void (*unit)(Variable&), frame::Name format,
               frame::Limit max) {
    v.validity(valid);
    v.classes({2});
    v.label(label);
    v.handling(frame::LockRule);
    unit(v);
    v.post_edit_actions({give_update_notice});
    // The minimum is always 0, and only the maximum changes per caller: 9999 for diameter and pipe
    // sound velocity, 15708 for circumference, and 1e21 for the wall and liner values.
    v.float_type().format(format).min(0).max(max);
}

// A material: as a dimension, without unit, enumerated.
template <frame::Condition Valid>
void material(Variable& v, const Valid& valid, frame::Name label, const Enumeration& entries) {
    // A material takes the same steps as dimension, minus the unit and the float range.
    v.validity(valid);
    v.classes({2});
    v.label(label);
    v.handling(frame::LockRule);
    v.post_edit_actions({give_update_notice});
    v.enum_type(1, entries);
}

// The table is built once, on the first call, and returned by reference. The codes run from 0 to
// 20, with 20 as OTHERS, and several entries carry only an English text.
const Enumeration& pipe_materials() {
    static const Enumeration entries =
        Enumeration()
            .entry(0, u"|en|CARBON STEEL|de|KOHLENSTOFFSTAHL|fr|ACIER CARBONE|it|ACCIAIO CARBONIO")
            .entry(1, u"|en|DUCTILE IRON|de|GUSSEISEN|fr|DUCTILE IRON|it|DUCTILE IRON")
            .entry(2, u"|en|STAINLESS STEEL|de|ROSTFREIER STAHL|fr|ACIER INOX|it|ACCIAIO INOX")
            .entry(3, u"|en|SS ANSI 304")
            .entry(4, u"|en|SS ANSI 316")
            .entry(5, u"|en|SS ANSI 347")
            .entry(6, u"|en|SS ANSI 410")
            .entry(7, u"|en|SS ANSI 430")
            .entry(8, u"|en|HASTELLOY C|de|HASTELLOY C|fr|HASTELLOY C|it|HASTELLOY C")
            .entry(9, u"|en|PVC")
            .entry(10, u"|en|PE")
            .entry(11, u"|en|LDPE|de|LDPE|fr|PELD|it|LDPE")
            .entry(12, u"|en|HDPE|de|HDPE|fr|PEHD|it|HDPE")
            .entry(13, u"|en|GRP|de|GFK|fr|GRP|it|GRP")
            .entry(14, u"|en|PVDF|de|PVDF|fr|PVDF|it|PVDF")
            .entry(15, u"|en|PA")
            .entry(16, u"|en|PP")
            .entry(17, u"|en|PTFE")
            .entry(18, u"|en|GLASS PYREX|de|PYREXGLAS|fr|VERRE PYREX|it|VETRO PYREX")
            .entry(19, u"|en|ASBESTOS CEMENT|de|ZEMENTASBEST|fr|ASBESTOS CEMENT|it|ASBESTOS CEMENT")
            .entry(20, u"|en|OTHERS|de|ANDERE|fr|AUTRE|it|ALTRI");
    return entries;
}

// Code 0 is LINER NONE, the value that liner_valid tests against, so renumbering it changes which
// liner values are valid.
const Enumeration& liner_materials() {
    static const Enumeration entries =
        Enumeration()
            .entry(0, u"|en|LINER NONE|de|KEINE AUSKLEIDNG|fr|LINER NONE|it|NESSUN RIVESTIM.")
            .entry(1, u"|en|MORTAR|de|ZEMENT|fr|MORTAR|it|MORTAR")
            .entry(2, u"|en|RUBBER|de|GUMMI|fr|RUBBER|it|RUBBER")
            .entry(3, u"|en|TAR EPOXY|de|EPOXYDHARZ|fr|TAR EPOXY|it|TAR EPOXY")
            .entry(4, u"|en|OTHERS|de|ANDERE|fr|AUTRE|it|ALTRI");
    return entries;
}

}  // namespace

template <int N>
void VarAttrs_PROCPARAPIPEMATERIAL(Variable& v) {
    material(v, channel_on<N>, u"|en|PIPE MATERIAL|de|ROHRMATERIAL|fr|MATERIAU TUYAU.|it|MATERIALE TUBO",
             pipe_materials());
}

template <int N>
void VarValidity_PROCPARAPIPEMATERIAL(Variable& v) {
    v.validity(channel_on<N>);
}

template <int N>
void VarAttrs_PROCPARAPIPEDIAMETER(Variable& v) {
    // The diameter is limited to 0..9999 in the length unit and shown with one decimal.
    dimension(v, flow_mode<N>, u"|en|PIPE DIAMETER|de|ROHRDURCHMESSER|fr|DIAM. CONDVITE|it|DIAMETRO TUBO", length_unit,
              u"5.1f", 9999);
}

template <int N>
void VarValidity_PROCPARAPIPEDIAMETER(Variable& v) {
    v.validity(flow_mode<N>);
}

template <int N>
void VarAttrs_PROCPARAPIPECIRCUMFERENCE(Variable& v) {
    dimension(v, flow_mode<N>, u"|en|CIRCUMFERENCE|de|ROHRUMFANG|fr|CIRCONF.CONDVITE|it|CIRCONFEREN.TUBO", length_unit,
              u"5.1f", 15708);
}

template <int N>
void VarValidity_PROCPARAPIPECIRCUMFERENCE(Variable& v) {
    v.validity(flow_mode<N>);
}

template <int N>
void VarAttrs_PROCPARAPIPESOUNDVELOCITY(Variable& v) {
    dimension(v, flow_mode<N>, u"|en|SOUND VEL.PIPE|de|SCHALLG. ROHR|fr|VIT. SON COND.|it|VEL.SUONO TUBO",
              velocity_unit, u"5.0f", 9999);
}

template <int N>
void VarValidity_PROCPARAPIPESOUNDVELOCITY(Variable& v) {
    v.validity(flow_mode<N>);
}

template <int N>
void VarAttrs_PROCPARAWALLTHICKNESS(Variable& v) {
    // wall_thickness_valid<N> makes the wall thickness valid in mode 5 as well as in the flow
    // modes. Its maximum of 1e21 leaves it with no practical upper bound.
    dimension(v, wall_thickness_valid<N>, u"|en|WALL THICKNESS|de|WANDSTÄRKE|fr|EP. PAROI|it|SPESSORE TUBO",
              length_unit, u"5.1f", 1e21);
}

template <int N>
void VarValidity_PROCPARAWALLTHICKNESS(Variable& v) {
    v.validity(wall_thickness_valid<N>);
}

template <int N>
void VarAttrs_PROCPARALINERMATERIAL(Variable& v) {
    // The liner material is valid in every flow mode, even when it is set to none, because its
    // value is what makes the liner values valid.
    material(v, flow_mode<N>, u"|en|LINER MATERIAL|de|AUSKLEIDUNGSMAT.|fr|LINER MATERIAL|it|MATERIALE RIVEST",
             liner_materials());
}

template <int N>
void VarValidity_PROCPARALINERMATERIAL(Variable& v) {
    v.validity(flow_mode<N>);
}

template <int N>
void VarAttrs_PROCPARALINERSOUNDVELOCITY(Variable& v) {
    // The liner sound velocity is valid only under liner_valid<N> and is shown with no decimals.
    dimension(v, liner_valid<N>, u"|en|SOUND VEL. LINER|de|SCHALLG.AUSKLEID|fr|SOUND VEL.LINER|it|VEL.SUONO RIVEST",
              velocity_unit, u"5.0f", 1e21);
}

template <int N>
void VarValidity_PROCPARALINERSOUNDVELOCITY(Variable& v) {
    v.validity(liner_valid<N>);
}

template <int N>
void VarAttrs_PROCPARALINERTHICKNESS(Variable& v) {
    // The liner thickness keeps three decimals (5.3f), more than the other lengths, which keep
    // one.
    dimension(v, liner_valid<N>, u"|en|LINER THICKNESS|de|STÄRKE AUSKLEID.|fr|LINER THICKNESS|it|SPESS. RIVESTIM.",
              length_unit, u"5.3f", 1e21);
}

template <int N>
void VarValidity_PROCPARALINERTHICKNESS(Variable& v) {
    v.validity(liner_valid<N>);
}

// Templates defined in this file reach other files only through these explicit instantiations for
// N = 1 and 2.
#define CHANNELS_INSTANTIATE(N)                                         \
    template void VarAttrs_PROCPARAPIPEMATERIAL<N>(Variable&);          \
    template void VarValidity_PROCPARAPIPEMATERIAL<N>(Variable&);       \
    template void VarAttrs_PROCPARAPIPEDIAMETER<N>(Variable&);          \
    template void VarValidity_PROCPARAPIPEDIAMETER<N>(Variable&);       \
    template void VarAttrs_PROCPARAPIPECIRCUMFERENCE<N>(Variable&);     \
    template void VarValidity_PROCPARAPIPECIRCUMFERENCE<N>(Variable&);  \
    template void VarAttrs_PROCPARAPIPESOUNDVELOCITY<N>(Variable&);     \
    template void VarValidity_PROCPARAPIPESOUNDVELOCITY<N>(Variable&);  \
    template void VarAttrs_PROCPARAWALLTHICKNESS<N>(Variable&);         \
    template void VarValidity_PROCPARAWALLTHICKNESS<N>(Variable&);      \
    template void VarAttrs_PROCPARALINERMATERIAL<N>(Variable&);         \
    template void VarValidity_PROCPARALINERMATERIAL<N>(Variable&);      \
    template void VarAttrs_PROCPARALINERSOUNDVELOCITY<N>(Variable&);    \
    template void VarValidity_PROCPARALINERSOUNDVELOCITY<N>(Variable&); \
    template void VarAttrs_PROCPARALINERTHICKNESS<N>(Variable&);        \
    template void VarValidity_PROCPARALINERTHICKNESS<N>(Variable&);
CHANNELS_INSTANTIATE(1)
CHANNELS_INSTANTIATE(2)
#undef CHANNELS_INSTANTIATE

}  // namespace channels
