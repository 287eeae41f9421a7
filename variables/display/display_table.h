// The variables of the display, operation and access, one row per item: its
// name, its validity rule and the builder of its other steps.
#pragma once

#include <array>

#include "frame/builders.h"
#include "hart/device_model.h"
#include "variables/display/access.h"
#include "variables/display/assignment.h"
#include "variables/display/formats.h"
#include "variables/display/hundred_percent.h"
#include "variables/display/operation.h"

namespace display {

inline constexpr std::array<frame::VariableEntry, 31> variables{{
    frame::variable<frame::always_valid, VarAttrs_HMILANGUAGE>(u"HMILANGUAGE"),
    frame::variable<frame::always_valid, VarAttrs_HMIDAMPING>(u"HMIDAMPING"),
    frame::variable<frame::always_valid, VarAttrs_HMILCDCONTRAST>(u"HMILCDCONTRAST"),
    frame::variable<device_model::both_channels_on, VarAttrs_HMICONFIGMEASVALUES>(u"HMICONFIGMEASVALUES"),
    frame::variable<frame::always_valid, VarAttrs_HMIACCESSCODE_LOCAL>(u"HMIACCESSCODE_LOCAL"),
    frame::variable<frame::always_valid, VarAttrs_HMIACCESSCODE>(u"HMIACCESSCODE"),
    frame::variable<private_code_valid, VarAttrs_HMIPRIVATECODE>(u"HMIPRIVATECODE"),
    frame::variable<frame::always_valid, VarAttrs_HMISTATELOCKING>(u"HMISTATELOCKING"),
    frame::variable<frame::always_valid, VarAttrs_HMITST>(u"HMITST"),
    frame::variable<frame::always_valid, VarAttrs_HMIASSIGNLINE<Line::main>>(u"HMIASSIGNLINE"),
    frame::variable<hundred_percent_valid<Line::main>, VarAttrs_HMIHUNDREDPERCENTVAL<Line::main>>(
        u"HMIHUNDREDPERCENTVAL"),
    frame::variable<format_valid<Line::main>, VarAttrs_HMIFORMAT<Line::main>>(u"HMIFORMAT"),
    frame::variable<frame::always_valid, VarAttrs_HMIASSIGNLINE<Line::multiplex_main>>(u"HMIASSIGNLINEMULTMAIN"),
    frame::variable<hundred_percent_valid<Line::multiplex_main>, VarAttrs_HMIHUNDREDPERCENTVAL<Line::multiplex_main>>(
        u"HMIHUNDREDPERCENTVALMULTMAIN"),
    frame::variable<format_valid<Line::multiplex_main>, VarAttrs_HMIFORMAT<Line::multiplex_main>>(u"HMIFORMATMULTMAIN"),
    frame::variable<frame::always_valid, VarAttrs_HMIASSIGNLINE<Line::additional>>(u"HMIASSIGNLINEADD"),
    frame::variable<hundred_percent_valid<Line::additional>, VarAttrs_HMIHUNDREDPERCENTVAL<Line::additional>>(
        u"HMIHUNDREDPERCENTVALADD"),
    frame::variable<format_valid<Line::additional>, VarAttrs_HMIFORMAT<Line::additional>>(u"HMIFORMATADD"),
    frame::variable<display_mode_valid<Line::additional>, VarAttrs_HMIDISPLAYMODE<Line::additional>>(
        u"HMIDISPLAYMODEADD"),
    frame::variable<frame::always_valid, VarAttrs_HMIASSIGNLINE<Line::multiplex_additional>>(u"HMIASSIGNLINEMULTADD"),
    frame::variable<hundred_percent_valid<Line::multiplex_additional>,
                    VarAttrs_HMIHUNDREDPERCENTVAL<Line::multiplex_additional>>(u"HMIHUNDREDPERCENTVALMULTADD"),
    frame::variable<format_valid<Line::multiplex_additional>, VarAttrs_HMIFORMAT<Line::multiplex_additional>>(
        u"HMIFORMATMULTADD"),
    frame::variable<display_mode_valid<Line::multiplex_additional>,
                    VarAttrs_HMIDISPLAYMODE<Line::multiplex_additional>>(u"HMIDISPLAYMODEMULTADD"),
    frame::variable<frame::always_valid, VarAttrs_HMIASSIGNLINE<Line::information>>(u"HMIASSIGNLINEINFO"),
    frame::variable<hundred_percent_valid<Line::information>, VarAttrs_HMIHUNDREDPERCENTVAL<Line::information>>(
        u"HMIHUNDREDPERCENTVALINFO"),
    frame::variable<format_valid<Line::information>, VarAttrs_HMIFORMAT<Line::information>>(u"HMIFORMATINFO"),
    frame::variable<display_mode_valid<Line::information>, VarAttrs_HMIDISPLAYMODE<Line::information>>(
        u"HMIDISPLAYMODEINFO"),
    frame::variable<frame::always_valid, VarAttrs_HMIASSIGNLINE<Line::multiplex_information>>(u"HMIASSIGNLINEMULTINFO"),
    frame::variable<hundred_percent_valid<Line::multiplex_information>,
                    VarAttrs_HMIHUNDREDPERCENTVAL<Line::multiplex_information>>(u"HMIHUNDREDPERCENTVALMULTINFO"),
    frame::variable<format_valid<Line::multiplex_information>, VarAttrs_HMIFORMAT<Line::multiplex_information>>(
        u"HMIFORMATMULTINFO"),
    frame::variable<display_mode_valid<Line::multiplex_information>,
                    VarAttrs_HMIDISPLAYMODE<Line::multiplex_information>>(u"HMIDISPLAYMODEMULTINFO"),
}};

}  // namespace display
