/*
 * Runs the operator dialogs that trim three current outputs, plus the abort method that follows
 * them. Each trim body takes its output's entry from trim_outputs by template number and reads the
 * output's adjust parameter. Then, by the selection value, it shows the note or runs one end point
 * with a preset of 4 or 20. trim_end_point registers return_to_normal once the warning is
 * acknowledged, so an abort from then on shows the note again. The texts are joined multilingual
 * strings built at compile time and shared by the bodies and the attribute functions.
 */
#include "methods/trims.h"

#include "hart/joined_text.h"
#include "methods/attributes.h"
#include "methods/run.h"
#include "methods/transfers.h"

namespace methods {

namespace {

// Shown both when no adjustment point is selected and by the return_to_normal abort method.
constexpr hart::JoinedText note{
    u"NOTE-Loop may be returned to automatic control",
    u"|fr|NOTA- La boucle peut être remise en mode automatique",
    u"|de|HINWEIS- Autom. Steuerg ev. wieder einschalten",
    u"|kt|.b.NOTE - .e.ru-puwo o-tokonntoro-runi modositekudasai",
};
constexpr hart::JoinedText warning{
    u"WARN-Loop should be removed from automatic control",
    u"|fr|ATTENTION- Sortir la boucle du mode automatique",
    u"|de|WARNUNG-Automat. Steuerg. sollte abgeschaltet werd",
    u"|kt|.b.WARN .e.ru-puno o-tokonntoro-ruwo kaizyositekudasai",
};
constexpr hart::JoinedText connect{
    u"Connect reference meter",
    u"|fr|Relier indicateur de réf",
    u"|de|Referenzanzeige anschl.",
    u"|kt|kizyunnno sokuteikini setuzokusimasu",
};
constexpr hart::JoinedText enter{
    u"Enter meter value",
    u"|fr|Saisir la valeur de l'indicateur",
    u"|de|Wert Anzeige eing",
    u"|kt|me-ta-no suutiwo nyuuryokusitekudasai",
};

constexpr hart::JoinedText abort_label{
    u"Aborting return to normal",
    u"|fr|Abandon retour norm",
    u"|de|Abbruch Rückk. zu normal",
    u"|kt|no-marumo-doni modosimasu",
};
constexpr hart::JoinedText trim_help{
    u"Digital to Analog Trim- Allows the calibration of a selected Analog Output with an external reference at "
    u"the operating endpoints of the Analog Output.",
    u"|fr|Ajustage de sortie analogique- Permet l'étalonnage d'une sortie analogique sélectionnée par rapport à "
    u"une référence externe aux limites de la plage de fonctionnement de la sortie analogique.",
    u"|de|Digital zu Analog Abgleich- ermöglicht die Einstellung eines gewählten Analogausgangs mit einem "
    u"Referenznormal an den Endpunkten des analogen Ausgangs.",
    u"|kt|.b.D/A .e.torimu (dezitaru/anarogu torimu) - opere-thinngu enndopoinntonitaisuru anarogusyuturyokuto "
    u"gaibusizikeitono kyaribure-syonnwo okonaimasu.",
};

// One end point: warning, return_to_normal registered, the meter connected,
// the adjust value preset and entered by the operator, then written.
bool trim_end_point(Run& run, const TrimOutput& output, FLOAT preset) {
    // The abort method is registered only after the warning is acknowledged, so stopping at the
    // warning itself leaves no reminder to show.
    if (!run.acknowledge(warning.joined())) return false;
    run.add_abort_method(u"return_to_normal");
    if (!run.acknowledge(connect.joined())) return false;
    // The variable holds 4 or 20 when the entry dialog opens.
    run.assign_float(output.adjust_value, preset);
    if (!run.enter_value(enter.joined(), output.adjust_value)) return false;
    // The entered value is written with write_table1, and the success of that write is the end
    // point's result.
    return run.send_parameter(u"varIdx11", output.adjust_parameter, write_table1);
}

}  // namespace

template <int N>
void MethodBody_TrimmCurrOutp(IKernel* kernel, IComponentModel* model, BSTR name, IDDItem* obj, bool inAbort) {
    // N counts from 1, so TrimmCurrOutp<1> uses trim_outputs[0].
    const TrimOutput& output = trim_outputs[N - 1];
    Run run(kernel, model, name, obj, inAbort, trim_locals);
    run.trim_handling();
    // A failed read ends the method before any dialog is shown.
    if (!run.send_parameter(u"varIdx11", output.adjust_parameter, read_table1)) return;
    // Selection 0 only shows the note; a value other than 0, 1 or 2 ends the method without any
    // dialog.
    if (run.integer_value(output.selection) == 0) {
        if (!run.acknowledge(note.joined())) return;
    }
    // Selection 1 trims at 4 and selection 2 at 20; the selection is read again before each check.
    if (run.integer_value(output.selection) == 1) {
        if (!trim_end_point(run, output, 4)) return;
    }
    // The result is dropped because nothing follows the last end point.
    if (run.integer_value(output.selection) == 2) static_cast<void>(trim_end_point(run, output, 20));
}

template <int N>
void MethodAttrs_TrimmCurrOutp(frame::Method& m) {
    m.label(trim_outputs[N - 1].method);
    m.help(trim_help.joined());
    m.method_class(method_class::action);
}

// Only outputs 1 to 3 are instantiated, so another N would fail to link.
template void MethodBody_TrimmCurrOutp<1>(IKernel*, IComponentModel*, BSTR, IDDItem*, bool);
template void MethodBody_TrimmCurrOutp<2>(IKernel*, IComponentModel*, BSTR, IDDItem*, bool);
template void MethodBody_TrimmCurrOutp<3>(IKernel*, IComponentModel*, BSTR, IDDItem*, bool);
template void MethodAttrs_TrimmCurrOutp<1>(frame::Method&);
template void MethodAttrs_TrimmCurrOutp<2>(frame::Method&);
template void MethodAttrs_TrimmCurrOutp<3>(frame::Method&);

// Uses note_locals rather than trim_locals, and drops the acknowledge result because the note is
// its only step.
void MethodBody_return_to_normal(IKernel* kernel, IComponentModel* model, BSTR name, IDDItem* obj, bool inAbort) {
    Run run(kernel, model, name, obj, inAbort, note_locals);
    static_cast<void>(run.acknowledge(note.joined()));
}

// The label only; the class flags are left as they are.
void MethodAttrs_return_to_normal(frame::Method& m) {
    m.label(abort_label.joined());
}

}  // namespace methods
