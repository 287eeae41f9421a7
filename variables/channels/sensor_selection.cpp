/*
 * Builds the attributes and validity of four sensor settings (measuring mode, sensor type, sensor
 * configuration and cable length) for channels 1 and 2. Each VarAttrs_ template sets validity,
 * class 2, a multilingual label, LockRule handling and an enumeration. The matching VarValidity_
 * template repeats only the validity condition, so the two must be changed together. The sensor
 * type and configuration lists are conditional on the channel's mode<N>, so the entries they offer
 * follow the value chosen in the mode list. The explicit instantiations at the end provide every
 * template for N = 1 and 2.
 */
#include "variables/channels/sensor_selection.h"

#include "variables/channels/channel.h"

namespace channels {

using frame::Enumeration;
using frame::HMISTATELOCKING;
using frame::Variable;

namespace {

// Packs a value and its text into one entry so the when() lists below read as plain value-text
// pairs.
Enumeration::Entry item(LONG value, frame::Name text) {
    return {value, text};
}

// Values 0 to 5 are the ones that the mode<N> conditions in the sensor type and configuration
// lists compare against.
const Enumeration& measuring_modes() {
    // A function-local static is built on the first call and returned by reference to every later
    // caller.
    static const Enumeration entries =
        Enumeration()
            .entry(0, u"|en|OFF|de|AUS|fr|ARRET|it|INATTIVO")
            .entry(1, u"|en|CLAMP ON|de|CLAMP ON|fr|CLAMP ON|it|SENSORE EXT.")
            .entry(2, u"|en|INSERTION|de|INSERTION|fr|INSERTION|it|SENSORE INT.")
            .entry(3, u"|en|SOUND VEL.LIQ.|de|SCHALLG.FLÜSS.|fr|VIT. SON LIQ.|it|VEL.SUONO LIQ.")
            .entry(4, u"|en|SOUND VEL.PIPE|de|SCHALLG. ROHR|fr|VIT. SON COND.|it|VEL.SUONO TUBO")
            .entry(5, u"|en|WALL THICKNESS|de|WANDSTÄRKE|fr|EP. PAROI|it|SPESSORE TUBO");
    return entries;
}

// The sensor models that each mode offers, then the simulation and
// demonstration entries of the administrator and service access levels.
template <int N>
const Enumeration& sensor_types() {
    // Each instantiation has its own static, so each channel's list tests that channel's mode.
    // Values 0 to 16 are distinct across all conditions, so a stored type keeps one meaning
    // whatever the mode. For example, with mode 1 the list holds 0 to 8, then 13 or 14 when its
    // HMISTATELOCKING condition holds, then 15. Modes 4 and 5 both give only 12.
    static const Enumeration entries =
        Enumeration()
            .when(mode<N> == 1, {item(0, u"|en|DFC-05A"), item(1, u"|en|DFC-05B"), item(2, u"|en|DFC-1A"),
                                 item(3, u"|en|DFC-1B"), item(4, u"|en|DFC-2A"), item(5, u"|en|DFC-2B"),
                                 item(6, u"|en|DFC-4A"), item(7, u"|en|DFC-HT"), item(8, u"|en|DFC-LT")})
            .when(mode<N> == 2, {item(9, u"|en|DFI-1")})
            .when(mode<N> == 3, {item(10, u"|en|DFL-1"), item(11, u"|en|DFL-2")})
            .when(mode<N> == 4 || mode<N> == 5, {item(12, u"|en|DFW-5")})
            .when(HMISTATELOCKING == 3, {item(13, u"|en|SIMULATION|de|SIMULATION|fr|SIMULATION|it|SIMULATION")})
            .when(HMISTATELOCKING == 2,
                  {item(14, u"|en|DEMONSTRATION|de|DEMONSTRATION|fr|DEMONSTRATION|it|DEMONSTRATION")})
            .when(mode<N> == 1, {item(15, u"DFC-8A")})
            .when(mode<N> == 0, {item(16, u"|en|")});
    return entries;
}

// Traverses for clamp-on (one to four) and liquid sound velocity (one or
// three), paths for insertion.
template <int N>
const Enumeration& sensor_configurations() {
    // Values 0 to 3 stand for traverse counts 1 to 4, and 4 and 5 for the insertion paths. With
    // mode 3, only the first and third conditions hold, which gives 0 then 2. Modes 4 and 5 meet
    // none of these conditions.
    static const Enumeration entries =
        Enumeration()
            .when(mode<N> == 1 || mode<N> == 3,
                  {item(0, u"|en|NO. TRAVERSE: 1|de|ANZ.TRAVERSEN: 1|fr|NO. TRAVERSE: 1|it|NO. TRAVERSE: 1")})
            .when(mode<N> == 1,
                  {item(1, u"|en|NO. TRAVERSE: 2|de|ANZ.TRAVERSEN: 2|fr|NO. TRAVERSE: 2|it|NO. TRAVERSE: 2")})
            .when(mode<N> == 1 || mode<N> == 3,
                  {item(2, u"|en|NO. TRAVERSE: 3|de|ANZ.TRAVERSEN: 3|fr|NO. TRAVERSE: 3|it|NO. TRAVERSE: 3")})
            .when(mode<N> == 1,
                  {item(3, u"|en|NO. TRAVERSE: 4|de|ANZ.TRAVERSEN: 4|fr|NO. TRAVERSE: 4|it|NO. TRAVERSE: 4")})
            .when(mode<N> == 2, {item(4, u"|en|SINGLE PATH|de|EINSPUR|fr|SINGLE PATH|it|UNA TRACCIA"),
                                 item(5, u"|en|DUAL PATH|de|ZWEISPUR|fr|DUAL PATH|it|DUE TRACCE")})
            .when(mode<N> == 0, {item(6, u"|en|")});
    return entries;
}

// Fixed entries that depend on neither the channel nor the mode, so one list serves both channels.
const Enumeration& cable_lengths() {
    static const Enumeration entries =
        Enumeration()
            .entry(0, u"|en|LEN.5m/15 feet|de|LEN.5m/15 feet|fr|LEN.5m/15 feet|it|LEN.5m/15 feet")
            .entry(1, u"|en|LEN.10m/30 feet|de|LEN.10m/30 feet|fr|LEN.10m/30 feet|it|LEN.10m/30 feet")
            .entry(2, u"|en|LEN.15m/45 feet|de|LEN.15m/45 feet|fr|LEN.15m/45 feet|it|LEN.15m/45 feet")
            .entry(3, u"|en|LEN.30m/90 feet|de|LEN.30m/90 feet|fr|LEN.30m/90 feet|it|LEN.30m/90 feet");
    return entries;
}

// The configuration is offered in the flow-measuring modes.
template <int N>
inline constexpr auto configuration_valid = flow_mode<N>;

}  // namespace

// Always valid, since validity() gets no condition. The post-edit update notice fits because the
// sensor type and configuration lists both depend on the mode.
template <int N>
void VarAttrs_SENSSONICPARAMEASUREMENT(Variable& v) {
    v.validity();
    v.classes({2});
    v.label(u"|en|MEASUREMENT|de|MESSUNG|fr|MEASUREMENT|it|MISURA");
    v.handling(frame::LockRule);
    v.post_edit_actions({give_update_notice});
    v.enum_type(1, measuring_modes());
}

// Must stay the same as the validity() call in the attributes builder above.
template <int N>
void VarValidity_SENSSONICPARAMEASUREMENT(Variable& v) {
    v.validity();
}

// Valid only while channel N is on. Unlike mode and configuration, an edit here raises no update
// notice.
template <int N>
void VarAttrs_SENSSONICPARASENSORTYPE(Variable& v) {
    v.validity(channel_on<N>);
    v.classes({2});
    v.label(u"|en|SENSOR TYPE|de|SENSOR TYP|fr|TYPE DE CAPTEUR|it|TIPO SENSORE");
    v.handling(frame::LockRule);
    v.enum_type(1, sensor_types<N>());
}

template <int N>
void VarValidity_SENSSONICPARASENSORTYPE(Variable& v) {
    v.validity(channel_on<N>);
}

// Valid under configuration_valid<N>, which is the flow-mode condition, and an edit here raises an
// update notice.
template <int N>
void VarAttrs_SENSSONICPARASENSORCONFIG(Variable& v) {
    v.validity(configuration_valid<N>);
    v.classes({2});
    v.label(u"|en|SENSOR CONFIG.|de|AUFNEHMER KONFIG|fr|CONFIG. CAPTEUR|it|CONFIGUR.SENSORE");
    v.handling(frame::LockRule);
    v.post_edit_actions({give_update_notice});
    v.enum_type(1, sensor_configurations<N>());
}

template <int N>
void VarValidity_SENSSONICPARASENSORCONFIG(Variable& v) {
    v.validity(configuration_valid<N>);
}

// Gated by channel_on<N>, although its entries do not depend on N.
template <int N>
void VarAttrs_SENSSONICPARASENSORCABLE(Variable& v) {
    v.validity(channel_on<N>);
    v.classes({2});
    v.label(u"|en|CABLE LENGTH|de|KABELLÄNGE|fr|LONGUEUR CABLE|it|LUNGHEZZA CAVO");
    v.handling(frame::LockRule);
    v.enum_type(1, cable_lengths());
}

template <int N>
void VarValidity_SENSSONICPARASENSORCABLE(Variable& v) {
    v.validity(channel_on<N>);
}

// Explicit instantiation for channels 1 and 2. A call with any other N finds no definition in this
// unit and fails at link time.
#define CHANNELS_INSTANTIATE(N)                                        \
    template void VarAttrs_SENSSONICPARAMEASUREMENT<N>(Variable&);     \
    template void VarValidity_SENSSONICPARAMEASUREMENT<N>(Variable&);  \
    template void VarAttrs_SENSSONICPARASENSORTYPE<N>(Variable&);      \
    template void VarValidity_SENSSONICPARASENSORTYPE<N>(Variable&);   \
    template void VarAttrs_SENSSONICPARASENSORCONFIG<N>(Variable&);    \
    template void VarValidity_SENSSONICPARASENSORCONFIG<N>(Variable&); \
    template void VarAttrs_SENSSONICPARASENSORCABLE<N>(Variable&);     \
    template void VarValidity_SENSSONICPARASENSORCABLE<N>(Variable&);
CHANNELS_INSTANTIATE(1)
CHANNELS_INSTANTIATE(2)
#undef CHANNELS_INSTANTIATE

}  // namespace channels
