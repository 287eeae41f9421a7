// The HART identity and universal variables: what commands 0, 6, 11 to 13 and
// 15 to 19 carry, the placeholders of command 15's reply and the percent of
// range of the quantity collections. Only the alarm select code placeholder
// has a validity step (always valid); the others keep the kit's own.
#pragma once

#include "frame/bit_enumeration.h"
#include "frame/variable.h"
#include "hart/common_tables.h"
#include "hart/identity_codes.h"
#include "hart/lock_rules.h"
#include "hart/texts.h"

namespace hart::identity {

namespace detail {

// The bits of device_flags: each text is that of the flag_assignment entry of
// the same value, looked up anew for every bit; no status classes.
inline constexpr frame::BitEntry device_flag_bits[] = {
    {.bit = 1, .copy_from = u"flag_assignment", .status = frame::BitStatus::none},
    {.bit = 2, .copy_from = u"flag_assignment", .status = frame::BitStatus::none},
    {.bit = 4, .copy_from = u"flag_assignment", .status = frame::BitStatus::none},
};

// One row pairs manufacturer_code with maker_text, both from the included identity and text
// headers. enum_type below lists only this row, so any other manufacturer code read from a device
// has no text here.
inline constexpr frame::EnumEntry manufacturer_id_entries[] = {
    {manufacturer_code, maker_text},
};

// Like the manufacturer table, this has a single row. Its text carries only an |en| segment,
// unlike the four-language labels further down.
inline constexpr frame::EnumEntry device_type_entries[] = {
    {device_type_code, u"|en|S_FLOW47"},
};

// Codes 0 and 1 carry their own four-language texts. Code 253 takes the shared `special` text from
// texts.h, so its wording is set in one place. Any other code, for example 2, has no row.
inline constexpr frame::EnumEntry transfer_function_entries[] = {
    {0, u"Linear|fr|Linéaire|de|Linear|kt|rinia"},
    {1, u"Sq root|fr|Racine carrée|de|Radiziert|kt|sukuwhea ru-to"},
    {253, special},
};

// There are seven codes and every text is English only. Values between the listed ones, such as 2
// or 254, have no entry.
inline constexpr frame::EnumEntry ALARMSELECTCODEDUMMY_entries[] = {
    {0, u"|en|HIGH"},   {1, u"|en|LOW"},       {239, u"|en|HOLD LAST OUTPUT"}, {250, u"|en|NOT USED"},
    {251, u"|en|NONE"}, {252, u"|en|UNKNOWN"}, {253, u"|en|SPECIAL"},
};

}  // namespace detail

// The identity of commands 0 and 11: help, label, handling, class, type.

inline void VarAttrs_manufacturer_id(frame::Variable& v) {
    // Adjacent literals join at compile time into one string. The untagged leading segment is
    // followed by |fr|, |de| and |kt| segments, so a new language needs its own tagged segment
    // appended in the same way.
    v.help(
        u"Manufacturer Identification Code- References a specific manufacturer, which is usually a company name, that "
        u"is responsible for the manufacture of this Field Device."
        u"|fr|Code d'identification de fabricant- Désigne un fabricant particulier. C'est généralement le nom de "
        u"l'entreprise responsable de la fabrication de l'instrument."
        u"|de|Herstellerkennzeichen- kennzeichnet eindeutig den Hersteller des Feldgerätes. Ueblicherweise der Name "
        u"der Firma, die das entsprechende Feldgerät herstellt."
        u"|kt|me-ka- sikibetu ko-do - tuuzyou kaisyameiwo siyousi, fwi-rudodebaisuno seizouzyouno sekininnsyawo "
        u"meikakunisimasu.");
    // The label uses the same tagged layout as the help, in a short form for each language.
    v.label(
        u"Manufacturer"
        u"|fr|Fabricant"
        u"|de|Hersteller"
        u"|kt|me-ka-");
    // The identifier comes from the device and is marked read-only, so the description never
    // writes it.
    v.handling(frame::ReadOnly);
    v.classes({7});
    // The value is one byte, and its text is resolved through the single-row table above.
    v.enum_type(1, detail::manufacturer_id_entries);
}

inline void VarAttrs_device_type(frame::Variable& v) {
    v.help(
        u"Model- References the type of Field Device, usually an advertised model number, that is unique to a single "
        u"manufacturer."
        u"|fr|Modèle- Désigne le type d'instrument. C'est généralement une désignation de modèle propre à un fabricant."
        u"|de|Gerätetyp- Typ des Feldgerätes, üblicherweise eine bekannte Typenbezeichnung, die von einem Hersteller "
        u"allein verwendet wird."
        u"|kt|moderu - fwi-rudodebaisuno taipuwo arawasi, me-ka-gotoni dokuzinikimerareta nannba-de tuuzyou debaisuno "
        u"syoukaini siyousimasu.");
    v.label(
        u"Model"
        u"|fr|Type d'instrument"
        u"|de|Gerätetyp"
        u"|kt|moderu");
    v.handling(frame::ReadOnly);
    v.classes({7});
    // The value is one byte with one listed code, device_type_code. Any other type code read back
    // has no text.
    v.enum_type(1, detail::device_type_entries);
}

inline void VarAttrs_request_preambles(frame::Variable& v) {
    v.help(
        u"Number of Request Preambles- Number of Preambles required from the Host request by the Field Device."
        u"|fr|Nombre de préambules de requête- Nombre de préambules que l'instrument s'attend à recevoir dans la "
        u"requête de l'hôte."
        u"|de|Anzahl der ben. Einleitungen- Vom Abfragemedium verlangte Anzahl der Einleitungen vom Feldgerät."
        u"|kt|puriannburusuu - hosutono youkyuunitaisi fwi-rudodebaisuga taioudekiru puriannburuno kazudesu.");
    // The short label must fit where the long help does not, so each language has its own
    // abbreviation, such as "Anz.ben.Einleit.".
    v.label(
        u"Num req preams"
        u"|fr|Nbr préamb requis"
        u"|de|Anz.ben.Einleit."
        u"|kt|puriannburusuu");
    v.handling(frame::ReadOnly);
    v.classes({7});
    // The value is one byte with a declared range of 2 to 20. A reply of 1 or 21 is outside the
    // range, while 2 and 20 are both inside.
    v.unsigned_type(1).min(2).max(20);
}

inline void VarAttrs_universal_revision(frame::Variable& v) {
    v.help(
        u"Universal Revision- Revision of the Universal Device Description, that the Field Device conforms to."
        u"|fr|Indice universel- Indice de révision de la description d'appareil universelle de l'instrument."
        u"|de|Universal Revision- Revisionsstand der allgemeinen Gerätebeschreibung, der das Feldgerät entspricht."
        u"|kt|yuniba-saru rebizyonn - fwi-rudodebaisuwo tekigousaseru yuniba-saru debaisu dhisukuripusyonnno "
        u"rebizyonndesu.");
    v.label(
        u"Universal rev"
        u"|fr|Indice universel"
        u"|de|Universal Rev."
        u"|kt|yuniba-saru rebizyonn");
    v.handling(frame::ReadOnly);
    v.classes({7});
    // There is a maximum but no minimum, so 0 to 253 is the declared range, and 254 and 255 lie
    // outside it.
    v.unsigned_type(1).max(253);
}

inline void VarAttrs_transmitter_revision(frame::Variable& v) {
    v.help(
        u"Field Device Revision- Revision of the Field Device Specific Device Description, that the Field Device "
        u"conforms to."
        u"|fr|Indice d'instrument- Indice de révision de la description d'appareil spécifique de l'instrument."
        u"|de|Felgerät Revision- Revisionsstand der Feldgeräte- spezifischen Beschreibung, der das Feldgerät "
        u"entspricht."
        u"|kt|fwi-rudodebaisu rebizyonn - fwi-rudodebaisuwo tekigousaseru fwi-rudodebaisu supesifwiltuku debaisu "
        u"dhisukuripusyonnno rebizyonndesu.");
    v.label(
        u"Fld dev rev"
        u"|fr|Indice instrument"
        u"|de|Feldgeräte Rev."
        u"|kt|fwi-rudodebaisu rebizyonn");
    v.handling(frame::ReadOnly);
    v.classes({7});
    // The range is 2 to 4, so a device reporting revision 5, or 1, falls outside what this
    // description declares.
    v.unsigned_type(1).min(2).max(4);
}

inline void VarAttrs_software_revision(frame::Variable& v) {
    v.help(
        u"Field Device Software Revision- This revision corresponds to the software or firmware, that is embedded in "
        u"the Field Device."
        u"|fr|Indice logiciel- Indice de révision du logiciel ou du micrologiciel interne à l'instrument."
        u"|de|Software Revision Feldgerät- Revisionsstand der Software oder Firmware, die im Feldgerät vorhanden ist."
        u"|kt|fwi-rudodebaisu sohutowhea rebizyonn - koreha sohutowheamataha fwa-muwheano rebizyonnnokotode, "
        u"fwi-rudodebaisuni kakikomareteimasu.");
    v.label(
        u"Software rev"
        u"|fr|Indice logiciel"
        u"|de|Software Rev."
        u"|kt|sohutowhea rebizyonn");
    v.handling(frame::ReadOnly);
    // This item uses class 8, while the items before it use class 7. The class set is the only
    // difference in the pattern they share.
    v.classes({8});
    v.unsigned_type(1).max(253);
}

inline void VarAttrs_hardware_revision(frame::Variable& v) {
    v.help(
        u"Hardware Revision- Revision that corresponds to the electronics hardware of the Field Device."
        u"|fr|Indice matériel- Indice de révision du module électronique de l'instrument."
        u"|de|Hardware Revision- Revisionsstand der Elektronikbauteile des Feldgerätes."
        u"|kt|ha-dowhea rebizyonn - fwi-rudodebaisuno erekutoronikusu ha-dowheano rebizyonndesu.");
    v.label(
        u"Hardware rev"
        u"|fr|Indice matériel"
        u"|de|Hardware Rev."
        u"|kt|ha-dowhea rebizyonn");
    v.handling(frame::ReadOnly);
    v.classes({8});
    // No min or max is set, so every one-byte value from 0 to 255 is accepted.
    v.unsigned_type(1);
}

inline void VarAttrs_physical_signaling_code(frame::Variable& v) {
    v.help(
        u"Physical Signaling Code- The Physical Signaling Code describes the type of Physical Layer that has been "
        u"implemented in the hardware that is responsible for the HART Communication port."
        u"|fr|Code de signalisation physique- Le code de signalisation physique décrit le type de couche physique mis "
        u"en oeuvre pour le port de communication HART."
        u"|de|Code physikal.Signal- dieser Code beschreibt den Typ der im Gerät vorgesehenen phys. "
        u"Uebertragungsschicht f. HART Kommunikations- Anschluß."
        u"|kt|fwizikaru sigunaruko-do - fwizikaru sigunaru ko-doha .b.HART .e.komyunike-syonn po-tono ha-dowheani "
        u"taisite ataerareteiru fwizikaru reiya-no taipuwo hyouzisiteimasu.");
    v.label(
        u"Physicl signl code"
        u"|fr|Code signal phys"
        u"|de|Code phys.Sign."
        u"|kt|fwizikaru sigunaru ko-do");
    v.handling(frame::ReadOnly);
    v.classes({8});
    // Each text is that of the same row of physical_signaling_codes, looked up anew.
    static const frame::Enumeration entries = frame::Enumeration()
                                                  .copied(0, u"physical_signaling_codes")
                                                  .copied(1, u"physical_signaling_codes")
                                                  .copied(2, u"physical_signaling_codes");
    // `entries` is a function-local static, so the three copied rows are built on the first call
    // and reused by every later call. Codes other than 0, 1 and 2 get no text.
    v.enum_type(1, entries);
}

inline void VarAttrs_device_flags(frame::Variable& v) {
    v.help(
        u"Field Device Flags- Describes special features of the Field Device that affect the Data Link Layer."
        u"|fr|Fanions d'instrument- Décrivent des particularités de l'instrument touchant à la couche liaison de "
        u"données."
        u"|de|Gerätekennzeichen- beschreibt spezielle Bauart des Feldgerätes, die die Datenübertrag.schicht betrifft.");
    v.label(
        u"Dev flags"
        u"|fr|Fanions instrument"
        u"|de|Gerätekennzeichen"
        u"|kt|debaisu sirusi");
    v.handling(frame::ReadOnly);
    v.classes({7});
    // The bit type is set by the free function frame::bit_enum_type from device_flag_bits, not by
    // a member call like enum_type. The bit texts therefore come from that table.
    frame::bit_enum_type(v, detail::device_flag_bits);
}

inline void VarAttrs_device_id(frame::Variable& v) {
    v.help(
        u"Field Device Identification- Uniquely identifies the Field Device when combined with the Manufacturer "
        u"Identification and Device Type. Therefore, this variable cannot be modified by the Host user."
        u"|fr|Code d'identification d'instrument- Associé au code d'identification du fabricant et au type "
        u"d'instrument, identifie de façon unique l'instrument. Cette variable ne peut donc pas être modifiée par "
        u"l'utilisateur."
        u"|de|Gerätebezeichnung- eindeutige Identifizierung des Feldgerätes in Kombination mit dem Herstellernamen und "
        u"Gerätetyp. Daher vom Anwender des Abfragemediums nicht veränderbar."
        u"|kt|debaisu .b.ID .e.- fwi-rudodebaisunosikibetuniha me-ka-meisyou oyobi debaisu taipuno kumiawasede "
        u"okonaimasu. koreha yu-za-de hennkousurukotohadekimasenn.");
    v.label(
        u"Dev id"
        u"|fr|Id instrument"
        u"|de|Gerätebezeichnung"
        u"|kt|debaisu .b.ID.e.");
    v.handling(frame::ReadOnly);
    v.classes({7});
    // The value is three bytes with no explicit max, so it spans 0 to 16777215.
    v.unsigned_type(3);
}

// The polling address is written, never read, through the description.
inline void VarAttrs_polling_address(frame::Variable& v) {
    v.help(
        u"Polling Address- Address used by the Host to identify a Field Device, and changeable by the User to control: "
        u"the Multidrop Mode for Analog Output 1), and the Analog Output Fixed Mode of Analog Output 1)."
        u"|fr|Adresse- Adresse utilisée par l'hôte pour identifier un instrument et modifiable par l'utilisateur pour "
        u"mettre la sortie analogique 1 en mode multipoint avec courant constant."
        u"|de|Aufrufadresse- durch das Abfragemedium verwendete Adresse zur eindeutigen Identifizierung des "
        u"Feldgerätes, vom Anwender änderbar: Betriebsart Multikommunikation für Analogausgang 1, und Analogausgang 1 "
        u"auf Festwert."
        u"|kt|po-ru adoresu - adoresuha hosutoniyoru fwi-rudodebaisuno sikibetuya, marutidoroltupumo-do oyobi "
        u"anarogusyuturyoku koteimo-dono anarogusyuturyoku1no konntoro-runi siyousaremasu.");
    v.label(
        u"Poll addr"
        u"|fr|Adresse"
        u"|de|Aufrufadresse"
        u"|kt|po-ru adoresu");
    // Handling is WriteOnly and the value is one byte, limited to 0 to 15. A value of 16 is
    // outside the declared range.
    v.handling(frame::WriteOnly);
    v.classes({7});
    v.unsigned_type(1).max(15);
}

// The user texts and date: help, label, class, type, then handling.

inline void VarAttrs_tag(frame::Variable& v) {
    // The literal ending in "This" is followed by one starting with " variable". The space at the
    // start of that next literal is what keeps the two words apart after joining.
    v.help(
        u"Tag- Text that is associated with the Field Device installation. This text can be used by the user in any "
        u"way. A recommended use is as a unique label to a plant that correlates to a Field Device label: a plant "
        u"drawing, or on a Control System. This"
        u" variable is also used as a type of data link layer address handle."
        u"|fr|Référence- Texte associé à l'instrument. L'utilisateur peut se servir de ce texte comme il l'entend. Il "
        u"est recommandé de l'utiliser pour faire référence à un plan d'installation ou à un système de régulation. "
        u"Cette variable est également utilisée comme"
        u" pointeur de type d'adresse au niveau de la couche liaison de données."
        u"|de|Instrumentenkennz.- Text in Verbindung mit der Installation des Feldgerätes. Die Verwendung ist frei. "
        u"Eine empfohlene Verwendung ist die für die eindeutige Kennzeichnung als Instrumentkennzeichen für das "
        u"Feldgerät: in Zeichnungen oder im Prozeßleitsystem"
        u" Diese Variable wird auch verwendet als Adresse zur Datenverknüpfung."
        u"|kt|tagu - fwi-rudodebaisuno seltutini riyousareru tekisutonokotodesu. konotekisutoha yu-za-no ziyuuni "
        u"tukaukotogadekimasu. tuuzyouha fwi-rudodebaisuni kannrennsita puranntode yuiitunoraberuwo siyousimasu: "
        u"purannto dumennmataha konntoro-rusisutemuni "
        u"siyousareteiruraberu. mata konohyouziha de-tarinnkureiya-no adoresukannrinimo siyousiteimasu.");
    v.label(
        u"Tag"
        u"|fr|Référence"
        u"|de|Instr.kennzeichen"
        u"|kt|tagu");
    v.classes({8});
    // The three user texts differ in the length passed to packed_ascii_type: 8 here, 32 for
    // message and 16 for descriptor.
    v.packed_ascii_type(8);
    // Handling comes from device_model::LockRule, not from a fixed frame constant. The rule behind
    // it lives in lock_rules.h.
    v.handling(device_model::LockRule);
}

inline void VarAttrs_message(frame::Variable& v) {
    v.help(
        u"Message- Text that is associated with the Field Device. This text can be used by the user in any way. There "
        u"is no recommended use."
        u"|fr|Message- Texte associé à l'instrument. L'utilisateur peut se servir de ce texte comme il l'entend. Il "
        u"n'y a pas d'utilisation particulière recommandée."
        u"|de|Nachricht- freier Text gespeichert im Feldgerät. Die Verwendung ist frei. Es gibt keine "
        u"Anwendungsempfehlung."
        u"|kt|meltuse-zi - fwi-rudodebaisuni kannsuru tekisutowo kirokudekimasu. konotekisutoha ziyuuni "
        u"tukaukotogadekimasu. koreha supeltukuniha eikyousimasenn.");
    v.label(
        u"Message"
        u"|fr|Message"
        u"|de|Nachricht"
        u"|kt|meltuse-zi");
    v.classes({8});
    v.packed_ascii_type(32);
    // The handling is the same LockRule as tag, so all four user items (tag, message, descriptor,
    // date) follow one rule.
    v.handling(device_model::LockRule);
}

inline void VarAttrs_descriptor(frame::Variable& v) {
    v.help(
        u"Descriptor- Text that is associated with the Field Device. This text can be used by the user in any way. "
        u"There is no specific recommended use."
        u"|fr|Descripteur- Texte associé à l'instrument. L'utilisateur peut se servir de ce texte comme il l'entend. "
        u"Il n'y a pas d'utilisation particulière recommandée."
        u"|de|Beschreibung- freier Text gespeichert im Feldgerät. Die Verwendung ist frei. Es gibt keine "
        u"Anwendungsempfehlung."
        u"|kt|kizyutu - fwi-rudodebaisuni kannsuru tekisutowo kirokudekimasu. konotekisutoha ziyuuni "
        u"tukaukotogadekimasu. koreha supeltukuniha eikyousimasenn.");
    v.label(
        u"Descriptor"
        u"|fr|Descripteur"
        u"|de|Beschreibung"
        u"|kt|kizyutu");
    v.classes({8});
    v.packed_ascii_type(16);
    v.handling(device_model::LockRule);
}

inline void VarAttrs_date(frame::Variable& v) {
    v.help(
        u"Date- Gregorian calendar date that is stored in the Field Device. This date can be used by the user in any "
        u"way. There is no specific recommended use."
        u"|fr|Date- Date du calendrier grégorien enregistrée dans la mémoire de l'instrument. L'utilisateur peut se "
        u"servir de cette date comme il l'entend. Il n'y a pas d'utilisation particulière recommandée."
        u"|de|Datum- ein Datum im Format des gregorianischen Kalenders kann im Feldgerät gespeichert werden. Die "
        u"Verwendung ist frei. Es gibt keine Anwendungsempfehlung."
        u"|kt|hiduke - fwi-rudodebaisuni guregoriann karennda- nohidukewo kirokudekimasu. konohidukeha ziyuuni "
        u"tukaukotogadekimasu. koreha supeltukuniha eikyousimasenn.");
    v.label(
        u"Date"
        u"|fr|Date"
        u"|de|Datum"
        u"|kt|hiduke");
    v.classes({8});
    // date_type takes no size argument, unlike the packed text types above.
    v.date_type();
    v.handling(device_model::LockRule);
}

inline void VarAttrs_write_protect(frame::Variable& v) {
    v.help(
        u"Write Protect Mode- Indicates whether variables can be written to the Field Device, or whether commands that "
        u"cause actions, to be performed in the Field Device, can or cannot occur. Depending on the Field Device, this "
        u"is a mode that is controllable by"
        u" the user, either via the Field Device hardware or the HART Protocol."
        u"|fr|Mode de protection en écriture- Indique si des variables ou des commandes peuvent être transmises à "
        u"l'instrument. Selon l'instrument, la protection en écriture peut être activée ou désactivée par "
        u"l'utilisateur au niveau de l'électronique de l'instrument"
        u" ou à l'aide du protocole HART."
        u"|de|Schreibschutz- bei aktiviertem Schreibschutz akzeptiert das Feldgerät keine Aenderung seiner "
        u"Konfiguration, bzw. beschränkt die Durchführung von Befehlen. Abhängig vom entsprechenden Feldgerät kann der "
        u"Schreibschutz vom Anwender kontrolliert werden,"
        u" entweder über das Gerät selbst bzw. HART Protokoll."
        u"|kt|kakikomikinnsi mo-do - fwi-rudodebaisuni kakikomiwo okonaltutabaai mataha akusyonnkomanndowo "
        u"okonaltutabaaini kanouka hukanouwo hyouzisimasu. koreha komyunike-ta mataha debaisuha-dowheade kanntannni "
        u"seltuteisurukotogadekimasu.");
    v.label(
        u"Write protect"
        u"|fr|Protect en écrit"
        u"|de|Schreibgeschützt"
        u"|kt|kakikomikinnsi");
    v.handling(frame::ReadOnly);
    v.classes({8});
    // Each text is that of the same row of write_protect_code, looked up anew.
    static const frame::Enumeration entries = frame::Enumeration()
                                                  .copied(0, u"write_protect_code")
                                                  .copied(1, u"write_protect_code")
                                                  .copied(250, u"write_protect_code")
                                                  .copied(251, u"write_protect_code")
                                                  .copied(252, u"write_protect_code")
                                                  .copied(253, u"write_protect_code");
    // The six copied codes are 0, 1 and 250 to 253. Any value from 2 to 249, or 254 and 255, has
    // no row. As with the signaling codes, the static is built once.
    v.enum_type(1, entries);
}

// No handling call: the kit's own handling stands. Edited with "8u", shown with "%G".
inline void VarAttrs_final_assembly_number(frame::Variable& v) {
    v.help(
        u"Final Assembly Number- Number that is used for identification purposes, and is associated with the overall "
        u"Field Device."
        u"|fr|Numéro d'ensemble final- Numéro d'identification associé à l'ensemble de l'instrument."
        u"|de|Werknummer- Nummer die eindeutig das komplette Feldgerät identifiziert."
        u"|kt|seizoubanngou - fwi-rudodebaisuwo kakuninnya syougousurutokini siyousuru nannba-desu.");
    v.label(
        u"Final asmbly num"
        u"|fr|Numéro ens final"
        u"|de|Werknummer"
        u"|kt|seizoubanngou");
    v.classes({8});
    // 16777215 is 2 to the 24th power minus 1, the largest three-byte value. The max therefore
    // matches the full range of unsigned_type(3) and adds no narrower limit.
    v.unsigned_type(3).max(16777215).edit_format(u"8u");
}

inline void VarAttrs_transfer_function(frame::Variable& v) {
    // Handling is set first here, and class 4 is used, unlike the class 7 and 8 of the identity
    // items above.
    v.handling(frame::ReadOnly);
    v.label(
        u"Xfer fnctn"
        u"|fr|Fonct tr"
        u"|de|Uebertr.funkt."
        u"|kt|dennsou taipu");
    v.classes({4});
    v.help(
        u"Transfer Function- Defines the transformation function that will be applied from the Field Device Variable "
        u"to the Analog Output, and Percent Range. The Transfer Function does not affect the Digital Value "
        u"representation."
        u"|fr|Fonction de transfert- Relation entre la variable d'instrument et la sortie analogique ou le pourcentage "
        u"de l'échelle. La fonction de transfert est sans effet sur la représentation numérique."
        u"|de|Uebertragungsfunktion- bestimmt die Umrechnungsfunktion im Feldgerät zum analogen Ausgang und "
        u"Prozentwert der Meßspanne. Die Uebertragungsfunktion beeinflußt den digitalen Wert nicht."
        u"|kt|dennsou taipu - fwi-rudodebaisuno anarogusyuturyokuto pa-senntorennzino dennsou taipuwo teigisimasu. "
        u"koreha dezitaruti hyouziniha eikyousimasenn.");
    // The value is one byte resolved through the three-row table: 0 linear, 1 square root and 253
    // the shared special text.
    v.enum_type(1, detail::transfer_function_entries);
}

// No handling call: the kit's own handling stands.
inline void VarAttrs_flow_percent_range(frame::Variable& v) {
    // Two classes are given, 9 and 2, so this item falls under both.
    v.classes({9, 2});
    v.label(
        u"PV % rnge"
        u"|fr|% échelle VP"
        u"|de|PV % Meßspanne"
        u"|kt|.b.PV %.e.rennzi");
    // The help is not written inline; it is joined from texts::percent_of_range_help. Editing that
    // shared text changes the help shown here.
    v.help(texts::percent_of_range_help.joined());
    // The unit string has an untagged "%" and a |kt| "%" segment, so the same sign is used in
    // both.
    v.unit(u"%|kt|%");
    // A float shown with ".2f", a two-decimal precision, so 42.5 displays as 42.50.
    v.float_type().format(u".2f");
}

// The placeholders of command 15's reply.

inline void VarAttrs_ALARMSELECTCODEDUMMY(frame::Variable& v) {
    // This placeholder uses class 2, unlike the class 8 of the two range placeholders below.
    v.classes({2});
    v.label(u"|en|ALARM SELECT CODE (dummy)");
    // Unlike the read-only range placeholders, this one takes its handling from
    // device_model::LockRule.
    v.handling(device_model::LockRule);
    // One byte, with text only for the seven codes listed in ALARMSELECTCODEDUMMY_entries.
    v.enum_type(1, detail::ALARMSELECTCODEDUMMY_entries);
}

inline void VarAttrs_LOWERRANGEVALDUMMY(frame::Variable& v) {
    // The label is English only, with a leading |en| tag instead of the untagged segment the
    // four-language labels use.
    v.classes({8});
    v.label(u"|en|LOW RANGE VALUE (dummy)");
    v.handling(frame::ReadOnly);
    // The value is a read-only float with no unit or format set, so only the type is declared.
    v.float_type();
}

inline void VarAttrs_UPPERRANGEVALDUMMY(frame::Variable& v) {
    v.classes({8});
    v.label(u"|en|UP RANGE VALUE (dummy)");
    v.handling(frame::ReadOnly);
    // This differs from the lower range placeholder only in its label, so the two can change
    // together.
    v.float_type();
}

}  // namespace hart::identity
