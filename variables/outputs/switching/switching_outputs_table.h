// The builders of the switching outputs, one line per item: name and builders.
#pragma once

#include <array>

#include "frame/builders.h"
#include "variables/outputs/switching/switching_builders.h"
#include "variables/outputs/switching/switching_output_model.h"

namespace switching_outputs {

inline constexpr std::array<frame::VariableEntry, 42> variables{{
    // Status outputs 1 and 2.
    {u"STATEOUTPASSIGN1", VarAttrs_SwitchFunction<Status1>, VarValidity_SwitchFunction<Status1>},
    {u"STATEOUTPASSIGN2", VarAttrs_SwitchFunction<Status2>, VarValidity_SwitchFunction<Status2>},
    {u"STATEOUTPONVAL1", VarAttrs_SwitchOnValue<Status1>, VarValidity_SwitchOnValue<Status1>},
    {u"STATEOUTPONVAL2", VarAttrs_SwitchOnValue<Status2>, VarValidity_SwitchOnValue<Status2>},
    {u"STATEOUTPPICKUPDELAY1", VarAttrs_SwitchOnDelay<Status1>, VarValidity_SwitchOnDelay<Status1>},
    {u"STATEOUTPPICKUPDELAY2", VarAttrs_SwitchOnDelay<Status2>, VarValidity_SwitchOnDelay<Status2>},
    {u"STATEOUTPOFFVAL1", VarAttrs_SwitchOffValue<Status1>, VarValidity_SwitchOffValue<Status1>},
    {u"STATEOUTPOFFVAL2", VarAttrs_SwitchOffValue<Status2>, VarValidity_SwitchOffValue<Status2>},
    {u"STATEOUTPDROPOUTDELAY1", VarAttrs_SwitchOffDelay<Status1>, VarValidity_SwitchOffDelay<Status1>},
    {u"STATEOUTPDROPOUTDELAY2", VarAttrs_SwitchOffDelay<Status2>, VarValidity_SwitchOffDelay<Status2>},
    {u"STATEOUTPMEASURINGMODE1", VarAttrs_MeasuringMode<Status1>, VarValidity_MeasuringMode<Status1>},
    {u"STATEOUTPMEASURINGMODE2", VarAttrs_MeasuringMode<Status2>, VarValidity_MeasuringMode<Status2>},
    {u"STATEOUTPTIMECONST1", VarAttrs_TimeConstant<Status1>, VarValidity_TimeConstant<Status1>},
    {u"STATEOUTPTIMECONST2", VarAttrs_TimeConstant<Status2>, VarValidity_TimeConstant<Status2>},
    {u"STATEOUTPNOMINALSTATE1", VarAttrs_ActualState<Status1>, VarValidity_ActualState<Status1>},
    {u"STATEOUTPNOMINALSTATE2", VarAttrs_ActualState<Status2>, VarValidity_ActualState<Status2>},
    {u"STATEOUTPSIMSWITCHPOINT1", VarAttrs_SimulationSwitch<Status1>, VarValidity_SimulationSwitch<Status1>},
    {u"STATEOUTPSIMSWITCHPOINT2", VarAttrs_SimulationSwitch<Status2>, VarValidity_SimulationSwitch<Status2>},
    {u"STATEOUTPSIMVAL1", VarAttrs_SimulatedState<Status1>, VarValidity_SimulatedState<Status1>},
    {u"STATEOUTPSIMVAL2", VarAttrs_SimulatedState<Status2>, VarValidity_SimulatedState<Status2>},
    // Relay outputs 1 and 2.
    {u"STATERELOUTPASSIGN1", VarAttrs_SwitchFunction<Relay1>, VarValidity_SwitchFunction<Relay1>},
    {u"STATERELOUTPASSIGN2", VarAttrs_SwitchFunction<Relay2>, VarValidity_SwitchFunction<Relay2>},
    {u"STATERELOUTPVALON1", VarAttrs_SwitchOnValue<Relay1>, VarValidity_SwitchOnValue<Relay1>},
    {u"STATERELOUTPVALON2", VarAttrs_SwitchOnValue<Relay2>, VarValidity_SwitchOnValue<Relay2>},
    {u"STATERELOUTPPICKUPDELAY1", VarAttrs_SwitchOnDelay<Relay1>, VarValidity_SwitchOnDelay<Relay1>},
    {u"STATERELOUTPPICKUPDELAY2", VarAttrs_SwitchOnDelay<Relay2>, VarValidity_SwitchOnDelay<Relay2>},
    {u"STATERELOUTPVALOFF1", VarAttrs_SwitchOffValue<Relay1>, VarValidity_SwitchOffValue<Relay1>},
    {u"STATERELOUTPVALOFF2", VarAttrs_SwitchOffValue<Relay2>, VarValidity_SwitchOffValue<Relay2>},
    {u"STATERELOUTPDROPOUTDELAY1", VarAttrs_SwitchOffDelay<Relay1>, VarValidity_SwitchOffDelay<Relay1>},
    {u"STATERELOUTPDROPOUTDELAY2", VarAttrs_SwitchOffDelay<Relay2>, VarValidity_SwitchOffDelay<Relay2>},
    {u"STATERELOUTPMEASURINGMODE1", VarAttrs_MeasuringMode<Relay1>, VarValidity_MeasuringMode<Relay1>},
    {u"STATERELOUTPMEASURINGMODE2", VarAttrs_MeasuringMode<Relay2>, VarValidity_MeasuringMode<Relay2>},
    {u"STATERELOUTPTIMECONST1", VarAttrs_TimeConstant<Relay1>, VarValidity_TimeConstant<Relay1>},
    {u"STATERELOUTPTIMECONST2", VarAttrs_TimeConstant<Relay2>, VarValidity_TimeConstant<Relay2>},
    {u"STATERELOUTPNOMINALSTATE1", VarAttrs_ActualState<Relay1>, VarValidity_ActualState<Relay1>},
    {u"STATERELOUTPNOMINALSTATE2", VarAttrs_ActualState<Relay2>, VarValidity_ActualState<Relay2>},
    {u"STATERELOUTPSIMMODE1", VarAttrs_SimulationSwitch<Relay1>, VarValidity_SimulationSwitch<Relay1>},
    {u"STATERELOUTPSIMMODE2", VarAttrs_SimulationSwitch<Relay2>, VarValidity_SimulationSwitch<Relay2>},
    {u"STATERELOUTPSIMVAL1", VarAttrs_SimulatedState<Relay1>, VarValidity_SimulatedState<Relay1>},
    {u"STATERELOUTPSIMVAL2", VarAttrs_SimulatedState<Relay2>, VarValidity_SimulatedState<Relay2>},
    {u"STATERELOUTPTERMINALNO1", VarAttrs_TerminalNumber<Relay1>, VarValidity_TerminalNumber<Relay1>},
    {u"STATERELOUTPTERMINALNO2", VarAttrs_TerminalNumber<Relay2>, VarValidity_TerminalNumber<Relay2>},
}};

}  // namespace switching_outputs
