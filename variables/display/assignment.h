// What each display line shows: the assignment of the six display lines,
// whose choices follow the channels, the I/O modules, the totalizers and the
// access state at the time of each call.
#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "frame/texts.h"
#include "frame/variable.h"
#include "hart/device_model.h"
#include "hart/lock_rules.h"
#include "variables/device/totalizer_model.h"
#include "variables/display/lines.h"

namespace display {

namespace detail {

// The lists that offer a choice.
inline constexpr unsigned M = 1;  // the main lines
inline constexpr unsigned A = 2;  // the additional lines
inline constexpr unsigned I = 4;  // the information lines

constexpr unsigned in(ChoiceList list) {
    switch (list) {
        case ChoiceList::main: return M;
        case ChoiceList::additional: return A;
        case ChoiceList::information: return I;
    }
    return 0;
}

// A choice: its value and text, the lists that offer it, and the fact of the
// device model (a channel on, an output fitted, a totalizer assigned, the
// service access) while which it is offered, read anew at every call; none
// for a choice that is always offered.
struct Choice {
    LONG value;
    frame::Name text;
    unsigned lists;
    std::optional<frame::AnyCondition> offered = std::nullopt;
};

// Every choice, in the order of the lists; each value has one text and one
// condition in every list that offers it.
inline const auto& choices() {
    namespace dm = device_model;
    // clang-format off
    static const auto list = std::to_array<Choice>({
        {dm::assignment_off, frame::texts::off, M | A | I},
        {1, frame::texts::volume_flow_ch1, M | A | I, dm::channel_on<1>},
        {2, frame::texts::volume_flow_ch2, M | A | I, dm::channel_on<2>},
        {3, u"|en|CALC.VOLUME FLOW|de|BERECH.VOL.FLUSS|fr|CALC.DEBIT.VOL.|it|PORTATAVOLUM.CAL", M | A | I, dm::both_channels_on},
        {4, u"|en|VOL.FLOW %   CH1|de|VOL.FLUSS %   K1|fr|VOL.FLOW % CH1|it|PORT.VOLUM.% CH1", M | A | I, dm::channel_on<1>},
        {5, u"|en|VOL.FLOW %   CH2|de|VOL.FLUSS %   K2|fr|VOL.FLOW % CH2|it|PORT.VOLUM.% CH2", M | A | I, dm::channel_on<2>},
        {6, u"|en|CALC. VOL.FLOW %|de|BER. VOL.FLUSS %|fr|CALC. VOL.FLOW %|it|PORT.VOLUM.CAL.%", M | A | I, dm::both_channels_on},
        {19, frame::texts::sound_velocity_ch1, M | A | I, dm::channel_on<1>},
        {20, frame::texts::sound_velocity_ch2, M | A | I, dm::channel_on<2>},
        {21, frame::texts::sound_velocity_avg, M | A | I, dm::both_channels_on},
        {22, frame::texts::signal_strength_ch1, M | A | I, dm::channel_on<1>},
        {23, frame::texts::signal_strength_ch2, M | A | I, dm::channel_on<2>},
        {33, frame::texts::flow_velocity_ch1, M | A | I, dm::channel_on<1>},
        {34, frame::texts::flow_velocity_ch2, M | A | I, dm::channel_on<2>},
        {35, frame::texts::flow_velocity_avg, M | A | I, dm::both_channels_on},
        {36, u"|en|VOL.FLOWBAR% CH1|de|VOL.FL. BAR.% K1|fr|VOL.FLOWBAR% CH1|it|POR.VOL.BAR% CH1", A | I, dm::channel_on<1>},
        {37, u"|en|VOL.FLOWBAR% CH2|de|VOL.FL. BAR.% K2|fr|VOL.FLOWBAR% CH2|it|POR.VOL.BAR% CH2", A | I, dm::channel_on<2>},
        {38, u"|en|CALC.VOL.FL.BAR%|de|BER.VOL.FL.BAR.%|fr|CALC.VOL.FL.BAR%|it|POR.VOL.CAL.BAR%", A | I, dm::both_channels_on},
        {45, u"|en|SIGNAL BAR   CH1|de|SIGNAL BAR    K1|fr|AMPL.S.BAR   CH1|it|B/GINT.SEG.  CH1", A | I, dm::channel_on<1>},
        {46, u"|en|SIGNAL BAR   CH2|de|SIGNAL BAR    K2|fr|AMPL.S.BAR   CH2|it|B/GINT.SEG.  CH2", A | I, dm::channel_on<2>},
        {50, u"|en|ACTUAL CURRENT1|de|ISTWERT STROM 1|fr|COURANT NOM. 1|it|CORRENTENOMIN. 1", M | A | I},
        {51, u"|en|ACTUAL CURRENT2|de|ISTWERT STROM 2|fr|COURANT NOM. 2|it|CORRENTENOMIN. 2", M | A | I, dm::current_output_fitted<2>},
        {52, u"|en|ACTUAL CURRENT3|de|ISTWERT STROM 3|fr|COURANT NOM. 3|it|CORRENTENOMIN. 3", M | A | I, dm::current_output_fitted<3>},
        {53, u"|en|ACTUAL FREQ. 1|de|ISTWERT FREQ. 1|fr|LECTURE FREQ. 1|it|FREQ.ATTUALE 1", M | A | I, dm::pulse_output_fitted<1>},
        {54, u"|en|ACTUAL FREQ. 2|de|ISTWERT FREQ. 2|fr|LECTURE FREQ. 2|it|FREQ.ATTUALE 2", M | A | I, dm::pulse_output_fitted<2>},
        {55, device::Totalizer1::label, M | A | I, dm::totalizer_assigned<1>},
        {56, device::Totalizer2::label, M | A | I, dm::totalizer_assigned<2>},
        {57, device::Totalizer3::label, M | A | I, dm::totalizer_assigned<3>},
        {58, frame::texts::tag_name, A | I, dm::channel_on<1>},
        {62, u"|en|OPER/SYS.CONDIT.|de|BETR/SYS.ZUSTAND|fr|CONDIT.FONCT.SYS|it|CONDIZ.OPER/SIST", I},
        {65, frame::texts::flow_direction_ch1, A | I, dm::channel_on<1>},
        {66, frame::texts::flow_direction_ch2, A | I, dm::channel_on<2>},
        {67, u"|en|CALC. FLOW DIR.|de|BERECH.FL.RICHT.|fr|CALC. FLOW DIR.|it|DIREZIONeCALCOL.", A | I, dm::both_channels_on},
        {69, u"|en|DELTA T CH1|de|DELTA T K1|fr|DELTA T CH1|it|DELTA T CH1", M | A | I, dm::service_access},
        {73, u"|en|DELTA T CH2|de|DELTA T K2|fr|DELTA T CH2|it|DELTA T CH2", M | A | I, dm::service_access},
    });
    // clang-format on
    return list;
}

// A list's enumeration: each conditional choice in a block of its own.
inline frame::Enumeration make_list(ChoiceList list) {
    frame::Enumeration e;
    for (const Choice& c : choices()) {
        if (!(c.lists & in(list))) continue;
        if (c.offered)
            e.when(*c.offered, {{c.value, c.text}});
        else
            e.entry(c.value, c.text);
    }
    return e;
}

inline const frame::Enumeration& choice_list(ChoiceList list) {
    static const std::array<frame::Enumeration, 3> lists{make_list(ChoiceList::main), make_list(ChoiceList::additional),
                                                         make_list(ChoiceList::information)};
    return lists[static_cast<std::size_t>(list)];
}

}  // namespace detail

template <class L>
void VarAttrs_HMIASSIGNLINE(frame::Variable& v) {
    v.classes({2});
    v.label(frame::texts::assign);
    v.handling(device_model::LockRule);
    v.post_edit_actions({u"give_update_notice"});
    v.enum_type(1, detail::choice_list(L::list));
}

}  // namespace display
