// The sensor selection of each measuring channel: measuring mode, sensor type,
// sensor configuration and sensor cable.
#pragma once

#include "frame/texts.h"
#include "frame/variable.h"
#include "variables/channels/channel.h"

namespace channels {

namespace detail {

// The mode values are named by MeasuringMode. Off and the two sound-velocity modes and wall
// thickness take shared texts instead of inline strings.
inline constexpr frame::EnumEntry measuring_modes[] = {
    {MeasuringMode::off, frame::texts::off},
    {MeasuringMode::clamp_on, u"|en|CLAMP ON|de|CLAMP ON|fr|CLAMP ON|it|SENSORE EXT."},
    {MeasuringMode::insertion, u"|en|INSERTION|de|INSERTION|fr|INSERTION|it|SENSORE INT."},
    {MeasuringMode::liquid_sound_velocity, words::liquid_sound_velocity},
    {MeasuringMode::pipe_sound_velocity, words::pipe_sound_velocity},
    {MeasuringMode::wall_thickness, words::wall_thickness},
};

// The sensor models of each mode.
inline constexpr frame::EnumEntry clamp_on_sensors[] = {
    {0, u"|en|DFC-05A"}, {1, u"|en|DFC-05B"}, {2, u"|en|DFC-1A"}, {3, u"|en|DFC-1B"}, {4, u"|en|DFC-2A"},
    {5, u"|en|DFC-2B"},  {6, u"|en|DFC-4A"},  {7, u"|en|DFC-HT"}, {8, u"|en|DFC-LT"},
};

// The sensor models that each mode offers, then the simulation and
// demonstration entries of the administrator and service access levels.
template <class Ch>
const frame::Enumeration& sensor_types() {
    // Naming the channel's mode once lets every condition below compare it with a MeasuringMode
    // value instead of a bare number.
    constexpr frame::Operand m = Ch::measuring_mode;
    // There is one static per Ch, built on its first call. For example, with m == clamp_on the
    // list holds the nine clamp_on_sensors entries (0 to 8), then 13 or 14 when its access
    // condition holds, then 15. pipe_mode<Ch> alone decides entry 12.
    static const frame::Enumeration entries =
        frame::Enumeration()
            .when(m == MeasuringMode::clamp_on, clamp_on_sensors)
            .when(m == MeasuringMode::insertion, {{9, u"|en|DFI-1"}})
            .when(m == MeasuringMode::liquid_sound_velocity, {{10, u"|en|DFL-1"}, {11, u"|en|DFL-2"}})
            .when(pipe_mode<Ch>, {{12, u"|en|DFW-5"}})
            .when(device_model::administrator_access,
                  {{13, u"|en|SIMULATION|de|SIMULATION|fr|SIMULATION|it|SIMULATION"}})
            .when(device_model::service_access, {{14, frame::texts::demonstration}})
            .when(m == MeasuringMode::clamp_on, {{15, u"DFC-8A"}})
            .when(m == MeasuringMode::off, {{16, u"|en|"}});
    // Returned by reference, so callers share the one static list.
    return entries;
}

// Traverses for clamp-on (one to four) and liquid sound velocity (one or
// three), paths for insertion.
template <class Ch>
const frame::Enumeration& sensor_configurations() {
    constexpr frame::Operand m = Ch::measuring_mode;
    // For example, with m == liquid_sound_velocity only the first and third conditions hold, which
    // gives one_traverse and then three_traverses, in that order. The off entry is written as the
    // bare value 6, not a SensorConfiguration name.
    static const frame::Enumeration entries =
        frame::Enumeration()
            .when(m == MeasuringMode::clamp_on || m == MeasuringMode::liquid_sound_velocity,
                  {{SensorConfiguration::one_traverse,
                    u"|en|NO. TRAVERSE: 1|de|ANZ.TRAVERSEN: 1|fr|NO. TRAVERSE: 1|it|NO. TRAVERSE: 1"}})
            .when(m == MeasuringMode::clamp_on,
                  {{SensorConfiguration::two_traverses,
                    u"|en|NO. TRAVERSE: 2|de|ANZ.TRAVERSEN: 2|fr|NO. TRAVERSE: 2|it|NO. TRAVERSE: 2"}})
            .when(m == MeasuringMode::clamp_on || m == MeasuringMode::liquid_sound_velocity,
                  {{SensorConfiguration::three_traverses,
                    u"|en|NO. TRAVERSE: 3|de|ANZ.TRAVERSEN: 3|fr|NO. TRAVERSE: 3|it|NO. TRAVERSE: 3"}})
            .when(m == MeasuringMode::clamp_on,
                  {{SensorConfiguration::four_traverses,
                    u"|en|NO. TRAVERSE: 4|de|ANZ.TRAVERSEN: 4|fr|NO. TRAVERSE: 4|it|NO. TRAVERSE: 4"}})
            .when(m == MeasuringMode::insertion,
                  {{SensorConfiguration::single_path, u"|en|SINGLE PATH|de|EINSPUR|fr|SINGLE PATH|it|UNA TRACCIA"},
                   {SensorConfiguration::dual_path, u"|en|DUAL PATH|de|ZWEISPUR|fr|DUAL PATH|it|DUE TRACCE"}})
            .when(m == MeasuringMode::off, {{6, u"|en|"}});
    return entries;
}

// A constexpr table that is passed directly, so neither channel builds a list at run time.
inline constexpr frame::EnumEntry cable_lengths[] = {
    {0, u"|en|LEN.5m/15 feet|de|LEN.5m/15 feet|fr|LEN.5m/15 feet|it|LEN.5m/15 feet"},
    {1, u"|en|LEN.10m/30 feet|de|LEN.10m/30 feet|fr|LEN.10m/30 feet|it|LEN.10m/30 feet"},
    {2, u"|en|LEN.15m/45 feet|de|LEN.15m/45 feet|fr|LEN.15m/45 feet|it|LEN.15m/45 feet"},
    {3, u"|en|LEN.30m/90 feet|de|LEN.30m/90 feet|fr|LEN.30m/90 feet|it|LEN.30m/90 feet"},
};

}  // namespace detail

// The measuring mode serves both channels and is always valid.
inline void VarAttrs_SENSSONICPARAMEASUREMENT(frame::Variable& v) {
    // Uses the notice variant because the sensor type and configuration lists depend on this mode.
    choice_with_notice(v, u"|en|MEASUREMENT|de|MESSUNG|fr|MEASUREMENT|it|MISURA", detail::measuring_modes);
}

template <class Ch>
void VarAttrs_SENSSONICPARASENSORTYPE(frame::Variable& v) {
    // The plain choice raises no update notice after a sensor type is edited.
    choice(v, u"|en|SENSOR TYPE|de|SENSOR TYP|fr|TYPE DE CAPTEUR|it|TIPO SENSORE", detail::sensor_types<Ch>());
}

// The configuration is offered in the flow-measuring modes.
template <class Ch>
void VarAttrs_SENSSONICPARASENSORCONFIG(frame::Variable& v) {
    // The notice variant is used here as it is for the mode.
    choice_with_notice(v, u"|en|SENSOR CONFIG.|de|AUFNEHMER KONFIG|fr|CONFIG. CAPTEUR|it|CONFIGUR.SENSORE",
                       detail::sensor_configurations<Ch>());
}

inline void VarAttrs_SENSSONICPARASENSORCABLE(frame::Variable& v) {
    // Not a template: the cable lengths do not vary with the channel or mode.
    choice(v, u"|en|CABLE LENGTH|de|KABELLÄNGE|fr|LONGUEUR CABLE|it|LUNGHEZZA CAVO", detail::cable_lengths);
}

}  // namespace channels
