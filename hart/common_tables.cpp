/*
 * Sets the attributes of five identity variables. Four are enumeration tables typed through
 * table(), and the private label distributor copies its rows from the company table by name. Each
 * table's entries are built once, in a function-local static on the first call, and reused. The
 * company and write protect tables end with the same four rows, 250 to 253. The VarValidity
 * functions leave their variables untouched.
 */
#include "hart/common_tables.h"

#include <string>

#include "hart/identity_codes.h"

namespace hart::identity {

using frame::Enumeration;
using frame::Variable;

namespace {

// The four rows that the company table and the write protect table share.
constexpr frame::Name not_used =
    u"Not used"
    u"|fr|Non utilisé"
    u"|de|Nicht verwendet"
    u"|kt|siyousinai";
constexpr frame::Name none =
    u"None"
    u"|fr|Néant"
    u"|de|Kein"
    u"|kt|nasi";
constexpr frame::Name unknown =
    u"Unknown"
    u"|fr|Inconnu"
    u"|de|Unbekannt"
    u"|kt|mikakuninn";
constexpr frame::Name special =
    u"Spcl"
    u"|fr|Spécial"
    u"|de|Sonder"
    u"|kt|supesyaru";

// Appends 250, 251, 252 and 253 in that order. It returns the same enumeration by reference, so
// the table lambdas can end with return shared_rows(e).
Enumeration& shared_rows(Enumeration& e) {
    return e.entry(250, not_used).entry(251, none).entry(252, unknown).entry(253, special);
}

// Rows 1 to 113 of the company table: the maker's row carries its name, every
// other row reads "Manufacturer" and its code.
constexpr int first_company = 1;
constexpr int last_company = 113;

// Code 5, for example, gives "Manufacturer 5", and manufacturer_code gives maker_text.
// std::to_string yields ASCII digits, so widening each char to char16_t keeps them unchanged.
std::u16string company_text(int code) {
    if (code == manufacturer_code) return std::u16string(maker_text);
    std::u16string text = u"Manufacturer ";
    for (char c : std::to_string(code)) text += static_cast<char16_t>(c);
    return text;
}

// The four tables: type with entries, then class 12; no label, help or handling.
void table(Variable& v, const Enumeration& entries) {
    // The entries go in as the enumeration type, then class 12 is set.
    v.enum_type(1, entries);
    v.classes({12});
}

}  // namespace

void VarAttrs_company_identification_code(Variable& v) {
    // The lambda runs once, on the first call. Concurrent first calls wait for that one
    // initialization.
    static const Enumeration entries = [] {
        Enumeration e;
        // Codes 1 to 113 inclusive give 113 rows, and shared_rows adds four more, for 117.
        for (int code = first_company; code <= last_company; ++code) e.entry(code, company_text(code));
        return shared_rows(e);
    }();
    table(v, entries);
}

void VarAttrs_write_protect_code(Variable& v) {
    static const Enumeration entries = [] {
        Enumeration e;
        // Each entry here takes two texts: a short label and a longer description.
        e.entry(0,
                u"No"
                u"|fr|Non"
                u"|de|Nein"
                u"|kt|.b.No.e.",
                u"Not Write Protected"
                u"|fr|Non protégé en écriture"
                u"|de|Nicht schreibgesch."
                u"|kt|kakikomikinnsini naltuteimasenn");
        e.entry(1,
                u"Yes"
                u"|fr|Oui"
                u"|de|Ja"
                u"|kt|.b.Yes.e.",
                u"Write Protected"
                u"|fr|Protégé en écriture"
                u"|de|Schreibgeschützt"
                u"|kt|kakikomikinnsi desu");
        return shared_rows(e);
    }();
    table(v, entries);
}

// The values 1, 2 and 4 are single bits. There is no entry for 0 and no shared rows.
void VarAttrs_flag_assignment(Variable& v) {
    static const Enumeration entries = Enumeration()
                                           .entry(1,
                                                  u"Multisnsr dev"
                                                  u"|fr|App multicapteur"
                                                  u"|de|Mehrsensorengerät"
                                                  u"|kt|marutisennsa- debaisu",
                                                  u"Multi Sensor Field Device"
                                                  u"|fr|Instrument multicapteur"
                                                  u"|de|Mehrfachsensor Feldgerät"
                                                  u"|kt|marutisennsa- fwi-rudodebaisu")
                                           .entry(2,
                                                  u"Command #39, EEPROM cntrl, required"
                                                  u"|fr|Cde 39, EEPROM req"
                                                  u"|de|Befehl #39, EEPROM Steuerung benöt."
                                                  u"|kt|komanndo #39, .b.EEPROM .e.konntoro-ru, rikuesuto")
                                           .entry(4,
                                                  u"Protocol bridge dev"
                                                  u"|fr|Conv protocole"
                                                  u"|de|Ger.z.Protokollums."
                                                  u"|kt|purotokoru buriltuzi debaisu");
    table(v, entries);
}

void VarAttrs_physical_signaling_codes(Variable& v) {
    // Values 0 to 3 and 6 are listed, and 6 reuses the special text of the shared rows.
    static const Enumeration entries = Enumeration()
                                           .entry(0,
                                                  u"Bell 202 current"
                                                  u"|fr|Courant Bell 202"
                                                  u"|de|Bell 202 Strom"
                                                  u"|kt|.b.Bell 202 .e.dennryuu")
                                           .entry(1,
                                                  u"Bell 202 voltage"
                                                  u"|fr|Tension Bell 202"
                                                  u"|de|Bell 202 Spannung"
                                                  u"|kt|.b.Bell 202 .e.dennatu")
                                           .entry(2,
                                                  u"RS-485"
                                                  u"|fr|RS 485"
                                                  u"|kt|.b.RS-485.e.")
                                           .entry(3,
                                                  u"RS-232"
                                                  u"|fr|RS 232"
                                                  u"|de|RS-232"
                                                  u"|kt|.b.RS-232.e.",
                                                  u"Standards designation."
                                                  u"|fr|Désignation standard."
                                                  u"|de|Standard Schnittstelle."
                                                  u"|kt|hyouzyunn meisyou")
                                           .entry(6, special);
    table(v, entries);
}

// Offers the company rows 1 to 74, 100 and 250 to 253, each with the text of
// the company table's row of the same value, looked up anew for every entry.
void VarAttrs_private_label_distributor(Variable& v) {
    v.help(
        u"Private Label Distributor- References the company that is responsible for the distribution of this Field "
        u"Device to customers."
        u"|fr|Distributeur- Référence de la société responsable de la distribution de l'instrument."
        u"|de|Vertreiberkennzeichen- kennzeichnet die Firma, die kundenseitig für das betreffende Feldgerät zuständig "
        u"ist."
        u"|kt|puraibe-to raberu dhisutoribyu-ta- - fwi-rudodebaisunitaisuru sekininnwo akirakanisurutameno me-ka-meiwo "
        u"yu-za-ni sirasemasu.");
    v.label(
        u"Distributor"
        u"|fr|Distributeur"
        u"|de|Vertreiber"
        u"|kt|dhisutoribyu-ta-");
    // The variable is marked read-only and placed in class 8. Its table is set last, after label
    // and help.
    v.handling(frame::ReadOnly);
    v.classes({8});
    static const Enumeration entries = [] {
        Enumeration e;
        // Codes 1 to 74, then 100, then 250 to 253 give 79 rows, all copied by name from
        // company_identification_code.
        for (LONG code = 1; code <= 74; ++code) e.copied(code, u"company_identification_code");
        e.copied(100, u"company_identification_code");
        for (LONG code = 250; code <= 253; ++code) e.copied(code, u"company_identification_code");
        return e;
    }();
    v.enum_type(1, entries);
}

// Each validity function takes its variable and does nothing with it.
void VarValidity_company_identification_code(Variable&) {}
void VarValidity_write_protect_code(Variable&) {}
void VarValidity_flag_assignment(Variable&) {}
void VarValidity_physical_signaling_codes(Variable&) {}
void VarValidity_private_label_distributor(Variable&) {}

}  // namespace hart::identity
