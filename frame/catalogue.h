// Item names of the device description, per item kind, in registration order.
// Each list is also the order in which the name dispatchers of its kind compare names.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace frame::catalogue {

using Name = std::u16string_view;

// The tables below are laid out by hand, grouped by position.
// clang-format off

// Methods; each has MethodBody_, MethodAttrs_ and MethodValidity_ builders.
inline constexpr std::array<Name, 30> methods = {
    u"return_to_normal",  // 1
    u"set_locking_state_offline",  // 2
    u"give_update_notice",  // 3
    u"send_HMIACCESSCODE",  // 4
    u"rd_HMIACCESSCODE",  // 5
    u"rd_HMISTATELOCKING",  // 6
    u"SetFloatValToZero",  // 7
    u"rd_SYSUNITARBITRARYVOL",  // 8
    u"IsCurr2Symmetry",  // 9
    u"IsCurr3Symmetry",  // 10
    u"send_CURROUTPADJSEL1",  // 11
    u"TrimmCurrOutp1",  // 12
    u"send_CURROUTPADJSEL2",  // 13
    u"TrimmCurrOutp2",  // 14
    u"send_CURROUTPADJSEL3",  // 15
    u"TrimmCurrOutp3",  // 16
    u"IsFreq1Symmetry",  // 17
    u"IsFreq2Symmetry",  // 18
    u"IsState1Symmetry",  // 19
    u"IsState2Symmetry",  // 20
    u"IsRel1Symmetry",  // 21
    u"IsRel2Symmetry",  // 22
    u"IsPulseFreqAssign",  // 23
    u"send_PROCPARAPIPESTANDARD1",  // 24
    u"rd_PROCPARALINERMATERIAL1",  // 25
    u"send_PROCPARAPIPESTANDARD2",  // 26
    u"rd_PROCPARALINERMATERIAL2",  // 27
    u"reset_config_change_flag",  // 28
    u"__QIR__ResetCCFMethod",  // 29
    u"header_status_update",  // 30
};

// HART commands; builder CmdAttrs_<command>.
inline constexpr std::array<Name, 21> commands = {
    u"read_unique_identifier",  // 1
    u"read_pv_current_and_percent_range",  // 2
    u"write_polling_address",  // 3
    u"read_unique_identifier_with_tag",  // 4
    u"read_message",  // 5
    u"read_tag_descriptor_date",  // 6
    u"read_pv_output_info",  // 7
    u"read_final_assembly_number",  // 8
    u"write_message",  // 9
    u"write_tag_descriptor_date",  // 10
    u"write_final_assembly_number",  // 11
    u"reset_configuration_change_flag",  // 12
    u"read_additional_transmitter_status",  // 13
    u"read_member_of_array",  // 14
    u"write_member_of_array",  // 15
    u"read_member_of_array_2",  // 16
    u"write_member_of_array_2",  // 17
    u"read_member_of_array_3",  // 18
    u"write_member_of_array_3",  // 19
    u"read_member_of_array_4",  // 20
    u"write_member_of_array_4",  // 21
};

// Item arrays; builder ArrayAttrs_<array>.
inline constexpr std::array<Name, 8> arrays = {
    u"arrVarParams1SubIdx1",  // 1
    u"arrVarParams2SubIdx1",  // 2
    u"arrVarParams1SubIdx2",  // 3
    u"arrVarParams1SubIdx3",  // 4
    u"arrVarParams1SubIdx4",  // 5
    u"transmitter_variables",  // 6
    u"dynamic_variables",  // 7
    u"loop_warning_variables",  // 8
};

// Collections; builder CollectionAttrs_<collection>.
inline constexpr std::array<Name, 18> collections = {
    u"off_collection",  // 1
    u"volumeflow_collection",  // 2
    u"volumeflowch2_collection",  // 3
    u"volumeflowavg_collection",  // 4
    u"volumeflowsum_collection",  // 5
    u"volumeflowdiff_collection",  // 6
    u"soundveloc_collection",  // 7
    u"soundvelocch2_collection",  // 8
    u"soundvelocavg_collection",  // 9
    u"flowveloc_collection",  // 10
    u"flowvelocch2_collection",  // 11
    u"flowvelocavg_collection",  // 12
    u"delta_t_collection",  // 13
    u"delta_tch2_collection",  // 14
    u"act_t_time_collection",  // 15
    u"act_t_timech2_collection",  // 16
    u"totsum_collection",  // 17
    u"DTMData",  // 18
};

