// The access state and the access codes: the state that gates writing
// throughout the description, the code entry field, the device's access code
// and the customer's own code.
#pragma once

#include "frame/variable.h"
#include "hart/device_model.h"
#include "hart/lock_rules.h"

namespace display {

inline constexpr frame::Name access_code_label = u"|en|ACCESS CODE|de|CODE EINGABE|fr|ENTREE CODE|it|CODICE ACCESSO";

// The customer's code is offered while the device is not locked.
inline constexpr auto private_code_valid = device_model::not_locked;

namespace detail {

// The numeric type of the three codes: four digits, 0 to 9999.
inline void code_type(frame::Variable& v) {
    v.float_type().format(u"4.0f").min(0).max(9999);
}

}  // namespace detail

inline constexpr frame::EnumEntry access_states[] = {
    {device_model::Access::locked, u"|en|LOCKED|de|VERRIEGELT|fr|VERROUILLE|it|BLOCCATO"},
    {device_model::Access::customer, u"|en|ACCESS CUSTOMER|de|ZUGRIFF KUNDE|fr|ACCES UTILISAT.|it|ACCESSO UTENTE"},
    {device_model::Access::service, u"|en|ACCESS SERVICE|de|ZUGRIFF SERVICE|fr|ACCES SERVICE|it|ACCESSO SERVICE"},
    {device_model::Access::administrator, u"|en|ACCESS ADMINISTR"},
};

inline void VarAttrs_HMISTATELOCKING(frame::Variable& v) {
    v.classes({2});
    v.label(u"|en|STATUS ACCESS|de|ZUSTAND ZUGRIFF|fr|ACCES ETAT FONCT|it|STATO ACCESSO");
    v.handling(frame::ReadOnly);
    v.enum_type(1, access_states);
}

inline void VarAttrs_HMIACCESSCODE(frame::Variable& v) {
    v.classes({2});
    v.label(access_code_label);
    v.handling(device_model::LockRule);
    v.unit(u"|en|");
    detail::code_type(v);
}

// The entry field exists only in the host; after an edit the access state is
// decided from the entered code.
inline void VarAttrs_HMIACCESSCODE_LOCAL(frame::Variable& v) {
    v.classes({12});
    v.label(access_code_label);
    v.handling(frame::ReadWrite);
    v.unit(u"|en|");
    v.post_edit_actions({u"set_locking_state_offline"});
    detail::code_type(v);
}

inline void VarAttrs_HMIPRIVATECODE(frame::Variable& v) {
    v.classes({2});
    v.label(u"|en|DEF.PRIVATE CODE|de|KUNDENCODE|fr|CODE UTILISATEUR|it|CODICE PRIVATO");
    v.handling(device_model::CustomerLockRule);
    v.unit(u"|en|");
    v.post_edit_actions({u"give_update_notice"});
    detail::code_type(v);
}

}  // namespace display
