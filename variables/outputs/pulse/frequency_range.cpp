// The frequency output's assignment, its frequency range and its actual
// frequency.
#include "variables/outputs/pulse/assignment.h"
#include "variables/outputs/pulse/pulse_builders.h"
#include "variables/outputs/pulse/pulse_output_model.h"

namespace pulse_outputs {

// Its validity, frequency_assignment_valid, differs from the frequency_parameter_valid used by the
// other frequency variables here. Its entries are the full frequency list, so velocity codes are
// offered as well as volume flows. It posts give_update_notice after an edit.
template <int N>
void VarAttrs_FREQOUTPASSIGN(frame::Variable& v) {
    v.validity(frequency_assignment_valid<N>);
    v.classes({2});
    v.label(u"|en|ASSIGN FREQUENCY|de|ZUORDNG.FREQUENZ|fr|AFFECT. FREQ.|it|ASSEGN.FREQUENZA");
    v.handling(frame::LockRule);
    v.post_edit_actions({u"give_update_notice"});
    v.enum_type(1, frequency_assignment_entries());
}

template <int N>
void VarValidity_FREQOUTPASSIGN(frame::Variable& v) {
    v.validity(frequency_assignment_valid<N>);
}

// Start frequency runs from 0 to 10000 Hz, with four decimals.
template <int N>
void VarAttrs_FREQOUTPSTARTFREQ(frame::Variable& v) {
    v.validity(frequency_parameter_valid<N>);
    v.classes({2});
    v.label(u"|en|START VALUE FREQ|de|ANFANGSFREQUENZ|fr|FREQUENCE MIN|it|INIZIO SCALA FR.");
    v.handling(frame::LockRule);
    v.unit(u"|en|Hz");
    v.float_type().format(u"5.4f").min(0).max(10000);
}

template <int N>
void VarValidity_FREQOUTPSTARTFREQ(frame::Variable& v) {
    v.validity(frequency_parameter_valid<N>);
}

// The end frequency's lower bound is 2 Hz, where the start may be 0. Each bound is checked on its
// own, and nothing here ties the start to the end.
template <int N>
void VarAttrs_FREQOUTPENDFREQ(frame::Variable& v) {
    v.validity(frequency_parameter_valid<N>);
    v.classes({2});
    v.label(u"|en|END VALUE FREQ|de|ENDFREQUENZ|fr|FREQUENCE MAX|it|FONDO SCALA FRE.");
    v.handling(frame::LockRule);
    v.unit(u"|en|Hz");
    v.float_type().format(u"5.4f").min(2).max(10000);
}

template <int N>
void VarValidity_FREQOUTPENDFREQ(frame::Variable& v) {
    v.validity(frequency_parameter_valid<N>);
}

// The frequency the output gives now: read only.
template <int N>
void VarAttrs_FREQOUTPNOMINALVAL(frame::Variable& v) {
    // Classes 2 and 9 and ReadOnly handling. The 1e21 maximum leaves the range with no practical
    // upper bound.
    v.validity(frequency_parameter_valid<N>);
    v.classes({2, 9});
    v.label(u"|en|ACTUAL FREQ.|de|ISTWERT FREQ.|fr|LECTURE FREQ.|it|FREQ.ATTUALE");
    v.handling(frame::ReadOnly);
    v.unit(u"|en|Hz");
    v.float_type().format(u"5.4f").min(0).max(1e21);
}

// Sets only the condition the attributes function sets first.
template <int N>
void VarValidity_FREQOUTPNOMINALVAL(frame::Variable& v) {
    v.validity(frequency_parameter_valid<N>);
}

// Explicit instantiations for outputs 1 and 2 only; another output number needs its own lines
// here.
template void VarAttrs_FREQOUTPASSIGN<1>(frame::Variable&);
template void VarAttrs_FREQOUTPASSIGN<2>(frame::Variable&);
template void VarValidity_FREQOUTPASSIGN<1>(frame::Variable&);
template void VarValidity_FREQOUTPASSIGN<2>(frame::Variable&);
template void VarAttrs_FREQOUTPSTARTFREQ<1>(frame::Variable&);
template void VarAttrs_FREQOUTPSTARTFREQ<2>(frame::Variable&);
template void VarValidity_FREQOUTPSTARTFREQ<1>(frame::Variable&);
template void VarValidity_FREQOUTPSTARTFREQ<2>(frame::Variable&);
template void VarAttrs_FREQOUTPENDFREQ<1>(frame::Variable&);
template void VarAttrs_FREQOUTPENDFREQ<2>(frame::Variable&);
template void VarValidity_FREQOUTPENDFREQ<1>(frame::Variable&);
template void VarValidity_FREQOUTPENDFREQ<2>(frame::Variable&);
template void VarAttrs_FREQOUTPNOMINALVAL<1>(frame::Variable&);
template void VarAttrs_FREQOUTPNOMINALVAL<2>(frame::Variable&);
template void VarValidity_FREQOUTPNOMINALVAL<1>(frame::Variable&);
template void VarValidity_FREQOUTPNOMINALVAL<2>(frame::Variable&);

}  // namespace pulse_outputs
