// The variables of the switching outputs, one row per item: its name, its
// validity rule and the builder of its other steps (one template per kind,
// on the output: Status1, Status2, Relay1, Relay2).
#pragma once

#include <array>

#include "frame/builders.h"
#include "variables/outputs/switching/assignment.h"
#include "variables/outputs/switching/measuring_mode.h"
#include "variables/outputs/switching/simulation.h"
#include "variables/outputs/switching/switch_values.h"
#include "variables/outputs/switching/switching_output_model.h"
#include "variables/outputs/switching/timing.h"

namespace switching_outputs {

inline constexpr std::array<frame::VariableEntry, 42> variables{{
    // Status outputs 1 and 2.
    frame::variable<switch_function_valid<Status1>, VarAttrs_SwitchFunction<Status1>>(u"STATEOUTPASSIGN1"),
    frame::variable<switch_function_valid<Status2>, VarAttrs_SwitchFunction<Status2>>(u"STATEOUTPASSIGN2"),
    frame::variable<switch_on_valid<Status1>, VarAttrs_SwitchOnValue<Status1>>(u"STATEOUTPONVAL1"),
    frame::variable<switch_on_valid<Status2>, VarAttrs_SwitchOnValue<Status2>>(u"STATEOUTPONVAL2"),
    frame::variable<switch_on_valid<Status1>, VarAttrs_SwitchOnDelay<Status1>>(u"STATEOUTPPICKUPDELAY1"),
    frame::variable<switch_on_valid<Status2>, VarAttrs_SwitchOnDelay<Status2>>(u"STATEOUTPPICKUPDELAY2"),
    frame::variable<switch_off_valid<Status1>, VarAttrs_SwitchOffValue<Status1>>(u"STATEOUTPOFFVAL1"),
    frame::variable<switch_off_valid<Status2>, VarAttrs_SwitchOffValue<Status2>>(u"STATEOUTPOFFVAL2"),
    frame::variable<switch_off_valid<Status1>, VarAttrs_SwitchOffDelay<Status1>>(u"STATEOUTPDROPOUTDELAY1"),
    frame::variable<switch_off_valid<Status2>, VarAttrs_SwitchOffDelay<Status2>>(u"STATEOUTPDROPOUTDELAY2"),
    frame::variable<switch_off_valid<Status1>, VarAttrs_MeasuringMode<Status1>>(u"STATEOUTPMEASURINGMODE1"),
    frame::variable<switch_off_valid<Status2>, VarAttrs_MeasuringMode<Status2>>(u"STATEOUTPMEASURINGMODE2"),
    frame::variable<switch_on_valid<Status1>, VarAttrs_TimeConstant<Status1>>(u"STATEOUTPTIMECONST1"),
    frame::variable<switch_on_valid<Status2>, VarAttrs_TimeConstant<Status2>>(u"STATEOUTPTIMECONST2"),
    frame::variable<function_valid<Status1>, VarAttrs_ActualState<Status1>>(u"STATEOUTPNOMINALSTATE1"),
    frame::variable<function_valid<Status2>, VarAttrs_ActualState<Status2>>(u"STATEOUTPNOMINALSTATE2"),
    frame::variable<function_valid<Status1>, VarAttrs_SimulationSwitch<Status1>>(u"STATEOUTPSIMSWITCHPOINT1"),
    frame::variable<function_valid<Status2>, VarAttrs_SimulationSwitch<Status2>>(u"STATEOUTPSIMSWITCHPOINT2"),
    frame::variable<simulation_valid<Status1>, VarAttrs_SimulatedState<Status1>>(u"STATEOUTPSIMVAL1"),
    frame::variable<simulation_valid<Status2>, VarAttrs_SimulatedState<Status2>>(u"STATEOUTPSIMVAL2"),
    // Relay outputs 1 and 2.
    frame::variable<switch_function_valid<Relay1>, VarAttrs_SwitchFunction<Relay1>>(u"STATERELOUTPASSIGN1"),
    frame::variable<switch_function_valid<Relay2>, VarAttrs_SwitchFunction<Relay2>>(u"STATERELOUTPASSIGN2"),
    frame::variable<switch_on_valid<Relay1>, VarAttrs_SwitchOnValue<Relay1>>(u"STATERELOUTPVALON1"),
    frame::variable<switch_on_valid<Relay2>, VarAttrs_SwitchOnValue<Relay2>>(u"STATERELOUTPVALON2"),
    frame::variable<switch_on_valid<Relay1>, VarAttrs_SwitchOnDelay<Relay1>>(u"STATERELOUTPPICKUPDELAY1"),
    frame::variable<switch_on_valid<Relay2>, VarAttrs_SwitchOnDelay<Relay2>>(u"STATERELOUTPPICKUPDELAY2"),
    frame::variable<switch_off_valid<Relay1>, VarAttrs_SwitchOffValue<Relay1>>(u"STATERELOUTPVALOFF1"),
    frame::variable<switch_off_valid<Relay2>, VarAttrs_SwitchOffValue<Relay2>>(u"STATERELOUTPVALOFF2"),
    frame::variable<switch_off_valid<Relay1>, VarAttrs_SwitchOffDelay<Relay1>>(u"STATERELOUTPDROPOUTDELAY1"),
    frame::variable<switch_off_valid<Relay2>, VarAttrs_SwitchOffDelay<Relay2>>(u"STATERELOUTPDROPOUTDELAY2"),
    frame::variable<switch_off_valid<Relay1>, VarAttrs_MeasuringMode<Relay1>>(u"STATERELOUTPMEASURINGMODE1"),
    frame::variable<switch_off_valid<Relay2>, VarAttrs_MeasuringMode<Relay2>>(u"STATERELOUTPMEASURINGMODE2"),
    frame::variable<switch_on_valid<Relay1>, VarAttrs_TimeConstant<Relay1>>(u"STATERELOUTPTIMECONST1"),
    frame::variable<switch_on_valid<Relay2>, VarAttrs_TimeConstant<Relay2>>(u"STATERELOUTPTIMECONST2"),
    frame::variable<function_valid<Relay1>, VarAttrs_ActualState<Relay1>>(u"STATERELOUTPNOMINALSTATE1"),
    frame::variable<function_valid<Relay2>, VarAttrs_ActualState<Relay2>>(u"STATERELOUTPNOMINALSTATE2"),
    frame::variable<function_valid<Relay1>, VarAttrs_SimulationSwitch<Relay1>>(u"STATERELOUTPSIMMODE1"),
    frame::variable<function_valid<Relay2>, VarAttrs_SimulationSwitch<Relay2>>(u"STATERELOUTPSIMMODE2"),
    frame::variable<simulation_valid<Relay1>, VarAttrs_SimulatedState<Relay1>>(u"STATERELOUTPSIMVAL1"),
    frame::variable<simulation_valid<Relay2>, VarAttrs_SimulatedState<Relay2>>(u"STATERELOUTPSIMVAL2"),
    frame::variable<device_model::relay_output_fitted<1>, VarAttrs_TerminalNumber<Relay1>>(u"STATERELOUTPTERMINALNO1"),
    frame::variable<device_model::relay_output_fitted<2>, VarAttrs_TerminalNumber<Relay2>>(u"STATERELOUTPTERMINALNO2"),
}};

}  // namespace switching_outputs
