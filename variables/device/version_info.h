// The version and hardware information of the device's modules: serial
// number, amplifier, transmitter data memory (V-MEM), option module (K-MODL),
// I/O module and the I/O sub-modules 1 to 4. All read only.
#pragma once

#include "frame/builders.h"
#include "frame/condition.h"
#include "frame/texts.h"
#include "frame/variable.h"
#include "hart/device_model.h"
#include "variables/device/conditions.h"
#include "variables/device/texts.h"

namespace device {

// The option module: its hardware revision while it reports a status other
// than 0 (no hardware); its software revision and system options then, or in
// service access. Every operand is read on every call, even after an earlier
// one has decided the result.
inline constexpr frame::Operand VERSIONINFOKMODLSTATUS = frame::var(u"VERSIONINFOKMODLSTATUS");
inline constexpr int option_module_missing = 0;  // the status "no hardware"
inline constexpr auto option_module_present = VERSIONINFOKMODLSTATUS != option_module_missing;
inline constexpr auto option_module_present_or_service = option_module_present || service_access;

// I/O sub-module N (1 to 4), one traits entry per kind: when its revisions
// and type are shown (present) and when its identifiers and product number
// are (service). Sub-modules 2 to 4 are present while a known module sits in
// their slot, and need service access besides for the rest.
template <int N>
struct SubModule {
    static constexpr auto present = device_model::sub_module<N>;
    static constexpr auto service = present && service_access;
};

// Sub-module 1 is part of the I/O module: always present, its identifiers
// shown at service access.
template <>
struct SubModule<1> {
    static constexpr auto present = frame::always_valid;
    static constexpr auto service = service_access;
};

namespace detail {

// Class 2, the label, read only, then the type on the variable's own type
// object: ASCII of a size, or an enumeration.
inline void describe(frame::Variable& v, frame::Name label) {
    v.classes({2});
    v.label(label);
    v.handling(frame::ReadOnly);
}
inline void text(frame::Variable& v, frame::Name label, SHORT size) {
    describe(v, label);
    v.ascii_type(size);
}
inline void choice(frame::Variable& v, frame::Name label, const frame::Enumeration& entries) {
    describe(v, label);
    v.enum_type(1, entries);
}

// The device's I/O type codes (a code set of their own: a current output is
// 4 here, 96 in the I/O module table).
inline constexpr frame::EnumEntry io_types[] = {
    {0, texts::unknown},
    {1, u"|en|PROFIBUS DP"},
    {2, u"|en|PROFIBUS PA"},
    {3, u"|en|FF MODULE"},
    {4, texts::current_output},
    {5, texts::pulse_frequency_output},
    {6, u"|en|STATUS/REL.OUT.|de|STATUS/REL.AUSG|fr|SORTIE REL/ETAT|it|STATO USC.RELE"},
    {7, frame::texts::status_input},
    {8, u"|en|CURRENT INPUT|de|STROMEINGANG|fr|ENTREE COURANT|it|INGRES.CORRENTE"},
    {9, u"|en|I/O Kestun61"},
    {10, u"|en|I/O X0"},
    {11, u"|en|I/O X3"},
};

inline constexpr frame::EnumEntry option_module_states[] = {
    {option_module_missing, u"|en|NO K-MODL HW|de|KEINE K-MODL HW|fr|NO K-MODL HW|it|NO K-MODL HW"},
    {1, u"|en|K-MODL OK|de|K-MODL OK|fr|K-MODL OK|it|K-MODL OK"},
    {2, frame::texts::demonstration},
    {3, frame::texts::service_analysis},
    {4, u"|en|P-TYPE K-MODL|de|P-TYPE K-MODL|fr|P-TYPE K-MODL|it|P-TYPE K-MODL"},
    {5, texts::unknown},
    {6, u"|en|SER. NUM. WRONG|de|SER. NUM. FALSCH|fr|SER. NUM. WRONG|it|SER. NUM. WRONG"},
    {7, u"|en|FAILURE|de|STÖRUNG|fr|DEFAUT|it|GUASTO"},
    {8, texts::critical_failure},
    {9, frame::texts::device_id},
};

inline constexpr frame::EnumEntry system_options[] = {
    {0, u"|en|NO ENTRY|de|KEIN EINTRAG|fr|PAS DONN.ENTR.|it|NO INGRESSO"},
};

inline constexpr SHORT module_size = 16;     // serial number, amplifier, V-MEM, option module
inline constexpr SHORT io_module_size = 17;  // I/O module and sub-modules

}  // namespace detail

// Serial number, amplifier and transmitter data memory.

inline void VarAttrs_VERSIONINFODEVICEPRODID(frame::Variable& v) {
    detail::text(v, u"|en|SERIAL NUMBER|de|SERIENNUMMER|fr|NUMERO DE SERIE|it|NUMERO SERIE", detail::module_size);
}

inline void VarAttrs_VERSIONINFOAMPHWREV(frame::Variable& v) {
    detail::text(v, u"|en|HW-REV. AMP.|de|HW-REV. VERSTÄR.|fr|VERS.HARDW.CAPT.|it|SENSORE REV. HW",
                 detail::module_size);
}

inline void VarAttrs_VERSIONINFOAMPHWID(frame::Variable& v) {
    detail::text(v, u"|en|HW-IDENT. AMP.|de|HW-IDENT. AMP.", detail::module_size);
}

inline void VarAttrs_VERSIONINFOAMPSWREV(frame::Variable& v) {
    detail::text(v, u"|en|SW-REV. AMP.|de|SW-REV. VERSTÄR.", detail::module_size);
}

inline void VarAttrs_VERSIONINFOAMPSWID(frame::Variable& v) {
    detail::text(v, u"|en|SW-IDENT. AMP.|de|SW-IDENT. AMP.", detail::module_size);
}

inline void VarAttrs_VERSIONINFOAMPPRODID(frame::Variable& v) {
    detail::text(v, u"|en|PROD-NO. AMP.|de|PROD-NR.VERSTÄR.", detail::module_size);
}

inline void VarAttrs_VERSIONINFOVMEMSWREV(frame::Variable& v) {
    detail::text(v, u"|en|SW-REV. V-MEM|de|SW-REV. V-MEM", detail::module_size);
}

// Option module.

inline void VarAttrs_VERSIONINFOKMODLSTATUS(frame::Variable& v) {
    detail::choice(v, u"|en|STATUS K-MODL|de|STATUS K-MODL|fr|VER.OPTIO.K-MODL|it|STATO K-MODL",
                   detail::option_module_states);
}

inline void VarAttrs_VERSIONINFOKMODLSWOPTION(frame::Variable& v) {
    detail::choice(v, u"|en|SYSTEM OPTION|de|SYSTEM OPTIONEN|fr|OPTION SYSTEME|it|OPZIONI SISTEMA",
                   detail::system_options);
}

inline void VarAttrs_VERSIONINFOKMODLHWREV(frame::Variable& v) {
    detail::text(v, u"|en|HW-REV. K-MODL|de|HW-REV. K-MODL", detail::module_size);
}

inline void VarAttrs_VERSIONINFOKMODLHWID(frame::Variable& v) {
    detail::text(v, u"|en|HW-IDENT. K-MODL|de|HW-IDENT. K-MODL", detail::module_size);
}

inline void VarAttrs_VERSIONINFOKMODLSWREV(frame::Variable& v) {
    detail::text(v, u"|en|SW-REV. K-MODL|de|SW-REV. K-MODL", detail::module_size);
}

inline void VarAttrs_VERSIONINFOKMODLSWID(frame::Variable& v) {
    detail::text(v, u"|en|SW-IDENT. K-MODL|de|SW-IDENT. K-MODL", detail::module_size);
}

inline void VarAttrs_VERSIONINFOKMODLPRODID(frame::Variable& v) {
    detail::text(v, u"|en|PROD-NO. K-MODL|de|PROD-NO. K-MODL", detail::module_size);
}

// I/O module.

inline void VarAttrs_VERSIONINFOINPOUTPTYPE(frame::Variable& v) {
    detail::choice(v, u"|en|I/O TYPE|de|A/E TYP|fr|TYPE E/S|it|TIPO I/O", detail::io_types);
}

inline void VarAttrs_VERSIONINFOINPOUTPHWREV(frame::Variable& v) {
    detail::text(v, u"|en|HW-REV. I/O|de|HW-REV. A/E", detail::io_module_size);
}

inline void VarAttrs_VERSIONINFOINPOUTPHWID(frame::Variable& v) {
    detail::text(v, u"|en|HW-IDENT. I/O|de|HW-IDENT. I/O", detail::io_module_size);
}

inline void VarAttrs_VERSIONINFOINPOUTPSWREV(frame::Variable& v) {
    detail::text(v, u"|en|SW-REV. I/O|de|SW-REV. A/E", detail::io_module_size);
}

inline void VarAttrs_VERSIONINFOINPOUTPSWID(frame::Variable& v) {
    detail::text(v, u"|en|SW-IDENT. I/O|de|SW-IDENT. I/O", detail::io_module_size);
}

inline void VarAttrs_VERSIONINFOINPOUTPPRODID(frame::Variable& v) {
    detail::text(v, u"|en|PROD-NO. I/O|de|PROD-NR. A/E", detail::io_module_size);
}

// I/O sub-modules: one builder for all four, with the same labels.

inline void VarAttrs_VERSIONINFOSUBINPOUTPTYPE(frame::Variable& v) {
    detail::choice(v, u"|en|SUB-I/O TYPE|de|SUB-A/E TYP|fr|SUB-I/O TYPE|it|SUB-I/O TYPE", detail::io_types);
}

inline void VarAttrs_VERSIONINFOSUBINPOUTPHWREV(frame::Variable& v) {
    detail::text(v, u"|en|HW-REV. SUB-I/O|de|HW-REV. SUB-A/E", detail::io_module_size);
}

inline void VarAttrs_VERSIONINFOSUBINPOUTPHWID(frame::Variable& v) {
    detail::text(v, u"|en|HW-IDENT.SUB-I/O|de|HW-IDENT.SUB-I/O", detail::io_module_size);
}

inline void VarAttrs_VERSIONINFOSUBINPOUTPSWREV(frame::Variable& v) {
    detail::text(v, u"|en|SW-REV. SUB-I/O|de|SW-REV. SUB-A/E", detail::io_module_size);
}

inline void VarAttrs_VERSIONINFOSUBINPOUTPSWID(frame::Variable& v) {
    detail::text(v, u"|en|SW-IDENT.SUB-I/O|de|SW-IDENT.SUB-I/O", detail::io_module_size);
}

inline void VarAttrs_VERSIONINFOSUBINPOUTPPRODID(frame::Variable& v) {
    detail::text(v, u"|en|PROD-NO.SUB-I/O|de|PROD-NR.SUB-A/E", detail::io_module_size);
}

}  // namespace device
