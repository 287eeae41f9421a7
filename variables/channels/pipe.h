// The pipe of each channel: material, diameter, circumference, sound
// velocity, wall thickness, and its liner's material, sound velocity and
// thickness. Each builder serves both channels; a row names its channel's
// validity rule.
#pragma once

#include "frame/variable.h"
#include "hart/lock_rules.h"
#include "variables/channels/channel.h"
#include "variables/channels/unit_texts.h"

namespace channels {

// The liner material that stands for no liner.
inline constexpr int no_liner = 0;

// The dimensions are shown in the flow-measuring modes, the wall thickness
// also while it is measured, the liner's values while there is a liner.
template <class Ch>
inline constexpr auto wall_thickness_valid = flow_mode<Ch> || Ch::measuring_mode == MeasuringMode::wall_thickness;
template <class Ch>
inline constexpr auto liner_valid = flow_mode<Ch>&& Ch::liner != no_liner;

namespace detail {

// What sets one pipe dimension apart from another.
struct Dimension {
    frame::Name label;
    void (*unit)(frame::Variable&);
    frame::Name format;
    frame::Limit max;
};

// A pipe dimension: written under LockRule, its unit, give_update_notice
// after an edit, a float type from 0 up to its maximum.
inline void dimension(frame::Variable& v, const Dimension& d) {
    head(v, {2}, d.label, device_model::LockRule);
    d.unit(v);
    v.post_edit_actions({give_update_notice});
    v.float_type().format(d.format).min(0).max(d.max);
}

inline constexpr frame::EnumEntry pipe_materials[] = {
    {0, u"|en|CARBON STEEL|de|KOHLENSTOFFSTAHL|fr|ACIER CARBONE|it|ACCIAIO CARBONIO"},
    {1, u"|en|DUCTILE IRON|de|GUSSEISEN|fr|DUCTILE IRON|it|DUCTILE IRON"},
    {2, u"|en|STAINLESS STEEL|de|ROSTFREIER STAHL|fr|ACIER INOX|it|ACCIAIO INOX"},
    {3, u"|en|SS ANSI 304"},
    {4, u"|en|SS ANSI 316"},
    {5, u"|en|SS ANSI 347"},
    {6, u"|en|SS ANSI 410"},
    {7, u"|en|SS ANSI 430"},
    {8, u"|en|HASTELLOY C|de|HASTELLOY C|fr|HASTELLOY C|it|HASTELLOY C"},
    {9, u"|en|PVC"},
    {10, u"|en|PE"},
    {11, u"|en|LDPE|de|LDPE|fr|PELD|it|LDPE"},
    {12, u"|en|HDPE|de|HDPE|fr|PEHD|it|HDPE"},
    {13, u"|en|GRP|de|GFK|fr|GRP|it|GRP"},
    {14, u"|en|PVDF|de|PVDF|fr|PVDF|it|PVDF"},
    {15, u"|en|PA"},
    {16, u"|en|PP"},
    {17, u"|en|PTFE"},
    {18, u"|en|GLASS PYREX|de|PYREXGLAS|fr|VERRE PYREX|it|VETRO PYREX"},
    {19, u"|en|ASBESTOS CEMENT|de|ZEMENTASBEST|fr|ASBESTOS CEMENT|it|ASBESTOS CEMENT"},
    {20, words::others},
};

inline constexpr frame::EnumEntry liner_materials[] = {
    {no_liner, u"|en|LINER NONE|de|KEINE AUSKLEIDNG|fr|LINER NONE|it|NESSUN RIVESTIM."},
    {1, u"|en|MORTAR|de|ZEMENT|fr|MORTAR|it|MORTAR"},
    {2, u"|en|RUBBER|de|GUMMI|fr|RUBBER|it|RUBBER"},
    {3, u"|en|TAR EPOXY|de|EPOXYDHARZ|fr|TAR EPOXY|it|TAR EPOXY"},
    {4, words::others},
};

}  // namespace detail

inline void VarAttrs_PROCPARAPIPEMATERIAL(frame::Variable& v) {
    choice_with_notice(v, u"|en|PIPE MATERIAL|de|ROHRMATERIAL|fr|MATERIAU TUYAU.|it|MATERIALE TUBO",
                       detail::pipe_materials);
}

inline void VarAttrs_PROCPARAPIPEDIAMETER(frame::Variable& v) {
    detail::dimension(v, {.label = u"|en|PIPE DIAMETER|de|ROHRDURCHMESSER|fr|DIAM. CONDVITE|it|DIAMETRO TUBO",
                          .unit = length_unit,
                          .format = u"5.1f",
                          .max = 9999});
}

inline void VarAttrs_PROCPARAPIPECIRCUMFERENCE(frame::Variable& v) {
    detail::dimension(v, {.label = u"|en|CIRCUMFERENCE|de|ROHRUMFANG|fr|CIRCONF.CONDVITE|it|CIRCONFEREN.TUBO",
                          .unit = length_unit,
                          .format = u"5.1f",
                          .max = 15708});
}

inline void VarAttrs_PROCPARAPIPESOUNDVELOCITY(frame::Variable& v) {
    detail::dimension(v, {.label = words::pipe_sound_velocity, .unit = velocity_unit, .format = u"5.0f", .max = 9999});
}

inline void VarAttrs_PROCPARAWALLTHICKNESS(frame::Variable& v) {
    detail::dimension(v,
                      {.label = words::wall_thickness, .unit = length_unit, .format = u"5.1f", .max = frame::no_limit});
}

inline void VarAttrs_PROCPARALINERMATERIAL(frame::Variable& v) {
    choice_with_notice(v, u"|en|LINER MATERIAL|de|AUSKLEIDUNGSMAT.|fr|LINER MATERIAL|it|MATERIALE RIVEST",
                       detail::liner_materials);
}

inline void VarAttrs_PROCPARALINERSOUNDVELOCITY(frame::Variable& v) {
    detail::dimension(v, {.label = u"|en|SOUND VEL. LINER|de|SCHALLG.AUSKLEID|fr|SOUND VEL.LINER|it|VEL.SUONO RIVEST",
                          .unit = velocity_unit,
                          .format = u"5.0f",
                          .max = frame::no_limit});
}

inline void VarAttrs_PROCPARALINERTHICKNESS(frame::Variable& v) {
    detail::dimension(v, {.label = u"|en|LINER THICKNESS|de|STÄRKE AUSKLEID.|fr|LINER THICKNESS|it|SPESS. RIVESTIM.",
                          .unit = length_unit,
                          .format = u"5.3f",
                          .max = frame::no_limit});
}

}  // namespace channels
