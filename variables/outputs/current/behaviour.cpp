/*
 * Sets the attributes of the current span, measuring mode and failsafe mode of outputs 1 to 3 as
 * templates on the output number, instantiated for 1, 2 and 3 at the end. Each VarAttrs_ setter
 * applies parameter_valid<N>, the lock rule and an enumeration taken from a function-local static
 * list. Each matching VarValidity_ setter applies only that validity again. Output 1 and outputs 2
 * and 3 differ through if constexpr on N, in the span codes and in how symmetry is offered.
 */
#include "variables/outputs/current/behaviour.h"

#include "variables/outputs/current/validity.h"

namespace current_outputs {

namespace {

// Output 1 is the HART loop output; outputs 2 and 3 have the plain spans.
template <int N>
const frame::Enumeration& span_entries() {
    // Each N gets its own list, built once by the lambda. Output 1 uses codes 2, 5, 7 and 9, and
    // the others use 0, 1, 3, 4, 6 and 8, so no code is shared between the two sets.
    static const frame::Enumeration entries = [] {
        frame::Enumeration e;
        if constexpr (N == 1) {
            e.entry(2, u"|en|4-20mA(25mA)HART");
            e.entry(5, u"|en|4-20mA HART");
            e.entry(7, u"|en|4-20mA HART NAM.");
            e.entry(9, u"|en|4-20mA HART US");
        } else {
            e.entry(0, u"|en|0-20mA(25 mA)");
            e.entry(1, u"|en|4-20mA(25 mA)");
            e.entry(3, u"|en|0-20mA");
            e.entry(4, u"|en|4-20mA");
            e.entry(6, u"|en|4-20mA NAMUR");
            e.entry(8, u"|en|4-20mA US");
        }
        return e;
    }();
    return entries;
}

// Symmetric output is offered while the 4 mA and 20 mA values have the same
// sign (0 counts as both). Output 1 tests its scale values at every call;
// outputs 2 and 3 test the flag that their symmetry method leaves before an
// edit.
template <int N>
constexpr auto symmetry_offered() {
    // For example, a 4 mA value of -5 with a 20 mA value of 10 passes neither test, so symmetry is
    // not offered. With 0 and 10, both values are at least 0, so it is offered.
    if constexpr (N == 1) {
        constexpr auto low = frame::var(names<N>.value_4ma);
        constexpr auto high = frame::var(names<N>.value_20ma);
        return (low <= 0 && high <= 0) || (low >= 0 && high >= 0);
    } else {
        // The flag offers symmetry only while it equals exactly 1.
        return frame::var(names<N>.symmetry) == 1;
    }
}

template <int N>
const frame::Enumeration& measuring_mode_entries() {
    static const frame::Enumeration entries = [] {
        frame::Enumeration e;
        e.entry(0, u"|en|STANDARD|de|STANDARD|fr|STANDARD|it|STANDARD");
        // SYMMETRY keeps code 1 between STANDARD at 0 and PULSATING FLOW at 2. When symmetry is
        // not offered, the list goes from 0 to 2 and the codes of the other entries do not change.
        e.when(symmetry_offered<N>(), {{1, u"|en|SYMMETRY|de|SYMMETRIE|fr|SYMETRIQUE|it|SIMMETRICO", u"", u""}});
        e.entry(2, u"|en|PULSATING FLOW|de|PULS.DURCHFLUSS|fr|DEBIT PULSE|it|PORTATA PULSANTE");
        return e;
    }();
    return entries;
}

// Not a template: all three outputs share this one list of codes 0 to 3.
const frame::Enumeration& failsafe_entries() {
    static const frame::Enumeration entries = [] {
        frame::Enumeration e;
        e.entry(0, u"|en|MIN. CURRENT|de|MIN. STROMWERT|fr|COURANT MIN.|it|CORRENTE AL MIN.");
        e.entry(1, u"|en|MAX. CURRENT|de|MAX. STROMWERT|fr|COURANT MAX.|it|CORRENTE AL MAX.");
        e.entry(2, u"|en|HOLD VALUE|de|LETZTER WERT|fr|BLOCAGE DERN.VAL|it|ULTIMO VALORE");
        e.entry(3, u"|en|ACTUAL VALUE|de|AKTUELLER WERT|fr|VAL. INSTANTANEE|it|VALORE ATTUALE");
        return e;
    }();
    return entries;
}

}  // namespace

template <int N>
void VarAttrs_CURROUTPSPAN(frame::Variable& v) {
    v.validity(parameter_valid<N>);
    v.classes({2});
    v.label(u"|en|CURRENT SPAN|de|STROMBEREICH|fr|GAMME COURANT|it|CAMPO USC.CORREN");
    v.handling(frame::LockRule);
    v.enum_type(1, span_entries<N>());
}

template <int N>
void VarValidity_CURROUTPSPAN(frame::Variable& v) {
    v.validity(parameter_valid<N>);
}

template <int N>
void VarAttrs_CURROUTPMEASURINGMODE(frame::Variable& v) {
    v.validity(parameter_valid<N>);
    v.classes({2});
    v.label(u"|en|MEASURING MODE|de|MESSMODUS|fr|MODE MESURE|it|MODO MISURA");
    v.handling(frame::LockRule);
    // Outputs 2 and 3 run their symmetry method before an edit; it leaves the flag that
    // symmetry_offered<N> reads for them.
    if constexpr (N != 1) v.pre_edit_actions({names<N>.symmetry_method});
    v.enum_type(1, measuring_mode_entries<N>());
}

template <int N>
void VarValidity_CURROUTPMEASURINGMODE(frame::Variable& v) {
    v.validity(parameter_valid<N>);
}

template <int N>
void VarAttrs_CURROUTPFAILSAFEMODE(frame::Variable& v) {
    v.validity(parameter_valid<N>);
    v.classes({2});
    v.label(u"|en|FAILSAFE MODE|de|FEHLERVERHALTEN|fr|MODE DEFAUT|it|MODO SICUREZZA");
    v.handling(frame::LockRule);
    v.enum_type(1, failsafe_entries());
}

template <int N>
void VarValidity_CURROUTPFAILSAFEMODE(frame::Variable& v) {
    v.validity(parameter_valid<N>);
}

// Explicit instantiations: the templates are defined only in this file, so an output number with
// no line here has no setters.
#define CURRENT_OUTPUT_INSTANCES(N)                                       \
    template void VarAttrs_CURROUTPSPAN<N>(frame::Variable&);             \
    template void VarValidity_CURROUTPSPAN<N>(frame::Variable&);          \
    template void VarAttrs_CURROUTPMEASURINGMODE<N>(frame::Variable&);    \
    template void VarValidity_CURROUTPMEASURINGMODE<N>(frame::Variable&); \
    template void VarAttrs_CURROUTPFAILSAFEMODE<N>(frame::Variable&);     \
    template void VarValidity_CURROUTPFAILSAFEMODE<N>(frame::Variable&);
CURRENT_OUTPUT_INSTANCES(1)
CURRENT_OUTPUT_INSTANCES(2)
CURRENT_OUTPUT_INSTANCES(3)
#undef CURRENT_OUTPUT_INSTANCES

}  // namespace current_outputs
