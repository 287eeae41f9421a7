// The HART device variables: the arrays transmitter_variables (device-variable
// code -> collection), dynamic_variables (primary and secondary variable,
// resolved through transmitter_variables at every call) and
// loop_warning_variables, the 17 device-variable collections and DTMData.
#pragma once

#include <array>

#include "frame/builders.h"

namespace hart {

using frame::Name;

// One device variable: its code (its index in transmitter_variables), its
// collection, and the variable that the collection's DIGITAL_VALUE refers to.
struct DeviceVariable {
    SHORT code;
    Name collection;
    Name digital_value;
};

// In ascending code, which is also the collections' registration order.
inline constexpr std::array<DeviceVariable, 17> device_variable_table{{
    {0, u"off_collection", u"OFFVALUE"},
    {30, u"volumeflow_collection", u"MEASVARVOLFLOW"},
    {31, u"volumeflowch2_collection", u"MEASVARVOLFLOWCH2"},
    {32, u"volumeflowavg_collection", u"MEASVARVOLFLOWAVG"},
    {33, u"volumeflowsum_collection", u"MEASVARVOLFLOWSUM"},
    {34, u"volumeflowdiff_collection", u"MEASVARVOLFLOWDIFF"},
    {40, u"soundveloc_collection", u"MEASVARSOUNDVELOCITY"},
    {41, u"soundvelocch2_collection", u"MEASVARSOUNDVELOCITYCH2"},
    {42, u"soundvelocavg_collection", u"MEASVARSOUNDVELOCITYAVG"},
    {49, u"flowveloc_collection", u"MEASVARFLOWVELOCITY"},
    {50, u"flowvelocch2_collection", u"MEASVARFLOWVELOCITYCH2"},
    {51, u"flowvelocavg_collection", u"MEASVARFLOWVELOCITYAVG"},
    {54, u"delta_t_collection", u"SERVICESONICDELTAT1"},
    {55, u"delta_tch2_collection", u"SERVICESONICDELTAT2"},
    {56, u"act_t_time_collection", u"SERVICESONICACTUALTRANSITTIME1"},
    {57, u"act_t_timech2_collection", u"SERVICESONICACTUALTRANSITTIME2"},
    {60, u"totsum_collection", u"TOTSUM1"},
}};

// The device variable of that code (a compile-time error for any other).
constexpr const DeviceVariable& device_variable(SHORT code) {
    for (const DeviceVariable& d : device_variable_table)
        if (d.code == code) return d;
    throw "no device variable of that code";
}

void ArrayAttrs_transmitter_variables(const frame::Target<IDDItemArray>& target);
void ArrayAttrs_dynamic_variables(const frame::Target<IDDItemArray>& target);
void ArrayAttrs_loop_warning_variables(const frame::Target<IDDItemArray>& target);

// The collection of one device variable: label "|en|" + its name, then a new
// member list with DIGITAL_UNITS, DIGITAL_VALUE, ANALOG_VALUE, PERCENT_RANGE.
void BuildDeviceVariableCollection(const frame::Target<IDDItemCollection>& target, const DeviceVariable& variable);

template <SHORT Code>
void CollectionAttrs_device_variable(const frame::Target<IDDItemCollection>& target) {
    static constexpr const DeviceVariable& variable = device_variable(Code);
    BuildDeviceVariableCollection(target, variable);
}

inline constexpr frame::CollectionBuilder CollectionAttrs_off_collection = CollectionAttrs_device_variable<0>;
inline constexpr frame::CollectionBuilder CollectionAttrs_volumeflow_collection = CollectionAttrs_device_variable<30>;
inline constexpr frame::CollectionBuilder CollectionAttrs_volumeflowch2_collection =
    CollectionAttrs_device_variable<31>;
inline constexpr frame::CollectionBuilder CollectionAttrs_volumeflowavg_collection =
    CollectionAttrs_device_variable<32>;
inline constexpr frame::CollectionBuilder CollectionAttrs_volumeflowsum_collection =
    CollectionAttrs_device_variable<33>;
inline constexpr frame::CollectionBuilder CollectionAttrs_volumeflowdiff_collection =
    CollectionAttrs_device_variable<34>;
inline constexpr frame::CollectionBuilder CollectionAttrs_soundveloc_collection = CollectionAttrs_device_variable<40>;
inline constexpr frame::CollectionBuilder CollectionAttrs_soundvelocch2_collection =
    CollectionAttrs_device_variable<41>;
inline constexpr frame::CollectionBuilder CollectionAttrs_soundvelocavg_collection =
    CollectionAttrs_device_variable<42>;
inline constexpr frame::CollectionBuilder CollectionAttrs_flowveloc_collection = CollectionAttrs_device_variable<49>;
inline constexpr frame::CollectionBuilder CollectionAttrs_flowvelocch2_collection = CollectionAttrs_device_variable<50>;
inline constexpr frame::CollectionBuilder CollectionAttrs_flowvelocavg_collection = CollectionAttrs_device_variable<51>;
inline constexpr frame::CollectionBuilder CollectionAttrs_delta_t_collection = CollectionAttrs_device_variable<54>;
inline constexpr frame::CollectionBuilder CollectionAttrs_delta_tch2_collection = CollectionAttrs_device_variable<55>;
inline constexpr frame::CollectionBuilder CollectionAttrs_act_t_time_collection = CollectionAttrs_device_variable<56>;
inline constexpr frame::CollectionBuilder CollectionAttrs_act_t_timech2_collection =
    CollectionAttrs_device_variable<57>;
inline constexpr frame::CollectionBuilder CollectionAttrs_totsum_collection = CollectionAttrs_device_variable<60>;

// No label; TAG and ADDRESSNr.
void CollectionAttrs_DTMData(const frame::Target<IDDItemCollection>& target);

}  // namespace hart
