/*
 * Builders for six HART interface variables of the device: each sets validity, class 2, a label, a
 * handling form and a type. The tag name is writable under a condition and the bus address under
 * LockRule, while the other four are read only. The two switches share one OFF/ON enumeration.
 */
#include "hart/bus_settings.h"

namespace hart::identity {

using frame::Enumeration;
using frame::Variable;

namespace {

// The tag name may be written while write protection is off and the device is
// not locked; both are read on every call.
const frame::Handling tag_name_handling =
    frame::Handling::write_while(frame::var(u"COMMHARTWRITEPROTECT") == 0 && frame::HMISTATELOCKING > 0);

// The entries of both switches.
const Enumeration& off_on() {
    // Built once, on the first call, and then shared; its limit under EnumLimitRule is 1, the
    // largest value, since there are no blocks.
    static const Enumeration entries =
        Enumeration().entry(0, u"|en|OFF|de|AUS|fr|ARRET|it|INATTIVO").entry(1, u"|en|ON|de|EIN|fr|MARCHE|it|ATTIVO");
    return entries;
}

}  // namespace

void VarAttrs_COMMHARTTAGNAME(Variable& v) {
    // Validity comes before the other steps here, as in each builder of this file.
    v.validity();
    v.classes({2});
    v.label(u"|en|TAG NAME|de|MESSSTELLENBEZNG|fr|NOM REPERE|it|NOME TAG");
    v.handling(tag_name_handling);
    v.ascii_type(8);
}

void VarAttrs_COMMHARTBUSADDRESS(Variable& v) {
    v.validity();
    v.classes({2});
    v.label(u"|en|FIELDBUS ADDRESS|de|BUS-ADRESSE|fr|ADRESSE BUS|it|INDIRIZZO BUS");
    v.handling(frame::LockRule);
    v.unit(u"|en|");
    // A float shown two wide with no digits after the point; addresses run from 0 to 15, and the
    // unit text is empty in English.
    v.float_type().format(u"2.0f").min(0).max(15);
}

void VarAttrs_COMMHARTPROTOCOL(Variable& v) {
    v.validity();
    v.classes({2});
    v.label(u"|en|HART PROTOCOL|de|HART PROTOCOL|fr|HART PROTOCOL|it|PROTOCOLLO HART");
    v.handling(frame::ReadOnly);
    v.enum_type(1, off_on());
}

void VarAttrs_COMMHARTWRITEPROTECT(Variable& v) {
    v.validity();
    v.classes({2});
    v.label(u"|en|WRITE PROTECT|de|SCHREIBSCHUTZ|fr|PROTEG.EN ECRIT|it|PROTEZ.SCRITTURA");
    v.handling(frame::ReadOnly);
    v.enum_type(1, off_on());
}

void VarAttrs_COMMHARTMANUFACTID(Variable& v) {
    v.validity();
    v.classes({2});
    v.label(u"|en|MANUFACT ID|de|HERSTELLER ID|fr|MANUFACT ID|it|IDENT.COSTRUT.");
    v.handling(frame::ReadOnly);
    // Sixteen ASCII characters, as for the device id.
    v.ascii_type(16);
}

void VarAttrs_COMMHARTDEVICEID(Variable& v) {
    v.validity();
    v.classes({2});
    v.label(u"|en|DEVICE ID|de|GERÄTE ID|fr|IDENT. APPAREIL|it|IDENTIF.APPAREC.");
    v.handling(frame::ReadOnly);
    v.ascii_type(16);
}

// All six are always valid.
void VarValidity_COMMHARTTAGNAME(Variable& v) {
    v.validity();
}
void VarValidity_COMMHARTBUSADDRESS(Variable& v) {
    v.validity();
}
void VarValidity_COMMHARTPROTOCOL(Variable& v) {
    v.validity();
}
void VarValidity_COMMHARTWRITEPROTECT(Variable& v) {
    v.validity();
}
void VarValidity_COMMHARTMANUFACTID(Variable& v) {
    v.validity();
}
void VarValidity_COMMHARTDEVICEID(Variable& v) {
    v.validity();
}

}  // namespace hart::identity
