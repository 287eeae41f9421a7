#include "variables/display/access.h"

namespace display {
namespace {

constexpr frame::Name access_code_label = u"|en|ACCESS CODE|de|CODE EINGABE|fr|ENTREE CODE|it|CODICE ACCESSO";

// The customer's code is offered while the device is not locked.
constexpr auto private_code_valid = frame::HMISTATELOCKING != 0;

// The numeric type of the three codes: four digits, 0 to 9999.
void code_type(frame::Variable& v) {
    v.float_type().format(u"4.0f").min(0).max(9999);
}

}  // namespace

void VarAttrs_HMISTATELOCKING(frame::Variable& v) {
    static const frame::Enumeration states =
        frame::Enumeration()
            .entry(0, u"|en|LOCKED|de|VERRIEGELT|fr|VERROUILLE|it|BLOCCATO")
            .entry(1, u"|en|ACCESS CUSTOMER|de|ZUGRIFF KUNDE|fr|ACCES UTILISAT.|it|ACCESSO UTENTE")
            .entry(2, u"|en|ACCESS SERVICE|de|ZUGRIFF SERVICE|fr|ACCES SERVICE|it|ACCESSO SERVICE")
            .entry(3, u"|en|ACCESS ADMINISTR");
    v.validity();
    v.classes({2});
    v.label(u"|en|STATUS ACCESS|de|ZUSTAND ZUGRIFF|fr|ACCES ETAT FONCT|it|STATO ACCESSO");
    v.handling(frame::ReadOnly);
    v.enum_type(1, states);
}

void VarValidity_HMISTATELOCKING(frame::Variable& v) {
    v.validity();
}

void VarAttrs_HMIACCESSCODE(frame::Variable& v) {
    v.validity();
    v.classes({2});
    v.label(access_code_label);
    v.handling(frame::LockRule);
    v.unit(u"|en|");
    code_type(v);
}

void VarValidity_HMIACCESSCODE(frame::Variable& v) {
    v.validity();
}

// The entry field exists only in the host; after an edit the access state is
// decided from the entered code.
void VarAttrs_HMIACCESSCODE_LOCAL(frame::Variable& v) {
    v.validity();
    v.classes({12});
    v.label(access_code_label);
    v.handling(frame::ReadWrite);
    v.unit(u"|en|");
    v.post_edit_actions({u"set_locking_state_offline"});
    code_type(v);
}

void VarValidity_HMIACCESSCODE_LOCAL(frame::Variable& v) {
    v.validity();
}

void VarAttrs_HMIPRIVATECODE(frame::Variable& v) {
    v.validity(private_code_valid);
    v.classes({2});
    v.label(u"|en|DEF.PRIVATE CODE|de|KUNDENCODE|fr|CODE UTILISATEUR|it|CODICE PRIVATO");
    v.handling(frame::CustomerLockRule);
    v.unit(u"|en|");
    v.post_edit_actions({u"give_update_notice"});
    code_type(v);
}

void VarValidity_HMIPRIVATECODE(frame::Variable& v) {
    v.validity(private_code_valid);
}

}  // namespace display
