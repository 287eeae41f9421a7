// The three totalizers: one traits entry per totalizer, holding every name
// and text of its own that a rule, a builder or a menu reads. Their variables
// are named by the totalizer's number; its name and the label of its sum name
// it as well. The rules and the builders that read a totalizer's variables
// are templates on its traits entry; adding a totalizer is adding its traits
// entry and its rows.
#pragma once

#include <tuple>

#include "frame/condition.h"
#include "frame/numbered.h"
#include "hart/device_model.h"

namespace device {

// What every totalizer names by its number: whether it is assigned a
// quantity, and its volume unit.
template <int N>
struct NumberedTotalizer {
    static constexpr auto assigned = device_model::totalizer_assigned<N>;
    static constexpr frame::Operand volume_unit = frame::var(frame::numbered<u"TOTUNITVOL", N>);
};

// Each totalizer's name (the label of its menus' group and the display's
// choice of its sum) and the label of its sum.
struct Totalizer1 : NumberedTotalizer<1> {
    static constexpr frame::Name label = u"|en|TOTALIZER 1|de|SUMMENZÄHLER 1|fr|TOTALISATEUR 1|it|TOTALIZZATORE 1";
    static constexpr frame::Name sum_label = u"|en|SUM 1|de|SUMME 1|fr|SUM 1|it|SOMMA 1";
};
struct Totalizer2 : NumberedTotalizer<2> {
    static constexpr frame::Name label = u"|en|TOTALIZER 2|de|SUMMENZÄHLER 2|fr|TOTALISATEUR 2|it|TOTALIZZATORE 2";
    static constexpr frame::Name sum_label = u"|en|SUM 2|de|SUMME 2|fr|SUM 2|it|SOMMA 2";
};
struct Totalizer3 : NumberedTotalizer<3> {
    static constexpr frame::Name label = u"|en|TOTALIZER 3|de|SUMMENZÄHLER 3|fr|TOTALISATEUR 3|it|TOTALIZZATORE 3";
    static constexpr frame::Name sum_label = u"|en|SUM 3|de|SUMME 3|fr|SUM 3|it|SOMMA 3";
};

// Totalizer N's entry, for what is written once on the totalizer's number.
template <int N>
using Totalizer = std::tuple_element_t<N - 1, std::tuple<Totalizer1, Totalizer2, Totalizer3>>;

}  // namespace device
