// The error supervision: system and process error assignment and category,
// alarm delay, acknowledgement, system condition texts, operating hours and
// the resets.
#pragma once

#include "frame/variable.h"

namespace device {

void VarAttrs_SUPERVISIONASSIGNSYSERROR(frame::Variable& v);
void VarValidity_SUPERVISIONASSIGNSYSERROR(frame::Variable& v);
void VarAttrs_SUPERVISIONCATEGORYSYSERROR(frame::Variable& v);
void VarValidity_SUPERVISIONCATEGORYSYSERROR(frame::Variable& v);
void VarAttrs_SUPERVISIONASSIGNPROCERROR(frame::Variable& v);
void VarValidity_SUPERVISIONASSIGNPROCERROR(frame::Variable& v);
void VarAttrs_SUPERVISIONCATEGORYPROCERROR(frame::Variable& v);
void VarValidity_SUPERVISIONCATEGORYPROCERROR(frame::Variable& v);
void VarAttrs_SUPERVISIONRECEIPTFAILURE(frame::Variable& v);
void VarValidity_SUPERVISIONRECEIPTFAILURE(frame::Variable& v);
void VarAttrs_SUPERVISIONALARMDELAY(frame::Variable& v);
void VarValidity_SUPERVISIONALARMDELAY(frame::Variable& v);
void VarAttrs_SUPERVISIONPRESENTSYSCONDSTRING(frame::Variable& v);
void VarValidity_SUPERVISIONPRESENTSYSCONDSTRING(frame::Variable& v);
void VarAttrs_SUPERVISIONPREVIOUSSYSCONDSTRING(frame::Variable& v);
void VarValidity_SUPERVISIONPREVIOUSSYSCONDSTRING(frame::Variable& v);
void VarAttrs_SUPERVISIONRST(frame::Variable& v);
void VarValidity_SUPERVISIONRST(frame::Variable& v);
void VarAttrs_SUPERVISIONRSTFCTBLOCKFAILURE(frame::Variable& v);
void VarValidity_SUPERVISIONRSTFCTBLOCKFAILURE(frame::Variable& v);
void VarAttrs_SUPERVISIONOPERATIONHOURS(frame::Variable& v);
void VarValidity_SUPERVISIONOPERATIONHOURS(frame::Variable& v);

}  // namespace device
