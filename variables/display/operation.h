// The operation settings of the local display: language, damping, contrast,
// display test and how the two channels combine into one calculated value.
#pragma once

#include "frame/variable.h"

namespace display {

void VarAttrs_HMILANGUAGE(frame::Variable& v);
void VarValidity_HMILANGUAGE(frame::Variable& v);
void VarAttrs_HMIDAMPING(frame::Variable& v);
void VarValidity_HMIDAMPING(frame::Variable& v);
void VarAttrs_HMILCDCONTRAST(frame::Variable& v);
void VarValidity_HMILCDCONTRAST(frame::Variable& v);
void VarAttrs_HMITST(frame::Variable& v);
void VarValidity_HMITST(frame::Variable& v);
void VarAttrs_HMICONFIGMEASVALUES(frame::Variable& v);
void VarValidity_HMICONFIGMEASVALUES(frame::Variable& v);

}  // namespace display
