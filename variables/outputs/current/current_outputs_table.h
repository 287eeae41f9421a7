// The current outputs, one row per item: its name, its validity rule and the
// builder of its other steps. A rule, and a builder that reads the output's
// variables, is a template on the output's traits entry (Output1 to Output3).
#pragma once

#include <array>

#include "frame/builders.h"
#include "variables/outputs/current/assignment.h"
#include "variables/outputs/current/behaviour.h"
#include "variables/outputs/current/current_output_model.h"
#include "variables/outputs/current/scale_values.h"
#include "variables/outputs/current/simulation.h"
#include "variables/outputs/current/time_constant.h"
#include "variables/outputs/current/validity.h"

namespace current_outputs {

// Thirteen variables with three rows each, 39 rows in all. Assignment and terminal number are
// gated only by fitted, which is always_valid for output 1. The other rows are gated by
// parameter_valid, simulated_value_valid, adjustment_valid or adjustment_value_valid on the
// output's traits entry. A setter given without a traits entry is shared unchanged by the three
// rows of its variable. Adding an output means adding a row for each of the thirteen variables
// here.
inline constexpr auto variables = std::to_array<frame::VariableEntry>({
    frame::variable<Output1::fitted, VarAttrs_CURROUTPASSIGN>(u"CURROUTPASSIGN1"),
    frame::variable<Output2::fitted, VarAttrs_CURROUTPASSIGN>(u"CURROUTPASSIGN2"),
    frame::variable<Output3::fitted, VarAttrs_CURROUTPASSIGN>(u"CURROUTPASSIGN3"),
    frame::variable<parameter_valid<Output1>, VarAttrs_CURROUTPSPAN<Output1>>(u"CURROUTPSPAN1"),
    frame::variable<parameter_valid<Output2>, VarAttrs_CURROUTPSPAN<Output2>>(u"CURROUTPSPAN2"),
    frame::variable<parameter_valid<Output3>, VarAttrs_CURROUTPSPAN<Output3>>(u"CURROUTPSPAN3"),
    frame::variable<parameter_valid<Output1>, VarAttrs_CURROUTPASSIGNEDVAL04MA<Output1>>(u"CURROUTPASSIGNEDVAL04MA1"),
    frame::variable<parameter_valid<Output2>, VarAttrs_CURROUTPASSIGNEDVAL04MA<Output2>>(u"CURROUTPASSIGNEDVAL04MA2"),
    frame::variable<parameter_valid<Output3>, VarAttrs_CURROUTPASSIGNEDVAL04MA<Output3>>(u"CURROUTPASSIGNEDVAL04MA3"),
    frame::variable<parameter_valid<Output1>, VarAttrs_CURROUTPASSIGNEDVAL20MA<Output1>>(u"CURROUTPASSIGNEDVAL20MA1"),
    frame::variable<parameter_valid<Output2>, VarAttrs_CURROUTPASSIGNEDVAL20MA<Output2>>(u"CURROUTPASSIGNEDVAL20MA2"),
    frame::variable<parameter_valid<Output3>, VarAttrs_CURROUTPASSIGNEDVAL20MA<Output3>>(u"CURROUTPASSIGNEDVAL20MA3"),
    frame::variable<parameter_valid<Output1>, VarAttrs_CURROUTPMEASURINGMODE<Output1>>(u"CURROUTPMEASURINGMODE1"),
    frame::variable<parameter_valid<Output2>, VarAttrs_CURROUTPMEASURINGMODE<Output2>>(u"CURROUTPMEASURINGMODE2"),
    frame::variable<parameter_valid<Output3>, VarAttrs_CURROUTPMEASURINGMODE<Output3>>(u"CURROUTPMEASURINGMODE3"),
    frame::variable<parameter_valid<Output1>, VarAttrs_CURROUTPTIMECONST>(u"CURROUTPTIMECONST1"),
    frame::variable<parameter_valid<Output2>, VarAttrs_CURROUTPTIMECONST>(u"CURROUTPTIMECONST2"),
    frame::variable<parameter_valid<Output3>, VarAttrs_CURROUTPTIMECONST>(u"CURROUTPTIMECONST3"),
    frame::variable<parameter_valid<Output1>, VarAttrs_CURROUTPFAILSAFEMODE>(u"CURROUTPFAILSAFEMODE1"),
    frame::variable<parameter_valid<Output2>, VarAttrs_CURROUTPFAILSAFEMODE>(u"CURROUTPFAILSAFEMODE2"),
    frame::variable<parameter_valid<Output3>, VarAttrs_CURROUTPFAILSAFEMODE>(u"CURROUTPFAILSAFEMODE3"),
    frame::variable<parameter_valid<Output1>, VarAttrs_CURROUTPNOMINALCURR>(u"CURROUTPNOMINALCURR1"),
    frame::variable<parameter_valid<Output2>, VarAttrs_CURROUTPNOMINALCURR>(u"CURROUTPNOMINALCURR2"),
    frame::variable<parameter_valid<Output3>, VarAttrs_CURROUTPNOMINALCURR>(u"CURROUTPNOMINALCURR3"),
    frame::variable<parameter_valid<Output1>, VarAttrs_CURROUTPSIMMODE>(u"CURROUTPSIMMODE1"),
    frame::variable<parameter_valid<Output2>, VarAttrs_CURROUTPSIMMODE>(u"CURROUTPSIMMODE2"),
    frame::variable<parameter_valid<Output3>, VarAttrs_CURROUTPSIMMODE>(u"CURROUTPSIMMODE3"),
    frame::variable<simulated_value_valid<Output1>, VarAttrs_CURROUTPSIMVAL>(u"CURROUTPSIMVAL1"),
    frame::variable<simulated_value_valid<Output2>, VarAttrs_CURROUTPSIMVAL>(u"CURROUTPSIMVAL2"),
    frame::variable<simulated_value_valid<Output3>, VarAttrs_CURROUTPSIMVAL>(u"CURROUTPSIMVAL3"),
    frame::variable<adjustment_valid<Output1>, VarAttrs_CURROUTPADJSEL<Output1>>(u"CURROUTPADJSEL1"),
    frame::variable<adjustment_valid<Output2>, VarAttrs_CURROUTPADJSEL<Output2>>(u"CURROUTPADJSEL2"),
    frame::variable<adjustment_valid<Output3>, VarAttrs_CURROUTPADJSEL<Output3>>(u"CURROUTPADJSEL3"),
    frame::variable<adjustment_value_valid<Output1>, VarAttrs_CURROUTPADJVAL>(u"CURROUTPADJVAL1"),
    frame::variable<adjustment_value_valid<Output2>, VarAttrs_CURROUTPADJVAL>(u"CURROUTPADJVAL2"),
    frame::variable<adjustment_value_valid<Output3>, VarAttrs_CURROUTPADJVAL>(u"CURROUTPADJVAL3"),
    frame::variable<Output1::fitted, VarAttrs_CURROUTPTERMINALNO>(u"CURROUTPTERMINALNO1"),
    frame::variable<Output2::fitted, VarAttrs_CURROUTPTERMINALNO>(u"CURROUTPTERMINALNO2"),
    frame::variable<Output3::fitted, VarAttrs_CURROUTPTERMINALNO>(u"CURROUTPTERMINALNO3"),
});

}  // namespace current_outputs
