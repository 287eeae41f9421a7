// The builders of the switching outputs: one template per kind of variable,
// instantiated for the outputs that have it (Status1, Status2, Relay1,
// Relay2 of switching_output_model.h).
#pragma once

#include "frame/variable.h"

namespace switching_outputs {

// Switch function (STATEOUTPASSIGNn, STATERELOUTPASSIGNn).
template <class Out>
void VarAttrs_SwitchFunction(frame::Variable& v);
template <class Out>
void VarValidity_SwitchFunction(frame::Variable& v);

// Switch-on and switch-off values (STATEOUTPONVALn, STATERELOUTPVALONn,
// STATEOUTPOFFVALn, STATERELOUTPVALOFFn), with units by the switch function.
template <class Out>
void VarAttrs_SwitchOnValue(frame::Variable& v);
template <class Out>
void VarValidity_SwitchOnValue(frame::Variable& v);
template <class Out>
void VarAttrs_SwitchOffValue(frame::Variable& v);
template <class Out>
void VarValidity_SwitchOffValue(frame::Variable& v);

// Switch-on delay, switch-off delay, time constant (STATEOUTPPICKUPDELAYn,
// STATEOUTPDROPOUTDELAYn, STATEOUTPTIMECONSTn and the STATERELOUTP twins).
template <class Out>
void VarAttrs_SwitchOnDelay(frame::Variable& v);
template <class Out>
void VarValidity_SwitchOnDelay(frame::Variable& v);
template <class Out>
void VarAttrs_SwitchOffDelay(frame::Variable& v);
template <class Out>
void VarValidity_SwitchOffDelay(frame::Variable& v);
template <class Out>
void VarAttrs_TimeConstant(frame::Variable& v);
template <class Out>
void VarValidity_TimeConstant(frame::Variable& v);

// Measuring mode and actual state (STATEOUTPMEASURINGMODEn,
// STATEOUTPNOMINALSTATEn and the STATERELOUTP twins).
template <class Out>
void VarAttrs_MeasuringMode(frame::Variable& v);
template <class Out>
void VarValidity_MeasuringMode(frame::Variable& v);
template <class Out>
void VarAttrs_ActualState(frame::Variable& v);
template <class Out>
void VarValidity_ActualState(frame::Variable& v);

// Simulation switch and simulated state (STATEOUTPSIMSWITCHPOINTn,
// STATEOUTPSIMVALn, STATERELOUTPSIMMODEn, STATERELOUTPSIMVALn), and the relay
// outputs' terminal numbers (STATERELOUTPTERMINALNOn).
template <class Out>
void VarAttrs_SimulationSwitch(frame::Variable& v);
template <class Out>
void VarValidity_SimulationSwitch(frame::Variable& v);
template <class Out>
void VarAttrs_SimulatedState(frame::Variable& v);
template <class Out>
void VarValidity_SimulatedState(frame::Variable& v);
template <class Out>
void VarAttrs_TerminalNumber(frame::Variable& v);
template <class Out>
void VarValidity_TerminalNumber(frame::Variable& v);

}  // namespace switching_outputs
