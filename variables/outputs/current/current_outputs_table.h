// The current outputs, one row per item: its name, its validity rule and the
// builder of its other steps.
#pragma once

#include <array>

#include "frame/builders.h"
#include "variables/outputs/current/assignment.h"
#include "variables/outputs/current/behaviour.h"
#include "variables/outputs/current/scale_values.h"
#include "variables/outputs/current/simulation.h"
#include "variables/outputs/current/time_constant.h"
#include "variables/outputs/current/validity.h"

namespace current_outputs {

inline constexpr std::array<frame::VariableEntry, 39> variables{{
    frame::variable<fitted<1>, VarAttrs_CURROUTPASSIGN<1>>(u"CURROUTPASSIGN1"),
    frame::variable<fitted<2>, VarAttrs_CURROUTPASSIGN<2>>(u"CURROUTPASSIGN2"),
    frame::variable<fitted<3>, VarAttrs_CURROUTPASSIGN<3>>(u"CURROUTPASSIGN3"),
    frame::variable<parameter_valid<1>, VarAttrs_CURROUTPSPAN<1>>(u"CURROUTPSPAN1"),
    frame::variable<parameter_valid<2>, VarAttrs_CURROUTPSPAN<2>>(u"CURROUTPSPAN2"),
    frame::variable<parameter_valid<3>, VarAttrs_CURROUTPSPAN<3>>(u"CURROUTPSPAN3"),
    frame::variable<parameter_valid<1>, VarAttrs_CURROUTPASSIGNEDVAL04MA<1>>(u"CURROUTPASSIGNEDVAL04MA1"),
    frame::variable<parameter_valid<2>, VarAttrs_CURROUTPASSIGNEDVAL04MA<2>>(u"CURROUTPASSIGNEDVAL04MA2"),
    frame::variable<parameter_valid<3>, VarAttrs_CURROUTPASSIGNEDVAL04MA<3>>(u"CURROUTPASSIGNEDVAL04MA3"),
    frame::variable<parameter_valid<1>, VarAttrs_CURROUTPASSIGNEDVAL20MA<1>>(u"CURROUTPASSIGNEDVAL20MA1"),
    frame::variable<parameter_valid<2>, VarAttrs_CURROUTPASSIGNEDVAL20MA<2>>(u"CURROUTPASSIGNEDVAL20MA2"),
    frame::variable<parameter_valid<3>, VarAttrs_CURROUTPASSIGNEDVAL20MA<3>>(u"CURROUTPASSIGNEDVAL20MA3"),
    frame::variable<parameter_valid<1>, VarAttrs_CURROUTPMEASURINGMODE<1>>(u"CURROUTPMEASURINGMODE1"),
    frame::variable<parameter_valid<2>, VarAttrs_CURROUTPMEASURINGMODE<2>>(u"CURROUTPMEASURINGMODE2"),
    frame::variable<parameter_valid<3>, VarAttrs_CURROUTPMEASURINGMODE<3>>(u"CURROUTPMEASURINGMODE3"),
    frame::variable<parameter_valid<1>, VarAttrs_CURROUTPTIMECONST<1>>(u"CURROUTPTIMECONST1"),
    frame::variable<parameter_valid<2>, VarAttrs_CURROUTPTIMECONST<2>>(u"CURROUTPTIMECONST2"),
    frame::variable<parameter_valid<3>, VarAttrs_CURROUTPTIMECONST<3>>(u"CURROUTPTIMECONST3"),
    frame::variable<parameter_valid<1>, VarAttrs_CURROUTPFAILSAFEMODE<1>>(u"CURROUTPFAILSAFEMODE1"),
    frame::variable<parameter_valid<2>, VarAttrs_CURROUTPFAILSAFEMODE<2>>(u"CURROUTPFAILSAFEMODE2"),
    frame::variable<parameter_valid<3>, VarAttrs_CURROUTPFAILSAFEMODE<3>>(u"CURROUTPFAILSAFEMODE3"),
    frame::variable<parameter_valid<1>, VarAttrs_CURROUTPNOMINALCURR<1>>(u"CURROUTPNOMINALCURR1"),
    frame::variable<parameter_valid<2>, VarAttrs_CURROUTPNOMINALCURR<2>>(u"CURROUTPNOMINALCURR2"),
    frame::variable<parameter_valid<3>, VarAttrs_CURROUTPNOMINALCURR<3>>(u"CURROUTPNOMINALCURR3"),
    frame::variable<parameter_valid<1>, VarAttrs_CURROUTPSIMMODE<1>>(u"CURROUTPSIMMODE1"),
    frame::variable<parameter_valid<2>, VarAttrs_CURROUTPSIMMODE<2>>(u"CURROUTPSIMMODE2"),
    frame::variable<parameter_valid<3>, VarAttrs_CURROUTPSIMMODE<3>>(u"CURROUTPSIMMODE3"),
    frame::variable<simulated_value_valid<1>, VarAttrs_CURROUTPSIMVAL<1>>(u"CURROUTPSIMVAL1"),
    frame::variable<simulated_value_valid<2>, VarAttrs_CURROUTPSIMVAL<2>>(u"CURROUTPSIMVAL2"),
    frame::variable<simulated_value_valid<3>, VarAttrs_CURROUTPSIMVAL<3>>(u"CURROUTPSIMVAL3"),
    frame::variable<adjustment_valid<1>, VarAttrs_CURROUTPADJSEL<1>>(u"CURROUTPADJSEL1"),
    frame::variable<adjustment_valid<2>, VarAttrs_CURROUTPADJSEL<2>>(u"CURROUTPADJSEL2"),
    frame::variable<adjustment_valid<3>, VarAttrs_CURROUTPADJSEL<3>>(u"CURROUTPADJSEL3"),
    frame::variable<adjustment_value_valid<1>, VarAttrs_CURROUTPADJVAL<1>>(u"CURROUTPADJVAL1"),
    frame::variable<adjustment_value_valid<2>, VarAttrs_CURROUTPADJVAL<2>>(u"CURROUTPADJVAL2"),
    frame::variable<adjustment_value_valid<3>, VarAttrs_CURROUTPADJVAL<3>>(u"CURROUTPADJVAL3"),
    frame::variable<fitted<1>, VarAttrs_CURROUTPTERMINALNO<1>>(u"CURROUTPTERMINALNO1"),
    frame::variable<fitted<2>, VarAttrs_CURROUTPTERMINALNO<2>>(u"CURROUTPTERMINALNO2"),
    frame::variable<fitted<3>, VarAttrs_CURROUTPTERMINALNO<3>>(u"CURROUTPTERMINALNO3"),
}};

}  // namespace current_outputs
