// The measured values of the two channels and the values that combine both.
#pragma once

#include "frame/variable.h"

namespace channels {

// Channel n's own values (channel 1: MEASVARVOLFLOW, ...; channel 2: MEASVARVOLFLOWCH2, ...).
template <int N>
void VarAttrs_MEASVARVOLFLOW(frame::Variable& v);
template <int N>
void VarValidity_MEASVARVOLFLOW(frame::Variable& v);
template <int N>
void VarAttrs_MEASVARFLOWVELOCITY(frame::Variable& v);
template <int N>
void VarValidity_MEASVARFLOWVELOCITY(frame::Variable& v);
template <int N>
void VarAttrs_MEASVARSOUNDVELOCITY(frame::Variable& v);
template <int N>
void VarValidity_MEASVARSOUNDVELOCITY(frame::Variable& v);
template <int N>
void VarAttrs_MEASVARSIGNALSTRENGTH(frame::Variable& v);
template <int N>
void VarValidity_MEASVARSIGNALSTRENGTH(frame::Variable& v);

// The values of both channels.
void VarAttrs_MEASVARVOLFLOWAVG(frame::Variable& v);
void VarValidity_MEASVARVOLFLOWAVG(frame::Variable& v);
void VarAttrs_MEASVARVOLFLOWSUM(frame::Variable& v);
void VarValidity_MEASVARVOLFLOWSUM(frame::Variable& v);
void VarAttrs_MEASVARVOLFLOWDIFF(frame::Variable& v);
void VarValidity_MEASVARVOLFLOWDIFF(frame::Variable& v);
void VarAttrs_MEASVARFLOWVELOCITYAVG(frame::Variable& v);
void VarValidity_MEASVARFLOWVELOCITYAVG(frame::Variable& v);
void VarAttrs_MEASVARSOUNDVELOCITYAVG(frame::Variable& v);
void VarValidity_MEASVARSOUNDVELOCITYAVG(frame::Variable& v);

}  // namespace channels
