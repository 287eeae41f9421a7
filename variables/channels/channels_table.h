// The builders of the measuring channels and units, one line per item: name and builders.
#pragma once

#include <array>

#include "frame/builders.h"
#include "variables/channels/system_units.h"

namespace channels {

// Lists the system-unit items, each row pairing a variable name with its attributes builder and
// its validity builder. The array size, 8, must match the row count: std::array rejects extra
// initializers and fills missing rows with default-constructed entries.
inline constexpr std::array<frame::VariableEntry, 8> variables{{
    {u"SYSUNITVOLFLOW", VarAttrs_SYSUNITVOLFLOW, VarValidity_SYSUNITVOLFLOW},
    {u"SYSUNITVOL", VarAttrs_SYSUNITVOL, VarValidity_SYSUNITVOL},
    {u"SYSUNITTEMPERATURE", VarAttrs_SYSUNITTEMPERATURE, VarValidity_SYSUNITTEMPERATURE},
    {u"SYSUNITCINVISCOSITY", VarAttrs_SYSUNITCINVISCOSITY, VarValidity_SYSUNITCINVISCOSITY},
    {u"SYSUNITNOMINALDIAMETER", VarAttrs_SYSUNITNOMINALDIAMETER, VarValidity_SYSUNITNOMINALDIAMETER},
    {u"SYSUNITFLOWSPEED", VarAttrs_SYSUNITFLOWSPEED, VarValidity_SYSUNITFLOWSPEED},
    {u"SYSUNITARBITRARYVOL", VarAttrs_SYSUNITARBITRARYVOL, VarValidity_SYSUNITARBITRARYVOL},
    {u"SYSUNITARBITRARYVOLFACTOR", VarAttrs_SYSUNITARBITRARYVOLFACTOR, VarValidity_SYSUNITARBITRARYVOLFACTOR},
}};

}  // namespace channels
