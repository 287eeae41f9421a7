// The HART arrays and collections of the device variables, one row per item:
// its name and its builder.
#pragma once

#include <array>
#include <cstddef>
#include <utility>

#include "frame/builders.h"
#include "hart/device_variables.h"

namespace hart::device_variables {

inline constexpr auto arrays = std::to_array<frame::ArrayEntry>({
    {u"transmitter_variables", ArrayAttrs_transmitter_variables},
    {u"dynamic_variables", ArrayAttrs_dynamic_variables},
    {u"loop_warning_variables", ArrayAttrs_loop_warning_variables},
});

namespace detail {

template <std::size_t... I>
constexpr std::array<frame::CollectionEntry, sizeof...(I) + 1> collection_rows(std::index_sequence<I...>) {
    return {{
        {std::get<I>(device_variable_table).collection, CollectionAttrs_device_variable<I>}...,
        {u"DTMData", CollectionAttrs_DTMData},
    }};
}

}  // namespace detail

// The collection of each device variable, named in its entry of
// `device_variable_table`, then DTMData.
inline constexpr auto collections = detail::collection_rows(std::make_index_sequence<device_variable_table.size()>());

}  // namespace hart::device_variables
