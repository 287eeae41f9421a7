#include "variables/outputs/current/scale_values.h"

#include <algorithm>
#include <initializer_list>

#include "com/compare.h"
#include "variables/channels/unit_texts.h"
#include "variables/outputs/current/validity.h"

namespace current_outputs {

namespace {

// Whether a current value equals one of the codes.
bool is_one_of(const com::Variant& value, std::initializer_list<SHORT> codes) {
    return std::any_of(codes.begin(), codes.end(), [&](SHORT code) {
        return com::compare(value.get(), com::Variant::i2(code).get()) == com::Order::equal;
    });
}

// The unit of the quantity that output n carries: volume flow in the system's
// volume-flow unit, velocities in its velocity unit, the time values in ns and
// us; none for any other assignment. An output that is not fitted has none.
template <int N>
void assigned_unit(frame::Variable& v) {
    v.unit(u"");
    if constexpr (N != 1) {
        if (!present<N>.eval(v.host())) {
            v.unit(u"");
            return;
        }
    }
    const com::Variant assigned = v.host().value(names<N>.assign);
    if (is_one_of(assigned, {30, 31, 32, 33, 34}))
        v.select_unit(channels::SYSUNITVOLFLOW, channels::VolumeFlowUnitTexts);
    else if (is_one_of(assigned, {40, 41, 42, 49, 50, 51}))
        v.select_unit(channels::SYSUNITFLOWSPEED, channels::VelocityUnitTexts);
    else if (is_one_of(assigned, {54, 55}))
        v.unit(u"ns");
    else if (is_one_of(assigned, {56, 57}))
        v.unit(u"us");
    else
        v.unit(u"");
}

constexpr double no_limit = 1e21;

template <int N>
void scale_value(frame::Variable& v, frame::Name label) {
    v.validity(parameter_valid<N>);
    v.classes({2});
    v.label(label);
    v.handling(frame::LockRule);
    v.post_edit_actions({u"give_update_notice"});
    assigned_unit<N>(v);
    v.float_type().format(u"7.6f").min(-no_limit).max(no_limit);
}

}  // namespace

template <int N>
void VarAttrs_CURROUTPASSIGNEDVAL04MA(frame::Variable& v) {
    scale_value<N>(v, u"|en|VALUE 0_4mA|de|WERT 0_4mA|fr|VALEUR 0_4mA|it|VALORE 0-4mA");
}

template <int N>
void VarValidity_CURROUTPASSIGNEDVAL04MA(frame::Variable& v) {
    v.validity(parameter_valid<N>);
}

template <int N>
void VarAttrs_CURROUTPASSIGNEDVAL20MA(frame::Variable& v) {
    scale_value<N>(v, u"|en|VALUE 20mA|de|WERT 20mA|fr|VALEUR 20mA|it|VALORE 20mA");
}

template <int N>
void VarValidity_CURROUTPASSIGNEDVAL20MA(frame::Variable& v) {
    v.validity(parameter_valid<N>);
}

#define CURRENT_OUTPUT_INSTANCES(N)                                         \
    template void VarAttrs_CURROUTPASSIGNEDVAL04MA<N>(frame::Variable&);    \
    template void VarValidity_CURROUTPASSIGNEDVAL04MA<N>(frame::Variable&); \
    template void VarAttrs_CURROUTPASSIGNEDVAL20MA<N>(frame::Variable&);    \
    template void VarValidity_CURROUTPASSIGNEDVAL20MA<N>(frame::Variable&);
CURRENT_OUTPUT_INSTANCES(1)
CURRENT_OUTPUT_INSTANCES(2)
CURRENT_OUTPUT_INSTANCES(3)
#undef CURRENT_OUTPUT_INSTANCES

}  // namespace current_outputs
