// The totalizers, the status input, the supervision and the version
// information, one row per item: its name, its validity rule and the builder
// of its other steps.
#pragma once

#include <array>

#include "frame/builders.h"
#include "hart/device_model.h"
#include "variables/device/conditions.h"
#include "variables/device/simulation.h"
#include "variables/device/status_input.h"
#include "variables/device/supervision.h"
#include "variables/device/totalizers.h"
#include "variables/device/version_info.h"

namespace device {

// clang-format off
inline constexpr auto variables = std::to_array<frame::VariableEntry>({
    frame::variable<device_model::status_input_fitted, VarAttrs_STATEINPASSIGN>(u"STATEINPASSIGN"),
    frame::variable<status_input_assigned, VarAttrs_STATEINPACTIVELEVEL>(u"STATEINPACTIVELEVEL"),
    frame::variable<status_input_assigned, VarAttrs_STATEINPMINPULSEWIDTH>(u"STATEINPMINPULSEWIDTH"),
    frame::variable<status_input_assigned, VarAttrs_STATEINPNOMINALSTATE>(u"STATEINPNOMINALSTATE"),
    frame::variable<status_input_assigned, VarAttrs_STATEINPSIM>(u"STATEINPSIM"),
    frame::variable<status_input_simulated, VarAttrs_STATEINPSIMVAL>(u"STATEINPSIMVAL"),
    frame::variable<device_model::status_input_fitted, VarAttrs_STATEINPTERMINALNO>(u"STATEINPTERMINALNO"),
    frame::variable<frame::always_valid, VarAttrs_SUPERVISIONASSIGNSYSERROR>(u"SUPERVISIONASSIGNSYSERROR"),
    frame::variable<system_error_chosen, VarAttrs_SUPERVISIONCATEGORY>(u"SUPERVISIONCATEGORYSYSERROR"),
    frame::variable<frame::always_valid, VarAttrs_SUPERVISIONASSIGNPROCERROR>(u"SUPERVISIONASSIGNPROCERROR"),
    frame::variable<frame::always_valid, VarAttrs_SUPERVISIONCATEGORY>(u"SUPERVISIONCATEGORYPROCERROR"),
    frame::variable<frame::always_valid, VarAttrs_SUPERVISIONRECEIPTFAILURE>(u"SUPERVISIONRECEIPTFAILURE"),
    frame::variable<frame::always_valid, VarAttrs_SUPERVISIONALARMDELAY>(u"SUPERVISIONALARMDELAY"),
    frame::variable<frame::always_valid, VarAttrs_SUPERVISIONPRESENTSYSCONDSTRING>(u"SUPERVISIONPRESENTSYSCONDSTRING"),
    frame::variable<frame::always_valid, VarAttrs_SUPERVISIONPREVIOUSSYSCONDSTRING>(u"SUPERVISIONPREVIOUSSYSCONDSTRING"),
    frame::variable<frame::always_valid, VarAttrs_SUPERVISIONSIMFAILSAFEMODE>(u"SUPERVISIONSIMFAILSAFEMODE"),
    frame::variable<simulation_selector_valid<channels::Channel1>, VarAttrs_SUPERVISIONSIMMEASVAR<channels::Channel1>>(u"SUPERVISIONSIMMEASVAR"),
    frame::variable<simulated_value_valid<channels::Channel1>, VarAttrs_SUPERVISIONSIMVAL<channels::Channel1>>(u"SUPERVISIONSIMVAL"),
    frame::variable<frame::always_valid, VarAttrs_SUPERVISIONRST>(u"SUPERVISIONRST"),
    frame::variable<service_access, VarAttrs_SUPERVISIONRSTFCTBLOCKFAILURE>(u"SUPERVISIONRSTFCTBLOCKFAILURE"),
    frame::variable<service_access, VarAttrs_SUPERVISIONOPERATIONHOURS>(u"SUPERVISIONOPERATIONHOURS"),
    frame::variable<simulation_selector_valid<channels::Channel2>, VarAttrs_SUPERVISIONSIMMEASVAR<channels::Channel2>>(u"SUPERVISIONSIMMEASVARCH2"),
    frame::variable<simulated_value_valid<channels::Channel2>, VarAttrs_SUPERVISIONSIMVAL<channels::Channel2>>(u"SUPERVISIONSIMVALCH2"),
    frame::variable<frame::always_valid, VarAttrs_TOTASSIGN>(u"TOTASSIGN1"),
    frame::variable<frame::always_valid, VarAttrs_TOTASSIGN>(u"TOTASSIGN2"),
    frame::variable<frame::always_valid, VarAttrs_TOTASSIGN>(u"TOTASSIGN3"),
    frame::variable<Totalizer1::assigned, VarAttrs_TOTUNITVOL>(u"TOTUNITVOL1"),
    frame::variable<Totalizer2::assigned, VarAttrs_TOTUNITVOL>(u"TOTUNITVOL2"),
    frame::variable<Totalizer3::assigned, VarAttrs_TOTUNITVOL>(u"TOTUNITVOL3"),
    frame::variable<Totalizer1::assigned, VarAttrs_TOTMODE>(u"TOTMODE1"),
    frame::variable<Totalizer2::assigned, VarAttrs_TOTMODE>(u"TOTMODE2"),
    frame::variable<Totalizer3::assigned, VarAttrs_TOTMODE>(u"TOTMODE3"),
    frame::variable<Totalizer1::assigned, VarAttrs_TOTRST>(u"TOTRST1"),
    frame::variable<Totalizer2::assigned, VarAttrs_TOTRST>(u"TOTRST2"),
    frame::variable<Totalizer3::assigned, VarAttrs_TOTRST>(u"TOTRST3"),
    frame::variable<Totalizer1::assigned, VarAttrs_TOTSUM<Totalizer1>>(u"TOTSUM1"),
    frame::variable<Totalizer2::assigned, VarAttrs_TOTSUM<Totalizer2>>(u"TOTSUM2"),
    frame::variable<Totalizer3::assigned, VarAttrs_TOTSUM<Totalizer3>>(u"TOTSUM3"),
    frame::variable<Totalizer1::assigned, VarAttrs_TOTOVERFLOW<Totalizer1>>(u"TOTOVERFLOW1"),
    frame::variable<Totalizer2::assigned, VarAttrs_TOTOVERFLOW<Totalizer2>>(u"TOTOVERFLOW2"),
    frame::variable<Totalizer3::assigned, VarAttrs_TOTOVERFLOW<Totalizer3>>(u"TOTOVERFLOW3"),
    frame::variable<service_access, VarAttrs_TOTSUMINVENT>(u"TOTSUMINVENT"),
    frame::variable<service_access, VarAttrs_TOTOVERFLOWINVENT>(u"TOTOVERFLOWINVENT"),
    frame::variable<frame::always_valid, VarAttrs_TOTALLRST>(u"TOTALLRST"),
    frame::variable<frame::always_valid, VarAttrs_TOTALLFAILSAFEMODE>(u"TOTALLFAILSAFEMODE"),
    frame::variable<frame::always_valid, VarAttrs_VERSIONINFODEVICEPRODID>(u"VERSIONINFODEVICEPRODID"),
    frame::variable<frame::always_valid, VarAttrs_VERSIONINFOAMPHWREV>(u"VERSIONINFOAMPHWREV"),
    frame::variable<service_access, VarAttrs_VERSIONINFOAMPHWID>(u"VERSIONINFOAMPHWID"),
    frame::variable<frame::always_valid, VarAttrs_VERSIONINFOAMPSWREV>(u"VERSIONINFOAMPSWREV"),
    frame::variable<service_access, VarAttrs_VERSIONINFOAMPSWID>(u"VERSIONINFOAMPSWID"),
    frame::variable<service_access, VarAttrs_VERSIONINFOAMPPRODID>(u"VERSIONINFOAMPPRODID"),
    frame::variable<frame::always_valid, VarAttrs_VERSIONINFOVMEMSWREV>(u"VERSIONINFOVMEMSWREV"),
    frame::variable<frame::always_valid, VarAttrs_VERSIONINFOKMODLSTATUS>(u"VERSIONINFOKMODLSTATUS"),
    frame::variable<option_module_present_or_service, VarAttrs_VERSIONINFOKMODLSWOPTION>(u"VERSIONINFOKMODLSWOPTION"),
    frame::variable<option_module_present, VarAttrs_VERSIONINFOKMODLHWREV>(u"VERSIONINFOKMODLHWREV"),
    frame::variable<service_access, VarAttrs_VERSIONINFOKMODLHWID>(u"VERSIONINFOKMODLHWID"),
    frame::variable<option_module_present_or_service, VarAttrs_VERSIONINFOKMODLSWREV>(u"VERSIONINFOKMODLSWREV"),
    frame::variable<service_access, VarAttrs_VERSIONINFOKMODLSWID>(u"VERSIONINFOKMODLSWID"),
    frame::variable<service_access, VarAttrs_VERSIONINFOKMODLPRODID>(u"VERSIONINFOKMODLPRODID"),
    frame::variable<frame::always_valid, VarAttrs_VERSIONINFOINPOUTPTYPE>(u"VERSIONINFOINPOUTPTYPE"),
    frame::variable<frame::always_valid, VarAttrs_VERSIONINFOINPOUTPHWREV>(u"VERSIONINFOINPOUTPHWREV"),
    frame::variable<service_access, VarAttrs_VERSIONINFOINPOUTPHWID>(u"VERSIONINFOINPOUTPHWID"),
    frame::variable<frame::always_valid, VarAttrs_VERSIONINFOINPOUTPSWREV>(u"VERSIONINFOINPOUTPSWREV"),
    frame::variable<service_access, VarAttrs_VERSIONINFOINPOUTPSWID>(u"VERSIONINFOINPOUTPSWID"),
    frame::variable<service_access, VarAttrs_VERSIONINFOINPOUTPPRODID>(u"VERSIONINFOINPOUTPPRODID"),
    frame::variable<SubModule<1>::present, VarAttrs_VERSIONINFOSUBINPOUTPTYPE>(u"VERSIONINFOSUBINPOUTPTYPE1"),
    frame::variable<SubModule<1>::present, VarAttrs_VERSIONINFOSUBINPOUTPHWREV>(u"VERSIONINFOSUBINPOUTPHWREV1"),
    frame::variable<SubModule<1>::service, VarAttrs_VERSIONINFOSUBINPOUTPHWID>(u"VERSIONINFOSUBINPOUTPHWID1"),
    frame::variable<SubModule<1>::present, VarAttrs_VERSIONINFOSUBINPOUTPSWREV>(u"VERSIONINFOSUBINPOUTPSWREV1"),
    frame::variable<SubModule<1>::service, VarAttrs_VERSIONINFOSUBINPOUTPSWID>(u"VERSIONINFOSUBINPOUTPSWID1"),
    frame::variable<SubModule<1>::service, VarAttrs_VERSIONINFOSUBINPOUTPPRODID>(u"VERSIONINFOSUBINPOUTPPRODID1"),
    frame::variable<SubModule<2>::present, VarAttrs_VERSIONINFOSUBINPOUTPTYPE>(u"VERSIONINFOSUBINPOUTPTYPE2"),
    frame::variable<SubModule<2>::present, VarAttrs_VERSIONINFOSUBINPOUTPHWREV>(u"VERSIONINFOSUBINPOUTPHWREV2"),
    frame::variable<SubModule<2>::service, VarAttrs_VERSIONINFOSUBINPOUTPHWID>(u"VERSIONINFOSUBINPOUTPHWID2"),
    frame::variable<SubModule<2>::present, VarAttrs_VERSIONINFOSUBINPOUTPSWREV>(u"VERSIONINFOSUBINPOUTPSWREV2"),
    frame::variable<SubModule<2>::service, VarAttrs_VERSIONINFOSUBINPOUTPSWID>(u"VERSIONINFOSUBINPOUTPSWID2"),
    frame::variable<SubModule<2>::service, VarAttrs_VERSIONINFOSUBINPOUTPPRODID>(u"VERSIONINFOSUBINPOUTPPRODID2"),
    frame::variable<SubModule<3>::present, VarAttrs_VERSIONINFOSUBINPOUTPTYPE>(u"VERSIONINFOSUBINPOUTPTYPE3"),
    frame::variable<SubModule<3>::present, VarAttrs_VERSIONINFOSUBINPOUTPHWREV>(u"VERSIONINFOSUBINPOUTPHWREV3"),
    frame::variable<SubModule<3>::service, VarAttrs_VERSIONINFOSUBINPOUTPHWID>(u"VERSIONINFOSUBINPOUTPHWID3"),
    frame::variable<SubModule<3>::present, VarAttrs_VERSIONINFOSUBINPOUTPSWREV>(u"VERSIONINFOSUBINPOUTPSWREV3"),
    frame::variable<SubModule<3>::service, VarAttrs_VERSIONINFOSUBINPOUTPSWID>(u"VERSIONINFOSUBINPOUTPSWID3"),
    frame::variable<SubModule<3>::service, VarAttrs_VERSIONINFOSUBINPOUTPPRODID>(u"VERSIONINFOSUBINPOUTPPRODID3"),
    frame::variable<SubModule<4>::present, VarAttrs_VERSIONINFOSUBINPOUTPTYPE>(u"VERSIONINFOSUBINPOUTPTYPE4"),
    frame::variable<SubModule<4>::present, VarAttrs_VERSIONINFOSUBINPOUTPHWREV>(u"VERSIONINFOSUBINPOUTPHWREV4"),
    frame::variable<SubModule<4>::service, VarAttrs_VERSIONINFOSUBINPOUTPHWID>(u"VERSIONINFOSUBINPOUTPHWID4"),
    frame::variable<SubModule<4>::present, VarAttrs_VERSIONINFOSUBINPOUTPSWREV>(u"VERSIONINFOSUBINPOUTPSWREV4"),
    frame::variable<SubModule<4>::service, VarAttrs_VERSIONINFOSUBINPOUTPSWID>(u"VERSIONINFOSUBINPOUTPSWID4"),
    frame::variable<SubModule<4>::service, VarAttrs_VERSIONINFOSUBINPOUTPPRODID>(u"VERSIONINFOSUBINPOUTPPRODID4"),
});
// clang-format on

}  // namespace device
