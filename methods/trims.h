// The current-output trims and their abort method: a trim leads the
// operator through the adjustment of one current output at 4 mA or 20 mA
// against a reference meter and writes the meter's value to the device;
// return_to_normal reminds the operator that the loop may be returned to
// automatic control. The three trims are one body over the output's names,
// read from its traits entry, the constant named after the trim; the points
// and their currents are the current outputs' model's. (The send methods of
// the adjust selections are parameter transfers.)
#pragma once

#include "frame/method.h"
#include "hart/joined_text.h"
#include "kit/kit.h"
#include "methods/attributes.h"
#include "methods/run.h"
#include "methods/transfers.h"
#include "variables/outputs/current/current_output_model.h"

namespace methods {

struct TrimOutput {
    Var selection;             // the adjustment point (current_outputs::adjustment_points)
    Var adjust_value;          // the value read off the meter
    Transfer read_adjust;      // the adjust value from the device
    Transfer send_adjust;      // and to it
    frame::Name label;         // the trim's own name
};

// The trim of a current output, its names read from the output's traits
// entry.
template <class Out>
constexpr TrimOutput trim_output() {
    return {.selection = var_named<Out::adjustment_point.name>,
            .adjust_value = var_named<Out::adjustment_value.name>,
            .read_adjust = reading(hart::parameter_named<Out::adjustment_value.name>),
            .send_adjust = sending(hart::parameter_named<Out::adjustment_value.name>),
            .label = Out::trim};
}

inline constexpr TrimOutput TrimmCurrOutp1 = trim_output<current_outputs::Output1>();
inline constexpr TrimOutput TrimmCurrOutp2 = trim_output<current_outputs::Output2>();
inline constexpr TrimOutput TrimmCurrOutp3 = trim_output<current_outputs::Output3>();

namespace detail {

inline constexpr hart::JoinedText note{
    u"NOTE-Loop may be returned to automatic control",
    u"|fr|NOTA- La boucle peut être remise en mode automatique",
    u"|de|HINWEIS- Autom. Steuerg ev. wieder einschalten",
    u"|kt|.b.NOTE - .e.ru-puwo o-tokonntoro-runi modositekudasai",
};
inline constexpr hart::JoinedText warning{
    u"WARN-Loop should be removed from automatic control",
    u"|fr|ATTENTION- Sortir la boucle du mode automatique",
    u"|de|WARNUNG-Automat. Steuerg. sollte abgeschaltet werd",
    u"|kt|.b.WARN .e.ru-puno o-tokonntoro-ruwo kaizyositekudasai",
};
inline constexpr hart::JoinedText connect{
    u"Connect reference meter",
    u"|fr|Relier indicateur de réf",
    u"|de|Referenzanzeige anschl.",
    u"|kt|kizyunnno sokuteikini setuzokusimasu",
};
inline constexpr hart::JoinedText enter{
    u"Enter meter value",
    u"|fr|Saisir la valeur de l'indicateur",
    u"|de|Wert Anzeige eing",
    u"|kt|me-ta-no suutiwo nyuuryokusitekudasai",
};

inline constexpr hart::JoinedText abort_label{
    u"Aborting return to normal",
    u"|fr|Abandon retour norm",
    u"|de|Abbruch Rückk. zu normal",
    u"|kt|no-marumo-doni modosimasu",
};
inline constexpr hart::JoinedText trim_help{
    u"Digital to Analog Trim- Allows the calibration of a selected Analog Output with an external reference at "
    u"the operating endpoints of the Analog Output.",
    u"|fr|Ajustage de sortie analogique- Permet l'étalonnage d'une sortie analogique sélectionnée par rapport à "
    u"une référence externe aux limites de la plage de fonctionnement de la sortie analogique.",
    u"|de|Digital zu Analog Abgleich- ermöglicht die Einstellung eines gewählten Analogausgangs mit einem "
    u"Referenznormal an den Endpunkten des analogen Ausgangs.",
    u"|kt|.b.D/A .e.torimu (dezitaru/anarogu torimu) - opere-thinngu enndopoinntonitaisuru anarogusyuturyokuto "
    u"gaibusizikeitono kyaribure-syonnwo okonaimasu.",
};

// One end point of the output's trim: warning, return_to_normal registered,
// the meter connected, the adjust value preset and entered by the operator,
// then written.
template <const TrimOutput& Output>
bool trim_end_point(Run<trim_locals>& run, FLOAT preset) {
    if (!run.acknowledge(warning.joined())) return false;
    run.add_abort_method(method<u"return_to_normal">);
    if (!run.acknowledge(connect.joined())) return false;
    run.assign_float(Output.adjust_value, preset);
    if (!run.enter_value(enter.joined(), Output.adjust_value)) return false;
    return send(run, Output.send_adjust);
}

}  // namespace detail

template <const TrimOutput& Output>
void MethodBody_TrimmCurrOutp(IKernel* kernel, IComponentModel* model, BSTR name, IDDItem* obj, bool inAbort) {
    Run<trim_locals> run(kernel, model, name, obj, inAbort);
    run.trim_handling();
    if (!send(run, Output.read_adjust)) return;
    if (run.integer_value(Output.selection) == current_outputs::no_adjustment_point) {
        if (!run.acknowledge(detail::note.joined())) return;
    }
    for (const current_outputs::AdjustmentPoint& point : current_outputs::adjustment_points) {
        if (run.integer_value(Output.selection) != point.selection) continue;
        if (!detail::trim_end_point<Output>(run, static_cast<FLOAT>(point.milliamperes))) return;
    }
}

template <const TrimOutput& Output>
void MethodAttrs_TrimmCurrOutp(frame::Method& m) {
    m.label(Output.label);
    m.help(detail::trim_help.joined());
    m.method_class(method_class::action);
}

inline void MethodBody_return_to_normal(IKernel* kernel, IComponentModel* model, BSTR name, IDDItem* obj,
                                        bool inAbort) {
    Run<note_locals> run(kernel, model, name, obj, inAbort);
    static_cast<void>(run.acknowledge(detail::note.joined()));
}

// The label only; the class flags are left as they are.
inline void MethodAttrs_return_to_normal(frame::Method& m) {
    m.label(detail::abort_label.joined());
}

}  // namespace methods
