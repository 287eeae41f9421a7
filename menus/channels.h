// The measuring channels' entries, which the basic-function, service,
// measured-value and simulation menus read.
#pragma once

#include "menus/labels.h"
#include "menus/menu_builder.h"

namespace menus {

// Measuring channel N (1, 2): what its menus carry besides its number, one
// entry per channel.
template <int N>
struct Channel;

template <>
struct Channel<1> {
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

    // The block of the main values: its name, label and items.
    static constexpr Name main_values_block = u"measVarBlock7_Menu";
    static constexpr Name main_values_label =
        u"|en|MAIN VALUES  CH1|de|HAUPTWERTE    K1|fr|MAIN VALUES CH1|it|VALORI PRINC.CH1";
    static constexpr Name volume_flow = u"MEASVARVOLFLOW";
    static constexpr Name sound_velocity = u"MEASVARSOUNDVELOCITY";
    static constexpr Name flow_velocity = u"MEASVARFLOWVELOCITY";
    static constexpr Name signal_strength = u"MEASVARSIGNALSTRENGTH";

    // The simulation of the measured variable: its label and items.
    static constexpr Label simulation_label = labels::system;
    static constexpr Name simulated_variable = u"SUPERVISIONSIMMEASVAR";
    static constexpr Name simulated_value = u"SUPERVISIONSIMVAL";
};

template <>
struct Channel<2> {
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

    // The block of the main values: its name, label and items.
    static constexpr Name main_values_block = u"measVarBlock140_Menu";
    static constexpr Name main_values_label =
        u"|en|MAIN VALUES  CH2|de|HAUPTWERTE    K2|fr|MAIN VALUES CH2|it|VALORI PRINC.CH2";
    static constexpr Name volume_flow = u"MEASVARVOLFLOWCH2";
    static constexpr Name sound_velocity = u"MEASVARSOUNDVELOCITYCH2";
    static constexpr Name flow_velocity = u"MEASVARFLOWVELOCITYCH2";
    static constexpr Name signal_strength = u"MEASVARSIGNALSTRENGTHCH2";

    // The simulation of the measured variable: its label and items.
    static constexpr Label simulation_label = Label::joined(u"|en|SYSTEM       CH2", u"|de|SYSTEM       CH2",
                                                            u"|fr|SYSTEME      CH2", u"|it|SISTEMA      CH2");
    static constexpr Name simulated_variable = u"SUPERVISIONSIMMEASVARCH2";
    static constexpr Name simulated_value = u"SUPERVISIONSIMVALCH2";
};

}  // namespace menus
