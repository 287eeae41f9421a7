// The variables of the pulse/frequency outputs, one row per item: its name,
// its validity rule and the builder of its other steps.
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

inline constexpr std::array<frame::VariableEntry, 42> variables{{
    frame::variable<pulse_output_fitted<1>, VarAttrs_PULSEFREQOUTPOPERATIONMODE<1>>(u"PULSEFREQOUTPOPERATIONMODE1"),
    frame::variable<pulse_output_fitted<2>, VarAttrs_PULSEFREQOUTPOPERATIONMODE<2>>(u"PULSEFREQOUTPOPERATIONMODE2"),
    frame::variable<frequency_assignment_valid<1>, VarAttrs_FREQOUTPASSIGN<1>>(u"FREQOUTPASSIGN1"),
    frame::variable<frequency_assignment_valid<2>, VarAttrs_FREQOUTPASSIGN<2>>(u"FREQOUTPASSIGN2"),
    frame::variable<frequency_parameter_valid<1>, VarAttrs_FREQOUTPSTARTFREQ<1>>(u"FREQOUTPSTARTFREQ1"),
    frame::variable<frequency_parameter_valid<2>, VarAttrs_FREQOUTPSTARTFREQ<2>>(u"FREQOUTPSTARTFREQ2"),
    frame::variable<frequency_parameter_valid<1>, VarAttrs_FREQOUTPENDFREQ<1>>(u"FREQOUTPENDFREQ1"),
    frame::variable<frequency_parameter_valid<2>, VarAttrs_FREQOUTPENDFREQ<2>>(u"FREQOUTPENDFREQ2"),
    frame::variable<frequency_parameter_valid<1>, VarAttrs_FREQOUTPSTARTVAL<1>>(u"FREQOUTPSTARTVAL1"),
    frame::variable<frequency_parameter_valid<2>, VarAttrs_FREQOUTPSTARTVAL<2>>(u"FREQOUTPSTARTVAL2"),
    frame::variable<frequency_parameter_valid<1>, VarAttrs_FREQOUTPENDVAL<1>>(u"FREQOUTPENDVAL1"),
    frame::variable<frequency_parameter_valid<2>, VarAttrs_FREQOUTPENDVAL<2>>(u"FREQOUTPENDVAL2"),
    frame::variable<frequency_parameter_valid<1>, VarAttrs_FREQOUTPMEASURINGMODE<1>>(u"FREQOUTPMEASURINGMODE1"),
    frame::variable<frequency_parameter_valid<2>, VarAttrs_FREQOUTPMEASURINGMODE<2>>(u"FREQOUTPMEASURINGMODE2"),
    frame::variable<frequency_parameter_valid<1>, VarAttrs_FREQOUTPSIGNAL<1>>(u"FREQOUTPSIGNAL1"),
    frame::variable<frequency_parameter_valid<2>, VarAttrs_FREQOUTPSIGNAL<2>>(u"FREQOUTPSIGNAL2"),
    frame::variable<frequency_parameter_valid<1>, VarAttrs_FREQOUTPTIMECONST<1>>(u"FREQOUTPTIMECONST1"),
    frame::variable<frequency_parameter_valid<2>, VarAttrs_FREQOUTPTIMECONST<2>>(u"FREQOUTPTIMECONST2"),
    frame::variable<frequency_parameter_valid<1>, VarAttrs_FREQOUTPFAILSAFEMODE<1>>(u"FREQOUTPFAILSAFEMODE1"),
    frame::variable<frequency_parameter_valid<2>, VarAttrs_FREQOUTPFAILSAFEMODE<2>>(u"FREQOUTPFAILSAFEMODE2"),
    frame::variable<frequency_failsafe_value_valid<1>, VarAttrs_FREQOUTPFAILSAFEVAL<1>>(u"FREQOUTPFAILSAFEVAL1"),
    frame::variable<frequency_failsafe_value_valid<2>, VarAttrs_FREQOUTPFAILSAFEVAL<2>>(u"FREQOUTPFAILSAFEVAL2"),
    frame::variable<pulse_assignment_valid<1>, VarAttrs_PULSEOUTPASSIGN<1>>(u"PULSEOUTPASSIGN1"),
    frame::variable<pulse_assignment_valid<2>, VarAttrs_PULSEOUTPASSIGN<2>>(u"PULSEOUTPASSIGN2"),
    frame::variable<pulse_parameter_valid<1>, VarAttrs_PULSEOUTPVAL<1>>(u"PULSEOUTPVAL1"),
    frame::variable<pulse_parameter_valid<2>, VarAttrs_PULSEOUTPVAL<2>>(u"PULSEOUTPVAL2"),
    frame::variable<pulse_parameter_valid<1>, VarAttrs_PULSEOUTPWIDTH<1>>(u"PULSEOUTPWIDTH1"),
    frame::variable<pulse_parameter_valid<2>, VarAttrs_PULSEOUTPWIDTH<2>>(u"PULSEOUTPWIDTH2"),
    frame::variable<pulse_parameter_valid<1>, VarAttrs_PULSEOUTPMEASURINGMODE<1>>(u"PULSEOUTPMEASURINGMODE1"),
    frame::variable<pulse_parameter_valid<2>, VarAttrs_PULSEOUTPMEASURINGMODE<2>>(u"PULSEOUTPMEASURINGMODE2"),
    frame::variable<pulse_parameter_valid<1>, VarAttrs_PULSEOUTPSIGNAL<1>>(u"PULSEOUTPSIGNAL1"),
    frame::variable<pulse_parameter_valid<2>, VarAttrs_PULSEOUTPSIGNAL<2>>(u"PULSEOUTPSIGNAL2"),
    frame::variable<pulse_parameter_valid<1>, VarAttrs_PULSEOUTPFAILSAFEMODE<1>>(u"PULSEOUTPFAILSAFEMODE1"),
    frame::variable<pulse_parameter_valid<2>, VarAttrs_PULSEOUTPFAILSAFEMODE<2>>(u"PULSEOUTPFAILSAFEMODE2"),
    frame::variable<frequency_parameter_valid<1>, VarAttrs_FREQOUTPNOMINALVAL<1>>(u"FREQOUTPNOMINALVAL1"),
    frame::variable<frequency_parameter_valid<2>, VarAttrs_FREQOUTPNOMINALVAL<2>>(u"FREQOUTPNOMINALVAL2"),
    frame::variable<frequency_parameter_valid<1>, VarAttrs_FREQOUTPSIMMODE<1>>(u"FREQOUTPSIMMODE1"),
    frame::variable<frequency_parameter_valid<2>, VarAttrs_FREQOUTPSIMMODE<2>>(u"FREQOUTPSIMMODE2"),
    frame::variable<frequency_simulation_value_valid<1>, VarAttrs_FREQOUTPSIMVAL<1>>(u"FREQOUTPSIMVAL1"),
    frame::variable<frequency_simulation_value_valid<2>, VarAttrs_FREQOUTPSIMVAL<2>>(u"FREQOUTPSIMVAL2"),
    frame::variable<pulse_output_fitted<1>, VarAttrs_PULSEFREQOUTPTERMINALNO<1>>(u"PULSEFREQOUTPTERMINALNO1"),
    frame::variable<pulse_output_fitted<2>, VarAttrs_PULSEFREQOUTPTERMINALNO<2>>(u"PULSEFREQOUTPTERMINALNO2"),
}};

}  // namespace pulse_outputs