// The variable catalogue, in registration order. Each group shows its positions and owning subsystem.
inline constexpr std::array<Name, 480> variables = {
    // 1-6 (2)
    u"company_identification_code", u"write_protect_code", u"flag_assignment", u"physical_signaling_codes",
    u"transfer_function", u"flow_percent_range",
    // 7-12 (2)
    u"response_code", u"comm_status", u"device_status", u"manufacturer_id", u"device_type",
    u"request_preambles",
    // 13-18 (2)
    u"universal_revision", u"transmitter_revision", u"software_revision", u"hardware_revision",
    u"physical_signaling_code", u"device_flags",
    // 19-24 (2)
    u"device_id", u"polling_address", u"tag", u"message", u"descriptor", u"date",
    // 25-27 (2)
    u"write_protect", u"private_label_distributor", u"final_assembly_number",
    // 28-33 (2)
    u"xmtr_specific_status_0", u"xmtr_specific_status_1", u"xmtr_specific_status_2",
    u"xmtr_specific_status_3", u"xmtr_specific_status_4", u"xmtr_specific_status_5",
    // 34-39 (2)
    u"xmtr_specific_status_6", u"xmtr_specific_status_7", u"xmtr_specific_status_8",
    u"xmtr_specific_status_9", u"xmtr_specific_status_10", u"xmtr_specific_status_11",
    // 40-45 (2)
    u"xmtr_specific_status_12", u"xmtr_specific_status_13", u"xmtr_specific_status_14",
    u"xmtr_specific_status_15", u"xmtr_specific_status_16", u"xmtr_specific_status_17",
    // 46-51 (2)
    u"xmtr_specific_status_18", u"xmtr_specific_status_19", u"xmtr_specific_status_20",
    u"xmtr_specific_status_21", u"xmtr_specific_status_22", u"xmtr_specific_status_23",
    // 52-57 (2)
    u"xmtr_specific_status_24", u"is_Curr2Symmetry", u"is_Curr3Symmetry", u"is_Freq1Symmetry",
    u"is_Freq2Symmetry", u"is_State1Symmetry",
    // 58-63 (2)
    u"is_State2Symmetry", u"is_Rel1Symmetry", u"is_Rel2Symmetry", u"is_PulseAssign1", u"is_FreqAssign1",
    u"is_StateAssign1",
    // 64-69 (2)
    u"is_PulseAssign2", u"is_FreqAssign2", u"is_StateAssign2", u"ALARMSELECTCODEDUMMY",
    u"LOWERRANGEVALDUMMY", u"UPPERRANGEVALDUMMY",
    // 70-74 (2)
    u"HWBLOCKTABLEENTRY2", u"HWBLOCKTABLEENTRY3", u"HWBLOCKTABLEENTRY4", u"OFFVALUE", u"varSubIdx",
    // 75-80 (2)
    u"varIdx11", u"varIdx21", u"varIdx12", u"varIdx13", u"varIdx14", u"dummy_unit",
    // 81-86 (2)
    u"COMMHARTTAGNAME", u"COMMHARTBUSADDRESS", u"COMMHARTPROTOCOL", u"COMMHARTWRITEPROTECT",
    u"COMMHARTMANUFACTID", u"COMMHARTDEVICEID",
    // 87-95 (7)
    u"CURROUTPASSIGN1", u"CURROUTPASSIGN2", u"CURROUTPASSIGN3", u"CURROUTPSPAN1", u"CURROUTPSPAN2",
    u"CURROUTPSPAN3", u"CURROUTPASSIGNEDVAL04MA1", u"CURROUTPASSIGNEDVAL04MA2", u"CURROUTPASSIGNEDVAL04MA3",
    // 96-104 (7)
    u"CURROUTPASSIGNEDVAL20MA1", u"CURROUTPASSIGNEDVAL20MA2", u"CURROUTPASSIGNEDVAL20MA3",
    u"CURROUTPMEASURINGMODE1", u"CURROUTPMEASURINGMODE2", u"CURROUTPMEASURINGMODE3", u"CURROUTPTIMECONST1",
    u"CURROUTPTIMECONST2", u"CURROUTPTIMECONST3",
    // 105-113 (7)
    u"CURROUTPFAILSAFEMODE1", u"CURROUTPFAILSAFEMODE2", u"CURROUTPFAILSAFEMODE3", u"CURROUTPNOMINALCURR1",
    u"CURROUTPNOMINALCURR2", u"CURROUTPNOMINALCURR3", u"CURROUTPSIMMODE1", u"CURROUTPSIMMODE2",
    u"CURROUTPSIMMODE3",
    // 114-122 (7)
    u"CURROUTPSIMVAL1", u"CURROUTPSIMVAL2", u"CURROUTPSIMVAL3", u"CURROUTPADJSEL1", u"CURROUTPADJSEL2",
    u"CURROUTPADJSEL3", u"CURROUTPADJVAL1", u"CURROUTPADJVAL2", u"CURROUTPADJVAL3",
    // 123-125 (7)
    u"CURROUTPTERMINALNO1", u"CURROUTPTERMINALNO2", u"CURROUTPTERMINALNO3",
    // 126-131 (6)
    u"HMILANGUAGE", u"HMIDAMPING", u"HMILCDCONTRAST", u"HMICONFIGMEASVALUES", u"HMIACCESSCODE_LOCAL",
    u"HMIACCESSCODE",
    // 132-137 (6)
    u"HMIPRIVATECODE", u"HMISTATELOCKING", u"HMITST", u"HMIASSIGNLINE", u"HMIHUNDREDPERCENTVAL",
    u"HMIFORMAT",
    // 138-143 (6)
    u"HMIASSIGNLINEMULTMAIN", u"HMIHUNDREDPERCENTVALMULTMAIN", u"HMIFORMATMULTMAIN", u"HMIASSIGNLINEADD",
    u"HMIHUNDREDPERCENTVALADD", u"HMIFORMATADD",
    // 144-149 (6)
    u"HMIDISPLAYMODEADD", u"HMIASSIGNLINEMULTADD", u"HMIHUNDREDPERCENTVALMULTADD", u"HMIFORMATMULTADD",
    u"HMIDISPLAYMODEMULTADD", u"HMIASSIGNLINEINFO",
    // 150-155 (6)
    u"HMIHUNDREDPERCENTVALINFO", u"HMIFORMATINFO", u"HMIDISPLAYMODEINFO", u"HMIASSIGNLINEMULTINFO",
    u"HMIHUNDREDPERCENTVALMULTINFO", u"HMIFORMATMULTINFO",
    // 156 (6)
    u"HMIDISPLAYMODEMULTINFO",
    // 157-162 (4)
    u"MEASVARVOLFLOW", u"MEASVARSOUNDVELOCITY", u"MEASVARFLOWVELOCITY", u"MEASVARSIGNALSTRENGTH",
    u"MEASVARVOLFLOWCH2", u"MEASVARSOUNDVELOCITYCH2",
    // 163-168 (4)
    u"MEASVARFLOWVELOCITYCH2", u"MEASVARSIGNALSTRENGTHCH2", u"MEASVARVOLFLOWAVG", u"MEASVARVOLFLOWSUM",
    u"MEASVARVOLFLOWDIFF", u"MEASVARSOUNDVELOCITYAVG",
    // 169-173 (4)
    u"MEASVARFLOWVELOCITYAVG", u"PROCPARAASSIGNLOWFLOW1", u"PROCPARAASSIGNLOWFLOW2",
    u"PROCPARALOWFLOWCUTONVAL1", u"PROCPARALOWFLOWCUTONVAL2",
    // 174-179 (4)
    u"PROCPARALOWFLOWCUTHYST1", u"PROCPARALOWFLOWCUTHYST2", u"PROCPARAPRESSSHOCKSUPRESSION1",
    u"PROCPARAPRESSSHOCKSUPRESSION2", u"PROCPARAZEROPOINTADJ1", u"PROCPARAZEROPOINTADJ2",
    // 180-185 (4)
    u"PROCPARAZEROPOINT1", u"PROCPARAZEROPOINT2", u"PROCPARAPIPESTANDARD1", u"PROCPARAPIPESTANDARD2",
    u"PROCPARAPIPENOMINALSIZE1", u"PROCPARAPIPENOMINALSIZE2",
    // 186-191 (4)
    u"PROCPARAPIPEMATERIAL1", u"PROCPARAPIPEMATERIAL2", u"PROCPARAREFTHICKNESS1", u"PROCPARAREFTHICKNESS2",
    u"PROCPARAPIPESOUNDVELOCITY1", u"PROCPARAPIPESOUNDVELOCITY2",
    // 192-197 (4)
    u"PROCPARAMEASVALSOUNDVELOCITYPIPE1", u"PROCPARAMEASVALSOUNDVELOCITYPIPE2",
    u"PROCPARASTORESOUNDVELOCITYPIPE1", u"PROCPARASTORESOUNDVELOCITYPIPE2",
    u"PROCPARAPIPESOUNDVELOCITYLONG1", u"PROCPARAPIPESOUNDVELOCITYLONG2",
    // 198-203 (4)
    u"PROCPARAPIPECIRCUMFERENCE1", u"PROCPARAPIPECIRCUMFERENCE2", u"PROCPARAPIPEDIAMETER1",
    u"PROCPARAPIPEDIAMETER2", u"PROCPARAMEASVALWALLTHICKNESS1", u"PROCPARAMEASVALWALLTHICKNESS2",
    // 204-209 (4)
    u"PROCPARASTOREWALLTHICKNESS1", u"PROCPARASTOREWALLTHICKNESS2", u"PROCPARAWALLTHICKNESS1",
    u"PROCPARAWALLTHICKNESS2", u"PROCPARALINERMATERIAL1", u"PROCPARALINERMATERIAL2",
    // 210-215 (4)
    u"PROCPARALINERSOUNDVELOCITY1", u"PROCPARALINERSOUNDVELOCITY2", u"PROCPARALINERTHICKNESS1",
    u"PROCPARALINERTHICKNESS2", u"PROCPARALIQUID1", u"PROCPARALIQUID2",
    // 216-221 (4)
    u"PROCPARAACTUALTEMPERATURE1", u"PROCPARAACTUALTEMPERATURE2", u"PROCPARADISPSOUNDVELOCITYLIQUID1",
    u"PROCPARADISPSOUNDVELOCITYLIQUID2", u"PROCPARASTORESOUNDVELOCITYLIQUID1",
    u"PROCPARASTORESOUNDVELOCITYLIQUID2",
    // 222-227 (4)
    u"PROCPARAACTUALSOUNDVELOCITYLIQUID1", u"PROCPARAACTUALSOUNDVELOCITYLIQUID2",
    u"PROCPARAACTUALVISCOSITY1", u"PROCPARAACTUALVISCOSITY2", u"PROCPARAMINSOUNDVELOCITY1",
    u"PROCPARAMINSOUNDVELOCITY2",
    // 228-229 (4)
    u"PROCPARAMAXSOUNDVELOCITY1", u"PROCPARAMAXSOUNDVELOCITY2",
    // 230-235 (8)
    u"PULSEFREQOUTPOPERATIONMODE1", u"PULSEFREQOUTPOPERATIONMODE2", u"FREQOUTPASSIGN1", u"FREQOUTPASSIGN2",
    u"FREQOUTPSTARTFREQ1", u"FREQOUTPSTARTFREQ2",
    // 236-241 (8)
    u"FREQOUTPENDFREQ1", u"FREQOUTPENDFREQ2", u"FREQOUTPSTARTVAL1", u"FREQOUTPSTARTVAL2", u"FREQOUTPENDVAL1",
    u"FREQOUTPENDVAL2",
    // 242-247 (8)
    u"FREQOUTPMEASURINGMODE1", u"FREQOUTPMEASURINGMODE2", u"FREQOUTPSIGNAL1", u"FREQOUTPSIGNAL2",
    u"FREQOUTPTIMECONST1", u"FREQOUTPTIMECONST2",
    // 248-253 (8)
    u"FREQOUTPFAILSAFEMODE1", u"FREQOUTPFAILSAFEMODE2", u"FREQOUTPFAILSAFEVAL1", u"FREQOUTPFAILSAFEVAL2",
    u"PULSEOUTPASSIGN1", u"PULSEOUTPASSIGN2",
    // 254-259 (8)
    u"PULSEOUTPVAL1", u"PULSEOUTPVAL2", u"PULSEOUTPWIDTH1", u"PULSEOUTPWIDTH2", u"PULSEOUTPMEASURINGMODE1",
    u"PULSEOUTPMEASURINGMODE2",
    // 260-263 (8)
    u"PULSEOUTPSIGNAL1", u"PULSEOUTPSIGNAL2", u"PULSEOUTPFAILSAFEMODE1", u"PULSEOUTPFAILSAFEMODE2",
    // 264-269 (9)
    u"STATEOUTPASSIGN1", u"STATEOUTPASSIGN2", u"STATEOUTPONVAL1", u"STATEOUTPONVAL2",
    u"STATEOUTPPICKUPDELAY1", u"STATEOUTPPICKUPDELAY2",
    // 270-275 (9)
    u"STATEOUTPOFFVAL1", u"STATEOUTPOFFVAL2", u"STATEOUTPDROPOUTDELAY1", u"STATEOUTPDROPOUTDELAY2",
    u"STATEOUTPMEASURINGMODE1", u"STATEOUTPMEASURINGMODE2",
    // 276-277 (9)
    u"STATEOUTPTIMECONST1", u"STATEOUTPTIMECONST2",
    // 278-283 (8)
    u"FREQOUTPNOMINALVAL1", u"FREQOUTPNOMINALVAL2", u"FREQOUTPSIMMODE1", u"FREQOUTPSIMMODE2",
    u"FREQOUTPSIMVAL1", u"FREQOUTPSIMVAL2",
    // 284-289 (9)
    u"STATEOUTPNOMINALSTATE1", u"STATEOUTPNOMINALSTATE2", u"STATEOUTPSIMSWITCHPOINT1",
    u"STATEOUTPSIMSWITCHPOINT2", u"STATEOUTPSIMVAL1", u"STATEOUTPSIMVAL2",
    // 290-291 (8)
    u"PULSEFREQOUTPTERMINALNO1", u"PULSEFREQOUTPTERMINALNO2",
    // 292-297 (4)
    u"SENSSONICPARAMEASUREMENT1", u"SENSSONICPARAMEASUREMENT2", u"SENSSONICPARASENSORTYPE1",
    u"SENSSONICPARASENSORTYPE2", u"SENSSONICPARASENSORCONFIG1", u"SENSSONICPARASENSORCONFIG2",
    // 298-303 (4)
    u"SENSSONICPARASENSORCABLE1", u"SENSSONICPARASENSORCABLE2", u"SENSSONICPARASENSORPOSITION1",
    u"SENSSONICPARASENSORPOSITION2", u"SENSSONICPARAWIRELENGTH1", u"SENSSONICPARAWIRELENGTH2",
    // 304-309 (4)
    u"SENSSONICPARASENSORSPACING1", u"SENSSONICPARASENSORSPACING2", u"SENSSONICPARAARCLENGTH1",
    u"SENSSONICPARAARCLENGTH2", u"SENSSONICPARAPATHLENGTH1", u"SENSSONICPARAPATHLENGTH2",
    // 310-315 (4)
    u"SENSSONICPARADELTASENSPOS1", u"SENSSONICPARADELTASENSPOS2", u"SENSSONICPARACALIBRATIONFACTOR1",
    u"SENSSONICPARACALIBRATIONFACTOR2", u"SENSSONICPARAZEROPOINT1", u"SENSSONICPARAZEROPOINT2",
    // 316-321 (4)
    u"SENSSONICPARAREYNOLDSNUMBER1", u"SENSSONICPARAREYNOLDSNUMBER2", u"SENSSONICPARACORRFACTOR1",
    u"SENSSONICPARACORRFACTOR2", u"SENSSONICPARADEVSENSORSPACING1", u"SENSSONICPARADEVSENSORSPACING2",
    // 322-327 (4)
    u"SENSSONICPARADEVARCLENGTH1", u"SENSSONICPARADEVARCLENGTH2", u"SENSSONICPARADEVPATHLENGTH1",
    u"SENSSONICPARADEVPATHLENGTH2", u"SERVICESONICDELTAT1", u"SERVICESONICDELTAT2",
    // 328-333 (4)
    u"SERVICESONICACTUALTRANSITTIME1", u"SERVICESONICACTUALTRANSITTIME2", u"SERVICESONICNOMINALTRANSITTIME1",
    u"SERVICESONICNOMINALTRANSITTIME2", u"SERVICESONICTOFMIN1", u"SERVICESONICTOFMIN2",
    // 334-339 (4)
    u"SERVICESONICTOFMAX1", u"SERVICESONICTOFMAX2", u"SERVICESONICBURSTFREQ1", u"SERVICESONICBURSTFREQ2",
    u"SERVICESONICRECEIVEFREQ1", u"SERVICESONICRECEIVEFREQ2",
    // 340-345 (4)
    u"SERVICESONICRESONANCEFREQ1", u"SERVICESONICRESONANCEFREQ2", u"SERVICESONICBURSTVOLTAGE1",
    u"SERVICESONICBURSTVOLTAGE2", u"SERVICESONICGAINAMP1", u"SERVICESONICGAINAMP2",
    // 346-347 (4)
    u"SERVICESONICSTATEAMP1", u"SERVICESONICSTATEAMP2",
    // 348-353 (5)
    u"STATEINPASSIGN", u"STATEINPACTIVELEVEL", u"STATEINPMINPULSEWIDTH", u"STATEINPNOMINALSTATE",
    u"STATEINPSIM", u"STATEINPSIMVAL",
    // 354 (5)
    u"STATEINPTERMINALNO",
    // 355-360 (9)
    u"STATERELOUTPASSIGN1", u"STATERELOUTPASSIGN2", u"STATERELOUTPVALON1", u"STATERELOUTPVALON2",
    u"STATERELOUTPPICKUPDELAY1", u"STATERELOUTPPICKUPDELAY2",
    // 361-366 (9)
    u"STATERELOUTPVALOFF1", u"STATERELOUTPVALOFF2", u"STATERELOUTPDROPOUTDELAY1",
    u"STATERELOUTPDROPOUTDELAY2", u"STATERELOUTPMEASURINGMODE1", u"STATERELOUTPMEASURINGMODE2",
    // 367-372 (9)
    u"STATERELOUTPTIMECONST1", u"STATERELOUTPTIMECONST2", u"STATERELOUTPNOMINALSTATE1",
    u"STATERELOUTPNOMINALSTATE2", u"STATERELOUTPSIMMODE1", u"STATERELOUTPSIMMODE2",
    // 373-376 (9)
    u"STATERELOUTPSIMVAL1", u"STATERELOUTPSIMVAL2", u"STATERELOUTPTERMINALNO1", u"STATERELOUTPTERMINALNO2",
    // 377-382 (5)
    u"SUPERVISIONASSIGNSYSERROR", u"SUPERVISIONCATEGORYSYSERROR", u"SUPERVISIONASSIGNPROCERROR",
    u"SUPERVISIONCATEGORYPROCERROR", u"SUPERVISIONRECEIPTFAILURE", u"SUPERVISIONALARMDELAY",
    // 383-388 (5)
    u"SUPERVISIONPRESENTSYSCONDSTRING", u"SUPERVISIONPREVIOUSSYSCONDSTRING", u"SUPERVISIONSIMFAILSAFEMODE",
    u"SUPERVISIONSIMMEASVAR", u"SUPERVISIONSIMVAL", u"SUPERVISIONRST",
    // 389-392 (5)
    u"SUPERVISIONRSTFCTBLOCKFAILURE", u"SUPERVISIONOPERATIONHOURS", u"SUPERVISIONSIMMEASVARCH2",
    u"SUPERVISIONSIMVALCH2",
    // 393-398 (4)
    u"SYSPARAINSTALLEDDIRECTION1", u"SYSPARAINSTALLEDDIRECTION2", u"SYSPARAFLOWDAMPING1",
    u"SYSPARAFLOWDAMPING2", u"SYSPARAPOSITIVEZERORETURN1", u"SYSPARAPOSITIVEZERORETURN2",
    // 399-404 (4)
    u"SYSUNITVOLFLOW", u"SYSUNITVOL", u"SYSUNITTEMPERATURE", u"SYSUNITCINVISCOSITY",
    u"SYSUNITNOMINALDIAMETER", u"SYSUNITFLOWSPEED",
    // 405-406 (4)
    u"SYSUNITARBITRARYVOL", u"SYSUNITARBITRARYVOLFACTOR",
    // 407-412 (5)
    u"TOTASSIGN1", u"TOTASSIGN2", u"TOTASSIGN3", u"TOTUNITVOL1", u"TOTUNITVOL2", u"TOTUNITVOL3",
    // 413-418 (5)
    u"TOTMODE1", u"TOTMODE2", u"TOTMODE3", u"TOTRST1", u"TOTRST2", u"TOTRST3",
    // 419-424 (5)
    u"TOTSUM1", u"TOTSUM2", u"TOTSUM3", u"TOTOVERFLOW1", u"TOTOVERFLOW2", u"TOTOVERFLOW3",
    // 425-430 (5)
    u"TOTSUMINVENT", u"TOTOVERFLOWINVENT", u"TOTALLRST", u"TOTALLFAILSAFEMODE", u"VERSIONINFODEVICEPRODID",
    u"VERSIONINFOAMPHWREV",
    // 431-436 (5)
    u"VERSIONINFOAMPHWID", u"VERSIONINFOAMPSWREV", u"VERSIONINFOAMPSWID", u"VERSIONINFOAMPPRODID",
    u"VERSIONINFOVMEMSWREV", u"VERSIONINFOKMODLSTATUS",
    // 437-442 (5)
    u"VERSIONINFOKMODLSWOPTION", u"VERSIONINFOKMODLHWREV", u"VERSIONINFOKMODLHWID", u"VERSIONINFOKMODLSWREV",
    u"VERSIONINFOKMODLSWID", u"VERSIONINFOKMODLPRODID",
    // 443-448 (5)
    u"VERSIONINFOINPOUTPTYPE", u"VERSIONINFOINPOUTPHWREV", u"VERSIONINFOINPOUTPHWID",
    u"VERSIONINFOINPOUTPSWREV", u"VERSIONINFOINPOUTPSWID", u"VERSIONINFOINPOUTPPRODID",
    // 449-454 (5)
    u"VERSIONINFOSUBINPOUTPTYPE1", u"VERSIONINFOSUBINPOUTPHWREV1", u"VERSIONINFOSUBINPOUTPHWID1",
    u"VERSIONINFOSUBINPOUTPSWREV1", u"VERSIONINFOSUBINPOUTPSWID1", u"VERSIONINFOSUBINPOUTPPRODID1",
    // 455-460 (5)
    u"VERSIONINFOSUBINPOUTPTYPE2", u"VERSIONINFOSUBINPOUTPHWREV2", u"VERSIONINFOSUBINPOUTPHWID2",
    u"VERSIONINFOSUBINPOUTPSWREV2", u"VERSIONINFOSUBINPOUTPSWID2", u"VERSIONINFOSUBINPOUTPPRODID2",
    // 461-466 (5)
    u"VERSIONINFOSUBINPOUTPTYPE3", u"VERSIONINFOSUBINPOUTPHWREV3", u"VERSIONINFOSUBINPOUTPHWID3",
    u"VERSIONINFOSUBINPOUTPSWREV3", u"VERSIONINFOSUBINPOUTPSWID3", u"VERSIONINFOSUBINPOUTPPRODID3",
    // 467-472 (5)
    u"VERSIONINFOSUBINPOUTPTYPE4", u"VERSIONINFOSUBINPOUTPHWREV4", u"VERSIONINFOSUBINPOUTPHWID4",
    u"VERSIONINFOSUBINPOUTPSWREV4", u"VERSIONINFOSUBINPOUTPSWID4", u"VERSIONINFOSUBINPOUTPPRODID4",
    // 473-478 (2)
    u"__QIR__PatchRev", u"header_status", u"header_state", u"__QIR__LASTCOMMUNICATIONSTATUS",
    u"__QIR__DynAvailTime", u"__QIR__StaticAvailTime",
    // 479-480 (2)
    u"__QIR__RefreshOnConnect", u"__QIR__InterfaceVersion",
};

