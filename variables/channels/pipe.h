// The pipe of each channel: material, diameter, circumference, sound
// velocity, wall thickness, and its liner's material, sound velocity and
// thickness.
#pragma once

#include "frame/variable.h"

namespace channels {

template <int N>
void VarAttrs_PROCPARAPIPEMATERIAL(frame::Variable& v);
template <int N>
void VarValidity_PROCPARAPIPEMATERIAL(frame::Variable& v);
template <int N>
void VarAttrs_PROCPARAPIPEDIAMETER(frame::Variable& v);
template <int N>
void VarValidity_PROCPARAPIPEDIAMETER(frame::Variable& v);
template <int N>
void VarAttrs_PROCPARAPIPECIRCUMFERENCE(frame::Variable& v);
template <int N>
void VarValidity_PROCPARAPIPECIRCUMFERENCE(frame::Variable& v);
template <int N>
void VarAttrs_PROCPARAPIPESOUNDVELOCITY(frame::Variable& v);
template <int N>
void VarValidity_PROCPARAPIPESOUNDVELOCITY(frame::Variable& v);
template <int N>
void VarAttrs_PROCPARAWALLTHICKNESS(frame::Variable& v);
template <int N>
void VarValidity_PROCPARAWALLTHICKNESS(frame::Variable& v);
template <int N>
void VarAttrs_PROCPARALINERMATERIAL(frame::Variable& v);
template <int N>
void VarValidity_PROCPARALINERMATERIAL(frame::Variable& v);
template <int N>
void VarAttrs_PROCPARALINERSOUNDVELOCITY(frame::Variable& v);
template <int N>
void VarValidity_PROCPARALINERSOUNDVELOCITY(frame::Variable& v);
template <int N>
void VarAttrs_PROCPARALINERTHICKNESS(frame::Variable& v);
template <int N>
void VarValidity_PROCPARALINERTHICKNESS(frame::Variable& v);

}  // namespace channels
