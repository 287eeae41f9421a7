// The builders of the status, kit and helper variables, one line per item: name and builders.
#pragma once

#include <array>

#include "frame/builders.h"
#include "hart/helper_variables.h"
#include "hart/kit_variables.h"
#include "hart/status.h"
#include "hart/transmitter_status.h"

namespace hart::status {

inline constexpr std::array<frame::VariableEntry, 55> variables{{
    // Outcome of every transaction
    {u"response_code", VarAttrs_response_code, VarValidity_unchanged},
    {u"comm_status", VarAttrs_comm_status, VarValidity_unchanged},
    {u"device_status", VarAttrs_device_status, VarValidity_unchanged},
    // Transmitter-specific status bytes
    {u"xmtr_specific_status_0", VarAttrs_xmtr_specific_status<0>, VarValidity_unchanged},
    {u"xmtr_specific_status_1", VarAttrs_xmtr_specific_status<1>, VarValidity_unchanged},
    {u"xmtr_specific_status_2", VarAttrs_xmtr_specific_status<2>, VarValidity_unchanged},
    {u"xmtr_specific_status_3", VarAttrs_xmtr_specific_status<3>, VarValidity_unchanged},
    {u"xmtr_specific_status_4", VarAttrs_xmtr_specific_status<4>, VarValidity_unchanged},
    {u"xmtr_specific_status_5", VarAttrs_xmtr_specific_status<5>, VarValidity_unchanged},
    {u"xmtr_specific_status_6", VarAttrs_xmtr_specific_status<6>, VarValidity_unchanged},
    {u"xmtr_specific_status_7", VarAttrs_xmtr_specific_status<7>, VarValidity_unchanged},
    {u"xmtr_specific_status_8", VarAttrs_xmtr_specific_status<8>, VarValidity_unchanged},
    {u"xmtr_specific_status_9", VarAttrs_xmtr_specific_status<9>, VarValidity_unchanged},
    {u"xmtr_specific_status_10", VarAttrs_xmtr_specific_status<10>, VarValidity_unchanged},
    {u"xmtr_specific_status_11", VarAttrs_xmtr_specific_status<11>, VarValidity_unchanged},
    {u"xmtr_specific_status_12", VarAttrs_xmtr_specific_status<12>, VarValidity_unchanged},
    {u"xmtr_specific_status_13", VarAttrs_xmtr_specific_status<13>, VarValidity_unchanged},
    {u"xmtr_specific_status_14", VarAttrs_xmtr_specific_status<14>, VarValidity_unchanged},
    {u"xmtr_specific_status_15", VarAttrs_xmtr_specific_status<15>, VarValidity_unchanged},
    {u"xmtr_specific_status_16", VarAttrs_xmtr_specific_status<16>, VarValidity_unchanged},
    {u"xmtr_specific_status_17", VarAttrs_xmtr_specific_status<17>, VarValidity_unchanged},
    {u"xmtr_specific_status_18", VarAttrs_xmtr_specific_status<18>, VarValidity_unchanged},
    {u"xmtr_specific_status_19", VarAttrs_xmtr_specific_status<19>, VarValidity_unchanged},
    {u"xmtr_specific_status_20", VarAttrs_xmtr_specific_status<20>, VarValidity_unchanged},
    {u"xmtr_specific_status_21", VarAttrs_xmtr_specific_status<21>, VarValidity_unchanged},
    {u"xmtr_specific_status_22", VarAttrs_xmtr_specific_status<22>, VarValidity_unchanged},
    {u"xmtr_specific_status_23", VarAttrs_xmtr_specific_status<23>, VarValidity_unchanged},
    {u"xmtr_specific_status_24", VarAttrs_xmtr_specific_status<24>, VarValidity_unchanged},
    // Symmetry and assignment flags
    {is_flags[0], VarAttrs_is_flag<0>, VarValidity_unchanged},
    {is_flags[1], VarAttrs_is_flag<1>, VarValidity_unchanged},
    {is_flags[2], VarAttrs_is_flag<2>, VarValidity_unchanged},
    {is_flags[3], VarAttrs_is_flag<3>, VarValidity_unchanged},
    {is_flags[4], VarAttrs_is_flag<4>, VarValidity_unchanged},
    {is_flags[5], VarAttrs_is_flag<5>, VarValidity_unchanged},
    {is_flags[6], VarAttrs_is_flag<6>, VarValidity_unchanged},
    {is_flags[7], VarAttrs_is_flag<7>, VarValidity_unchanged},
    {is_flags[8], VarAttrs_is_flag<8>, VarValidity_unchanged},
    {is_flags[9], VarAttrs_is_flag<9>, VarValidity_unchanged},
    {is_flags[10], VarAttrs_is_flag<10>, VarValidity_unchanged},
    {is_flags[11], VarAttrs_is_flag<11>, VarValidity_unchanged},
    {is_flags[12], VarAttrs_is_flag<12>, VarValidity_unchanged},
    {is_flags[13], VarAttrs_is_flag<13>, VarValidity_unchanged},
    // I/O module table and other helpers
    {u"HWBLOCKTABLEENTRY2", VarAttrs_HWBLOCKTABLEENTRY<2>, VarValidity_unchanged},
    {u"HWBLOCKTABLEENTRY3", VarAttrs_HWBLOCKTABLEENTRY<3>, VarValidity_unchanged},
    {u"HWBLOCKTABLEENTRY4", VarAttrs_HWBLOCKTABLEENTRY<4>, VarValidity_unchanged},
    {u"OFFVALUE", VarAttrs_OFFVALUE, VarValidity_unchanged},
    {u"dummy_unit", VarAttrs_dummy_unit, VarValidity_unchanged},
    // Kit and header variables
    {u"__QIR__PatchRev", VarAttrs___QIR__PatchRev, VarValidity_unchanged},
    {u"header_status", VarAttrs_header_status, VarValidity_unchanged},
    {u"header_state", VarAttrs_header_state, VarValidity_unchanged},
    {u"__QIR__LASTCOMMUNICATIONSTATUS", VarAttrs___QIR__LASTCOMMUNICATIONSTATUS, VarValidity_unchanged},
    {u"__QIR__DynAvailTime", VarAttrs___QIR__DynAvailTime, VarValidity_unchanged},
    {u"__QIR__StaticAvailTime", VarAttrs___QIR__StaticAvailTime, VarValidity_unchanged},
    {u"__QIR__RefreshOnConnect", VarAttrs___QIR__RefreshOnConnect, VarValidity_unchanged},
    {u"__QIR__InterfaceVersion", VarAttrs___QIR__InterfaceVersion, VarValidity_unchanged},
}};

}  // namespace hart::status