// Owning subsystem of each catalogue variable, same order as `variables`:
// 2 HART communication and device identity, 4 measuring channels and units,
// 5 totalizers, supervision, status input and version information,
// 6 display, operation and access, 7 current outputs, 8 pulse/frequency outputs,
// 9 switching outputs.
inline constexpr std::array<std::uint8_t, 480> variable_owners = {
    2, 2, 2, 2, 2, 2,  // 1-6
    2, 2, 2, 2, 2, 2,  // 7-12
    2, 2, 2, 2, 2, 2,  // 13-18
    2, 2, 2, 2, 2, 2,  // 19-24
    2, 2, 2,  // 25-27
    2, 2, 2, 2, 2, 2,  // 28-33
    2, 2, 2, 2, 2, 2,  // 34-39
    2, 2, 2, 2, 2, 2,  // 40-45
    2, 2, 2, 2, 2, 2,  // 46-51
    2, 2, 2, 2, 2, 2,  // 52-57
    2, 2, 2, 2, 2, 2,  // 58-63
    2, 2, 2, 2, 2, 2,  // 64-69
    2, 2, 2, 2, 2,  // 70-74
    2, 2, 2, 2, 2, 2,  // 75-80
    2, 2, 2, 2, 2, 2,  // 81-86
    7, 7, 7, 7, 7, 7, 7, 7, 7,  // 87-95
    7, 7, 7, 7, 7, 7, 7, 7, 7,  // 96-104
    7, 7, 7, 7, 7, 7, 7, 7, 7,  // 105-113
    7, 7, 7, 7, 7, 7, 7, 7, 7,  // 114-122
    7, 7, 7,  // 123-125
    6, 6, 6, 6, 6, 6,  // 126-131
    6, 6, 6, 6, 6, 6,  // 132-137
    6, 6, 6, 6, 6, 6,  // 138-143
    6, 6, 6, 6, 6, 6,  // 144-149
    6, 6, 6, 6, 6, 6,  // 150-155
    6,  // 156
    4, 4, 4, 4, 4, 4,  // 157-162
    4, 4, 4, 4, 4, 4,  // 163-168
    4, 4, 4, 4, 4,  // 169-173
    4, 4, 4, 4, 4, 4,  // 174-179
    4, 4, 4, 4, 4, 4,  // 180-185
    4, 4, 4, 4, 4, 4,  // 186-191
    4, 4, 4, 4, 4, 4,  // 192-197
    4, 4, 4, 4, 4, 4,  // 198-203
    4, 4, 4, 4, 4, 4,  // 204-209
    4, 4, 4, 4, 4, 4,  // 210-215
    4, 4, 4, 4, 4, 4,  // 216-221
    4, 4, 4, 4, 4, 4,  // 222-227
    4, 4,  // 228-229
    8, 8, 8, 8, 8, 8,  // 230-235
    8, 8, 8, 8, 8, 8,  // 236-241
    8, 8, 8, 8, 8, 8,  // 242-247
    8, 8, 8, 8, 8, 8,  // 248-253
    8, 8, 8, 8, 8, 8,  // 254-259
    8, 8, 8, 8,  // 260-263
    9, 9, 9, 9, 9, 9,  // 264-269
    9, 9, 9, 9, 9, 9,  // 270-275
    9, 9,  // 276-277
    8, 8, 8, 8, 8, 8,  // 278-283
    9, 9, 9, 9, 9, 9,  // 284-289
    8, 8,  // 290-291
    4, 4, 4, 4, 4, 4,  // 292-297
    4, 4, 4, 4, 4, 4,  // 298-303
    4, 4, 4, 4, 4, 4,  // 304-309
    4, 4, 4, 4, 4, 4,  // 310-315
    4, 4, 4, 4, 4, 4,  // 316-321
    4, 4, 4, 4, 4, 4,  // 322-327
    4, 4, 4, 4, 4, 4,  // 328-333
    4, 4, 4, 4, 4, 4,  // 334-339
    4, 4, 4, 4, 4, 4,  // 340-345
    4, 4,  // 346-347
    5, 5, 5, 5, 5, 5,  // 348-353
    5,  // 354
    9, 9, 9, 9, 9, 9,  // 355-360
    9, 9, 9, 9, 9, 9,  // 361-366
    9, 9, 9, 9, 9, 9,  // 367-372
    9, 9, 9, 9,  // 373-376
    5, 5, 5, 5, 5, 5,  // 377-382
    5, 5, 5, 5, 5, 5,  // 383-388
    5, 5, 5, 5,  // 389-392
    4, 4, 4, 4, 4, 4,  // 393-398
    4, 4, 4, 4, 4, 4,  // 399-404
    4, 4,  // 405-406
    5, 5, 5, 5, 5, 5,  // 407-412
    5, 5, 5, 5, 5, 5,  // 413-418
    5, 5, 5, 5, 5, 5,  // 419-424
    5, 5, 5, 5, 5, 5,  // 425-430
    5, 5, 5, 5, 5, 5,  // 431-436
    5, 5, 5, 5, 5, 5,  // 437-442
    5, 5, 5, 5, 5, 5,  // 443-448
    5, 5, 5, 5, 5, 5,  // 449-454
    5, 5, 5, 5, 5, 5,  // 455-460
    5, 5, 5, 5, 5, 5,  // 461-466
    5, 5, 5, 5, 5, 5,  // 467-472
    2, 2, 2, 2, 2, 2,  // 473-478
    2, 2,  // 479-480
};

