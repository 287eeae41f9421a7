// The outcome of every HART transaction: the field device status byte
// (device_status), the communication error byte (comm_status) and the
// command-specific response code (response_code). None has a validity step.
#pragma once

#include <array>

#include "frame/bit_enumeration.h"
#include "frame/variable.h"
#include "hart/texts.h"

namespace hart {

// The field device status bit that a change of the device's configuration
// sets and command 38 (reset_configuration_change_flag) clears.
inline constexpr LONG configuration_changed = 0x40;

namespace detail {

// The field device status byte, in build order. The two analog-output bits
// share kind 2 with opposite flags.
inline constexpr auto device_status_bits = std::to_array<frame::BitEntry>({
    {0x01,
     u"Process applied to the primary variable is outside the operating limits of the field device"
     u"|fr|Variable primaire hors limites"
     u"|de|Prozeß der Hauptvariablen ist außerhalb des Arbeitsbereiches des Feldgeräts"
     u"|kt|purosesuno itizinyuuryokuga fwi-rudodebaisuno opere-thinngurimiltutowo koeteimasu",
     {},
     frame::OutputStatus{0, false, true}},
    {0x02,
     u"Process applied to the non-primary variable is outside the operating limits of the field device"
     u"|fr|Variable non primaire hors lim."
     u"|de|Prozeß der Nebenvariablen ist außerhalb des Arbeitsbereiches des Feldgeräts"
     u"|kt|purosesuno itiziigainonyuuryokuga fwi-rudodebaisuno opere-thinngurimiltutowo koeteimasu",
     {},
     frame::OutputStatus{0, false, true}},
    {0x04,
     u"Analog output 1 and its digital representation are outside the operating range limits, and not responding "
     u"to input"
     u"|fr|Var prim & sortie analog 1 sat"
     u"|de|Analogausgang 1 und der digitale Wert sind außerhalb Meßbereich, keine Reaktion auf Eingangswert"
     u"|kt|anarogusyuturyoku1to dezitaruhyouziga opere-thinngurennzirimiltutowo koeteimasu, nyuuryokuni "
     u"outousimasenn",
     {},
     frame::OutputStatus{2, false, true}},
    {0x08,
     u"Analog output 1 and its digital representation are in fixed mode, and not responsive to input changes"
     u"|fr|Var prim & sortie analog 1 const"
     u"|de|Analogausgang 1 und der digitale Wert sind auf Festwert, keine Uebereinstimmung mit Eingangswert"
     u"|kt|anarogusyuturyoku1to dezitaruhyouziga koteimo-doni naltuteimasu, nyuuryokuga hennkasitemo "
     u"outousimasenn",
     {},
     frame::OutputStatus{2, true, false}},
    {0x10,
     u"Field device has more status available"
     u"|fr|Il y a d'autres infos d'état"
     u"|de|Feldgerät hat mehr Statusinformationen"
     u"|kt|fwi-rudodebaisuniha madasute-tasuga nokoltuteimasu",
     {13}},
    {0x20,
     u"A reset or self test of the field device has occurred, or power has been removed and reapplied"
     u"|fr|Démarrage initial"
     u"|de|Feldgerät Kaltstart oder Selbsttest erfolgt, bzw.Energiezufuhr war unterbrochen"
     u"|kt|fwi-rudodebaisuwo riseltutomataha seruhutesutosuruka, denngennwo irenaositekudasai",
     {5}},
    {configuration_changed,
     u"A modification has been made to the configuration of the field device"
     u"|fr|La configuration a changé"
     u"|de|Feldgerät Konfiguration wurde verändert",
     {5, 15}},
    {0x80,
     u"Field device has malfunctioned due to a hardware error or failure"
     u"|fr|Mauvais fonctionnement instr."
     u"|de|Fehlfunktion Feldgerät: Gerätefehler oder Ausfall"
     u"|kt|fwi-rudodebaisuha ha-dowheaera- mataha kosyounotame seizyounidousasimasenn",
     {13}},
});

// The communication error byte: no entries for 0x01, 0x04 and 0x80.
inline constexpr auto comm_status_bits = std::to_array<frame::BitEntry>({
    {0x02, u"Buffer overflow|fr|Débordement tampon|de|Pufferüberlauf|kt|baltufwa- o-ba-huro-", {0, 9}},
    {0x08, u"Longitudinal parity error|fr|Erreur parité longitudinale|de|Längsparitätsfehler", {0, 9}},
    {0x10, u"Framing error|fr|Erreur trame|de|Formfehler|kt|hure-mu era-", {0, 9}},
    {0x20, u"Overrun error|fr|Erreur cadence|de|Ueberlauffehler|kt|o-ba-rann era-", {0, 9}},
    {0x40, u"Vertical parity error|fr|Erreur parité verticale|de|Vertikalparitätsfehl", {0, 9}},
});

// The array holds one entry, code 0 for success, in four languages; the enum_type call below reads
// it as one byte.
inline constexpr frame::EnumEntry response_code_entries[] = {
    {0, u"Success|fr|Succès|de|Erfolg|kt|seikou"},
};

}  // namespace detail

// Every bit of the field device status byte but the configuration-changed bit.
inline constexpr LONG device_status_but_configuration_changed = [] {
    // Every bit in the status table is ORed in: the eight bits 0x01 through 0x80 give 0xFF, and
    // masking out configuration_changed (0x40) then leaves 0xBF.
    LONG bits = 0;
    for (const frame::BitEntry& b : detail::device_status_bits) bits |= b.bit;
    // configuration_changed is removed after the loop, so it stays out even though it is one of
    // the table's own bits.
    return bits & ~configuration_changed;
}();

// The status byte's builder; device_status is the only variable in this file marked read-only and
// the only one given a post-read action.
inline void VarAttrs_device_status(frame::Variable& v) {
    // The same label text as header_status and header_state, taken from
    // texts::device_status_label.
    v.label(texts::device_status_label);
    // Adjacent literals join into one string at compile time; the language sections follow one
    // another with only their tags between them, English first.
    v.help(
        u"Field Device Status- Data indicating that the Field Device has detected condition(s) in the Field Device "
        u"relating to: its hardware / the validity of a variable / its operating status / an internal process."
        u"|fr|Etat d'instrument- Données indiquant que l'instrument a détecté, à son niveau, une ou plusieurs "
        u"conditions relatives à son module électronique / à la validité d'une variable / à son état de "
        u"fonctionnement / à un processus interne."
        u"|de|Status Feldgerät- Daten die anzeigen, daß das Feldgerät Zustandsveränderungen festgestellt hat in "
        u"Verbindung mit: seinen Bauteilen /die Zulässigkeit von Variablen /seiner Arbeitsweise /ein interner Prozeß."
        u"|kt|fwi-rudodebaisu sute-tasu - fwi-rudodebaisuno ha-dowhea / bariaburuno zyoutai / opere-thinngu "
        u"sute-tasu / naibusyorinitaisite kennsyutusareta konndhisyonnwo hyouzisimasu.");
    // frame::ReadOnly is the same handling form the patch revision variable uses.
    v.handling(frame::ReadOnly);
    // Classes 7, 9 and 10, the same set as comm_status; response_code drops 9.
    v.classes({7, 9, 10});
    // Decoded through frame::bit_enum_type over all eight entries of device_status_bits, in their
    // table order.
    frame::bit_enum_type(v, detail::device_status_bits);
    // The action is named as a string in a list, header_status_update being its only member.
    v.post_read_actions({u"header_status_update"});
}

// Unlike device_status, no label and no handling are set: only help, classes and the bit
// enumeration.
inline void VarAttrs_comm_status(frame::Variable& v) {
    // One string built from adjacent literals, its language sections tagged in the same order as
    // device_status.
    v.help(
        u"Communications Error Summary- The Field Device has detected the following error condition while "
        u"attempting to receive the Host request. Therefore the Command was not accepted, and the Host request "
        u"caused no change to occur in the Field Device."
        u"|fr|Compte rendu d'erreur de communication- L'instrument a détecté l'erreur suivante en tentant de "
        u"recevoir la requête de l'hôte. La commande n'a donc pas été prise en compte et la requête de l'hôte n'a "
        u"eu aucun effet sur l'instrument."
        u"|de|Summe Kommunikationsfehler- Das Feldgerät hat die folgenden Fehlerzustände festgestellt während des "
        u"Versuchs die Anforderungen vom Abfragemedium zu empfangen. Deshalb wurden die Befehle nicht durchgeführt "
        u"und die Daten im Feldgerät blieben unverändert."
        u"|kt|tuusinn era- naiyou - hosutonoyoukyuunitaisi fwi-rudodebaisuga tuginoyouna zyoutainotoki "
        u"era-ninarimasu. komanndowo uketorenaitoki, hosutono youkyuunitasi fwi-rudodebaisuga "
        u"hennkoudekinairibaaai.");
    v.classes({7, 9, 10});
    // Only five bits carry entries, 0x02 and 0x08 through 0x40, each with the same {0, 9} third
    // field.
    frame::bit_enum_type(v, detail::comm_status_bits);
}

// Like comm_status, help and classes only; no label or handling is set.
inline void VarAttrs_response_code(frame::Variable& v) {
    // English, French and German sections only, joined from adjacent literals.
    v.help(
        u"Command Specific Response Code- Data that is returned in the Field Device response, that indicates the "
        u"relative success of the Command sent in the Host request. This information may relate to the Data of the "
        u"Host request or to the command itself."
        u"|fr|Code de réponse propre à la commande- Information contenue dans la réponse de l'instrument indiquant "
        u"le succès relatif de la commande contenue dans la requête de l'hôte. Cette information peut se rapporter "
        u"aux données de la requête de l'hôte ou à la"
        u" commande elle-même."
        u"|de|Befehlspezifischer Antwortcode- Daten, die in der Antwort des Feldgerätes enthalten sind. Dies zeigt "
        u"den Erfolg der vom Abfragemedium gestellten Anforderung. Die Daten können sich auf die Anforderung "
        u"beziehen, oder auf den Befehl selbst.");
    // Classes 7 and 10, without the 9 that the two status bytes carry.
    v.classes({7, 10});
    // A one-byte enum whose single entry names code 0.
    v.enum_type(1, detail::response_code_entries);
}

}  // namespace hart
