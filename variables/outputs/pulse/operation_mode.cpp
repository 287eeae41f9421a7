// The two variables that belong to a pulse/frequency output whatever it does:
// its operation mode and its terminal numbers. Both are valid while the
// output is fitted.
#include "variables/outputs/current/terminal_texts.h"
#include "variables/outputs/pulse/pulse_builders.h"
#include "variables/outputs/pulse/pulse_output_model.h"

namespace pulse_outputs {

namespace {

// Codes come from PulseFreqOperationMode, so the entries follow that enumeration's values. Built
// once and shared by both outputs.
const frame::Enumeration& operation_modes() {
    static const frame::Enumeration entries =
        frame::Enumeration()
            .entry(PulseFreqOperationMode::pulse, u"|en|PULSE|de|IMPULS|fr|IMPULSION|it|IMPULSO")
            .entry(PulseFreqOperationMode::frequency, u"|en|FREQUENCY|de|FREQUENZ|fr|FREQUENCE|it|FREQUENZA")
            .entry(PulseFreqOperationMode::status, u"|en|STATUS|de|STATUS|fr|ETAT|it|STATO");
    return entries;
}

}  // namespace

// Its validity is fitted<N> alone, with no assignment or mode term, so the mode can be chosen on
// any fitted output. After an edit it posts give_update_notice.
template <int N>
void VarAttrs_PULSEFREQOUTPOPERATIONMODE(frame::Variable& v) {
    v.validity(fitted<N>);
    v.classes({2});
    v.label(u"|en|OPERATION MODE|de|BETRIEBSART|fr|TYPE COMPTAGE|it|MODO OPERATIVO");
    v.handling(frame::LockRule);
    v.post_edit_actions({u"give_update_notice"});
    v.enum_type(1, operation_modes());
}

template <int N>
void VarValidity_PULSEFREQOUTPOPERATIONMODE(frame::Variable& v) {
    v.validity(fitted<N>);
}

// The device's own value: read only.
template <int N>
void VarAttrs_PULSEFREQOUTPTERMINALNO(frame::Variable& v) {
    // Valid whenever the output is fitted, like the operation mode. It is read only, and its
    // entries are the current outputs' terminal table, so codes 0 to 3 show the same terminal
    // pairs on both kinds of output.
    v.validity(fitted<N>);
    v.classes({2});
    v.label(u"|en|TERMINAL NO.|de|KLEMMENNUMMER|fr|NUMEROS BORNES|it|MORSETTO No.");
    v.handling(frame::ReadOnly);
    v.enum_type(1, current_outputs::terminal_entries());
}

template <int N>
void VarValidity_PULSEFREQOUTPTERMINALNO(frame::Variable& v) {
    v.validity(fitted<N>);
}

// Explicit instantiations for outputs 1 and 2 only; another output number needs its own lines
// here.
template void VarAttrs_PULSEFREQOUTPOPERATIONMODE<1>(frame::Variable&);
template void VarAttrs_PULSEFREQOUTPOPERATIONMODE<2>(frame::Variable&);
template void VarValidity_PULSEFREQOUTPOPERATIONMODE<1>(frame::Variable&);
template void VarValidity_PULSEFREQOUTPOPERATIONMODE<2>(frame::Variable&);
template void VarAttrs_PULSEFREQOUTPTERMINALNO<1>(frame::Variable&);
template void VarAttrs_PULSEFREQOUTPTERMINALNO<2>(frame::Variable&);
template void VarValidity_PULSEFREQOUTPTERMINALNO<1>(frame::Variable&);
template void VarValidity_PULSEFREQOUTPTERMINALNO<2>(frame::Variable&);

}  // namespace pulse_outputs