// The menus, in registration order.
inline constexpr std::array<Name, 251> menus = {
    // 1-12
    u"flow_root_hart", u"flow_root_status", u"flow_root_device_revisions", u"upload_variables", u"hot_key",
    u"offline_root_menu", u"root_menu", u"DeviceData_Menu", u"measVarBlock7_Menu", u"measVarBlock140_Menu",
    u"measVarBlock149_Menu", u"sysUnitBlock5_Menu",
    // 13-24
    u"sysUnitBlock12_Menu", u"sysUnitBlock21_Menu", u"MeasValuesGroup_Menu", u"SysUnitGroup_Menu",
    u"SpecUnitGroup_Menu", u"hmiBlock5_Menu", u"hmiBlock12_Menu", u"hmiBlock16_Menu", u"hmiBlock20_Menu",
    u"hmiBlock26_Menu", u"hmiBlock32_Menu", u"hmiBlock38_Menu",
    // 25-36
    u"hmiBlock44_Menu", u"hmiBlock50_Menu", u"OperationGroup_Menu", u"MainLineGroup_Menu",
    u"AddLineGroup_Menu", u"InfoLineGroup_Menu", u"totBlock71_Menu", u"totBlock72_Menu", u"totBlock73_Menu",
    u"totBlock141_Menu", u"totBlock142_Menu", u"totBlock143_Menu",
    // 37-48
    u"Tot1Group_Menu", u"Tot2Group_Menu", u"Tot3Group_Menu", u"totBlock18_Menu", u"totBlock25_Menu",
    u"currOutpBlock71_Menu", u"currOutpBlock72_Menu", u"currOutpBlock73_Menu", u"currOutpBlock151_Menu",
    u"currOutpBlock152_Menu", u"currOutpBlock153_Menu", u"currOutpBlock221_Menu",
    // 49-60
    u"currOutpBlock222_Menu", u"currOutpBlock223_Menu", u"pulseFreqOutpBlock71_Menu",
    u"pulseFreqOutpBlock72_Menu", u"pulseFreqOutpBlock321_Menu", u"pulseFreqOutpBlock322_Menu",
    u"pulseFreqOutpBlock421_Menu", u"pulseFreqOutpBlock422_Menu", u"stateRelOutpBlock61_Menu",
    u"stateRelOutpBlock62_Menu", u"stateRelOutpBlock141_Menu", u"stateRelOutpBlock142_Menu",
    // 61-72
    u"stateRelOutpBlock181_Menu", u"stateRelOutpBlock182_Menu", u"CurrOutp1Group_Menu",
    u"CurrOutp2Group_Menu", u"CurrOutp3Group_Menu", u"FreqOutp1Group_Menu", u"FreqOutp2Group_Menu",
    u"RelayOutp1Group_Menu", u"RelayOutp2Group_Menu", u"stateInpBlock6_Menu", u"stateInpBlock10_Menu",
    u"stateInpBlock14_Menu",
    // 73-84
    u"StateInp1Group_Menu", u"commBlock5_Menu", u"commBlock14_Menu", u"procParaBlock51_Menu",
    u"procParaBlock52_Menu", u"procParaBlock101_Menu", u"procParaBlock102_Menu", u"procParaBlock131_Menu",
    u"procParaBlock132_Menu", u"procParaBlock301_Menu", u"procParaBlock302_Menu", u"sysParaBlock51_Menu",
    // 85-96
    u"sysParaBlock52_Menu", u"sensParaBlock51_Menu", u"sensParaBlock52_Menu", u"sensParaBlock151_Menu",
    u"sensParaBlock152_Menu", u"HartGroup_Menu", u"ProcessGroup1_Menu", u"ProcessGroup2_Menu",
    u"SystemGroupCh1_Menu", u"SystemGroupCh2_Menu", u"SensorGroupCh1_Menu", u"SensorGroupCh2_Menu",
    // 97-108
    u"supervisionBlock5_Menu", u"supervisionBlock12_Menu", u"supervisionBlock24_Menu",
    u"versionInfoBlock5_Menu", u"versionInfoBlock15_Menu", u"versionInfoBlock22_Menu",
    u"versionInfoBlock36_Menu", u"versionInfoBlock43_Menu", u"versionInfoBlock50_Menu",
    u"versionInfoBlock57_Menu", u"versionInfoBlock64_Menu", u"SupervisionSysGroup_Menu",
    // 109-120
    u"SupervisionSysGroupCh2_Menu", u"SupervisionInfoGroup_Menu", u"serviceBlock51_Menu",
    u"serviceBlock52_Menu", u"serviceBlock141_Menu", u"serviceBlock142_Menu", u"MeasVarMenu_Menu",
    u"DisplayMenu_Menu", u"TotalizerMenu_Menu", u"OutputMenu_Menu", u"InputMenu_Menu", u"BasicFctMenu_Menu",
    // 121-132
    u"SupervisionMenu_Menu", u"ServiceMenu_Menu", u"MainMenu4Line_Menu", u"GroupSelect_Menu1",
    u"menuObserveTrend", u"UploadMenuDTM", u"OfflineMenuDTM", u"GroupSelect_Menu1_OFFLINE",
    u"MeasVarMenu_Menu_OFFLINE", u"DisplayMenu_Menu_OFFLINE", u"TotalizerMenu_Menu_OFFLINE",
    u"OutputMenu_Menu_OFFLINE",
    // 133-144
    u"InputMenu_Menu_OFFLINE", u"BasicFctMenu_Menu_OFFLINE", u"SupervisionMenu_Menu_OFFLINE",
    u"ServiceMenu_Menu_OFFLINE", u"MeasValuesGroup_Menu_OFFLINE", u"SysUnitGroup_Menu_OFFLINE",
    u"SpecUnitGroup_Menu_OFFLINE", u"OperationGroup_Menu_OFFLINE", u"MainLineGroup_Menu_OFFLINE",
    u"AddLineGroup_Menu_OFFLINE", u"InfoLineGroup_Menu_OFFLINE", u"Tot1Group_Menu_OFFLINE",
    // 145-156
    u"Tot2Group_Menu_OFFLINE", u"Tot3Group_Menu_OFFLINE", u"totBlock18_Menu_OFFLINE",
    u"totBlock25_Menu_OFFLINE", u"CurrOutp1Group_Menu_OFFLINE", u"CurrOutp2Group_Menu_OFFLINE",
    u"CurrOutp3Group_Menu_OFFLINE", u"FreqOutp1Group_Menu_OFFLINE", u"FreqOutp2Group_Menu_OFFLINE",
    u"RelayOutp1Group_Menu_OFFLINE", u"RelayOutp2Group_Menu_OFFLINE", u"StateInp1Group_Menu_OFFLINE",
    // 157-168
    u"HartGroup_Menu_OFFLINE", u"ProcessGroup1_Menu_OFFLINE", u"ProcessGroup2_Menu_OFFLINE",
    u"SystemGroupCh1_Menu_OFFLINE", u"SystemGroupCh2_Menu_OFFLINE", u"SensorGroupCh1_Menu_OFFLINE",
    u"SensorGroupCh2_Menu_OFFLINE", u"SupervisionSysGroup_Menu_OFFLINE",
    u"SupervisionSysGroupCh2_Menu_OFFLINE", u"SupervisionInfoGroup_Menu_OFFLINE",
    u"serviceBlock51_Menu_OFFLINE", u"serviceBlock52_Menu_OFFLINE",
    // 169-180
    u"serviceBlock141_Menu_OFFLINE", u"serviceBlock142_Menu_OFFLINE", u"measVarBlock7_Menu_OFFLINE",
    u"measVarBlock140_Menu_OFFLINE", u"measVarBlock149_Menu_OFFLINE", u"sysUnitBlock5_Menu_OFFLINE",
    u"sysUnitBlock12_Menu_OFFLINE", u"sysUnitBlock21_Menu_OFFLINE", u"hmiBlock5_Menu_OFFLINE",
    u"hmiBlock12_Menu_OFFLINE", u"hmiBlock20_Menu_OFFLINE", u"hmiBlock26_Menu_OFFLINE",
    // 181-192
    u"hmiBlock32_Menu_OFFLINE", u"hmiBlock38_Menu_OFFLINE", u"hmiBlock44_Menu_OFFLINE",
    u"hmiBlock50_Menu_OFFLINE", u"totBlock71_Menu_OFFLINE", u"totBlock141_Menu_OFFLINE",
    u"totBlock72_Menu_OFFLINE", u"totBlock142_Menu_OFFLINE", u"totBlock73_Menu_OFFLINE",
    u"totBlock143_Menu_OFFLINE", u"currOutpBlock71_Menu_OFFLINE", u"currOutpBlock151_Menu_OFFLINE",
    // 193-204
    u"currOutpBlock221_Menu_OFFLINE", u"currOutpBlock72_Menu_OFFLINE", u"currOutpBlock152_Menu_OFFLINE",
    u"currOutpBlock222_Menu_OFFLINE", u"currOutpBlock73_Menu_OFFLINE", u"currOutpBlock153_Menu_OFFLINE",
    u"currOutpBlock223_Menu_OFFLINE", u"pulseFreqOutpBlock71_Menu_OFFLINE",
    u"pulseFreqOutpBlock321_Menu_OFFLINE", u"pulseFreqOutpBlock421_Menu_OFFLINE",
    u"pulseFreqOutpBlock72_Menu_OFFLINE", u"pulseFreqOutpBlock322_Menu_OFFLINE",
    // 205-216
    u"pulseFreqOutpBlock422_Menu_OFFLINE", u"stateRelOutpBlock61_Menu_OFFLINE",
    u"stateRelOutpBlock141_Menu_OFFLINE", u"stateRelOutpBlock181_Menu_OFFLINE",
    u"stateRelOutpBlock62_Menu_OFFLINE", u"stateRelOutpBlock142_Menu_OFFLINE",
    u"stateRelOutpBlock182_Menu_OFFLINE", u"stateInpBlock6_Menu_OFFLINE", u"stateInpBlock10_Menu_OFFLINE",
    u"stateInpBlock14_Menu_OFFLINE", u"commBlock5_Menu_OFFLINE", u"commBlock14_Menu_OFFLINE",
    // 217-228
    u"procParaBlock51_Menu_OFFLINE", u"procParaBlock131_Menu_OFFLINE", u"procParaBlock301_Menu_OFFLINE",
    u"procParaBlock52_Menu_OFFLINE", u"procParaBlock132_Menu_OFFLINE", u"procParaBlock302_Menu_OFFLINE",
    u"sysParaBlock51_Menu_OFFLINE", u"sysParaBlock52_Menu_OFFLINE", u"sensParaBlock51_Menu_OFFLINE",
    u"sensParaBlock151_Menu_OFFLINE", u"sensParaBlock52_Menu_OFFLINE", u"sensParaBlock152_Menu_OFFLINE",
    // 229-240
    u"supervisionBlock5_Menu_OFFLINE", u"supervisionBlock12_Menu_OFFLINE",
    u"supervisionBlock24_Menu_OFFLINE", u"versionInfoBlock5_Menu_OFFLINE",
    u"versionInfoBlock15_Menu_OFFLINE", u"versionInfoBlock22_Menu_OFFLINE",
    u"versionInfoBlock36_Menu_OFFLINE", u"versionInfoBlock43_Menu_OFFLINE",
    u"versionInfoBlock50_Menu_OFFLINE", u"versionInfoBlock57_Menu_OFFLINE",
    u"versionInfoBlock64_Menu_OFFLINE", u"__QIR__connection_menu",
    // 241-251
    u"menu_Diagnosis", u"menu_Header", u"menu_Print_Online", u"menu_Print_Offline", u"menu_Reset",
    u"menu_Simulation", u"menu_Simulation_Input_CH_1", u"menu_Simulation_Input_CH_2",
    u"menu_Simulation_Output_CH_1", u"menu_Simulation_Output_CH_2", u"menu_Simulation_Output_CH_3",
};

// clang-format on

}  // namespace frame::catalogue
