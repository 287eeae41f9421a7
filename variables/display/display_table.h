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

// Each row pairs a variable's name with two template arguments: a validity rule first, then the
// builder of its other steps. The HMICONFIGMEASVALUES row uses device_model::both_channels_on as
// its rule. The line rows come in one group per line traits entry, always in the same order:
// assignment, 100 % value, format and, except on the two main lines, display mode. As a result,
// each rule reads only that line's own assignment. The format rows share one VarAttrs_HMIFORMAT
// builder, and the display-mode rows share one VarAttrs_HMIDISPLAYMODE builder; the rows differ
// only in their rule. std::to_array takes the row count from the list, so adding a row needs no
// size change.
inline constexpr auto variables = std::to_array<frame::VariableEntry>({
    frame::variable<frame::always_valid, VarAttrs_HMILANGUAGE>(u"HMILANGUAGE"),
    frame::variable<frame::always_valid, VarAttrs_HMIDAMPING>(u"HMIDAMPING"),
    frame::variable<frame::always_valid, VarAttrs_HMILCDCONTRAST>(u"HMILCDCONTRAST"),
    frame::variable<device_model::both_channels_on, VarAttrs_HMICONFIGMEASVALUES>(u"HMICONFIGMEASVALUES"),
    frame::variable<frame::always_valid, VarAttrs_HMIACCESSCODE_LOCAL>(u"HMIACCESSCODE_LOCAL"),
    frame::variable<frame::always_valid, VarAttrs_HMIACCESSCODE>(u"HMIACCESSCODE"),
    frame::variable<private_code_valid, VarAttrs_HMIPRIVATECODE>(u"HMIPRIVATECODE"),
    frame::variable<frame::always_valid, VarAttrs_HMISTATELOCKING>(u"HMISTATELOCKING"),
    frame::variable<frame::always_valid, VarAttrs_HMITST>(u"HMITST"),
    frame::variable<frame::always_valid, VarAttrs_HMIASSIGNLINE<MainLine>>(u"HMIASSIGNLINE"),
    frame::variable<hundred_percent_valid<MainLine>, VarAttrs_HMIHUNDREDPERCENTVAL<MainLine>>(u"HMIHUNDREDPERCENTVAL"),
    frame::variable<format_valid<MainLine>, VarAttrs_HMIFORMAT>(u"HMIFORMAT"),
    frame::variable<frame::always_valid, VarAttrs_HMIASSIGNLINE<MultiplexMainLine>>(u"HMIASSIGNLINEMULTMAIN"),
    frame::variable<hundred_percent_valid<MultiplexMainLine>, VarAttrs_HMIHUNDREDPERCENTVAL<MultiplexMainLine>>(
        u"HMIHUNDREDPERCENTVALMULTMAIN"),
    frame::variable<format_valid<MultiplexMainLine>, VarAttrs_HMIFORMAT>(u"HMIFORMATMULTMAIN"),
    frame::variable<frame::always_valid, VarAttrs_HMIASSIGNLINE<AdditionalLine>>(u"HMIASSIGNLINEADD"),
    frame::variable<hundred_percent_valid<AdditionalLine>, VarAttrs_HMIHUNDREDPERCENTVAL<AdditionalLine>>(
        u"HMIHUNDREDPERCENTVALADD"),
    frame::variable<format_valid<AdditionalLine>, VarAttrs_HMIFORMAT>(u"HMIFORMATADD"),
    frame::variable<display_mode_valid<AdditionalLine>, VarAttrs_HMIDISPLAYMODE>(u"HMIDISPLAYMODEADD"),
    frame::variable<frame::always_valid, VarAttrs_HMIASSIGNLINE<MultiplexAdditionalLine>>(u"HMIASSIGNLINEMULTADD"),
    frame::variable<hundred_percent_valid<MultiplexAdditionalLine>,
                    VarAttrs_HMIHUNDREDPERCENTVAL<MultiplexAdditionalLine>>(u"HMIHUNDREDPERCENTVALMULTADD"),
    frame::variable<format_valid<MultiplexAdditionalLine>, VarAttrs_HMIFORMAT>(u"HMIFORMATMULTADD"),
    frame::variable<display_mode_valid<MultiplexAdditionalLine>, VarAttrs_HMIDISPLAYMODE>(u"HMIDISPLAYMODEMULTADD"),
    frame::variable<frame::always_valid, VarAttrs_HMIASSIGNLINE<InformationLine>>(u"HMIASSIGNLINEINFO"),
    frame::variable<hundred_percent_valid<InformationLine>, VarAttrs_HMIHUNDREDPERCENTVAL<InformationLine>>(
        u"HMIHUNDREDPERCENTVALINFO"),
    frame::variable<format_valid<InformationLine>, VarAttrs_HMIFORMAT>(u"HMIFORMATINFO"),
    frame::variable<display_mode_valid<InformationLine>, VarAttrs_HMIDISPLAYMODE>(u"HMIDISPLAYMODEINFO"),
    frame::variable<frame::always_valid, VarAttrs_HMIASSIGNLINE<MultiplexInformationLine>>(u"HMIASSIGNLINEMULTINFO"),
    frame::variable<hundred_percent_valid<MultiplexInformationLine>,
                    VarAttrs_HMIHUNDREDPERCENTVAL<MultiplexInformationLine>>(u"HMIHUNDREDPERCENTVALMULTINFO"),
    frame::variable<format_valid<MultiplexInformationLine>, VarAttrs_HMIFORMAT>(u"HMIFORMATMULTINFO"),
    frame::variable<display_mode_valid<MultiplexInformationLine>, VarAttrs_HMIDISPLAYMODE>(u"HMIDISPLAYMODEMULTINFO"),
});

}  // namespace display
