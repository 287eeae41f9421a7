// The builders of the HART arrays and collections of the device variables, one line per item: name and builders.
#pragma once

#include <array>

#include "frame/builders.h"
#include "hart/device_variables.h"

namespace hart::device_variables {

inline constexpr std::array<frame::ArrayEntry, 3> arrays{{
    {u"transmitter_variables", ArrayAttrs_transmitter_variables},
    {u"dynamic_variables", ArrayAttrs_dynamic_variables},
    {u"loop_warning_variables", ArrayAttrs_loop_warning_variables},
}};

inline constexpr std::array<frame::CollectionEntry, 18> collections{{
    {u"off_collection", CollectionAttrs_off_collection},
    {u"volumeflow_collection", CollectionAttrs_volumeflow_collection},
    {u"volumeflowch2_collection", CollectionAttrs_volumeflowch2_collection},
    {u"volumeflowavg_collection", CollectionAttrs_volumeflowavg_collection},
    {u"volumeflowsum_collection", CollectionAttrs_volumeflowsum_collection},
    {u"volumeflowdiff_collection", CollectionAttrs_volumeflowdiff_collection},
    {u"soundveloc_collection", CollectionAttrs_soundveloc_collection},
    {u"soundvelocch2_collection", CollectionAttrs_soundvelocch2_collection},
    {u"soundvelocavg_collection", CollectionAttrs_soundvelocavg_collection},
    {u"flowveloc_collection", CollectionAttrs_flowveloc_collection},
    {u"flowvelocch2_collection", CollectionAttrs_flowvelocch2_collection},
    {u"flowvelocavg_collection", CollectionAttrs_flowvelocavg_collection},
    {u"delta_t_collection", CollectionAttrs_delta_t_collection},
    {u"delta_tch2_collection", CollectionAttrs_delta_tch2_collection},
    {u"act_t_time_collection", CollectionAttrs_act_t_time_collection},
    {u"act_t_timech2_collection", CollectionAttrs_act_t_timech2_collection},
    {u"totsum_collection", CollectionAttrs_totsum_collection},
    {u"DTMData", CollectionAttrs_DTMData},
}};

}  // namespace hart::device_variables
