// The three totalizers: one traits entry per totalizer, holding every name
// and text of its own that a rule or builder reads. Their variables are named
// by the totalizer's number; the label of a sum names it as well. The rules
// and the builders that read a totalizer's variables are templates on its
// traits entry; adding a totalizer is adding its traits entry and its rows.
#pragma once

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

// The label of each totalizer's sum.
struct Totalizer1 : NumberedTotalizer<1> {
    static constexpr frame::Name sum_label = u"|en|SUM 1|de|SUMME 1|fr|SUM 1|it|SOMMA 1";
};
struct Totalizer2 : NumberedTotalizer<2> {
    static constexpr frame::Name sum_label = u"|en|SUM 2|de|SUMME 2|fr|SUM 2|it|SOMMA 2";
};
struct Totalizer3 : NumberedTotalizer<3> {
    static constexpr frame::Name sum_label = u"|en|SUM 3|de|SUMME 3|fr|SUM 3|it|SOMMA 3";
};

}  // namespace device
