// The variables of the pulse/frequency outputs, one row per item: its name,
// its validity rule and the builder of its other steps.
//
// The two outputs differ by their number only: a rule or builder that reads
// an output's own variables is a template on the number N and names them with
// frame::numbered; every other builder serves both outputs. Adding an output
// is adding its rows.
#pragma once

#include <array>

#include "frame/builders.h"
#include "variables/outputs/pulse/frequency_parameters.h"
#include "variables/outputs/pulse/frequency_range.h"
#include "variables/outputs/pulse/operation_mode.h"
#include "variables/outputs/pulse/pulse_output_model.h"
#include "variables/outputs/pulse/pulse_parameters.h"
#include "variables/outputs/pulse/pulse_value.h"
#include "variables/outputs/pulse/scale_values.h"

namespace pulse_outputs {

// One row per variable and output, 42 in all: 21 items, each given first for output 1 and then for
// output 2. std::to_array takes its size from the list, so adding rows needs no size written
// anywhere. In each row, the digit that ends the name must match the N of its rule and of any
// numbered builder. A row for output 1 gated by a rule of output 2 would follow the other output's
// mode. Only the operation mode and the terminal number are gated by fitting alone. The failsafe
// and simulation values also need their mode switch at 1.
inline constexpr auto variables = std::to_array<frame::VariableEntry>({
    frame::variable<pulse_output_fitted<1>, VarAttrs_PULSEFREQOUTPOPERATIONMODE>(u"PULSEFREQOUTPOPERATIONMODE1"),
    frame::variable<pulse_output_fitted<2>, VarAttrs_PULSEFREQOUTPOPERATIONMODE>(u"PULSEFREQOUTPOPERATIONMODE2"),
    frame::variable<frequency_assignment_valid<1>, VarAttrs_FREQOUTPASSIGN>(u"FREQOUTPASSIGN1"),
    frame::variable<frequency_assignment_valid<2>, VarAttrs_FREQOUTPASSIGN>(u"FREQOUTPASSIGN2"),
    frame::variable<frequency_parameter_valid<1>, VarAttrs_FREQOUTPSTARTFREQ>(u"FREQOUTPSTARTFREQ1"),
    frame::variable<frequency_parameter_valid<2>, VarAttrs_FREQOUTPSTARTFREQ>(u"FREQOUTPSTARTFREQ2"),
    frame::variable<frequency_parameter_valid<1>, VarAttrs_FREQOUTPENDFREQ>(u"FREQOUTPENDFREQ1"),
    frame::variable<frequency_parameter_valid<2>, VarAttrs_FREQOUTPENDFREQ>(u"FREQOUTPENDFREQ2"),
    frame::variable<frequency_parameter_valid<1>, VarAttrs_FREQOUTPSTARTVAL<1>>(u"FREQOUTPSTARTVAL1"),
    frame::variable<frequency_parameter_valid<2>, VarAttrs_FREQOUTPSTARTVAL<2>>(u"FREQOUTPSTARTVAL2"),
    frame::variable<frequency_parameter_valid<1>, VarAttrs_FREQOUTPENDVAL<1>>(u"FREQOUTPENDVAL1"),
    frame::variable<frequency_parameter_valid<2>, VarAttrs_FREQOUTPENDVAL<2>>(u"FREQOUTPENDVAL2"),
    frame::variable<frequency_parameter_valid<1>, VarAttrs_FREQOUTPMEASURINGMODE<1>>(u"FREQOUTPMEASURINGMODE1"),
    frame::variable<frequency_parameter_valid<2>, VarAttrs_FREQOUTPMEASURINGMODE<2>>(u"FREQOUTPMEASURINGMODE2"),
    frame::variable<frequency_parameter_valid<1>, VarAttrs_FREQOUTPSIGNAL>(u"FREQOUTPSIGNAL1"),
    frame::variable<frequency_parameter_valid<2>, VarAttrs_FREQOUTPSIGNAL>(u"FREQOUTPSIGNAL2"),
    frame::variable<frequency_parameter_valid<1>, VarAttrs_FREQOUTPTIMECONST>(u"FREQOUTPTIMECONST1"),
    frame::variable<frequency_parameter_valid<2>, VarAttrs_FREQOUTPTIMECONST>(u"FREQOUTPTIMECONST2"),
    frame::variable<frequency_parameter_valid<1>, VarAttrs_FREQOUTPFAILSAFEMODE>(u"FREQOUTPFAILSAFEMODE1"),
    frame::variable<frequency_parameter_valid<2>, VarAttrs_FREQOUTPFAILSAFEMODE>(u"FREQOUTPFAILSAFEMODE2"),
    frame::variable<frequency_failsafe_value_valid<1>, VarAttrs_FREQOUTPFAILSAFEVAL>(u"FREQOUTPFAILSAFEVAL1"),
    frame::variable<frequency_failsafe_value_valid<2>, VarAttrs_FREQOUTPFAILSAFEVAL>(u"FREQOUTPFAILSAFEVAL2"),
    frame::variable<pulse_assignment_valid<1>, VarAttrs_PULSEOUTPASSIGN>(u"PULSEOUTPASSIGN1"),
    frame::variable<pulse_assignment_valid<2>, VarAttrs_PULSEOUTPASSIGN>(u"PULSEOUTPASSIGN2"),
    frame::variable<pulse_parameter_valid<1>, VarAttrs_PULSEOUTPVAL<1>>(u"PULSEOUTPVAL1"),
    frame::variable<pulse_parameter_valid<2>, VarAttrs_PULSEOUTPVAL<2>>(u"PULSEOUTPVAL2"),
    frame::variable<pulse_parameter_valid<1>, VarAttrs_PULSEOUTPWIDTH>(u"PULSEOUTPWIDTH1"),
    frame::variable<pulse_parameter_valid<2>, VarAttrs_PULSEOUTPWIDTH>(u"PULSEOUTPWIDTH2"),
    frame::variable<pulse_parameter_valid<1>, VarAttrs_PULSEOUTPMEASURINGMODE>(u"PULSEOUTPMEASURINGMODE1"),
    frame::variable<pulse_parameter_valid<2>, VarAttrs_PULSEOUTPMEASURINGMODE>(u"PULSEOUTPMEASURINGMODE2"),
    frame::variable<pulse_parameter_valid<1>, VarAttrs_PULSEOUTPSIGNAL>(u"PULSEOUTPSIGNAL1"),
    frame::variable<pulse_parameter_valid<2>, VarAttrs_PULSEOUTPSIGNAL>(u"PULSEOUTPSIGNAL2"),
    frame::variable<pulse_parameter_valid<1>, VarAttrs_PULSEOUTPFAILSAFEMODE>(u"PULSEOUTPFAILSAFEMODE1"),
    frame::variable<pulse_parameter_valid<2>, VarAttrs_PULSEOUTPFAILSAFEMODE>(u"PULSEOUTPFAILSAFEMODE2"),
    frame::variable<frequency_parameter_valid<1>, VarAttrs_FREQOUTPNOMINALVAL>(u"FREQOUTPNOMINALVAL1"),
    frame::variable<frequency_parameter_valid<2>, VarAttrs_FREQOUTPNOMINALVAL>(u"FREQOUTPNOMINALVAL2"),
    frame::variable<frequency_parameter_valid<1>, VarAttrs_FREQOUTPSIMMODE>(u"FREQOUTPSIMMODE1"),
    frame::variable<frequency_parameter_valid<2>, VarAttrs_FREQOUTPSIMMODE>(u"FREQOUTPSIMMODE2"),
    frame::variable<frequency_simulation_value_valid<1>, VarAttrs_FREQOUTPSIMVAL>(u"FREQOUTPSIMVAL1"),
    frame::variable<frequency_simulation_value_valid<2>, VarAttrs_FREQOUTPSIMVAL>(u"FREQOUTPSIMVAL2"),
    frame::variable<pulse_output_fitted<1>, VarAttrs_PULSEFREQOUTPTERMINALNO>(u"PULSEFREQOUTPTERMINALNO1"),
    frame::variable<pulse_output_fitted<2>, VarAttrs_PULSEFREQOUTPTERMINALNO>(u"PULSEFREQOUTPTERMINALNO2"),
});

}  // namespace pulse_outputs
