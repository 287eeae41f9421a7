// The version and hardware information of the device's modules: serial
// number, amplifier, transmitter data memory (V-MEM), option module (K-MODL),
// I/O module and the I/O sub-modules k = 1 to 4. All read only.
#pragma once

#include "frame/variable.h"

namespace device {

void VarAttrs_VERSIONINFODEVICEPRODID(frame::Variable& v);
void VarValidity_VERSIONINFODEVICEPRODID(frame::Variable& v);
void VarAttrs_VERSIONINFOAMPHWREV(frame::Variable& v);
void VarValidity_VERSIONINFOAMPHWREV(frame::Variable& v);
void VarAttrs_VERSIONINFOAMPHWID(frame::Variable& v);
void VarValidity_VERSIONINFOAMPHWID(frame::Variable& v);
void VarAttrs_VERSIONINFOAMPSWREV(frame::Variable& v);
void VarValidity_VERSIONINFOAMPSWREV(frame::Variable& v);
void VarAttrs_VERSIONINFOAMPSWID(frame::Variable& v);
void VarValidity_VERSIONINFOAMPSWID(frame::Variable& v);
void VarAttrs_VERSIONINFOAMPPRODID(frame::Variable& v);
void VarValidity_VERSIONINFOAMPPRODID(frame::Variable& v);
void VarAttrs_VERSIONINFOVMEMSWREV(frame::Variable& v);
void VarValidity_VERSIONINFOVMEMSWREV(frame::Variable& v);

void VarAttrs_VERSIONINFOKMODLSTATUS(frame::Variable& v);
void VarValidity_VERSIONINFOKMODLSTATUS(frame::Variable& v);
void VarAttrs_VERSIONINFOKMODLSWOPTION(frame::Variable& v);
void VarValidity_VERSIONINFOKMODLSWOPTION(frame::Variable& v);
void VarAttrs_VERSIONINFOKMODLHWREV(frame::Variable& v);
void VarValidity_VERSIONINFOKMODLHWREV(frame::Variable& v);
void VarAttrs_VERSIONINFOKMODLHWID(frame::Variable& v);
void VarValidity_VERSIONINFOKMODLHWID(frame::Variable& v);
void VarAttrs_VERSIONINFOKMODLSWREV(frame::Variable& v);
void VarValidity_VERSIONINFOKMODLSWREV(frame::Variable& v);
void VarAttrs_VERSIONINFOKMODLSWID(frame::Variable& v);
void VarValidity_VERSIONINFOKMODLSWID(frame::Variable& v);
void VarAttrs_VERSIONINFOKMODLPRODID(frame::Variable& v);
void VarValidity_VERSIONINFOKMODLPRODID(frame::Variable& v);

void VarAttrs_VERSIONINFOINPOUTPTYPE(frame::Variable& v);
void VarValidity_VERSIONINFOINPOUTPTYPE(frame::Variable& v);
void VarAttrs_VERSIONINFOINPOUTPHWREV(frame::Variable& v);
void VarValidity_VERSIONINFOINPOUTPHWREV(frame::Variable& v);
void VarAttrs_VERSIONINFOINPOUTPHWID(frame::Variable& v);
void VarValidity_VERSIONINFOINPOUTPHWID(frame::Variable& v);
void VarAttrs_VERSIONINFOINPOUTPSWREV(frame::Variable& v);
void VarValidity_VERSIONINFOINPOUTPSWREV(frame::Variable& v);
void VarAttrs_VERSIONINFOINPOUTPSWID(frame::Variable& v);
void VarValidity_VERSIONINFOINPOUTPSWID(frame::Variable& v);
void VarAttrs_VERSIONINFOINPOUTPPRODID(frame::Variable& v);
void VarValidity_VERSIONINFOINPOUTPPRODID(frame::Variable& v);

template <int K>
void VarAttrs_VERSIONINFOSUBINPOUTPTYPE(frame::Variable& v);
template <int K>
void VarValidity_VERSIONINFOSUBINPOUTPTYPE(frame::Variable& v);
template <int K>
void VarAttrs_VERSIONINFOSUBINPOUTPHWREV(frame::Variable& v);
template <int K>
void VarValidity_VERSIONINFOSUBINPOUTPHWREV(frame::Variable& v);
template <int K>
void VarAttrs_VERSIONINFOSUBINPOUTPHWID(frame::Variable& v);
template <int K>
void VarValidity_VERSIONINFOSUBINPOUTPHWID(frame::Variable& v);
template <int K>
void VarAttrs_VERSIONINFOSUBINPOUTPSWREV(frame::Variable& v);
template <int K>
void VarValidity_VERSIONINFOSUBINPOUTPSWREV(frame::Variable& v);
template <int K>
void VarAttrs_VERSIONINFOSUBINPOUTPSWID(frame::Variable& v);
template <int K>
void VarValidity_VERSIONINFOSUBINPOUTPSWID(frame::Variable& v);
template <int K>
void VarAttrs_VERSIONINFOSUBINPOUTPPRODID(frame::Variable& v);
template <int K>
void VarValidity_VERSIONINFOSUBINPOUTPPRODID(frame::Variable& v);

}  // namespace device
