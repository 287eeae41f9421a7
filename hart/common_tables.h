// The HART common tables (company identification codes, write protect codes,
// device flag assignments, physical signaling codes), from which other
// variables copy the texts of their entries when they are computed, and the
// private label distributor, which copies the company table's rows. None has
// a validity step.
#pragma once

#include <string>

#include "frame/variable.h"
#include "hart/identity_codes.h"

namespace hart::identity {

// The maker's text: its row of the company table and the single entry of
// manufacturer_id.
inline constexpr frame::Name maker_text = u"Morvanta|kt|.b.Morvanta.e.";

namespace detail {

// The four rows that the company table and the write protect table share.
inline constexpr frame::Name not_used =
    u"Not used"
    u"|fr|Non utilisé"
    u"|de|Nicht verwendet"
    u"|kt|siyousinai";
inline constexpr frame::Name none =
    u"None"
    u"|fr|Néant"
    u"|de|Kein"
    u"|kt|nasi";
inline constexpr frame::Name unknown =
    u"Unknown"
    u"|fr|Inconnu"
    u"|de|Unbekannt"
    u"|kt|mikakuninn";
inline constexpr frame::Name special =
    u"Spcl"
    u"|fr|Spécial"
    u"|de|Sonder"
    u"|kt|supesyaru";

inline constexpr frame::EnumEntry shared_rows[] = {{250, not_used}, {251, none}, {252, unknown}, {253, special}};

// Rows 1 to 113 of the company table: the maker's row carries its name, every
// other row reads "Manufacturer" and its code.
inline constexpr int first_company = 1;
inline constexpr int last_company = 113;

inline std::u16string company_text(int code) {
    if (code == manufacturer_code) return std::u16string(maker_text);
    std::u16string text = u"Manufacturer ";
    for (char c : std::to_string(code)) text += static_cast<char16_t>(c);
    return text;
}

inline constexpr frame::EnumEntry write_protect_rows[] = {
    {0,
     u"No"
     u"|fr|Non"
     u"|de|Nein"
     u"|kt|.b.No.e.",
     u"Not Write Protected"
     u"|fr|Non protégé en écriture"
     u"|de|Nicht schreibgesch."
     u"|kt|kakikomikinnsini naltuteimasenn"},
    {1,
     u"Yes"
     u"|fr|Oui"
     u"|de|Ja"
     u"|kt|.b.Yes.e.",
     u"Write Protected"
     u"|fr|Protégé en écriture"
     u"|de|Schreibgeschützt"
     u"|kt|kakikomikinnsi desu"},
};

inline constexpr frame::EnumEntry flag_assignment_rows[] = {
    {1,
     u"Multisnsr dev"
     u"|fr|App multicapteur"
     u"|de|Mehrsensorengerät"
     u"|kt|marutisennsa- debaisu",
     u"Multi Sensor Field Device"
     u"|fr|Instrument multicapteur"
     u"|de|Mehrfachsensor Feldgerät"
     u"|kt|marutisennsa- fwi-rudodebaisu"},
    {2,
     u"Command #39, EEPROM cntrl, required"
     u"|fr|Cde 39, EEPROM req"
     u"|de|Befehl #39, EEPROM Steuerung benöt."
     u"|kt|komanndo #39, .b.EEPROM .e.konntoro-ru, rikuesuto"},
    {4,
     u"Protocol bridge dev"
     u"|fr|Conv protocole"
     u"|de|Ger.z.Protokollums."
     u"|kt|purotokoru buriltuzi debaisu"},
};

inline constexpr frame::EnumEntry physical_signaling_rows[] = {
    {0,
     u"Bell 202 current"
     u"|fr|Courant Bell 202"
     u"|de|Bell 202 Strom"
     u"|kt|.b.Bell 202 .e.dennryuu"},
    {1,
     u"Bell 202 voltage"
     u"|fr|Tension Bell 202"
     u"|de|Bell 202 Spannung"
     u"|kt|.b.Bell 202 .e.dennatu"},
    {2,
     u"RS-485"
     u"|fr|RS 485"
     u"|kt|.b.RS-485.e."},
    {3,
     u"RS-232"
     u"|fr|RS 232"
     u"|de|RS-232"
     u"|kt|.b.RS-232.e.",
     u"Standards designation."
     u"|fr|Désignation standard."
     u"|de|Standard Schnittstelle."
     u"|kt|hyouzyunn meisyou"},
    {6, special},
};

// The four tables: type with entries, then class 12; no label, help or handling.
inline void table(frame::Variable& v, const frame::Enumeration& entries) {
    v.enum_type(1, entries);
    v.classes({12});
}

}  // namespace detail

inline void VarAttrs_company_identification_code(frame::Variable& v) {
    static const frame::Enumeration entries = [] {
        frame::Enumeration e;
        for (int code = detail::first_company; code <= detail::last_company; ++code)
            e.entry(code, detail::company_text(code));
        return e.entries(detail::shared_rows);
    }();
    detail::table(v, entries);
}

inline void VarAttrs_write_protect_code(frame::Variable& v) {
    static const frame::Enumeration entries =
        frame::Enumeration().entries(detail::write_protect_rows).entries(detail::shared_rows);
    detail::table(v, entries);
}

inline void VarAttrs_flag_assignment(frame::Variable& v) {
    detail::table(v, detail::flag_assignment_rows);
}

inline void VarAttrs_physical_signaling_codes(frame::Variable& v) {
    detail::table(v, detail::physical_signaling_rows);
}

// Offers the company rows 1 to 74, 100 and 250 to 253, each with the text of
// the company table's row of the same value, looked up anew for every entry.
inline void VarAttrs_private_label_distributor(frame::Variable& v) {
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
    v.handling(frame::ReadOnly);
    v.classes({8});
    static const frame::Enumeration entries = [] {
        frame::Enumeration e;
        for (LONG code = 1; code <= 74; ++code) e.copied(code, u"company_identification_code");
        e.copied(100, u"company_identification_code");
        for (LONG code = 250; code <= 253; ++code) e.copied(code, u"company_identification_code");
        return e;
    }();
    v.enum_type(1, entries);
}

}  // namespace hart::identity
