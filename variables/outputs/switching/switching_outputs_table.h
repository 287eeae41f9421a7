// The variables of the switching outputs, one row per item: its name, its
// validity rule and the builder of its other steps. A rule, and a builder that
// reads the output's variables, is a template on the output's traits entry
// (Status1, Status2, Relay1, Relay2).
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

// A compile-time array, sized by std::to_array, holds one frame::VariableEntry per variable, each
// built by frame::variable from a validity rule, a builder and the variable's name. The entries
// come in pairs, output 1 then output 2: twenty for the status outputs and twenty-two for the
// relays, whose terminal number is gated on Relay1::fitted or Relay2::fitted and has no status
// counterpart. switch_function_valid gates the assignment. switch_on_valid gates the on value, the
// switch-on delay and the time constant. switch_off_valid gates the off value, the switch-off
// delay and the measuring mode. function_valid gates the nominal state and the simulation mode or
// switch point, and simulation_valid gates the simulated value.
inline constexpr auto variables = std::to_array<frame::VariableEntry>({
    // Status outputs 1 and 2.
    frame::variable<switch_function_valid<Status1>, VarAttrs_STATEOUTPASSIGN>(u"STATEOUTPASSIGN1"),
    frame::variable<switch_function_valid<Status2>, VarAttrs_STATEOUTPASSIGN>(u"STATEOUTPASSIGN2"),
    frame::variable<switch_on_valid<Status1>, VarAttrs_STATEOUTPONVAL<Status1>>(u"STATEOUTPONVAL1"),
    frame::variable<switch_on_valid<Status2>, VarAttrs_STATEOUTPONVAL<Status2>>(u"STATEOUTPONVAL2"),
    frame::variable<switch_on_valid<Status1>, VarAttrs_STATEOUTPPICKUPDELAY>(u"STATEOUTPPICKUPDELAY1"),
    frame::variable<switch_on_valid<Status2>, VarAttrs_STATEOUTPPICKUPDELAY>(u"STATEOUTPPICKUPDELAY2"),
    frame::variable<switch_off_valid<Status1>, VarAttrs_STATEOUTPOFFVAL<Status1>>(u"STATEOUTPOFFVAL1"),
    frame::variable<switch_off_valid<Status2>, VarAttrs_STATEOUTPOFFVAL<Status2>>(u"STATEOUTPOFFVAL2"),
    frame::variable<switch_off_valid<Status1>, VarAttrs_STATEOUTPDROPOUTDELAY>(u"STATEOUTPDROPOUTDELAY1"),
    frame::variable<switch_off_valid<Status2>, VarAttrs_STATEOUTPDROPOUTDELAY>(u"STATEOUTPDROPOUTDELAY2"),
    frame::variable<switch_off_valid<Status1>, VarAttrs_STATEOUTPMEASURINGMODE<Status1>>(u"STATEOUTPMEASURINGMODE1"),
    frame::variable<switch_off_valid<Status2>, VarAttrs_STATEOUTPMEASURINGMODE<Status2>>(u"STATEOUTPMEASURINGMODE2"),
    frame::variable<switch_on_valid<Status1>, VarAttrs_STATEOUTPTIMECONST>(u"STATEOUTPTIMECONST1"),
    frame::variable<switch_on_valid<Status2>, VarAttrs_STATEOUTPTIMECONST>(u"STATEOUTPTIMECONST2"),
    frame::variable<function_valid<Status1>, VarAttrs_STATEOUTPNOMINALSTATE>(u"STATEOUTPNOMINALSTATE1"),
    frame::variable<function_valid<Status2>, VarAttrs_STATEOUTPNOMINALSTATE>(u"STATEOUTPNOMINALSTATE2"),
    frame::variable<function_valid<Status1>, VarAttrs_STATEOUTPSIMSWITCHPOINT>(u"STATEOUTPSIMSWITCHPOINT1"),
    frame::variable<function_valid<Status2>, VarAttrs_STATEOUTPSIMSWITCHPOINT>(u"STATEOUTPSIMSWITCHPOINT2"),
    frame::variable<simulation_valid<Status1>, VarAttrs_STATEOUTPSIMVAL>(u"STATEOUTPSIMVAL1"),
    frame::variable<simulation_valid<Status2>, VarAttrs_STATEOUTPSIMVAL>(u"STATEOUTPSIMVAL2"),
    // Relay outputs 1 and 2.
    frame::variable<switch_function_valid<Relay1>, VarAttrs_STATERELOUTPASSIGN>(u"STATERELOUTPASSIGN1"),
    frame::variable<switch_function_valid<Relay2>, VarAttrs_STATERELOUTPASSIGN>(u"STATERELOUTPASSIGN2"),
    frame::variable<switch_on_valid<Relay1>, VarAttrs_STATERELOUTPVALON<Relay1>>(u"STATERELOUTPVALON1"),
    frame::variable<switch_on_valid<Relay2>, VarAttrs_STATERELOUTPVALON<Relay2>>(u"STATERELOUTPVALON2"),
    frame::variable<switch_on_valid<Relay1>, VarAttrs_STATERELOUTPPICKUPDELAY>(u"STATERELOUTPPICKUPDELAY1"),
    frame::variable<switch_on_valid<Relay2>, VarAttrs_STATERELOUTPPICKUPDELAY>(u"STATERELOUTPPICKUPDELAY2"),
    frame::variable<switch_off_valid<Relay1>, VarAttrs_STATERELOUTPVALOFF<Relay1>>(u"STATERELOUTPVALOFF1"),
    frame::variable<switch_off_valid<Relay2>, VarAttrs_STATERELOUTPVALOFF<Relay2>>(u"STATERELOUTPVALOFF2"),
    frame::variable<switch_off_valid<Relay1>, VarAttrs_STATERELOUTPDROPOUTDELAY>(u"STATERELOUTPDROPOUTDELAY1"),
    frame::variable<switch_off_valid<Relay2>, VarAttrs_STATERELOUTPDROPOUTDELAY>(u"STATERELOUTPDROPOUTDELAY2"),
    frame::variable<switch_off_valid<Relay1>, VarAttrs_STATERELOUTPMEASURINGMODE<Relay1>>(
        u"STATERELOUTPMEASURINGMODE1"),
    frame::variable<switch_off_valid<Relay2>, VarAttrs_STATERELOUTPMEASURINGMODE<Relay2>>(
        u"STATERELOUTPMEASURINGMODE2"),
    frame::variable<switch_on_valid<Relay1>, VarAttrs_STATERELOUTPTIMECONST>(u"STATERELOUTPTIMECONST1"),
    frame::variable<switch_on_valid<Relay2>, VarAttrs_STATERELOUTPTIMECONST>(u"STATERELOUTPTIMECONST2"),
    frame::variable<function_valid<Relay1>, VarAttrs_STATERELOUTPNOMINALSTATE>(u"STATERELOUTPNOMINALSTATE1"),
    frame::variable<function_valid<Relay2>, VarAttrs_STATERELOUTPNOMINALSTATE>(u"STATERELOUTPNOMINALSTATE2"),
    frame::variable<function_valid<Relay1>, VarAttrs_STATERELOUTPSIMMODE>(u"STATERELOUTPSIMMODE1"),
    frame::variable<function_valid<Relay2>, VarAttrs_STATERELOUTPSIMMODE>(u"STATERELOUTPSIMMODE2"),
    frame::variable<simulation_valid<Relay1>, VarAttrs_STATERELOUTPSIMVAL>(u"STATERELOUTPSIMVAL1"),
    frame::variable<simulation_valid<Relay2>, VarAttrs_STATERELOUTPSIMVAL>(u"STATERELOUTPSIMVAL2"),
    frame::variable<Relay1::fitted, VarAttrs_STATERELOUTPTERMINALNO>(u"STATERELOUTPTERMINALNO1"),
    frame::variable<Relay2::fitted, VarAttrs_STATERELOUTPTERMINALNO>(u"STATERELOUTPTERMINALNO2"),
});

}  // namespace switching_outputs
