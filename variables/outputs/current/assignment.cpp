/*
 * Builds the assignment and terminal-number variables of current outputs 1 to 3. The assignment
 * list is a single static enumeration whose entries carry conditions on the two channel
 * measurement variables and on the locking state. Which quantities are offered therefore follows
 * those values rather than being fixed when the list is built. Every builder first applies
 * presence_validity<N>, and the validity-only builders repeat just that step. A macro at the end
 * instantiates all four builders for N = 1, 2 and 3.
 */
#include "variables/outputs/current/assignment.h"

#include "variables/outputs/current/terminal_texts.h"
#include "variables/outputs/current/validity.h"

namespace current_outputs {

namespace {

// A channel counts as on when its measurement variable is not 0.
constexpr frame::Operand channel1 = frame::var(u"SENSSONICPARAMEASUREMENT1");
constexpr frame::Operand channel2 = frame::var(u"SENSSONICPARAMEASUREMENT2");
constexpr auto channel1_on = channel1 != 0;
constexpr auto channel2_on = channel2 != 0;
// True only when both measurement variables are non-zero; this gates the average, sum and
// difference entries.
constexpr auto both_on = channel1 != 0 && channel2 != 0;
// Locking state 2 counts as service; any other value hides the time entries.
constexpr auto service = frame::HMISTATELOCKING == 2;

// Pairs a code with its text as given, so the when() lists read uniformly.
frame::Enumeration::Entry quantity(LONG code, frame::Name text) {
    return {code, text};
}

// The quantities an output can carry: those of the channels that are on, the
// time values of a channel only at the service access state.
const frame::Enumeration& assignment_entries() {
    // The immediately invoked lambda runs only on the first call; later calls return the same
    // list.
    static const frame::Enumeration entries = [] {
        frame::Enumeration e;
        // Code 0 has no condition, so it is offered whatever the channels and locking state are.
        e.entry(0, u"|en|OFF|de|AUS|fr|ARRET|it|INATTIVO");
        // For example, with channel 1 on and channel 2 at 0, this entry is offered, while 31 to
        // 34, 41, 42, 50 and 51 stay hidden.
        e.when(channel1_on,
               {quantity(30, u"|en|VOLUME FLOW  CH1|de|VOLUMENFLUSS  K1|fr|DEBIT VOLUME CH1|it|PORTATAVOLUM.CH1")});
        e.when(channel2_on,
               {quantity(31, u"|en|VOLUME FLOW  CH2|de|VOLUMENFLUSS  K2|fr|DEBIT VOLUME CH2|it|PORTATAVOLUM.CH2")});
        e.when(both_on,
               {
                   quantity(32, u"|en|VOLUME FLOW  AVG|de|MITTL. VOL.FLUSS|fr|VOLUME FLOW AVG|it|PORT.VOLUM.MEDIA"),
                   quantity(33, u"|en|VOLUME FLOW SUM|de|VOLUMENFL. SUMME|fr|VOLUME FLOW SUM|it|SOMMA PORT.VOLUM"),
                   quantity(34, u"|en|VOLUME FLOW DIFF|de|VOLUMENFL. DIFF.|fr|VOLUME FLOW DIFF|it|DIFF. PORT.VOLUM"),
               });
        e.when(channel1_on,
               {quantity(40, u"|en|SOUND VELOC. CH1|de|SCHALLGESCHW. K1|fr|VITESSE SON  CH1|it|VELOC.SUONO  CH1")});
        e.when(channel2_on,
               {quantity(41, u"|en|SOUND VELOC. CH2|de|SCHALLGESCHW. K2|fr|VITESSE SON  CH2|it|VELOC.SUONO  CH2")});
        e.when(both_on,
               {quantity(42, u"|en|SOUND VELOC. AVG|de|MITTLERE SCHALLG|fr|VIT.MOYEN. SON|it|VELOC.SUONOMEDIA")});
        e.when(channel1_on,
               {quantity(49, u"|en|FLOW VELOC.  CH1|de|DURCHF.GESCHW.K1|fr|FLOW VELOC. CH1|it|VELOC.DEFLUS.CH1")});
        e.when(channel2_on,
               {quantity(50, u"|en|FLOW VELOC.  CH2|de|DURCHF.GESCHW.K2|fr|FLOW VELOC. CH2|it|VELOC.DEFLUS.CH2")});
        e.when(both_on,
               {quantity(51, u"|en|FLOW VELOC. AVG|de|MITTL.DURCHF.GES|fr|FLOW VELOC.AVG|it|VELOC.DEFL.MEDIA")});
        // The time values need the channel on and service. For example, channel 1 on with locking
        // state 1 offers neither 54 nor 56.
        e.when(channel1_on && service,
               {quantity(54, u"|en|DELTA T      CH1|de|DELTA T       K1|fr|DELTA T      CH1|it|DELTA T      CH1")});
        e.when(channel2_on && service,
               {quantity(55, u"|en|DELTA T      CH2|de|DELTA T       K2|fr|DELTA T      CH2|it|DELTA T      CH2")});
        e.when(channel1_on && service,
               {quantity(56, u"|en|ACT.T.TIME   CH1|de|GEM.LAUFZEIT  K1|fr|T.TRANS.INST.CH1|it|TEMPOTRANSATTCH1")});
        e.when(channel2_on && service,
               {quantity(57, u"|en|ACT.T.TIME   CH2|de|GEM.LAUFZEIT  K2|fr|T.TRANS.INST.CH2|it|TEMPOTRANSATTCH2")});
        return e;
    }();
    return entries;
}

}  // namespace

// presence_validity<N> runs before the attributes; an edit requests give_update_notice.
template <int N>
void VarAttrs_CURROUTPASSIGN(frame::Variable& v) {
    presence_validity<N>(v);
    v.classes({2});
    v.label(u"|en|ASSIGN CURRENT|de|ZUORDNUNG STROM|fr|AFFECT.SOR.COUR.|it|ASSEGN. CORRENTE");
    v.handling(frame::LockRule);
    v.post_edit_actions({u"give_update_notice"});
    v.enum_type(1, assignment_entries());
}

template <int N>
void VarValidity_CURROUTPASSIGN(frame::Variable& v) {
    presence_validity<N>(v);
}

// Read-only, listing terminal_entries(), with the same presence rule as the assignment.
template <int N>
void VarAttrs_CURROUTPTERMINALNO(frame::Variable& v) {
    presence_validity<N>(v);
    v.classes({2});
    v.label(u"|en|TERMINAL NO.|de|KLEMMENNUMMER|fr|NUMEROS BORNES|it|MORSETTO No.");
    v.handling(frame::ReadOnly);
    v.enum_type(1, terminal_entries());
}

template <int N>
void VarValidity_CURROUTPTERMINALNO(frame::Variable& v) {
    presence_validity<N>(v);
}

// Expands to the four explicit instantiations for one output number N.
#define CURRENT_OUTPUT_INSTANCES(N)                                 \
    template void VarAttrs_CURROUTPASSIGN<N>(frame::Variable&);     \
    template void VarValidity_CURROUTPASSIGN<N>(frame::Variable&);  \
    template void VarAttrs_CURROUTPTERMINALNO<N>(frame::Variable&); \
    template void VarValidity_CURROUTPTERMINALNO<N>(frame::Variable&);
// Outputs 1, 2 and 3; supporting another output needs one more line here.
CURRENT_OUTPUT_INSTANCES(1)
CURRENT_OUTPUT_INSTANCES(2)
CURRENT_OUTPUT_INSTANCES(3)
#undef CURRENT_OUTPUT_INSTANCES

}  // namespace current_outputs
