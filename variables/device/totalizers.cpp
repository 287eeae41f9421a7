/*
 * Builds the attributes of the variables of totalizers 1 to 3 (assignment, volume unit, mode,
 * reset, sum, overflow), of the two inventory counters, and of the reset and failsafe mode that
 * act on all totalizers. Each variable has a VarAttrs_ builder that sets its validity, classes,
 * label, handling and type. It also has a VarValidity_ builder that sets the validity alone. The
 * per-totalizer builders are templates on the totalizer's number N, explicitly instantiated at the
 * end for N of 1, 2 and 3. Fixed entry lists are built once in function-local statics, while the
 * volume unit's entries are made through COM calls on every build.
 */
#include "variables/device/totalizers.h"

#include "variables/device/conditions.h"
#include "variables/device/volume_unit_texts.h"

namespace device {

namespace {

// Upper bound of every float range in this file; its negation is the lower bound, so sums and
// overflows may hold negative values.
constexpr double no_limit = 1e21;

// Built on the first call, then shared by every per-totalizer reset and by the reset of all
// totalizers: 0 is NO, 1 is YES.
const frame::Enumeration& no_yes() {
    static const frame::Enumeration entries = frame::Enumeration()
                                                  .entry(0, u"|en|NO|de|NEIN|fr|NON|it|NO")
                                                  .entry(1, u"|en|YES|de|JA|fr|OUI|it|SI");
    return entries;
}

// One enumeration entry whose text is known only when its turn comes: a new
// DDEnumValue, its value, then the text, an empty help, and the entry handed
// to the type keyed by its value.
template <class Text>
void add_entry(frame::Variable& v, LONG value, Text text) {
    // Each COM call's result passes through com::check; the entry reaches the type only after its
    // value, description and help are set.
    auto entry = frame::create<IDDEnumValue>(kit::CLSID_DDEnumValue);
    com::check(entry->SetValue(value));
    // The text is fetched here rather than by the caller, so a lambda that reads the customer unit
    // text runs only when that entry is made; its result is copied into a u16string before it
    // becomes a BSTR.
    const std::u16string description(text());
    com::check(entry->SetDescription(com::Bstr(description).get()));
    com::check(entry->SetHelp(com::Bstr(u"").get()));
    com::check(v.type()->SetEnumValue(value, entry.get()));
}

}  // namespace

// Assignment: the volume-flow quantity that the totalizer sums; the same six
// entries whatever the channels' modes.
template <int N>
void VarAttrs_TOTASSIGN(frame::Variable& v) {
    // A static per instantiation, so each N builds its own copy on its first call; code 0 is OFF,
    // codes 10 to 14 are the volume-flow quantities, and codes 1 to 9 have no entry.
    static const frame::Enumeration entries =
        frame::Enumeration()
            .entry(0, u"|en|OFF|de|AUS|fr|ARRET|it|INATTIVO")
            .entry(10, u"|en|VOLUME FLOW  CH1|de|VOLUMENFLUSS  K1|fr|DEBIT VOLUME CH1|it|PORTATAVOLUM.CH1")
            .entry(11, u"|en|VOLUME FLOW  CH2|de|VOLUMENFLUSS  K2|fr|DEBIT VOLUME CH2|it|PORTATAVOLUM.CH2")
            .entry(12, u"|en|VOLUME FLOW  AVG|de|MITTL. VOL.FLUSS|fr|VOLUME FLOW AVG|it|PORT.VOLUM.MEDIA")
            .entry(13, u"|en|VOLUME FLOW SUM|de|VOLUMENFL. SUMME|fr|VOLUME FLOW SUM|it|SOMMA PORT.VOLUM")
            .entry(14, u"|en|VOLUME FLOW DIFF|de|VOLUMENFL. DIFF.|fr|VOLUME FLOW DIFF|it|DIFF. PORT.VOLUM");
    // Validity with no condition, where every other variable of the totalizer is conditioned on
    // totalizer_assigned<N>.
    v.validity();
    v.classes({2});
    v.label(u"|en|ASSIGN|de|ZUORDNUNG|fr|AFFECTATION|it|ASSEGNAZIONE");
    v.handling(frame::LockRule);
    v.post_edit_actions({u"give_update_notice"});
    v.enum_type(1, entries);
}

// Every VarValidity_ builder in this file repeats the validity its VarAttrs_ builder sets, so a
// changed rule has to be changed in both.
template <int N>
void VarValidity_TOTASSIGN(frame::Variable& v) {
    v.validity();
}

// Volume unit: the volume symbols of codes 0 to 20 (entry 10 "oz f", with a
// blank), and the user's own volume unit text as entry 21, read when that
// entry is made.
template <int N>
void VarAttrs_TOTUNITVOL(frame::Variable& v) {
    v.validity(totalizer_assigned<N>);
    v.classes({2});
    v.label(u"|en|UNIT TOTALIZER|de|EINH.SUMMENZÄHL.|fr|UNITE.TOTALISAT.|it|UNITA TOTALIZZ.");
    v.handling(frame::LockRule);
    v.pre_edit_actions({u"rd_SYSUNITARBITRARYVOL"});
    v.post_edit_actions({u"give_update_notice"});
    // Unlike the other enumerations here, the type is set piece by piece and its entries are added
    // through add_entry on every call rather than taken from a cached Enumeration, so entry 21
    // carries the customer unit text as read at that call.
    v.kind(kit::VarKind::enumerated);
    v.size(1);
    v.enum_limit(21);
    // One entry per VolumeUnitTexts row, in the table's order; the row flagged customer takes its
    // text from the variable, every other row from the table, except code 10.
    for (const frame::UnitText& u : VolumeUnitTexts) {
        if (u.customer) {
            add_entry(v, u.code, [&] { return v.customer_unit_text(); });
        } else {
            const frame::Name text = u.code == 10 ? frame::Name(u"|en|oz f") : u.text;
            add_entry(v, u.code, [&] { return text; });
        }
    }
}

template <int N>
void VarValidity_TOTUNITVOL(frame::Variable& v) {
    v.validity(totalizer_assigned<N>);
}

template <int N>
void VarAttrs_TOTMODE(frame::Variable& v) {
    static const frame::Enumeration entries =
        frame::Enumeration()
            .entry(0, u"|en|BALANCE|de|BILANZ|fr|SORTIE CORRIGEE|it|COMPEN.FLUS.IND.")
            .entry(1, u"|en|FORWARD|de|VORWÄRTS|fr|POSITIF|it|NORMALEFRECCIA")
            .entry(2, u"|en|REVERSE|de|RÜCKWÄRTS|fr|NEGATIF|it|INVERSAINDIETRO");
    v.validity(totalizer_assigned<N>);
    v.classes({2});
    v.label(u"|en|TOTALIZER MODE|de|ZÄHLERMODUS|fr|MODE TOTALISAT.|it|MODAL.TOTALIZZ.");
    v.handling(frame::LockRule);
    v.enum_type(1, entries);
}

template <int N>
void VarValidity_TOTMODE(frame::Variable& v) {
    v.validity(totalizer_assigned<N>);
}

template <int N>
void VarAttrs_TOTRST(frame::Variable& v) {
    v.validity(totalizer_assigned<N>);
    v.classes({2});
    v.label(u"|en|RESET TOTAL.|de|RESET ZÄHLER|fr|RAZ TOTALIS.|it|RESET TOTALIZZ.");
    v.handling(frame::LockRule);
    v.enum_type(1, no_yes());
}

template <int N>
void VarValidity_TOTRST(frame::Variable& v) {
    v.validity(totalizer_assigned<N>);
}

// Sum: written in service access only; its unit follows the totalizer's
// volume unit.
template <int N>
void VarAttrs_TOTSUM(frame::Variable& v) {
    // Indexed by N - 1: N of 2 picks index 1, the SUM 2 texts; only N of 1 to 3 are instantiated
    // below, which keeps the index within the three rows.
    static constexpr frame::Name labels[] = {u"|en|SUM 1|de|SUMME 1|fr|SUM 1|it|SOMMA 1",
                                             u"|en|SUM 2|de|SUMME 2|fr|SUM 2|it|SOMMA 2",
                                             u"|en|SUM 3|de|SUMME 3|fr|SUM 3|it|SOMMA 3"};
    v.validity(totalizer_assigned<N>);
    v.classes({2, 9});
    v.label(labels[N - 1]);
    v.handling(frame::ServiceLockRule);
    v.unit(TOTUNITVOL<N>, VolumeUnitTexts);
    v.float_type().format(u"7.4f").min(-no_limit).max(no_limit);
}

template <int N>
void VarValidity_TOTSUM(frame::Variable& v) {
    v.validity(totalizer_assigned<N>);
}

// Overflow: counts of 1e7 volume units.
template <int N>
void VarAttrs_TOTOVERFLOW(frame::Variable& v) {
    v.validity(totalizer_assigned<N>);
    v.classes({2, 9});
    v.label(u"|en|OVERFLOW|de|ÜBERLAUF|fr|SUR DEBIT|it|SUPERAMENTO PORT");
    v.handling(frame::ServiceLockRule);
    // Keyed by the same TOTUNITVOL<N> as the sum but looked up in TotalizerOverflowUnitTexts, so
    // the overflow's unit text comes from a table of its own for each volume unit code.
    v.unit(TOTUNITVOL<N>, TotalizerOverflowUnitTexts);
    v.float_type().format(u"7.0f").min(-no_limit).max(no_limit);
}

template <int N>
void VarValidity_TOTOVERFLOW(frame::Variable& v) {
    v.validity(totalizer_assigned<N>);
}

// Explicit instantiation definitions: each N gets all twelve builders compiled here, so other
// files can call them for N of 1 to 3 with only their declarations.
#define DEVICE_TOTALIZER_INSTANCES(N)                            \
    template void VarAttrs_TOTASSIGN<N>(frame::Variable&);       \
    template void VarValidity_TOTASSIGN<N>(frame::Variable&);    \
    template void VarAttrs_TOTUNITVOL<N>(frame::Variable&);      \
    template void VarValidity_TOTUNITVOL<N>(frame::Variable&);   \
    template void VarAttrs_TOTMODE<N>(frame::Variable&);         \
    template void VarValidity_TOTMODE<N>(frame::Variable&);      \
    template void VarAttrs_TOTRST<N>(frame::Variable&);          \
    template void VarValidity_TOTRST<N>(frame::Variable&);       \
    template void VarAttrs_TOTSUM<N>(frame::Variable&);          \
    template void VarValidity_TOTSUM<N>(frame::Variable&);       \
    template void VarAttrs_TOTOVERFLOW<N>(frame::Variable&);     \
    template void VarValidity_TOTOVERFLOW<N>(frame::Variable&);
DEVICE_TOTALIZER_INSTANCES(1)
DEVICE_TOTALIZER_INSTANCES(2)
DEVICE_TOTALIZER_INSTANCES(3)
#undef DEVICE_TOTALIZER_INSTANCES

// The inventory counters: shown in service access only (not to the
// administrator), never written.
void VarAttrs_TOTSUMINVENT(frame::Variable& v) {
    v.validity(service_access);
    v.classes({2, 9});
    v.label(u"|en|SUM INVENTORY|de|SUMME INVENTAR|fr|TOTAL GENERAL|it|SOMMA INVENTARIO");
    v.handling(frame::ReadOnly);
    // A fixed unit, not tied to any TOTUNITVOL<N>: the inventory sum reads in cubic metres
    // whatever units the totalizers use.
    v.unit(u"|en|m³");
    v.float_type().format(u"7.4f").min(-no_limit).max(no_limit);
}

void VarValidity_TOTSUMINVENT(frame::Variable& v) { v.validity(service_access); }

void VarAttrs_TOTOVERFLOWINVENT(frame::Variable& v) {
    v.validity(service_access);
    v.classes({2, 9});
    v.label(u"|en|OVERFL. INVENT.|de|ÜBERLAUF INVENT.|fr|DEPASS.TOT.GEN.|it|INVENT. SUPERAM.");
    v.handling(frame::ReadOnly);
    // Fixed unit with an E7 prefix on the sum's m³, and zero decimals as for the per-totalizer
    // overflows.
    v.unit(u"|en|E7 m³");
    v.float_type().format(u"7.0f").min(-no_limit).max(no_limit);
}

void VarValidity_TOTOVERFLOWINVENT(frame::Variable& v) { v.validity(service_access); }

void VarAttrs_TOTALLRST(frame::Variable& v) {
    v.validity();
    v.classes({2});
    v.label(u"|en|RESET ALL TOTAL.|de|RESET ALLE ZÄHL.|fr|RAZ TOUS TOTALIS|it|RESET TUTTI TOT.");
    v.handling(frame::LockRule);
    v.enum_type(1, no_yes());
}

void VarValidity_TOTALLRST(frame::Variable& v) { v.validity(); }

// Failsafe mode of all totalizers: OFF is offered to the administrator only;
// the limit stays 3.
void VarAttrs_TOTALLFAILSAFEMODE(frame::Variable& v) {
    // The when clause adds entry 3 only while administrator_access holds; entries 0 to 2 carry no
    // condition.
    static const frame::Enumeration entries =
        frame::Enumeration()
            .entry(0, u"|en|STOP|de|ANHALTEN|fr|STOP|it|STOP")
            .entry(1, u"|en|ACTUAL VALUE|de|AKTUELLER WERT|fr|VAL. INSTANTANEE|it|VALORE ATTUALE")
            .entry(2, u"|en|HOLD VALUE|de|LETZTER WERT|fr|BLOCAGE DERN.VAL|it|ULTIMO VALORE")
            .when(administrator_access, {{3, u"|en|OFF|de|AUS|fr|ARRET|it|INATTIVO", u"", {}}});
    v.validity();
    v.classes({2});
    v.label(u"|en|FAILSAFE ALL TOT|de|FEHLERVERHALTEN|fr|MODE DEFAUT TOT.|it|FL.SF.TUTTI TOT.");
    v.handling(frame::LockRule);
    v.enum_type(1, entries);
}

void VarValidity_TOTALLFAILSAFEMODE(frame::Variable& v) { v.validity(); }

}  // namespace device
