// The device's own parameters for its HART interface: tag name, bus address,
// protocol and write protection switches, manufacturer and device ids as
// texts. All six are always valid; each builder makes the steps that follow
// validity.
#pragma once

#include "frame/texts.h"
#include "frame/variable.h"
#include "hart/device_model.h"
#include "hart/lock_rules.h"

namespace hart::identity {

namespace detail {

// The tag name may be written while write protection is off and the device is
// not locked; both are read on every call.
inline const frame::Handling tag_name_handling =
    frame::Handling::write_while(device_model::write_protection_off && device_model::unlocked);

}  // namespace detail

inline void VarAttrs_COMMHARTTAGNAME(frame::Variable& v) {
    v.classes({2});
    v.label(frame::texts::tag_name);
    v.handling(detail::tag_name_handling);
    v.ascii_type(8);
}

inline void VarAttrs_COMMHARTBUSADDRESS(frame::Variable& v) {
    v.classes({2});
    v.label(u"|en|FIELDBUS ADDRESS|de|BUS-ADRESSE|fr|ADRESSE BUS|it|INDIRIZZO BUS");
    v.handling(device_model::LockRule);
    v.unit(u"|en|");
    v.float_type().format(u"2.0f").min(0).max(15);
}

inline void VarAttrs_COMMHARTPROTOCOL(frame::Variable& v) {
    v.classes({2});
    v.label(u"|en|HART PROTOCOL|de|HART PROTOCOL|fr|HART PROTOCOL|it|PROTOCOLLO HART");
    v.handling(frame::ReadOnly);
    v.enum_type(1, frame::texts::off_on);
}

inline void VarAttrs_COMMHARTWRITEPROTECT(frame::Variable& v) {
    v.classes({2});
    v.label(u"|en|WRITE PROTECT|de|SCHREIBSCHUTZ|fr|PROTEG.EN ECRIT|it|PROTEZ.SCRITTURA");
    v.handling(frame::ReadOnly);
    v.enum_type(1, frame::texts::off_on);
}

inline void VarAttrs_COMMHARTMANUFACTID(frame::Variable& v) {
    v.classes({2});
    v.label(u"|en|MANUFACT ID|de|HERSTELLER ID|fr|MANUFACT ID|it|IDENT.COSTRUT.");
    v.handling(frame::ReadOnly);
    v.ascii_type(16);
}

inline void VarAttrs_COMMHARTDEVICEID(frame::Variable& v) {
    v.classes({2});
    v.label(frame::texts::device_id);
    v.handling(frame::ReadOnly);
    v.ascii_type(16);
}

}  // namespace hart::identity
