// The builders of the display, operation and access, one line per item: name and builders.
#pragma once

#include <array>

#include "frame/builders.h"
#include "variables/display/access.h"
#include "variables/display/assignment.h"
#include "variables/display/formats.h"
#include "variables/display/hundred_percent.h"
#include "variables/display/operation.h"

namespace display {

inline constexpr std::array<frame::VariableEntry, 31> variables{{
    {u"HMILANGUAGE", VarAttrs_HMILANGUAGE, VarValidity_HMILANGUAGE},
    {u"HMIDAMPING", VarAttrs_HMIDAMPING, VarValidity_HMIDAMPING},
    {u"HMILCDCONTRAST", VarAttrs_HMILCDCONTRAST, VarValidity_HMILCDCONTRAST},
    {u"HMICONFIGMEASVALUES", VarAttrs_HMICONFIGMEASVALUES, VarValidity_HMICONFIGMEASVALUES},
    {u"HMIACCESSCODE_LOCAL", VarAttrs_HMIACCESSCODE_LOCAL, VarValidity_HMIACCESSCODE_LOCAL},
    {u"HMIACCESSCODE", VarAttrs_HMIACCESSCODE, VarValidity_HMIACCESSCODE},
    {u"HMIPRIVATECODE", VarAttrs_HMIPRIVATECODE, VarValidity_HMIPRIVATECODE},
    {u"HMISTATELOCKING", VarAttrs_HMISTATELOCKING, VarValidity_HMISTATELOCKING},
    {u"HMITST", VarAttrs_HMITST, VarValidity_HMITST},
    {u"HMIASSIGNLINE", VarAttrs_HMIASSIGNLINE<Line::main>, VarValidity_HMIASSIGNLINE<Line::main>},
    {u"HMIHUNDREDPERCENTVAL", VarAttrs_HMIHUNDREDPERCENTVAL<Line::main>,
     VarValidity_HMIHUNDREDPERCENTVAL<Line::main>},
    {u"HMIFORMAT", VarAttrs_HMIFORMAT<Line::main>, VarValidity_HMIFORMAT<Line::main>},
    {u"HMIASSIGNLINEMULTMAIN", VarAttrs_HMIASSIGNLINE<Line::multiplex_main>,
     VarValidity_HMIASSIGNLINE<Line::multiplex_main>},
    {u"HMIHUNDREDPERCENTVALMULTMAIN", VarAttrs_HMIHUNDREDPERCENTVAL<Line::multiplex_main>,
     VarValidity_HMIHUNDREDPERCENTVAL<Line::multiplex_main>},
    {u"HMIFORMATMULTMAIN", VarAttrs_HMIFORMAT<Line::multiplex_main>, VarValidity_HMIFORMAT<Line::multiplex_main>},
    {u"HMIASSIGNLINEADD", VarAttrs_HMIASSIGNLINE<Line::additional>, VarValidity_HMIASSIGNLINE<Line::additional>},
    {u"HMIHUNDREDPERCENTVALADD", VarAttrs_HMIHUNDREDPERCENTVAL<Line::additional>,
     VarValidity_HMIHUNDREDPERCENTVAL<Line::additional>},
    {u"HMIFORMATADD", VarAttrs_HMIFORMAT<Line::additional>, VarValidity_HMIFORMAT<Line::additional>},
    {u"HMIDISPLAYMODEADD", VarAttrs_HMIDISPLAYMODE<Line::additional>, VarValidity_HMIDISPLAYMODE<Line::additional>},
    {u"HMIASSIGNLINEMULTADD", VarAttrs_HMIASSIGNLINE<Line::multiplex_additional>,
     VarValidity_HMIASSIGNLINE<Line::multiplex_additional>},
    {u"HMIHUNDREDPERCENTVALMULTADD", VarAttrs_HMIHUNDREDPERCENTVAL<Line::multiplex_additional>,
     VarValidity_HMIHUNDREDPERCENTVAL<Line::multiplex_additional>},
    {u"HMIFORMATMULTADD", VarAttrs_HMIFORMAT<Line::multiplex_additional>,
     VarValidity_HMIFORMAT<Line::multiplex_additional>},
    {u"HMIDISPLAYMODEMULTADD", VarAttrs_HMIDISPLAYMODE<Line::multiplex_additional>,
     VarValidity_HMIDISPLAYMODE<Line::multiplex_additional>},
    {u"HMIASSIGNLINEINFO", VarAttrs_HMIASSIGNLINE<Line::information>, VarValidity_HMIASSIGNLINE<Line::information>},
    {u"HMIHUNDREDPERCENTVALINFO", VarAttrs_HMIHUNDREDPERCENTVAL<Line::information>,
     VarValidity_HMIHUNDREDPERCENTVAL<Line::information>},
    {u"HMIFORMATINFO", VarAttrs_HMIFORMAT<Line::information>, VarValidity_HMIFORMAT<Line::information>},
    {u"HMIDISPLAYMODEINFO", VarAttrs_HMIDISPLAYMODE<Line::information>, VarValidity_HMIDISPLAYMODE<Line::information>},
    {u"HMIASSIGNLINEMULTINFO", VarAttrs_HMIASSIGNLINE<Line::multiplex_information>,
     VarValidity_HMIASSIGNLINE<Line::multiplex_information>},
    {u"HMIHUNDREDPERCENTVALMULTINFO", VarAttrs_HMIHUNDREDPERCENTVAL<Line::multiplex_information>,
     VarValidity_HMIHUNDREDPERCENTVAL<Line::multiplex_information>},
    {u"HMIFORMATMULTINFO", VarAttrs_HMIFORMAT<Line::multiplex_information>,
     VarValidity_HMIFORMAT<Line::multiplex_information>},
    {u"HMIDISPLAYMODEMULTINFO", VarAttrs_HMIDISPLAYMODE<Line::multiplex_information>,
     VarValidity_HMIDISPLAYMODE<Line::multiplex_information>},
}};

}  // namespace display
