// The status, kit and helper variables, one row per item: its name, its
// validity rule (none of them has a validity step) and the builder of its
// other steps.
#pragma once

#include <array>

#include "frame/builders.h"
#include "hart/helper_variables.h"
#include "hart/kit_variables.h"
#include "hart/status.h"
#include "hart/transmitter_status.h"

namespace hart::status {

// The table has 55 rows, counted by std::to_array: 3 transaction-outcome variables, 25 status
// bytes, 14 flags, 3 HWBLOCKTABLEENTRY rows, OFFVALUE, dummy_unit and 8 kit and header variables.
// Each row pairs a name with a builder given as a template argument, and nothing ties the two
// together. The index in a name such as xmtr_specific_status_7 and the template argument 7 are
// written separately and must be kept in step by hand. The is_flag rows take their names from
// is_flags by the same index as their builder. A status row whose template argument lies outside 0
// to 24 stops compilation at the builder's static_assert.
inline constexpr auto variables = std::to_array<frame::VariableEntry>({
    // Outcome of every transaction
    frame::variable<frame::no_validity, VarAttrs_response_code>(u"response_code"),
    frame::variable<frame::no_validity, VarAttrs_comm_status>(u"comm_status"),
    frame::variable<frame::no_validity, VarAttrs_device_status>(u"device_status"),
    // Transmitter-specific status bytes
    frame::variable<frame::no_validity, VarAttrs_xmtr_specific_status<0>>(u"xmtr_specific_status_0"),
    frame::variable<frame::no_validity, VarAttrs_xmtr_specific_status<1>>(u"xmtr_specific_status_1"),
    frame::variable<frame::no_validity, VarAttrs_xmtr_specific_status<2>>(u"xmtr_specific_status_2"),
    frame::variable<frame::no_validity, VarAttrs_xmtr_specific_status<3>>(u"xmtr_specific_status_3"),
    frame::variable<frame::no_validity, VarAttrs_xmtr_specific_status<4>>(u"xmtr_specific_status_4"),
    frame::variable<frame::no_validity, VarAttrs_xmtr_specific_status<5>>(u"xmtr_specific_status_5"),
    frame::variable<frame::no_validity, VarAttrs_xmtr_specific_status<6>>(u"xmtr_specific_status_6"),
    frame::variable<frame::no_validity, VarAttrs_xmtr_specific_status<7>>(u"xmtr_specific_status_7"),
    frame::variable<frame::no_validity, VarAttrs_xmtr_specific_status<8>>(u"xmtr_specific_status_8"),
    frame::variable<frame::no_validity, VarAttrs_xmtr_specific_status<9>>(u"xmtr_specific_status_9"),
    frame::variable<frame::no_validity, VarAttrs_xmtr_specific_status<10>>(u"xmtr_specific_status_10"),
    frame::variable<frame::no_validity, VarAttrs_xmtr_specific_status<11>>(u"xmtr_specific_status_11"),
    frame::variable<frame::no_validity, VarAttrs_xmtr_specific_status<12>>(u"xmtr_specific_status_12"),
    frame::variable<frame::no_validity, VarAttrs_xmtr_specific_status<13>>(u"xmtr_specific_status_13"),
    frame::variable<frame::no_validity, VarAttrs_xmtr_specific_status<14>>(u"xmtr_specific_status_14"),
    frame::variable<frame::no_validity, VarAttrs_xmtr_specific_status<15>>(u"xmtr_specific_status_15"),
    frame::variable<frame::no_validity, VarAttrs_xmtr_specific_status<16>>(u"xmtr_specific_status_16"),
    frame::variable<frame::no_validity, VarAttrs_xmtr_specific_status<17>>(u"xmtr_specific_status_17"),
    frame::variable<frame::no_validity, VarAttrs_xmtr_specific_status<18>>(u"xmtr_specific_status_18"),
    frame::variable<frame::no_validity, VarAttrs_xmtr_specific_status<19>>(u"xmtr_specific_status_19"),
    frame::variable<frame::no_validity, VarAttrs_xmtr_specific_status<20>>(u"xmtr_specific_status_20"),
    frame::variable<frame::no_validity, VarAttrs_xmtr_specific_status<21>>(u"xmtr_specific_status_21"),
    frame::variable<frame::no_validity, VarAttrs_xmtr_specific_status<22>>(u"xmtr_specific_status_22"),
    frame::variable<frame::no_validity, VarAttrs_xmtr_specific_status<23>>(u"xmtr_specific_status_23"),
    frame::variable<frame::no_validity, VarAttrs_xmtr_specific_status<24>>(u"xmtr_specific_status_24"),
    // Symmetry and assignment flags
    frame::variable<frame::no_validity, VarAttrs_is_flag<0>>(is_flags[0]),
    frame::variable<frame::no_validity, VarAttrs_is_flag<1>>(is_flags[1]),
    frame::variable<frame::no_validity, VarAttrs_is_flag<2>>(is_flags[2]),
    frame::variable<frame::no_validity, VarAttrs_is_flag<3>>(is_flags[3]),
    frame::variable<frame::no_validity, VarAttrs_is_flag<4>>(is_flags[4]),
    frame::variable<frame::no_validity, VarAttrs_is_flag<5>>(is_flags[5]),
    frame::variable<frame::no_validity, VarAttrs_is_flag<6>>(is_flags[6]),
    frame::variable<frame::no_validity, VarAttrs_is_flag<7>>(is_flags[7]),
    frame::variable<frame::no_validity, VarAttrs_is_flag<8>>(is_flags[8]),
    frame::variable<frame::no_validity, VarAttrs_is_flag<9>>(is_flags[9]),
    frame::variable<frame::no_validity, VarAttrs_is_flag<10>>(is_flags[10]),
    frame::variable<frame::no_validity, VarAttrs_is_flag<11>>(is_flags[11]),
    frame::variable<frame::no_validity, VarAttrs_is_flag<12>>(is_flags[12]),
    frame::variable<frame::no_validity, VarAttrs_is_flag<13>>(is_flags[13]),
    // I/O module table and other helpers
    frame::variable<frame::no_validity, VarAttrs_HWBLOCKTABLEENTRY<2>>(u"HWBLOCKTABLEENTRY2"),
    frame::variable<frame::no_validity, VarAttrs_HWBLOCKTABLEENTRY<3>>(u"HWBLOCKTABLEENTRY3"),
    frame::variable<frame::no_validity, VarAttrs_HWBLOCKTABLEENTRY<4>>(u"HWBLOCKTABLEENTRY4"),
    frame::variable<frame::no_validity, VarAttrs_OFFVALUE>(u"OFFVALUE"),
    frame::variable<frame::no_validity, VarAttrs_dummy_unit>(u"dummy_unit"),
    // Kit and header variables
    frame::variable<frame::no_validity, VarAttrs___QIR__PatchRev>(u"__QIR__PatchRev"),
    frame::variable<frame::no_validity, VarAttrs_header_status>(u"header_status"),
    frame::variable<frame::no_validity, VarAttrs_header_state>(u"header_state"),
    frame::variable<frame::no_validity, VarAttrs___QIR__LASTCOMMUNICATIONSTATUS>(u"__QIR__LASTCOMMUNICATIONSTATUS"),
    frame::variable<frame::no_validity, VarAttrs___QIR__DynAvailTime>(u"__QIR__DynAvailTime"),
    frame::variable<frame::no_validity, VarAttrs___QIR__StaticAvailTime>(u"__QIR__StaticAvailTime"),
    frame::variable<frame::no_validity, VarAttrs___QIR__RefreshOnConnect>(u"__QIR__RefreshOnConnect"),
    frame::variable<frame::no_validity, VarAttrs___QIR__InterfaceVersion>(u"__QIR__InterfaceVersion"),
});

}  // namespace hart::status
