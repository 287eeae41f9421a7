/*
 * Builds the attributes of the read-only version variables: serial number, amplifier, transmitter
 * data memory, option module, I/O module and four I/O sub-modules. Each variable's VarAttrs_
 * builder sets its validity and then calls text or choice. These go through describe for class,
 * label and read-only handling before setting the ASCII or enumeration type. A matching
 * VarValidity_ builder sets the same validity again. Validity comes from a few shared rules:
 * always valid, service access, option-module status non-zero, and, for sub-modules 2 to 4,
 * whether their slot holds a module. The sub-module builders are templates on the sub-module
 * number K, instantiated here for K of 1 to 4.
 */
#include "variables/device/version_info.h"

#include "variables/device/conditions.h"

namespace device {

namespace {

// The validity rules. Every operand is read on every call, even after an
// earlier one has decided the result.
constexpr frame::Operand KMODLSTATUS = frame::var(u"VERSIONINFOKMODLSTATUS");
// Status 0 is NO K-MODL HW in the status enumeration below; any other value, including UNKNOWN,
// FAILURE or CRITICAL FAIL., counts as present, so status 7 makes the option module's hardware
// revision valid.
constexpr auto kmodl_present = KMODLSTATUS != 0;
// With service access the rule holds even at status 0, so the option module's software revision
// and system option stay valid when no hardware is reported.
constexpr auto kmodl_present_or_service = KMODLSTATUS != 0 || service_access;

// Slot k (2 to 4) holds a module: its table entry is one of the four module
// codes, read once per code.
template <int K>
constexpr frame::Operand slot_entry = K == 2 ? E2 : K == 3 ? E3 : E4;
// True when slot_entry<K> equals any of the four module codes; if slot_entry<3> equals
// relay_module, sub-module 3's type and revisions become valid, while a code outside the four
// makes them invalid.
template <int K>
constexpr auto slot_fitted = ((slot_entry<K> == current_output_module || slot_entry<K> == pulse_frequency_module) ||
                              slot_entry<K> == relay_module) ||
                             slot_entry<K> == status_input_module;

// Sub-module k's revisions and type: sub-module 1 always, the others while
// their slot is fitted; its identifiers and product number also need service
// access.
template <int K>
void sub_module_validity(frame::Variable& v) {
    // if constexpr keeps the else branch out of K = 1, so slot_entry and slot_fitted are only
    // instantiated for K of 2 to 4.
    if constexpr (K == 1) validity(v, always_valid);
    else validity(v, slot_fitted<K>);
}
template <int K>
void sub_module_service_validity(frame::Variable& v) {
    // Sub-module 4 with a fitted slot but no service access keeps its type and revisions valid
    // while its identifiers and product number are invalid; sub-module 1 needs service access
    // alone.
    if constexpr (K == 1) validity(v, service_access);
    else validity(v, slot_fitted<K> && service_access);
}

// Class 2, the label, read only, then the type on the variable's own type
// object: ASCII of a size, or an enumeration.
void describe(frame::Variable& v, frame::Name label) {
    // describe sets no type; text and choice call it first and then set the type, so every
    // variable built through them is class 2 and read only.
    v.classes({2});
    v.label(label);
    v.handling(frame::ReadOnly);
}
// size goes straight to ascii_type: module_size or io_module_size in this file.
void text(frame::Variable& v, frame::Name label, SHORT size) {
    describe(v, label);
    v.ascii_type(size);
}
void choice(frame::Variable& v, frame::Name label, const frame::Enumeration& entries) {
    describe(v, label);
    v.enum_type(1, entries);
}

// The device's I/O type codes (a code set of their own: a current output is
// 4 here, 96 in the I/O module table).
const frame::Enumeration& io_types() {
    // One static list, built on the first call and shared by the I/O module's type and the types
    // of all four sub-modules.
    static const frame::Enumeration entries =
        frame::Enumeration()
            .entry(0, u"|en|UNKNOWN|de|UNBEKANNT|fr|INCONNUE|it|SCONOSCIUTO")
            .entry(1, u"|en|PROFIBUS DP")
            .entry(2, u"|en|PROFIBUS PA")
            .entry(3, u"|en|FF MODULE")
            .entry(4, u"|en|CURRENT OUTPUT|de|STROMAUSGANG|fr|SORTIE COURANT|it|USCITA CORRENTE")
            .entry(5, u"|en|PULS/FREQ.OUT.|de|IMP/FREQ.AUSG.|fr|SORT.PULS/FREQ|it|USCITA IMP/FREQ")
            .entry(6, u"|en|STATUS/REL.OUT.|de|STATUS/REL.AUSG|fr|SORTIE REL/ETAT|it|STATO USC.RELE")
            .entry(7, u"|en|STATUS INPUT|de|STATUSEINGANG|fr|ENTREE AUX.|it|INGRESSO STATO")
            .entry(8, u"|en|CURRENT INPUT|de|STROMEINGANG|fr|ENTREE COURANT|it|INGRES.CORRENTE")
            .entry(9, u"|en|I/O Kestun61")
            .entry(10, u"|en|I/O X0")
            .entry(11, u"|en|I/O X3");
    return entries;
}

constexpr SHORT module_size = 16;     // serial number, amplifier, V-MEM, option module
constexpr SHORT io_module_size = 17;  // I/O module and sub-modules

}  // namespace

// Serial number, amplifier and transmitter data memory.

void VarAttrs_VERSIONINFODEVICEPRODID(frame::Variable& v) {
    // Each VarValidity_ builder below repeats the rule its VarAttrs_ builder sets first; the two
    // must be changed together.
    validity(v, always_valid);
    text(v, u"|en|SERIAL NUMBER|de|SERIENNUMMER|fr|NUMERO DE SERIE|it|NUMERO SERIE", module_size);
}
void VarValidity_VERSIONINFODEVICEPRODID(frame::Variable& v) { validity(v, always_valid); }

void VarAttrs_VERSIONINFOAMPHWREV(frame::Variable& v) {
    validity(v, always_valid);
    text(v, u"|en|HW-REV. AMP.|de|HW-REV. VERSTÄR.|fr|VERS.HARDW.CAPT.|it|SENSORE REV. HW", module_size);
}
void VarValidity_VERSIONINFOAMPHWREV(frame::Variable& v) { validity(v, always_valid); }

void VarAttrs_VERSIONINFOAMPHWID(frame::Variable& v) {
    // In every module below, identifiers and product numbers need service access, while revisions
    // follow that module's own rule, which here is no condition.
    validity(v, service_access);
    text(v, u"|en|HW-IDENT. AMP.|de|HW-IDENT. AMP.", module_size);
}
void VarValidity_VERSIONINFOAMPHWID(frame::Variable& v) { validity(v, service_access); }

void VarAttrs_VERSIONINFOAMPSWREV(frame::Variable& v) {
    validity(v, always_valid);
    text(v, u"|en|SW-REV. AMP.|de|SW-REV. VERSTÄR.", module_size);
}
void VarValidity_VERSIONINFOAMPSWREV(frame::Variable& v) { validity(v, always_valid); }

void VarAttrs_VERSIONINFOAMPSWID(frame::Variable& v) {
    validity(v, service_access);
    text(v, u"|en|SW-IDENT. AMP.|de|SW-IDENT. AMP.", module_size);
}
void VarValidity_VERSIONINFOAMPSWID(frame::Variable& v) { validity(v, service_access); }

void VarAttrs_VERSIONINFOAMPPRODID(frame::Variable& v) {
    validity(v, service_access);
    text(v, u"|en|PROD-NO. AMP.|de|PROD-NR.VERSTÄR.", module_size);
}
void VarValidity_VERSIONINFOAMPPRODID(frame::Variable& v) { validity(v, service_access); }

void VarAttrs_VERSIONINFOVMEMSWREV(frame::Variable& v) {
    validity(v, always_valid);
    text(v, u"|en|SW-REV. V-MEM|de|SW-REV. V-MEM", module_size);
}
void VarValidity_VERSIONINFOVMEMSWREV(frame::Variable& v) { validity(v, always_valid); }

// Option module.

void VarAttrs_VERSIONINFOKMODLSTATUS(frame::Variable& v) {
    // Built once; these are the status codes that kmodl_present compares with 0.
    static const frame::Enumeration entries =
        frame::Enumeration()
            .entry(0, u"|en|NO K-MODL HW|de|KEINE K-MODL HW|fr|NO K-MODL HW|it|NO K-MODL HW")
            .entry(1, u"|en|K-MODL OK|de|K-MODL OK|fr|K-MODL OK|it|K-MODL OK")
            .entry(2, u"|en|DEMONSTRATION|de|DEMONSTRATION|fr|DEMONSTRATION|it|DEMONSTRATION")
            .entry(3, u"|en|SERVICE&ANALYSIS|de|SERVICE&ANALYSE|fr|MAINTENANCE|it|SERVICE/ANALISI")
            .entry(4, u"|en|P-TYPE K-MODL|de|P-TYPE K-MODL|fr|P-TYPE K-MODL|it|P-TYPE K-MODL")
            .entry(5, u"|en|UNKNOWN|de|UNBEKANNT|fr|INCONNUE|it|SCONOSCIUTO")
            .entry(6, u"|en|SER. NUM. WRONG|de|SER. NUM. FALSCH|fr|SER. NUM. WRONG|it|SER. NUM. WRONG")
            .entry(7, u"|en|FAILURE|de|STÖRUNG|fr|DEFAUT|it|GUASTO")
            .entry(8, u"|en|CRITICAL FAIL.|de|SCHWERER FEHLR|fr|ERR.CRITIQUE|it|GUASTO CRITICO")
            .entry(9, u"|en|DEVICE ID|de|GERÄTE ID|fr|IDENT. APPAREIL|it|IDENTIF.APPAREC.");
    validity(v, always_valid);
    choice(v, u"|en|STATUS K-MODL|de|STATUS K-MODL|fr|VER.OPTIO.K-MODL|it|STATO K-MODL", entries);
}
void VarValidity_VERSIONINFOKMODLSTATUS(frame::Variable& v) { validity(v, always_valid); }

void VarAttrs_VERSIONINFOKMODLSWOPTION(frame::Variable& v) {
    // Only value 0 has a text; any other value of the system option has no entry in this list.
    static const frame::Enumeration entries =
        frame::Enumeration().entry(0, u"|en|NO ENTRY|de|KEIN EINTRAG|fr|PAS DONN.ENTR.|it|NO INGRESSO");
    validity(v, kmodl_present_or_service);
    choice(v, u"|en|SYSTEM OPTION|de|SYSTEM OPTIONEN|fr|OPTION SYSTEME|it|OPZIONI SISTEMA", entries);
}
void VarValidity_VERSIONINFOKMODLSWOPTION(frame::Variable& v) { validity(v, kmodl_present_or_service); }

void VarAttrs_VERSIONINFOKMODLHWREV(frame::Variable& v) {
    // The hardware revision needs the module reported present; unlike the software revision,
    // service access alone does not make it valid.
    validity(v, kmodl_present);
    text(v, u"|en|HW-REV. K-MODL|de|HW-REV. K-MODL", module_size);
}
void VarValidity_VERSIONINFOKMODLHWREV(frame::Variable& v) { validity(v, kmodl_present); }

void VarAttrs_VERSIONINFOKMODLHWID(frame::Variable& v) {
    // Depends on service access only, not on the status, so in service access it is valid even at
    // status 0.
    validity(v, service_access);
    text(v, u"|en|HW-IDENT. K-MODL|de|HW-IDENT. K-MODL", module_size);
}
void VarValidity_VERSIONINFOKMODLHWID(frame::Variable& v) { validity(v, service_access); }

void VarAttrs_VERSIONINFOKMODLSWREV(frame::Variable& v) {
    validity(v, kmodl_present_or_service);
    text(v, u"|en|SW-REV. K-MODL|de|SW-REV. K-MODL", module_size);
}
void VarValidity_VERSIONINFOKMODLSWREV(frame::Variable& v) { validity(v, kmodl_present_or_service); }

void VarAttrs_VERSIONINFOKMODLSWID(frame::Variable& v) {
    validity(v, service_access);
    text(v, u"|en|SW-IDENT. K-MODL|de|SW-IDENT. K-MODL", module_size);
}
void VarValidity_VERSIONINFOKMODLSWID(frame::Variable& v) { validity(v, service_access); }

void VarAttrs_VERSIONINFOKMODLPRODID(frame::Variable& v) {
    validity(v, service_access);
    text(v, u"|en|PROD-NO. K-MODL|de|PROD-NO. K-MODL", module_size);
}
void VarValidity_VERSIONINFOKMODLPRODID(frame::Variable& v) { validity(v, service_access); }

// I/O module.

void VarAttrs_VERSIONINFOINPOUTPTYPE(frame::Variable& v) {
    // Always valid and typed by io_types, the same codes the sub-modules' types use.
    validity(v, always_valid);
    choice(v, u"|en|I/O TYPE|de|A/E TYP|fr|TYPE E/S|it|TIPO I/O", io_types());
}
void VarValidity_VERSIONINFOINPOUTPTYPE(frame::Variable& v) { validity(v, always_valid); }

void VarAttrs_VERSIONINFOINPOUTPHWREV(frame::Variable& v) {
    validity(v, always_valid);
    // The I/O module's texts use io_module_size, one more than the module_size of the other
    // modules.
    text(v, u"|en|HW-REV. I/O|de|HW-REV. A/E", io_module_size);
}
void VarValidity_VERSIONINFOINPOUTPHWREV(frame::Variable& v) { validity(v, always_valid); }

void VarAttrs_VERSIONINFOINPOUTPHWID(frame::Variable& v) {
    validity(v, service_access);
    text(v, u"|en|HW-IDENT. I/O|de|HW-IDENT. I/O", io_module_size);
}
void VarValidity_VERSIONINFOINPOUTPHWID(frame::Variable& v) { validity(v, service_access); }

void VarAttrs_VERSIONINFOINPOUTPSWREV(frame::Variable& v) {
    validity(v, always_valid);
    text(v, u"|en|SW-REV. I/O|de|SW-REV. A/E", io_module_size);
}
void VarValidity_VERSIONINFOINPOUTPSWREV(frame::Variable& v) { validity(v, always_valid); }

void VarAttrs_VERSIONINFOINPOUTPSWID(frame::Variable& v) {
    validity(v, service_access);
    text(v, u"|en|SW-IDENT. I/O|de|SW-IDENT. I/O", io_module_size);
}
void VarValidity_VERSIONINFOINPOUTPSWID(frame::Variable& v) { validity(v, service_access); }

void VarAttrs_VERSIONINFOINPOUTPPRODID(frame::Variable& v) {
    validity(v, service_access);
    text(v, u"|en|PROD-NO. I/O|de|PROD-NR. A/E", io_module_size);
}
void VarValidity_VERSIONINFOINPOUTPPRODID(frame::Variable& v) { validity(v, service_access); }

// I/O sub-modules: the same labels for all four.

template <int K>
void VarAttrs_VERSIONINFOSUBINPOUTPTYPE(frame::Variable& v) {
    // Sub-module 1's type is always valid; sub-module 2's type is valid only while slot_entry<2>
    // holds one of the four module codes.
    sub_module_validity<K>(v);
    choice(v, u"|en|SUB-I/O TYPE|de|SUB-A/E TYP|fr|SUB-I/O TYPE|it|SUB-I/O TYPE", io_types());
}
template <int K>
void VarValidity_VERSIONINFOSUBINPOUTPTYPE(frame::Variable& v) {
    sub_module_validity<K>(v);
}

template <int K>
void VarAttrs_VERSIONINFOSUBINPOUTPHWREV(frame::Variable& v) {
    sub_module_validity<K>(v);
    text(v, u"|en|HW-REV. SUB-I/O|de|HW-REV. SUB-A/E", io_module_size);
}
template <int K>
void VarValidity_VERSIONINFOSUBINPOUTPHWREV(frame::Variable& v) {
    sub_module_validity<K>(v);
}

template <int K>
void VarAttrs_VERSIONINFOSUBINPOUTPHWID(frame::Variable& v) {
    // For K of 2 to 4 both a fitted slot and service access are required.
    sub_module_service_validity<K>(v);
    text(v, u"|en|HW-IDENT.SUB-I/O|de|HW-IDENT.SUB-I/O", io_module_size);
}
template <int K>
void VarValidity_VERSIONINFOSUBINPOUTPHWID(frame::Variable& v) {
    sub_module_service_validity<K>(v);
}

template <int K>
void VarAttrs_VERSIONINFOSUBINPOUTPSWREV(frame::Variable& v) {
    sub_module_validity<K>(v);
    text(v, u"|en|SW-REV. SUB-I/O|de|SW-REV. SUB-A/E", io_module_size);
}
template <int K>
void VarValidity_VERSIONINFOSUBINPOUTPSWREV(frame::Variable& v) {
    sub_module_validity<K>(v);
}

template <int K>
void VarAttrs_VERSIONINFOSUBINPOUTPSWID(frame::Variable& v) {
    sub_module_service_validity<K>(v);
    text(v, u"|en|SW-IDENT.SUB-I/O|de|SW-IDENT.SUB-I/O", io_module_size);
}
template <int K>
void VarValidity_VERSIONINFOSUBINPOUTPSWID(frame::Variable& v) {
    sub_module_service_validity<K>(v);
}

template <int K>
void VarAttrs_VERSIONINFOSUBINPOUTPPRODID(frame::Variable& v) {
    sub_module_service_validity<K>(v);
    text(v, u"|en|PROD-NO.SUB-I/O|de|PROD-NR.SUB-A/E", io_module_size);
}
template <int K>
void VarValidity_VERSIONINFOSUBINPOUTPPRODID(frame::Variable& v) {
    sub_module_service_validity<K>(v);
}

// Explicit instantiation definitions of all twelve sub-module builders for each K, so other files
// can call them with only their declarations.
#define DEVICE_SUB_MODULE_INSTANCES(K)                                        \
    template void VarAttrs_VERSIONINFOSUBINPOUTPTYPE<K>(frame::Variable&);    \
    template void VarValidity_VERSIONINFOSUBINPOUTPTYPE<K>(frame::Variable&); \
    template void VarAttrs_VERSIONINFOSUBINPOUTPHWREV<K>(frame::Variable&);   \
    template void VarValidity_VERSIONINFOSUBINPOUTPHWREV<K>(frame::Variable&); \
    template void VarAttrs_VERSIONINFOSUBINPOUTPHWID<K>(frame::Variable&);    \
    template void VarValidity_VERSIONINFOSUBINPOUTPHWID<K>(frame::Variable&); \
    template void VarAttrs_VERSIONINFOSUBINPOUTPSWREV<K>(frame::Variable&);   \
    template void VarValidity_VERSIONINFOSUBINPOUTPSWREV<K>(frame::Variable&); \
    template void VarAttrs_VERSIONINFOSUBINPOUTPSWID<K>(frame::Variable&);    \
    template void VarValidity_VERSIONINFOSUBINPOUTPSWID<K>(frame::Variable&); \
    template void VarAttrs_VERSIONINFOSUBINPOUTPPRODID<K>(frame::Variable&);  \
    template void VarValidity_VERSIONINFOSUBINPOUTPPRODID<K>(frame::Variable&);
// K runs from 1 to 4: the unconditional case for 1 and the slot_fitted cases for 2 to 4.
DEVICE_SUB_MODULE_INSTANCES(1)
DEVICE_SUB_MODULE_INSTANCES(2)
DEVICE_SUB_MODULE_INSTANCES(3)
DEVICE_SUB_MODULE_INSTANCES(4)
#undef DEVICE_SUB_MODULE_INSTANCES

}  // namespace device
