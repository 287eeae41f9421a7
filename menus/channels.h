// The labels and names of the measuring channels' menus, which the
// basic-function, service, measured-value and simulation menus read; the
// items they list that are not a number apart (the measured values, the
// simulation) are named by the channel's traits entry (channels::Channel<N>).
#pragma once

#include "menus/labels.h"
#include "menus/menu_builder.h"
#include "variables/channels/channel_model.h"

namespace menus {

// Measuring channel N (1, 2): the labels and names of its menus, one entry
// per channel.
template <int N>
struct ChannelMenus;

template <>
struct ChannelMenus<1> {
    // The labels of the process, system and sensor groups and of the
    // calibration and service blocks.
    static constexpr Name process_group =
        u"|en|PROCESS.PARA.CH1|de|PROZESSPARAM. K1|fr|PARA.PROCESS.CH1|it|DATIPROCESSO CH1";
    static constexpr Name system_group =
        u"|en|SYSTEM PARA. CH1|de|SYSTEMPARAM.  K1|fr|SYSTEM PARA. CH1|it|PARAM.SISTEMaCH1";
    static constexpr Name sensor_group =
        u"|en|SENSOR DATA  CH1|de|AUFNEHM.DATEN K1|fr|DONNEES CAPT.CH1|it|DATI SENSORE CH1";
    static constexpr Name calibration_block =
        u"|en|CALIBR.DATA  CH1|de|KALIBR.DATEN  K1|fr|DONNEES ETAL.CH1|it|DATICALIBRAZ.CH1";
    static constexpr Name time_measurement_block =
        u"|en|TIME MEASUR. CH1|de|ZEITMESSUNG   K1|fr|MES.TEMPS TR.CH1|it|TEMPO MISURA CH1";
    static constexpr Name amplifier_block =
        u"|en|AMP OPERAT. CH1|de|VERST.BETRIEB K1|fr|AMP OPERAT. CH1|it|FUNZION. AMP.CH1";

    // The block of the main values: its name and label.
    static constexpr Name main_values_block = u"measVarBlock7_Menu";
    static constexpr Name main_values_label =
        u"|en|MAIN VALUES  CH1|de|HAUPTWERTE    K1|fr|MAIN VALUES CH1|it|VALORI PRINC.CH1";

    // The label of the simulation of the measured variable.
    static constexpr Label simulation_label = labels::system;
};

template <>
struct ChannelMenus<2> {
    // The labels of the process, system and sensor groups and of the
    // calibration and service blocks.
    static constexpr Name process_group =
        u"|en|PROCESS.PARA.CH2|de|PROZESSPARAM. K2|fr|PARA.PROCESS.CH2|it|DATIPROCESSO CH2";
    static constexpr Name system_group =
        u"|en|SYSTEM PARA. CH2|de|SYSTEMPARAM.  K2|fr|SYSTEM PARA. CH2|it|PARAM.SISTEMaCH2";
    static constexpr Name sensor_group =
        u"|en|SENSOR DATA  CH2|de|AUFNEHM.DATEN K2|fr|DONNEES CAPT.CH2|it|DATI SENSORE CH2";
    static constexpr Name calibration_block =
        u"|en|CALIBR.DATA  CH2|de|KALIBR.DATEN  K2|fr|DONNEES ETAL.CH2|it|DATICALIBRAZ.CH2";
    static constexpr Name time_measurement_block =
        u"|en|TIME MEASUR. CH2|de|ZEITMESSUNG   K2|fr|MES.TEMPS TR.CH2|it|TEMPO MISURA CH2";
    static constexpr Name amplifier_block =
        u"|en|AMP OPERAT. CH2|de|VERST.BETRIEB K2|fr|AMP OPERAT. CH2|it|FUNZION. AMP.CH2";

    // The block of the main values: its name and label.
    static constexpr Name main_values_block = u"measVarBlock140_Menu";
    static constexpr Name main_values_label =
        u"|en|MAIN VALUES  CH2|de|HAUPTWERTE    K2|fr|MAIN VALUES CH2|it|VALORI PRINC.CH2";

    // The label of the simulation of the measured variable.
    static constexpr Label simulation_label = Label::joined(u"|en|SYSTEM       CH2", u"|de|SYSTEM       CH2",
                                                            u"|fr|SYSTEME      CH2", u"|it|SISTEMA      CH2");
};

}  // namespace menus
