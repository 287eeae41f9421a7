// The HART identity and universal variables, the HART common tables and the
// HART bus settings: step orders call for call, handling over the access
// states, the copied entries, the tables' rows, limits and texts.
#include <algorithm>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "refkit/trace.h"
#include "refkit/variables.h"
#include "tests/description/fixture.h"
#include "tests/description/trace_lines.h"

namespace {

using refkit::DDVariable;
using testing_support::Description;
using testing_support::Lines;

using testing_support::operator+;

Lines classes(std::initializer_list<int> flags) {
    return testing_support::class_flags(flags);
}

// A read of another variable: reference n, the kernel's variable n, its value.
Lines read(int n, const std::string& name, const std::string& value) {
    return testing_support::read(n, n, name, value);
}

// Every handling form in these tests begins with both access kinds reset to false, index 0 then
// index 1, before any grant; a form that grants nothing still emits both lines.
const Lines clear_handling = {"Obj: IDDVariable.SetHandling(0, false)", "Obj: IDDVariable.SetHandling(1, false)"};
// Index 1 is the read grant and index 0 the write grant. HandlingFormsWithoutOperands relies on
// this: after SetHandling(0, true) and SetHandling(1, false) it expects writable and not readable.
const std::string grant_read = "Obj: IDDVariable.SetHandling(1, true)";
const std::string grant_write = "Obj: IDDVariable.SetHandling(0, true)";

// Builds the expected trace line for a text setter on the variable. The argument goes through
// refkit::quote so the UTF-16 text is written the same way the trace writes it.
std::string obj(const std::string& member, std::u16string_view text) {
    return "Obj: IDDVariable." + member + "(" + refkit::quote(text) + ")";
}

// Calls on the variable's type object, each fetched anew.
Lines type(std::initializer_list<std::string> calls, int number = 1) {
    // The variable's own type object is DDVarType#1 because it is the first one in the trace.
    // Copies that look up a table's type see DDVarType#2 instead.
    const std::string t = "DDVarType#" + std::to_string(number);
    Lines l;
    for (const std::string& c : calls) {
        // A type call is always preceded by its own VarType fetch. So {"SetKind(3)", "SetSize(1)"}
        // expands to four lines: fetch, SetKind, fetch, SetSize.
        l.push_back("Obj: IDDVariable.VarType -> " + t);
        l.push_back(t + ": IDDVarType." + c);
    }
    return l;
}

// These four setters follow the kind and size of every numeric variable checked here. They are
// expanded through the Lines overload of type, so each one gets its own fetch.
const Lines number_defaults = {"SetScalingFactor(I2:1)", "SetDisplayFormat(\"%G\")", "SetEditFormat(\"%G\")",
                               "SetArithmeticOption(0)"};

// Wraps each call separately instead of passing the whole list at once. type(number_defaults)
// therefore yields eight lines, the same as writing the four calls in one initializer list.
Lines type(const Lines& calls) {
    Lines l;
    // Uses the operator+ from testing_support, which concatenates two Lines; l grows by two lines
    // per call.
    for (const std::string& c : calls) l = l + type({c});
    return l;
}

// An entry of the variable's own, the n-th entry object of the trace.
Lines entry(int n, int value, std::u16string_view text, std::u16string_view help = u"") {
    // Entry objects are numbered in the order the trace creates them. A variable with three own
    // entries uses DDEnumValue#1 to #3. Each one is created, valued, described and given a help,
    // then registered on the type under its value.
    const std::string e = "DDEnumValue#" + std::to_string(n);
    // SetHelp appears even when help is empty. An entry without help still records SetHelp("")
    // rather than skipping the call.
    return Lines{"new DDEnumValue -> " + e, e + ": IDDEnumValue.SetValue(" + std::to_string(value) + ")",
                 e + ": IDDEnumValue.SetDescription(" + refkit::quote(text) + ")",
                 e + ": IDDEnumValue.SetHelp(" + refkit::quote(help) + ")"} +
           type({"SetEnumValue(" + std::to_string(value) + ", " + e + ")"});
}

// The texts with a character beyond ASCII, as UTF-16 code units.
enum class Text { label, help, entry, entry_help, bit };
// One expected text, keyed by variable, kind of text and value. value is the entry's or bit's key
// for entry, entry_help and bit rows, and 0 for label and help rows.
struct TextRow {
    std::u16string_view variable;
    Text what;
    LONG value;
    std::u16string_view text;
};
const TextRow texts[] = {
    {u"manufacturer_id", Text::help, 0,
     u"Manufacturer Identification Code- References a specific manufacturer, which is usually a company name, that is "
     u"responsible for the manufacture of this Field Device.|fr|Code d'identification de fabricant- D\u00E9signe un "
     u"fabricant particulier. C'est g\u00E9n\u00E9ralement le nom de l'entreprise responsable de la fabrication de "
     u"l'instrument.|de|Herstellerkennzeichen- kennzeichnet eindeutig den Hersteller des Feldger\u00E4tes. "
     u"Ueblicherweise der Name der Firma, die das entsprechende Feldger\u00E4t herstellt.|kt|me-ka- sikibetu ko-do - "
     u"tuuzyou kaisyameiwo siyousi, fwi-rudodebaisuno seizouzyouno sekininnsyawo meikakunisimasu."},
    {u"device_type", Text::label, 0, u"Model|fr|Type d'instrument|de|Ger\u00E4tetyp|kt|moderu"},
    {u"device_type", Text::help, 0,
     u"Model- References the type of Field Device, usually an advertised model number, that is unique to a single "
     u"manufacturer.|fr|Mod\u00E8le- D\u00E9signe le type d'instrument. C'est g\u00E9n\u00E9ralement une "
     u"d\u00E9signation de mod\u00E8le propre \u00E0 un fabricant.|de|Ger\u00E4tetyp- Typ des Feldger\u00E4tes, "
     u"\u00FCblicherweise eine bekannte Typenbezeichnung, die von einem Hersteller allein verwendet wird.|kt|moderu - "
     u"fwi-rudodebaisuno taipuwo arawasi, me-ka-gotoni dokuzinikimerareta nannba-de tuuzyou debaisuno syoukaini "
     u"siyousimasu."},
    {u"request_preambles", Text::label, 0,
     u"Num req preams|fr|Nbr pr\u00E9amb requis|de|Anz.ben.Einleit.|kt|puriannburusuu"},
    {u"request_preambles", Text::help, 0,
     u"Number of Request Preambles- Number of Preambles required from the Host request by the Field Device.|fr|Nombre "
     u"de pr\u00E9ambules de requ\u00EAte- Nombre de pr\u00E9ambules que l'instrument s'attend \u00E0 recevoir dans la "
     u"requ\u00EAte de l'h\u00F4te.|de|Anzahl der ben. Einleitungen- Vom Abfragemedium verlangte Anzahl der "
     u"Einleitungen vom Feldger\u00E4t.|kt|puriannburusuu - hosutono youkyuunitaisi fwi-rudodebaisuga taioudekiru "
     u"puriannburuno kazudesu."},
    {u"universal_revision", Text::help, 0,
     u"Universal Revision- Revision of the Universal Device Description, that the Field Device conforms to.|fr|Indice "
     u"universel- Indice de r\u00E9vision de la description d'appareil universelle de l'instrument.|de|Universal "
     u"Revision- Revisionsstand der allgemeinen Ger\u00E4tebeschreibung, der das Feldger\u00E4t "
     u"entspricht.|kt|yuniba-saru rebizyonn - fwi-rudodebaisuwo tekigousaseru yuniba-saru debaisu dhisukuripusyonnno "
     u"rebizyonndesu."},
    {u"transmitter_revision", Text::label, 0,
     u"Fld dev rev|fr|Indice instrument|de|Feldger\u00E4te Rev.|kt|fwi-rudodebaisu rebizyonn"},
    {u"transmitter_revision", Text::help, 0,
     u"Field Device Revision- Revision of the Field Device Specific Device Description, that the Field Device conforms "
     u"to.|fr|Indice d'instrument- Indice de r\u00E9vision de la description d'appareil sp\u00E9cifique de "
     u"l'instrument.|de|Felger\u00E4t Revision- Revisionsstand der Feldger\u00E4te- spezifischen Beschreibung, der das "
     u"Feldger\u00E4t entspricht.|kt|fwi-rudodebaisu rebizyonn - fwi-rudodebaisuwo tekigousaseru fwi-rudodebaisu "
     u"supesifwiltuku debaisu dhisukuripusyonnno rebizyonndesu."},
    {u"software_revision", Text::help, 0,
     u"Field Device Software Revision- This revision corresponds to the software or firmware, that is embedded in the "
     u"Field Device.|fr|Indice logiciel- Indice de r\u00E9vision du logiciel ou du micrologiciel interne \u00E0 "
     u"l'instrument.|de|Software Revision Feldger\u00E4t- Revisionsstand der Software oder Firmware, die im "
     u"Feldger\u00E4t vorhanden ist.|kt|fwi-rudodebaisu sohutowhea rebizyonn - koreha sohutowheamataha fwa-muwheano "
     u"rebizyonnnokotode, fwi-rudodebaisuni kakikomareteimasu."},
    {u"hardware_revision", Text::label, 0,
     u"Hardware rev|fr|Indice mat\u00E9riel|de|Hardware Rev.|kt|ha-dowhea rebizyonn"},
    {u"hardware_revision", Text::help, 0,
     u"Hardware Revision- Revision that corresponds to the electronics hardware of the Field Device.|fr|Indice "
     u"mat\u00E9riel- Indice de r\u00E9vision du module \u00E9lectronique de l'instrument.|de|Hardware Revision- "
     u"Revisionsstand der Elektronikbauteile des Feldger\u00E4tes.|kt|ha-dowhea rebizyonn - fwi-rudodebaisuno "
     u"erekutoronikusu ha-dowheano rebizyonndesu."},
    {u"physical_signaling_code", Text::help, 0,
     u"Physical Signaling Code- The Physical Signaling Code describes the type of Physical Layer that has been "
     u"implemented in the hardware that is responsible for the HART Communication port.|fr|Code de signalisation "
     u"physique- Le code de signalisation physique d\u00E9crit le type de couche physique mis en oeuvre pour le port "
     u"de communication HART.|de|Code physikal.Signal- dieser Code beschreibt den Typ der im Ger\u00E4t vorgesehenen "
     u"phys. Uebertragungsschicht f. HART Kommunikations- Anschlu\u00DF.|kt|fwizikaru sigunaruko-do - fwizikaru "
     u"sigunaru ko-doha .b.HART .e.komyunike-syonn po-tono ha-dowheani taisite ataerareteiru fwizikaru reiya-no "
     u"taipuwo hyouzisiteimasu."},
    {u"device_flags", Text::label, 0, u"Dev flags|fr|Fanions instrument|de|Ger\u00E4tekennzeichen|kt|debaisu sirusi"},
    {u"device_flags", Text::help, 0,
     u"Field Device Flags- Describes special features of the Field Device that affect the Data Link Layer.|fr|Fanions "
     u"d'instrument- D\u00E9crivent des particularit\u00E9s de l'instrument touchant \u00E0 la couche liaison de "
     u"donn\u00E9es.|de|Ger\u00E4tekennzeichen- beschreibt spezielle Bauart des Feldger\u00E4tes, die die "
     u"Daten\u00FCbertrag.schicht betrifft."},
    {u"device_id", Text::label, 0, u"Dev id|fr|Id instrument|de|Ger\u00E4tebezeichnung|kt|debaisu .b.ID.e."},
    {u"device_id", Text::help, 0,
     u"Field Device Identification- Uniquely identifies the Field Device when combined with the Manufacturer "
     u"Identification and Device Type. Therefore, this variable cannot be modified by the Host user.|fr|Code "
     u"d'identification d'instrument- Associ\u00E9 au code d'identification du fabricant et au type d'instrument, "
     u"identifie de fa\u00E7on unique l'instrument. Cette variable ne peut donc pas \u00EAtre modifi\u00E9e par "
     u"l'utilisateur.|de|Ger\u00E4tebezeichnung- eindeutige Identifizierung des Feldger\u00E4tes in Kombination mit "
     u"dem Herstellernamen und Ger\u00E4tetyp. Daher vom Anwender des Abfragemediums nicht "
     u"ver\u00E4nderbar.|kt|debaisu .b.ID .e.- fwi-rudodebaisunosikibetuniha me-ka-meisyou oyobi debaisu taipuno "
     u"kumiawasede okonaimasu. koreha yu-za-de hennkousurukotohadekimasenn."},
    {u"polling_address", Text::help, 0,
     u"Polling Address- Address used by the Host to identify a Field Device, and changeable by the User to control: "
     u"the Multidrop Mode for Analog Output 1), and the Analog Output Fixed Mode of Analog Output 1).|fr|Adresse- "
     u"Adresse utilis\u00E9e par l'h\u00F4te pour identifier un instrument et modifiable par l'utilisateur pour mettre "
     u"la sortie analogique 1 en mode multipoint avec courant constant.|de|Aufrufadresse- durch das Abfragemedium "
     u"verwendete Adresse zur eindeutigen Identifizierung des Feldger\u00E4tes, vom Anwender \u00E4nderbar: "
     u"Betriebsart Multikommunikation f\u00FCr Analogausgang 1, und Analogausgang 1 auf Festwert.|kt|po-ru adoresu - "
     u"adoresuha hosutoniyoru fwi-rudodebaisuno sikibetuya, marutidoroltupumo-do oyobi anarogusyuturyoku koteimo-dono "
     u"anarogusyuturyoku1no konntoro-runi siyousaremasu."},
    {u"tag", Text::label, 0, u"Tag|fr|R\u00E9f\u00E9rence|de|Instr.kennzeichen|kt|tagu"},
    {u"tag", Text::help, 0,
     u"Tag- Text that is associated with the Field Device installation. This text can be used by the user in any way. "
     u"A recommended use is as a unique label to a plant that correlates to a Field Device label: a plant drawing, or "
     u"on a Control System. This variable is also used as a type of data link layer address "
     u"handle.|fr|R\u00E9f\u00E9rence- Texte associ\u00E9 \u00E0 l'instrument. L'utilisateur peut se servir de ce "
     u"texte comme il l'entend. Il est recommand\u00E9 de l'utiliser pour faire r\u00E9f\u00E9rence \u00E0 un plan "
     u"d'installation ou \u00E0 un syst\u00E8me de r\u00E9gulation. Cette variable est \u00E9galement utilis\u00E9e "
     u"comme pointeur de type d'adresse au niveau de la couche liaison de donn\u00E9es.|de|Instrumentenkennz.- Text in "
     u"Verbindung mit der Installation des Feldger\u00E4tes. Die Verwendung ist frei. Eine empfohlene Verwendung ist "
     u"die f\u00FCr die eindeutige Kennzeichnung als Instrumentkennzeichen f\u00FCr das Feldger\u00E4t: in Zeichnungen "
     u"oder im Proze\u00DFleitsystem Diese Variable wird auch verwendet als Adresse zur Datenverkn\u00FCpfung.|kt|tagu "
     u"- fwi-rudodebaisuno seltutini riyousareru tekisutonokotodesu. konotekisutoha yu-za-no ziyuuni "
     u"tukaukotogadekimasu. tuuzyouha fwi-rudodebaisuni kannrennsita puranntode yuiitunoraberuwo siyousimasu: purannto "
     u"dumennmataha konntoro-rusisutemuni siyousareteiruraberu. mata konohyouziha de-tarinnkureiya-no "
     u"adoresukannrinimo siyousiteimasu."},
    {u"message", Text::help, 0,
     u"Message- Text that is associated with the Field Device. This text can be used by the user in any way. There is "
     u"no recommended use.|fr|Message- Texte associ\u00E9 \u00E0 l'instrument. L'utilisateur peut se servir de ce "
     u"texte comme il l'entend. Il n'y a pas d'utilisation particuli\u00E8re recommand\u00E9e.|de|Nachricht- freier "
     u"Text gespeichert im Feldger\u00E4t. Die Verwendung ist frei. Es gibt keine Anwendungsempfehlung.|kt|meltuse-zi "
     u"- fwi-rudodebaisuni kannsuru tekisutowo kirokudekimasu. konotekisutoha ziyuuni tukaukotogadekimasu. koreha "
     u"supeltukuniha eikyousimasenn."},
    {u"descriptor", Text::help, 0,
     u"Descriptor- Text that is associated with the Field Device. This text can be used by the user in any way. There "
     u"is no specific recommended use.|fr|Descripteur- Texte associ\u00E9 \u00E0 l'instrument. L'utilisateur peut se "
     u"servir de ce texte comme il l'entend. Il n'y a pas d'utilisation particuli\u00E8re "
     u"recommand\u00E9e.|de|Beschreibung- freier Text gespeichert im Feldger\u00E4t. Die Verwendung ist frei. Es gibt "
     u"keine Anwendungsempfehlung.|kt|kizyutu - fwi-rudodebaisuni kannsuru tekisutowo kirokudekimasu. konotekisutoha "
     u"ziyuuni tukaukotogadekimasu. koreha supeltukuniha eikyousimasenn."},
    {u"date", Text::help, 0,
     u"Date- Gregorian calendar date that is stored in the Field Device. This date can be used by the user in any way. "
     u"There is no specific recommended use.|fr|Date- Date du calendrier gr\u00E9gorien enregistr\u00E9e dans la "
     u"m\u00E9moire de l'instrument. L'utilisateur peut se servir de cette date comme il l'entend. Il n'y a pas "
     u"d'utilisation particuli\u00E8re recommand\u00E9e.|de|Datum- ein Datum im Format des gregorianischen Kalenders "
     u"kann im Feldger\u00E4t gespeichert werden. Die Verwendung ist frei. Es gibt keine "
     u"Anwendungsempfehlung.|kt|hiduke - fwi-rudodebaisuni guregoriann karennda- nohidukewo kirokudekimasu. "
     u"konohidukeha ziyuuni tukaukotogadekimasu. koreha supeltukuniha eikyousimasenn."},
    {u"write_protect", Text::label, 0,
     u"Write protect|fr|Protect en \u00E9crit|de|Schreibgesch\u00FCtzt|kt|kakikomikinnsi"},
    {u"write_protect", Text::help, 0,
     u"Write Protect Mode- Indicates whether variables can be written to the Field Device, or whether commands that "
     u"cause actions, to be performed in the Field Device, can or cannot occur. Depending on the Field Device, this is "
     u"a mode that is controllable by the user, either via the Field Device hardware or the HART Protocol.|fr|Mode de "
     u"protection en \u00E9criture- Indique si des variables ou des commandes peuvent \u00EAtre transmises \u00E0 "
     u"l'instrument. Selon l'instrument, la protection en \u00E9criture peut \u00EAtre activ\u00E9e ou "
     u"d\u00E9sactiv\u00E9e par l'utilisateur au niveau de l'\u00E9lectronique de l'instrument ou \u00E0 l'aide du "
     u"protocole HART.|de|Schreibschutz- bei aktiviertem Schreibschutz akzeptiert das Feldger\u00E4t keine Aenderung "
     u"seiner Konfiguration, bzw. beschr\u00E4nkt die Durchf\u00FChrung von Befehlen. Abh\u00E4ngig vom entsprechenden "
     u"Feldger\u00E4t kann der Schreibschutz vom Anwender kontrolliert werden, entweder \u00FCber das Ger\u00E4t "
     u"selbst bzw. HART Protokoll.|kt|kakikomikinnsi mo-do - fwi-rudodebaisuni kakikomiwo okonaltutabaai mataha "
     u"akusyonnkomanndowo okonaltutabaaini kanouka hukanouwo hyouzisimasu. koreha komyunike-ta mataha "
     u"debaisuha-dowheade kanntannni seltuteisurukotogadekimasu."},
    {u"final_assembly_number", Text::label, 0,
     u"Final asmbly num|fr|Num\u00E9ro ens final|de|Werknummer|kt|seizoubanngou"},
    {u"final_assembly_number", Text::help, 0,
     u"Final Assembly Number- Number that is used for identification purposes, and is associated with the overall "
     u"Field Device.|fr|Num\u00E9ro d'ensemble final- Num\u00E9ro d'identification associ\u00E9 \u00E0 l'ensemble de "
     u"l'instrument.|de|Werknummer- Nummer die eindeutig das komplette Feldger\u00E4t identifiziert.|kt|seizoubanngou "
     u"- fwi-rudodebaisuwo kakuninnya syougousurutokini siyousuru nannba-desu."},
    {u"transfer_function", Text::help, 0,
     u"Transfer Function- Defines the transformation function that will be applied from the Field Device Variable to "
     u"the Analog Output, and Percent Range. The Transfer Function does not affect the Digital Value "
     u"representation.|fr|Fonction de transfert- Relation entre la variable d'instrument et la sortie analogique ou le "
     u"pourcentage de l'\u00E9chelle. La fonction de transfert est sans effet sur la repr\u00E9sentation "
     u"num\u00E9rique.|de|Uebertragungsfunktion- bestimmt die Umrechnungsfunktion im Feldger\u00E4t zum analogen "
     u"Ausgang und Prozentwert der Me\u00DFspanne. Die Uebertragungsfunktion beeinflu\u00DFt den digitalen Wert "
     u"nicht.|kt|dennsou taipu - fwi-rudodebaisuno anarogusyuturyokuto pa-senntorennzino dennsou taipuwo teigisimasu. "
     u"koreha dezitaruti hyouziniha eikyousimasenn."},
    {u"flow_percent_range", Text::label, 0,
     u"PV % rnge|fr|% \u00E9chelle VP|de|PV % Me\u00DFspanne|kt|.b.PV %.e.rennzi"},
    {u"flow_percent_range", Text::help, 0,
     u"Percent of Range- Variable that tracks the Digital Value representation with respect to the range defined by "
     u"the Lower Range Value and Upper Range Value, for normal operating modes. The units of this variable are always "
     u"in percent.|fr|Pourcentage d'\u00E9chelle- Variable qui, dans les modes de fonctionnement normaux, suit la "
     u"repr\u00E9sentation num\u00E9rique sur l'\u00E9tendue de mesure d\u00E9finie par les valeurs haute et basse de "
     u"l'\u00E9chelle. Cette variable est toujours exprim\u00E9e en pourcentage.|de|Prozent Me\u00DFspanne- Variable, "
     u"die den dig. Wert darstellt mit Bezug zur Me\u00DFspanne, die durch Me\u00DFanfang und Me\u00DFende bestimmt "
     u"ist. F\u00FCr normale Betriebsbedinungen. Die Einheit ist immer Prozent.|kt|%rennzi - no-maru opere-thinngu "
     u"mo-dodeno .b.Lower/Upper .e.rennzitiniyoru dezitaruti hyouzidesu. tanniha tuneni pa-senntodesu."},
    {u"COMMHARTDEVICEID", Text::label, 0, u"|en|DEVICE ID|de|GER\u00C4TE ID|fr|IDENT. APPAREIL|it|IDENTIF.APPAREC."},
    {u"private_label_distributor", Text::help, 0,
     u"Private Label Distributor- References the company that is responsible for the distribution of this Field Device "
     u"to customers.|fr|Distributeur- R\u00E9f\u00E9rence de la soci\u00E9t\u00E9 responsable de la distribution de "
     u"l'instrument.|de|Vertreiberkennzeichen- kennzeichnet die Firma, die kundenseitig f\u00FCr das betreffende "
     u"Feldger\u00E4t zust\u00E4ndig ist.|kt|puraibe-to raberu dhisutoribyu-ta- - fwi-rudodebaisunitaisuru sekininnwo "
     u"akirakanisurutameno me-ka-meiwo yu-za-ni sirasemasu."},
    {u"company_identification_code", Text::entry, 250,
     u"Not used|fr|Non utilis\u00E9|de|Nicht verwendet|kt|siyousinai"},
    {u"company_identification_code", Text::entry, 251, u"None|fr|N\u00E9ant|de|Kein|kt|nasi"},
    {u"company_identification_code", Text::entry, 253, u"Spcl|fr|Sp\u00E9cial|de|Sonder|kt|supesyaru"},
    {u"write_protect_code", Text::entry_help, 0,
     u"Not Write Protected|fr|Non prot\u00E9g\u00E9 en \u00E9criture|de|Nicht schreibgesch.|kt|kakikomikinnsini "
     u"naltuteimasenn"},
    {u"write_protect_code", Text::entry_help, 1,
     u"Write Protected|fr|Prot\u00E9g\u00E9 en \u00E9criture|de|Schreibgesch\u00FCtzt|kt|kakikomikinnsi desu"},
    {u"write_protect_code", Text::entry, 250, u"Not used|fr|Non utilis\u00E9|de|Nicht verwendet|kt|siyousinai"},
    {u"write_protect_code", Text::entry, 251, u"None|fr|N\u00E9ant|de|Kein|kt|nasi"},
    {u"write_protect_code", Text::entry, 253, u"Spcl|fr|Sp\u00E9cial|de|Sonder|kt|supesyaru"},
    {u"flag_assignment", Text::entry, 1,
     u"Multisnsr dev|fr|App multicapteur|de|Mehrsensorenger\u00E4t|kt|marutisennsa- debaisu"},
    {u"flag_assignment", Text::entry_help, 1,
     u"Multi Sensor Field Device|fr|Instrument multicapteur|de|Mehrfachsensor Feldger\u00E4t|kt|marutisennsa- "
     u"fwi-rudodebaisu"},
    {u"flag_assignment", Text::entry, 2,
     u"Command #39, EEPROM cntrl, required|fr|Cde 39, EEPROM req|de|Befehl #39, EEPROM Steuerung "
     u"ben\u00F6t.|kt|komanndo #39, .b.EEPROM .e.konntoro-ru, rikuesuto"},
    {u"physical_signaling_codes", Text::entry_help, 3,
     u"Standards designation.|fr|D\u00E9signation standard.|de|Standard Schnittstelle.|kt|hyouzyunn meisyou"},
    {u"physical_signaling_codes", Text::entry, 6, u"Spcl|fr|Sp\u00E9cial|de|Sonder|kt|supesyaru"},
    {u"transfer_function", Text::entry, 0, u"Linear|fr|Lin\u00E9aire|de|Linear|kt|rinia"},
    {u"transfer_function", Text::entry, 1, u"Sq root|fr|Racine carr\u00E9e|de|Radiziert|kt|sukuwhea ru-to"},
    {u"transfer_function", Text::entry, 253, u"Spcl|fr|Sp\u00E9cial|de|Sonder|kt|supesyaru"},
    {u"write_protect", Text::entry, 250, u"Not used|fr|Non utilis\u00E9|de|Nicht verwendet|kt|siyousinai"},
    {u"write_protect", Text::entry, 251, u"None|fr|N\u00E9ant|de|Kein|kt|nasi"},
    {u"write_protect", Text::entry, 253, u"Spcl|fr|Sp\u00E9cial|de|Sonder|kt|supesyaru"},
    {u"device_flags", Text::bit, 1,
     u"Multisnsr dev|fr|App multicapteur|de|Mehrsensorenger\u00E4t|kt|marutisennsa- debaisu"},
    {u"device_flags", Text::bit, 2,
     u"Command #39, EEPROM cntrl, required|fr|Cde 39, EEPROM req|de|Befehl #39, EEPROM Steuerung "
     u"ben\u00F6t.|kt|komanndo #39, .b.EEPROM .e.konntoro-ru, rikuesuto"},
};

// Linear search that needs all three keys to match. The default value of 0 fits label and help
// rows.
std::u16string_view text(std::u16string_view variable, Text what, LONG value = 0) {
    for (const TextRow& r : texts)
        if (r.variable == variable && r.what == what && r.value == value) return r.text;
    // A missing row throws instead of returning an empty view. A misspelt key then fails the test
    // outright rather than comparing against an empty text.
    throw std::runtime_error("no such text");
}

// A null pointer gives "none", so a limit that was never set can be compared as a string like any
// other. Otherwise the trace formatter's rendering is used, e.g. "I2:20" for the request preambles
// maximum.
std::string variant(const com::Variant* v) {
    if (!v) return "none";
    refkit::Trace t;
    std::string out;
    t.format(out, v->get());
    return out;
}

// Keys are collected in the order enum_values() yields them. The comparisons below expect
// ascending order, e.g. {0, 1, 250, 251, 252, 253} for write_protect.
std::vector<LONG> values(const DDVariable& v) {
    std::vector<LONG> r;
    for (const auto& e : v.type().enum_values()) r.push_back(e.key);
    return r;
}

// Counts lines containing the part anywhere, not whole-line matches. "SetHandling" therefore
// counts clear and grant lines alike, and "GetEnumValue(" counts every lookup whatever its key.
std::size_t count(const Lines& lines, const std::string& part) {
    return static_cast<std::size_t>(
        std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != l.npos; }));
}

// The handling calls and every read of a value or of the access state.
Lines handling_lines(const Lines& lines) {
    // Keeps only access-related lines so the lock tests can ignore help, label and type calls. The
    // filter is applied to both the actual and the expected trace, so the comparison stays
    // symmetric whatever the read helper emits.
    Lines l;
    for (const std::string& s : lines)
        if (s.find("SetHandling") != s.npos || s.find("HMISTATELOCKING") != s.npos || s.find(".Value ->") != s.npos)
            l.push_back(s);
    return l;
}

// The twenty-two identity variables. Together with the five tables and six bus settings below,
// they make the thirty-three names that ValidityOnlyWhereSet walks and ClassesKindsAndLimits lists
// row by row.
const std::vector<std::u16string> identity = {u"manufacturer_id",
                                              u"device_type",
                                              u"request_preambles",
                                              u"universal_revision",
                                              u"transmitter_revision",
                                              u"software_revision",
                                              u"hardware_revision",
                                              u"physical_signaling_code",
                                              u"device_flags",
                                              u"device_id",
                                              u"polling_address",
                                              u"tag",
                                              u"message",
                                              u"descriptor",
                                              u"date",
                                              u"write_protect",
                                              u"final_assembly_number",
                                              u"transfer_function",
                                              u"flow_percent_range",
                                              u"ALARMSELECTCODEDUMMY",
                                              u"LOWERRANGEVALDUMMY",
                                              u"UPPERRANGEVALDUMMY"};
// The common tables that the identity variables copy entries from: write_protect copies from
// write_protect_code, device_flags from flag_assignment, and private_label_distributor from
// company_identification_code.
const std::vector<std::u16string> tables = {u"company_identification_code", u"write_protect_code", u"flag_assignment",
                                            u"physical_signaling_codes", u"private_label_distributor"};
// Names used only in ValidityOnlyWhereSet's combined list. Their own tests name them directly.
const std::vector<std::u16string> bus = {u"COMMHARTTAGNAME",      u"COMMHARTBUSADDRESS", u"COMMHARTPROTOCOL",
                                         u"COMMHARTWRITEPROTECT", u"COMMHARTMANUFACTID", u"COMMHARTDEVICEID"};

// The fixture adds two ways to reach a variable. variable() goes through a compute; registered()
// returns the host's object untouched, so a test can preset or alter its state before the next
// compute.
class HartIdentity : public Description {
protected:
    // CopiesFollowTheTableAtEachCall calls this twice and expects the second result to reflect a
    // table change made in between.
    DDVariable& variable(std::u16string_view name) { return computed<DDVariable>(host::Kind::var, name); }
    // The host's registered object of a variable, before any compute.
    DDVariable& registered(std::u16string_view name) {
        // A null item throws so that a misspelt name stops the test instead of being dereferenced.
        refkit::DDItem* item = kit().registry().find(name, 0);
        if (!item) throw std::runtime_error("not registered");
        // impl<DDVariable> gives the implementation object, whose direct setters (set_validity,
        // class_flags, SetHandling) the tests use to preset state.
        return *refkit::impl<DDVariable>(item->object());
    }
};

// Help, label, handling, class, type: the identity numbers.
TEST_F(HartIdentity, RequestPreamblesStepByStep) {
    // Order for request_preambles: help, label, handling, class 7, kind 3 size 1, number defaults,
    // then limits 2 and 20. The handling grants read with no state read in between, so the value
    // of HMISTATELOCKING never matters here.
    const Lines expected = Lines{obj("SetHelp", text(u"request_preambles", Text::help)),
                                 obj("SetLabel", text(u"request_preambles", Text::label))} +
                           clear_handling + Lines{grant_read} + classes({7}) + type({"SetKind(3)", "SetSize(1)"}) +
                           type(number_defaults) + type({"SetMinValue(0, I2:2)", "SetMaxValue(0, I2:20)"});
    // trace() returns the calls recorded while the variable is built; the whole sequence must
    // match line for line.
    EXPECT_EQ(trace(host::Kind::var, u"request_preambles"), expected);
}

// Help, label, class, type, then the handling last: the user texts and date.
TEST_F(HartIdentity, TagStepByStep) {
    // Only locking values 0 and 1 are tried here; LockRuleOverAccessStates covers 0 to 3. At 0 the
    // tag is read-only; at 1 the write grant follows the read grant.
    for (int locking : {0, 1}) {
        set(u"HMISTATELOCKING", locking);
        // Unlike request_preambles, the tag's handling comes after its type. The state read sits
        // between the clearing and the grants.
        const Lines expected =
            Lines{obj("SetHelp", text(u"tag", Text::help)), obj("SetLabel", text(u"tag", Text::label))} + classes({8}) +
            type({"SetKind(8)", "SetSize(8)"}) + clear_handling +
            read(1, "HMISTATELOCKING", "I2:" + std::to_string(locking)) + Lines{grant_read} +
            (locking > 0 ? Lines{grant_write} : Lines{});
        EXPECT_EQ(trace(host::Kind::var, u"tag"), expected) << "locking " << locking;
    }
}

// Help, label, class, type, no handling; the largest 3-byte value as a 32-bit
// limit, then the edit format alone.
TEST_F(HartIdentity, FinalAssemblyNumberStepByStep) {
    // 16777215 is 256 × 256 × 256 − 1, the largest value in three bytes. It does not fit the
    // 16-bit form used elsewhere, so the maximum is given as I4.
    const Lines expected = Lines{obj("SetHelp", text(u"final_assembly_number", Text::help)),
                                 obj("SetLabel", text(u"final_assembly_number", Text::label))} +
                           classes({8}) + type({"SetKind(3)", "SetSize(3)"}) + type(number_defaults) +
                           type({"SetMaxValue(0, I4:16777215)", "SetEditFormat(\"8u\")"});
    EXPECT_EQ(trace(host::Kind::var, u"final_assembly_number"), expected);
    const DDVariable& v = variable(u"final_assembly_number");
    // The display format stays at the "%G" set by number_defaults, while the edit format shows
    // only the later "8u". A later setter replaces the earlier one.
    EXPECT_EQ(v.type().display_format().value, u"%G");
    EXPECT_EQ(v.type().edit_format().value, u"8u");
}

// Handling, label, class, help, type.
TEST_F(HartIdentity, TransferFunctionStepByStep) {
    // Handling comes first for this variable and the help comes after the class. The label is
    // written out here because the texts table holds only its help and entries.
    const Lines expected =
        clear_handling +
        Lines{grant_read, obj("SetLabel", u"Xfer fnctn|fr|Fonct tr|de|Uebertr.funkt.|kt|dennsou taipu")} +
        classes({4}) + Lines{obj("SetHelp", text(u"transfer_function", Text::help))} +
        type({"SetKind(4)", "SetSize(1)", "SetEnumLimit(253)"}) +
        entry(1, 0, text(u"transfer_function", Text::entry, 0)) +
        entry(2, 1, text(u"transfer_function", Text::entry, 1)) +
        entry(3, 253, text(u"transfer_function", Text::entry, 253));
    EXPECT_EQ(trace(host::Kind::var, u"transfer_function"), expected);
}

// Class flags 9 then 2, label, help, unit, type; no handling.
TEST_F(HartIdentity, FlowPercentRangeStepByStep) {
    // The classes are set 9 first, then 2. ClassesKindsAndLimits still expects {2, 9}, so on()
    // reports flags in ascending order, not in setting order.
    const Lines expected =
        classes({9, 2}) +
        Lines{obj("SetLabel", text(u"flow_percent_range", Text::label)),
              obj("SetHelp", text(u"flow_percent_range", Text::help)), obj("SetConstantUnit", u"%|kt|%"),
              "new DDVarType -> DDVarType#1", "Obj: IDDVariable.SetVarType(DDVarType#1)"} +
        type({"SetKind(0)"}) + type(number_defaults) + type({"SetDisplayFormat(\".2f\")", "SetEditFormat(\".2f\")"});
    EXPECT_EQ(trace(host::Kind::var, u"flow_percent_range"), expected);
}

// Validity, class, label, handling, type.
TEST_F(HartIdentity, AlarmSelectCodeStepByStep) {
    set(u"HMISTATELOCKING", 0);
    // Validity is set before anything else. The seven entries are keyed 0, 1, 239 and 250 to 253;
    // the limit 253 equals the largest key.
    const Lines expected =
        Lines{"Obj: IDDVariable.SetValidity(true)"} + classes({2}) +
        Lines{obj("SetLabel", u"|en|ALARM SELECT CODE (dummy)")} + clear_handling + read(1, "HMISTATELOCKING", "I2:0") +
        Lines{grant_read} + type({"SetKind(4)", "SetSize(1)", "SetEnumLimit(253)"}) + entry(1, 0, u"|en|HIGH") +
        entry(2, 1, u"|en|LOW") + entry(3, 239, u"|en|HOLD LAST OUTPUT") + entry(4, 250, u"|en|NOT USED") +
        entry(5, 251, u"|en|NONE") + entry(6, 252, u"|en|UNKNOWN") + entry(7, 253, u"|en|SPECIAL");
    EXPECT_EQ(trace(host::Kind::var, u"ALARMSELECTCODEDUMMY"), expected);
}

// Class, label, handling, float defaults alone.
TEST_F(HartIdentity, RangeValuePlaceholdersStepByStep) {
    // Each pair holds a placeholder's name and its label. Both placeholders share the same
    // expected shape apart from the label.
    for (auto [name, label] : {std::pair{u"LOWERRANGEVALDUMMY", u"|en|LOW RANGE VALUE (dummy)"},
                               std::pair{u"UPPERRANGEVALDUMMY", u"|en|UP RANGE VALUE (dummy)"}}) {
        // Neither placeholder reads the access state; they get only the read grant. The type is
        // created anew, followed by kind 0 and the number defaults with no size or limits.
        const Lines expected = classes({8}) + Lines{obj("SetLabel", label)} + clear_handling + Lines{grant_read} +
                               Lines{"new DDVarType -> DDVarType#1", "Obj: IDDVariable.SetVarType(DDVarType#1)"} +
                               type({"SetKind(0)"}) + type(number_defaults);
        // com::utf8 turns the UTF-16 name into text for the failure message, so a mismatch names
        // the placeholder.
        EXPECT_EQ(trace(host::Kind::var, name), expected) << com::utf8(name);
    }
}

// A common table: type with its entries (helps where the table has them),
// then class 12; nothing else.
TEST_F(HartIdentity, PhysicalSignalingCodesStepByStep) {
    // This table has no help, label or handling. Its type and entries come first and class 12
    // last. The limit 6 equals the largest of the keys 0, 1, 2, 3 and 6; only the entry for 3
    // carries a help.
    const Lines expected =
        type({"SetKind(4)", "SetSize(1)", "SetEnumLimit(6)"}) +
        entry(1, 0, u"Bell 202 current|fr|Courant Bell 202|de|Bell 202 Strom|kt|.b.Bell 202 .e.dennryuu") +
        entry(2, 1, u"Bell 202 voltage|fr|Tension Bell 202|de|Bell 202 Spannung|kt|.b.Bell 202 .e.dennatu") +
        entry(3, 2, u"RS-485|fr|RS 485|kt|.b.RS-485.e.") +
        entry(4, 3, u"RS-232|fr|RS 232|de|RS-232|kt|.b.RS-232.e.",
              text(u"physical_signaling_codes", Text::entry_help, 3)) +
        entry(5, 6, text(u"physical_signaling_codes", Text::entry, 6)) + classes({12});
    EXPECT_EQ(trace(host::Kind::var, u"physical_signaling_codes"), expected);
}

// Help, label, handling, class, type; each entry copied with a lookup of its
// own, the help never copied.
TEST_F(HartIdentity, WriteProtectCopiesEachEntryWithAFreshLookup) {
    // Kept in a variable so the head can be checked alone before the full comparison.
    const Lines t = trace(host::Kind::var, u"write_protect");
    const Lines head = Lines{obj("SetHelp", text(u"write_protect", Text::help)),
                             obj("SetLabel", text(u"write_protect", Text::label))} +
                       clear_handling + Lines{grant_read} + classes({8}) +
                       type({"SetKind(4)", "SetSize(1)", "SetEnumLimit(253)"});
    // ASSERT stops here if the head differs. Otherwise the copy comparison would fail on every
    // line for the same cause.
    ASSERT_EQ(testing_support::slice(t, 0, head.size()), head);
    // Each copy makes one new entry and its lookup returns one table entry, so numbers alternate.
    // Value 0 makes entry 1 and reads entry 2; value 1 makes 3 and reads 4. The table's variable
    // is always DDVariable#1, and its type is DDVarType#2 because #1 is the variable's own.
    auto copy = [](int n, int value, int entry, int source, std::u16string_view text) {
        const std::string r = "DDReference#" + std::to_string(n);
        const std::string e = "DDEnumValue#" + std::to_string(entry);
        const std::string s = "DDEnumValue#" + std::to_string(source);
        const std::string v = std::to_string(value);
        // Only the description is read from the table entry. The new entry's help is always set
        // empty, whatever the table's entry has.
        return Lines{"new DDEnumValue -> " + e,
                     e + ": IDDEnumValue.SetValue(" + v + ")",
                     "new DDReference -> " + r,
                     r + ": IDDReference.Init(\"write_protect_code\", 0)",
                     "Kernel: IKernel.GetVariable(" + r + "(\"write_protect_code\",0)) -> DDVariable#1",
                     "DDVariable#1: IDDVariable.Item -> DDItem#1",
                     "DDItem#1: IDDItem.AsVariable() -> DDVariable#1",
                     "DDVariable#1: IDDVariable.VarType -> DDVarType#2",
                     "DDVarType#2: IDDVarType.GetEnumValue(" + v + ") -> " + s,
                     s + ": IDDEnumValue.GetDescription() -> " + refkit::quote(text),
                     e + ": IDDEnumValue.SetDescription(" + refkit::quote(text) + ")",
                     e + ": IDDEnumValue.SetHelp(\"\")"} +
               type({"SetEnumValue(" + v + ", " + e + ")"});
    };
    // Six copies for values 0, 1, 250, 251, 252 and 253 use references 1 to 6 and entry objects 1
    // to 12. The 252 text is written out because the texts table has no row for it.
    const Lines expected = head + copy(1, 0, 1, 2, u"No|fr|Non|de|Nein|kt|.b.No.e.") +
                           copy(2, 1, 3, 4, u"Yes|fr|Oui|de|Ja|kt|.b.Yes.e.") +
                           copy(3, 250, 5, 6, text(u"write_protect", Text::entry, 250)) +
                           copy(4, 251, 7, 8, text(u"write_protect", Text::entry, 251)) +
                           copy(5, 252, 9, 10, u"Unknown|fr|Inconnu|de|Unbekannt|kt|mikakuninn") +
                           copy(6, 253, 11, 12, text(u"write_protect", Text::entry, 253));
    EXPECT_EQ(t, expected);

    // The table's helps stay behind.
    const DDVariable& table = variable(u"write_protect_code");
    const DDVariable& v = variable(u"write_protect");
    EXPECT_EQ(values(v), (std::vector<LONG>{0, 1, 250, 251, 252, 253}));
    for (LONG value : {0, 1}) {
        // The table keeps helps for 0 and 1 from the texts table, yet the copies of those values
        // have empty helps.
        EXPECT_EQ(table.type().enum_value(value)->help().value, text(u"write_protect_code", Text::entry_help, value));
        EXPECT_EQ(v.type().enum_value(value)->help().value, u"");
    }
    // Every copied entry must match the table's description under the same key; the loop covers
    // all six keys, not just 0 and 1.
    for (const auto& e : v.type().enum_values()) {
        EXPECT_EQ(e.entry->description().value, table.type().enum_value(e.key)->description().value);
        EXPECT_TRUE(e.entry->help() == u"");
    }
}

// The bits of device_flags: the steps of the bit copy, no action, no functional
// class, no status classes.
TEST_F(HartIdentity, DeviceFlagsCopiesThreeBits) {
    // Kind 5 with bit limit 4 goes with the bit values 1, 2 and 4 copied below.
    const Lines t = trace(host::Kind::var, u"device_flags");
    Lines expected =
        Lines{obj("SetHelp", text(u"device_flags", Text::help)), obj("SetLabel", text(u"device_flags", Text::label))} +
        clear_handling + Lines{grant_read} + classes({7}) + type({"SetKind(5)", "SetSize(1)", "SetBitEnumLimit(4)"});
    // The texts table holds bit texts only for 1 and 2, so the third, for bit 4, is written out
    // here.
    const std::u16string_view bit_texts[] = {
        text(u"device_flags", Text::bit, 1), text(u"device_flags", Text::bit, 2),
        u"Protocol bridge dev|fr|Conv protocole|de|Ger.z.Protokollums.|kt|purotokoru buriltuzi debaisu"};
    // n drives both bit_texts and the object numbers: bit 1 uses #1, bit 2 uses #2, bit 4 uses #3.
    // Here the table entry numbers match n + 1 as well, because the new objects are DDBitEnumValue
    // and are counted apart from DDEnumValue.
    int n = 0;
    for (int bit : {1, 2, 4}) {
        const std::string b = "DDBitEnumValue#" + std::to_string(n + 1);
        const std::string r = "DDReference#" + std::to_string(n + 1);
        const std::string s = "DDEnumValue#" + std::to_string(n + 1);
        const std::string quoted = refkit::quote(bit_texts[n]);
        // After the description and empty help, each bit gets explicit null calls for action,
        // functional class and status classes, and is then registered on the type under its bit
        // value.
        expected = expected +
                   Lines{"new DDBitEnumValue -> " + b,
                         b + ": IDDBitEnumValue.SetValue(" + std::to_string(bit) + ")",
                         "new DDReference -> " + r,
                         r + ": IDDReference.Init(\"flag_assignment\", 0)",
                         "Kernel: IKernel.GetVariable(" + r + "(\"flag_assignment\",0)) -> DDVariable#1",
                         "DDVariable#1: IDDVariable.Item -> DDItem#1",
                         "DDItem#1: IDDItem.AsVariable() -> DDVariable#1",
                         "DDVariable#1: IDDVariable.VarType -> DDVarType#2",
                         "DDVarType#2: IDDVarType.GetEnumValue(" + std::to_string(bit) + ") -> " + s,
                         s + ": IDDEnumValue.GetDescription() -> " + quoted,
                         b + ": IDDBitEnumValue.SetDescription(" + quoted + ")",
                         b + ": IDDBitEnumValue.SetHelp(\"\")",
                         b + ": IDDBitEnumValue.SetAction(null)",
                         b + ": IDDBitEnumValue.SetFunctionalClass(null)",
                         b + ": IDDBitEnumValue.SetStatusClasses(null)"} +
                   type({"SetBitEnumValue(" + std::to_string(bit) + ", " + b + ")"});
        // n is advanced only at the end of the body, because the object names above are built from
        // its current value.
        ++n;
    }
    EXPECT_EQ(t, expected);

    // The computed variable is checked for what the null calls leave behind.
    const DDVariable& v = variable(u"device_flags");
    ASSERT_EQ(v.type().bit_enum_values().size(), 3u);
    for (const auto& e : v.type().bit_enum_values()) {
        EXPECT_TRUE(e.entry->help() == u"");
        // A null SetAction marks the action as set while leaving it empty; the same holds for the
        // functional class on the next line.
        EXPECT_TRUE(e.entry->action_set() && !e.entry->action());
        EXPECT_TRUE(e.entry->functional_class_set() && !e.entry->functional_class());
        // Status classes show no separate set flag here; after the null call they read back as
        // nullptr.
        EXPECT_EQ(e.entry->status_classes(), nullptr);
    }
    // flag_assignment itself is a plain enumeration of the same three values.
    const DDVariable& table = variable(u"flag_assignment");
    // The table's kind is 4 and its enum_values keys are 1, 2 and 4, the same values the bits use.
    // Kind 4 reads its limit from enum_limit in ClassesKindsAndLimits.
    EXPECT_EQ(table.type().kind(), 4);
    EXPECT_EQ(values(table), (std::vector<LONG>{1, 2, 4}));
}

// Validity, class, label, handling, unit, type.
TEST_F(HartIdentity, BusAddressStepByStep) {
    set(u"HMISTATELOCKING", 2);
    // At locking 2 the state read is followed by both grants. The unit "|en|" is set before a
    // fresh type gets format "2.0f" and range 0 to 15.
    const Lines expected =
        Lines{"Obj: IDDVariable.SetValidity(true)"} + classes({2}) +
        Lines{obj("SetLabel", u"|en|FIELDBUS ADDRESS|de|BUS-ADRESSE|fr|ADRESSE BUS|it|INDIRIZZO BUS")} +
        clear_handling + read(1, "HMISTATELOCKING", "I2:2") +
        Lines{grant_read, grant_write, obj("SetConstantUnit", u"|en|"), "new DDVarType -> DDVarType#1",
              "Obj: IDDVariable.SetVarType(DDVarType#1)"} +
        type({"SetKind(0)"}) + type(number_defaults) +
        type(
            {"SetDisplayFormat(\"2.0f\")", "SetEditFormat(\"2.0f\")", "SetMinValue(0, I2:0)", "SetMaxValue(0, I2:15)"});
    EXPECT_EQ(trace(host::Kind::var, u"COMMHARTBUSADDRESS"), expected);
}

// Neither bus switch nor the device id reads any state; both get only the read grant.
TEST_F(HartIdentity, BusSwitchesAndIdsStepByStep) {
    // Write protect is limited to 1 with exactly two entries, 0 and 1, each with a four-language
    // text.
    const Lines protect =
        Lines{"Obj: IDDVariable.SetValidity(true)"} + classes({2}) +
        Lines{obj("SetLabel", u"|en|WRITE PROTECT|de|SCHREIBSCHUTZ|fr|PROTEG.EN ECRIT|it|PROTEZ.SCRITTURA")} +
        clear_handling + Lines{grant_read} + type({"SetKind(4)", "SetSize(1)", "SetEnumLimit(1)"}) +
        entry(1, 0, u"|en|OFF|de|AUS|fr|ARRET|it|INATTIVO") + entry(2, 1, u"|en|ON|de|EIN|fr|MARCHE|it|ATTIVO");
    EXPECT_EQ(trace(host::Kind::var, u"COMMHARTWRITEPROTECT"), protect);
    // The device id's label comes from the texts table; its type is kind 7 with size 16 and no
    // limits.
    const Lines device_id = Lines{"Obj: IDDVariable.SetValidity(true)"} + classes({2}) +
                            Lines{obj("SetLabel", text(u"COMMHARTDEVICEID", Text::label))} + clear_handling +
                            Lines{grant_read} + type({"SetKind(7)", "SetSize(16)"});
    EXPECT_EQ(trace(host::Kind::var, u"COMMHARTDEVICEID"), device_id);
}

// LockRule: read always, write while HMISTATELOCKING is above 0, read anew.
TEST_F(HartIdentity, LockRuleOverAccessStates) {
    // Six variables, each at locking 0 to 3: twenty-four computes that all share the same rule.
    // Only 0 withholds the write grant.
    for (const char16_t* name :
         {u"tag", u"message", u"descriptor", u"date", u"ALARMSELECTCODEDUMMY", u"COMMHARTBUSADDRESS"}) {
        for (int locking = 0; locking <= 3; ++locking) {
            set(u"HMISTATELOCKING", locking);
            // compute gives both the trace and the resulting object, so access flags can be
            // checked alongside the calls.
            const auto result = compute(host::Kind::var, name);
            const Lines expected = clear_handling + read(1, "HMISTATELOCKING", "I2:" + std::to_string(locking)) +
                                   Lines{grant_read} + (locking > 0 ? Lines{grant_write} : Lines{});
            // Only access lines are compared; the rest of each variable's trace is covered by its
            // own step test.
            EXPECT_EQ(handling_lines(result.trace), handling_lines(expected)) << com::utf8(name) << " at " << locking;
            // The object is reached through impl so that readable() and writable() can be asked
            // directly.
            const auto* v = refkit::impl<DDVariable>(result.object.get());
            EXPECT_TRUE(v->readable());
            EXPECT_EQ(v->writable(), locking > 0) << com::utf8(name) << " at " << locking;
        }
    }
}

// The tag name: both switches always read, write protection first.
TEST_F(HartIdentity, TagNameOverWriteProtectionAndAccessStates) {
    // Two protect values times four locking values gives eight cases. Write is granted only when
    // protect is 0 and locking is above 0; e.g. protect 1 with locking 3 stays read-only.
    for (int protect : {0, 1}) {
        for (int locking = 0; locking <= 3; ++locking) {
            set(u"COMMHARTWRITEPROTECT", protect);
            set(u"HMISTATELOCKING", locking);
            const auto result = compute(host::Kind::var, u"COMMHARTTAGNAME");
            const bool write = protect == 0 && locking > 0;
            // The protect switch is read as reference 1 and the locking state as reference 2, in
            // that order, in every case.
            const Lines expected = clear_handling + read(1, "COMMHARTWRITEPROTECT", "I2:" + std::to_string(protect)) +
                                   read(2, "HMISTATELOCKING", "I2:" + std::to_string(locking)) + Lines{grant_read} +
                                   (write ? Lines{grant_write} : Lines{});
            // Validity, class 2 and label come before the handling; the type is built last with
            // kind 7, size 8.
            const Lines head = Lines{"Obj: IDDVariable.SetValidity(true)"} + classes({2}) +
                               Lines{obj("SetLabel", u"|en|TAG NAME|de|MESSSTELLENBEZNG|fr|NOM REPERE|it|NOME TAG")};
            EXPECT_EQ(result.trace, head + expected + type({"SetKind(7)", "SetSize(8)"}))
                << "protect " << protect << ", locking " << locking;
            const auto* v = refkit::impl<DDVariable>(result.object.get());
            EXPECT_TRUE(v->readable());
            EXPECT_EQ(v->writable(), write);
        }
    }
}

// Forms that read no access state: read only, write only, and none at all.
TEST_F(HartIdentity, HandlingFormsWithoutOperands) {
    // Nineteen variables whose handling grants read without reading any state.
    const std::vector<std::u16string> read_only = {u"manufacturer_id",
                                                   u"device_type",
                                                   u"request_preambles",
                                                   u"universal_revision",
                                                   u"transmitter_revision",
                                                   u"software_revision",
                                                   u"hardware_revision",
                                                   u"physical_signaling_code",
                                                   u"device_flags",
                                                   u"device_id",
                                                   u"write_protect",
                                                   u"transfer_function",
                                                   u"LOWERRANGEVALDUMMY",
                                                   u"UPPERRANGEVALDUMMY",
                                                   u"private_label_distributor",
                                                   u"COMMHARTPROTOCOL",
                                                   u"COMMHARTWRITEPROTECT",
                                                   u"COMMHARTMANUFACTID",
                                                   u"COMMHARTDEVICEID"};
    // Six variables whose build makes no handling call at all.
    const std::vector<std::u16string> none = {
        u"final_assembly_number", u"flow_percent_range", u"company_identification_code",
        u"write_protect_code",    u"flag_assignment",    u"physical_signaling_codes"};
    // Each locking state is tried so that the result is shown not to depend on HMISTATELOCKING.
    for (int locking = 0; locking <= 3; ++locking) {
        set(u"HMISTATELOCKING", locking);
        for (const auto& name : read_only) {
            const auto result = compute(host::Kind::var, name);
            // Exactly the clearing and the read grant, and no state read among the kept lines.
            EXPECT_EQ(handling_lines(result.trace), clear_handling + Lines{grant_read}) << com::utf8(name);
            EXPECT_FALSE(refkit::impl<DDVariable>(result.object.get())->writable()) << com::utf8(name);
        }
        // The polling address is written, never read.
        const auto polling = compute(host::Kind::var, u"polling_address");
        EXPECT_EQ(handling_lines(polling.trace), clear_handling + Lines{grant_write});
        const auto* p = refkit::impl<DDVariable>(polling.object.get());
        EXPECT_FALSE(p->readable());
        EXPECT_TRUE(p->writable());
        // No handling call: what the host had stays.
        for (const auto& name : none) {
            DDVariable& v = registered(name);
            ASSERT_EQ(v.SetHandling(0, VARIANT_TRUE), S_OK);
            ASSERT_EQ(v.SetHandling(1, VARIANT_FALSE), S_OK);
            // With zero SetHandling lines, the preset state must survive the compute, which the
            // next check confirms.
            EXPECT_EQ(count(trace(host::Kind::var, name), "SetHandling"), 0u) << com::utf8(name);
            EXPECT_TRUE(v.writable() && !v.readable()) << com::utf8(name);
        }
    }
}

// Seven variables set their validity to true; the other twenty-six only report what they hold.
TEST_F(HartIdentity, ValidityOnlyWhereSet) {
    const std::vector<std::u16string> always_valid = {
        u"ALARMSELECTCODEDUMMY", u"COMMHARTTAGNAME",    u"COMMHARTBUSADDRESS", u"COMMHARTPROTOCOL",
        u"COMMHARTWRITEPROTECT", u"COMMHARTMANUFACTID", u"COMMHARTDEVICEID"};
    set(u"HMISTATELOCKING", 1);
    // Builds the full list of thirty-three names from the three groups.
    std::vector<std::u16string> all = identity;
    all.insert(all.end(), tables.begin(), tables.end());
    all.insert(all.end(), bus.begin(), bus.end());
    for (const auto& name : all) {
        const bool sets = std::find(always_valid.begin(), always_valid.end(), name) != always_valid.end();
        // Validity is forced false before each compute, so a true result can only come from the
        // compute itself.
        registered(name).set_validity(false);
        // The var_validity kind records only validity: a SetValidity followed by the read, or the
        // read alone.
        const auto result = compute(host::Kind::var_validity, name);
        const Lines expected = sets ? Lines{"Obj: IDDVariable.SetValidity(true)", "Obj: IDDVariable.Validity -> true"}
                                    : Lines{"Obj: IDDVariable.Validity -> false"};
        EXPECT_EQ(result.trace, expected) << com::utf8(name);
        EXPECT_EQ(result.validity, sets) << com::utf8(name);
        // The attribute builder agrees, and sets it first where it sets it.
        const Lines attrs = trace(host::Kind::var, name);
        // Validity is set at most once per build.
        EXPECT_EQ(count(attrs, "SetValidity"), sets ? 1u : 0u) << com::utf8(name);
        if (sets) {
            // Where validity is set, it is the first line of the build.
            EXPECT_EQ(attrs.front(), "Obj: IDDVariable.SetValidity(true)");
        }
    }
}

// Every variable of the concern: classes (after the host had set all flags),
// kind, size, limits and entries.
TEST_F(HartIdentity, ClassesKindsAndLimits) {
    // One expected outcome per variable: flags, kind, size, limits and total entry count.
    struct Row {
        const char16_t* name;
        std::vector<LONG> flags;
        LONG kind;
        // size is -1 where no SetSize call is made: the kind-0 variables flow_percent_range, the
        // two range placeholders and COMMHARTBUSADDRESS.
        int size;  // -1: none set
        std::string min, max;
        LONG limit;  // enumeration or bit-enumeration limit, -1: none
        std::size_t entries;
    };
    // The entry counts agree with the other tests, e.g. 117 for the company table and 79 for the
    // distributor.
    const Row rows[] = {
        {u"manufacturer_id", {7}, 4, 1, "none", "none", 77, 1},
        {u"device_type", {7}, 4, 1, "none", "none", 71, 1},
        {u"request_preambles", {7}, 3, 1, "I2:2", "I2:20", -1, 0},
        {u"universal_revision", {7}, 3, 1, "none", "I2:253", -1, 0},
        {u"transmitter_revision", {7}, 3, 1, "I2:2", "I2:4", -1, 0},
        {u"software_revision", {8}, 3, 1, "none", "I2:253", -1, 0},
        {u"hardware_revision", {8}, 3, 1, "none", "none", -1, 0},
        {u"physical_signaling_code", {8}, 4, 1, "none", "none", 2, 3},
        {u"device_flags", {7}, 5, 1, "none", "none", 4, 3},
        {u"device_id", {7}, 3, 3, "none", "none", -1, 0},
        {u"polling_address", {7}, 3, 1, "none", "I2:15", -1, 0},
        {u"tag", {8}, 8, 8, "none", "none", -1, 0},
        {u"message", {8}, 8, 32, "none", "none", -1, 0},
        {u"descriptor", {8}, 8, 16, "none", "none", -1, 0},
        {u"date", {8}, 11, 3, "none", "none", -1, 0},
        {u"write_protect", {8}, 4, 1, "none", "none", 253, 6},
        {u"final_assembly_number", {8}, 3, 3, "none", "I4:16777215", -1, 0},
        {u"transfer_function", {4}, 4, 1, "none", "none", 253, 3},
        {u"flow_percent_range", {2, 9}, 0, -1, "none", "none", -1, 0},
        {u"ALARMSELECTCODEDUMMY", {2}, 4, 1, "none", "none", 253, 7},
        {u"LOWERRANGEVALDUMMY", {8}, 0, -1, "none", "none", -1, 0},
        {u"UPPERRANGEVALDUMMY", {8}, 0, -1, "none", "none", -1, 0},
        {u"company_identification_code", {12}, 4, 1, "none", "none", 253, 117},
        {u"write_protect_code", {12}, 4, 1, "none", "none", 253, 6},
        {u"flag_assignment", {12}, 4, 1, "none", "none", 4, 3},
        {u"physical_signaling_codes", {12}, 4, 1, "none", "none", 6, 5},
        {u"private_label_distributor", {8}, 4, 1, "none", "none", 253, 79},
        {u"COMMHARTTAGNAME", {2}, 7, 8, "none", "none", -1, 0},
        {u"COMMHARTBUSADDRESS", {2}, 0, -1, "I2:0", "I2:15", -1, 0},
        {u"COMMHARTPROTOCOL", {2}, 4, 1, "none", "none", 1, 2},
        {u"COMMHARTWRITEPROTECT", {2}, 4, 1, "none", "none", 1, 2},
        {u"COMMHARTMANUFACTID", {2}, 7, 16, "none", "none", -1, 0},
        {u"COMMHARTDEVICEID", {2}, 7, 16, "none", "none", -1, 0},
    };
    set(u"HMISTATELOCKING", 1);
    set(u"COMMHARTWRITEPROTECT", 0);
    // SCOPED_TRACE tags every failure inside the loop with the variable's name.
    for (const Row& r : rows) {
        SCOPED_TRACE(com::utf8(r.name));
        // All flags 0 to 12 are switched on beforehand. Expecting {7} afterwards shows the build
        // clears the other flags rather than only adding its own.
        for (LONG n = 0; n <= 12; ++n) registered(r.name).class_flags().set(n, true);
        const DDVariable& v = variable(r.name);
        EXPECT_EQ(v.class_flags().on(), r.flags);
        EXPECT_EQ(v.type().kind(), r.kind);
        // A -1 row expects no size at all, not a size of zero.
        EXPECT_EQ(v.type().size(), r.size < 0 ? std::nullopt : std::optional<SHORT>(static_cast<SHORT>(r.size)));
        EXPECT_EQ(variant(v.type().min_value()), r.min);
        EXPECT_EQ(variant(v.type().max_value()), r.max);
        // Kind 5 keeps its limit as a bit-enumeration limit; every other kind is read through
        // enum_limit.
        const auto limit = r.kind == 5 ? v.type().bit_enum_limit() : v.type().enum_limit();
        EXPECT_EQ(limit, r.limit < 0 ? std::nullopt : std::optional<LONG>(r.limit));
        // The two counts are added because each variable here has only one kind of entry;
        // device_flags gives 0 + 3.
        EXPECT_EQ(v.type().enum_values().size() + v.type().bit_enum_values().size(), r.entries);
    }
}

// The company table: rows 1 to 113 and 250 to 253; the maker's row carries its
// name, the others their code.
TEST_F(HartIdentity, CompanyTableRows) {
    // 113 codes plus 250 to 253 give 117 keys, the same count as the row in ClassesKindsAndLimits.
    const DDVariable& v = variable(u"company_identification_code");
    std::vector<LONG> expected;
    for (LONG code = 1; code <= 113; ++code) expected.push_back(code);
    for (LONG code = 250; code <= 253; ++code) expected.push_back(code);
    EXPECT_EQ(values(v), expected);
    for (const auto& e : v.type().enum_values()) {
        // No company row has a help, including rows 250 to 253.
        EXPECT_TRUE(e.entry->help() == u"") << e.key;
        // Rows 250 to 253 carry multilingual texts, checked in TextsToTheCodeUnit and just below,
        // not by the number pattern.
        if (e.key > 113) continue;
        const std::u16string& description = e.entry->description().value;
        // Row 77 has a name text of its own; any other row in range reads "Manufacturer " plus its
        // number, e.g. key 12 gives "Manufacturer 12".
        if (e.key == 77) {
            EXPECT_EQ(description, u"Morvanta|kt|.b.Morvanta.e.");
        } else {
            EXPECT_EQ(description, u"Manufacturer " + com::utf16(std::to_string(e.key)));
        }
    }
    // Row 252 has no entry in the texts table, so its description is checked here directly.
    EXPECT_EQ(v.type().enum_value(252)->description().value, u"Unknown|fr|Inconnu|de|Unbekannt|kt|mikakuninn");

    // The device's own codes: the maker's row and the device type.
    const DDVariable& maker = variable(u"manufacturer_id");
    // A single entry under 77, matching the limit 77 in ClassesKindsAndLimits, with the same
    // description as the table's row 77.
    ASSERT_EQ(values(maker), (std::vector<LONG>{77}));
    EXPECT_EQ(maker.type().enum_value(77)->description().value, v.type().enum_value(77)->description().value);
    const DDVariable& model = variable(u"device_type");
    // The device type also has one entry, but its text is its own rather than a company row.
    ASSERT_EQ(values(model), (std::vector<LONG>{71}));
    EXPECT_EQ(model.type().enum_value(71)->description().value, u"|en|S_FLOW47");
}

// The distributor offers 79 of the company rows, each looked up anew.
TEST_F(HartIdentity, PrivateLabelDistributorOffersSeventyNineRows) {
    // Only the head and the counts are compared, since 79 full copies would be long to spell out.
    const Lines t = trace(host::Kind::var, u"private_label_distributor");
    const Lines head = Lines{obj("SetHelp", text(u"private_label_distributor", Text::help)),
                             obj("SetLabel", u"Distributor|fr|Distributeur|de|Vertreiber|kt|dhisutoribyu-ta-")} +
                       clear_handling + Lines{grant_read} + classes({8}) +
                       type({"SetKind(4)", "SetSize(1)", "SetEnumLimit(253)"});
    EXPECT_EQ(testing_support::slice(t, 0, head.size()), head);
    // 79 is 74 + 1 + 4: codes 1 to 74, code 100, and 250 to 253. Each copy initializes its own
    // reference to the table.
    EXPECT_EQ(count(t, "IDDReference.Init(\"company_identification_code\", 0)"), 79u);
    EXPECT_EQ(count(t, "GetEnumValue("), 79u);

    const DDVariable& table = variable(u"company_identification_code");
    const DDVariable& v = variable(u"private_label_distributor");
    std::vector<LONG> expected;
    for (LONG code = 1; code <= 74; ++code) expected.push_back(code);
    expected.push_back(100);
    for (LONG code = 250; code <= 253; ++code) expected.push_back(code);
    EXPECT_EQ(values(v), expected);
    // Code 75 exists in the table but not in the copy, so the distributor takes only selected
    // rows.
    EXPECT_EQ(v.type().enum_value(75), nullptr);
    EXPECT_NE(table.type().enum_value(75), nullptr);
    for (const auto& e : v.type().enum_values()) {
        // Each copied key has the table's description and an empty help.
        EXPECT_EQ(e.entry->description().value, table.type().enum_value(e.key)->description().value) << e.key;
        EXPECT_TRUE(e.entry->help() == u"") << e.key;
    }
}

// A copy takes the table's entry as it is at the time of the call.
TEST_F(HartIdentity, CopiesFollowTheTableAtEachCall) {
    // The first compute builds everything once before the table is altered.
    variable(u"physical_signaling_code");
    DDVariable& table = registered(u"physical_signaling_codes");
    // The registered table's entry 1 is changed in place, with no recompute of the table.
    ASSERT_EQ(table.type().enum_value(1)->SetDescription(com::Bstr(u"changed").get()), S_OK);
    const DDVariable& v = variable(u"physical_signaling_code");
    // The second compute picks up "changed" for key 1, so copies read the table at each build. Key
    // 0 is left as it was.
    EXPECT_EQ(v.type().enum_value(1)->description().value, u"changed");
    EXPECT_EQ(v.type().enum_value(0)->description().value,
              u"Bell 202 current|fr|Courant Bell 202|de|Bell 202 Strom|kt|.b.Bell 202 .e.dennryuu");
    // Only keys 0, 1 and 2 are copied out of the table's five, matching limit 2 and three entries.
    EXPECT_EQ(values(v), (std::vector<LONG>{0, 1, 2}));
}

// A table without an entry for a copied value: the builder stops there, the
// entries before stay, and the member fails.
TEST_F(HartIdentity, MissingTableEntryStopsTheCopy) {
    // The first compute builds write_protect and the table before the table is replaced.
    variable(u"write_protect");
    DDVariable& table = registered(u"write_protect_code");
    ASSERT_EQ(table.type().SetKind(4), S_OK);  // a fresh set of entries
    // Only 0 and 1 are put back, so 250 is the first value the copy cannot find.
    for (LONG value : {0, 1}) {
        auto e = refkit::make<refkit::DDEnumValue>(kit());
        ASSERT_EQ(e->SetDescription(com::Bstr(u"row").get()), S_OK);
        ASSERT_EQ(table.type().SetEnumValue(value, e.get()), S_OK);
    }
    // session().compute returns the failure code instead of throwing, so both the result and the
    // trace can be inspected.
    const auto result = session().compute(host::Kind::var, u"write_protect");
    EXPECT_EQ(result.hr, DISP_E_BADINDEX);
    // The trace ends with the failed lookup of 250; no further copies are attempted after it.
    EXPECT_EQ(result.trace.back(), "DDVarType#2: IDDVarType.GetEnumValue(250) -> FAILED 0x8002000B");
    const DDVariable& v = registered(u"write_protect");
    // The copies of 0 and 1 made before the failure remain. The limit 253 was set before any copy,
    // so it stays as well.
    EXPECT_EQ(values(v), (std::vector<LONG>{0, 1}));
    EXPECT_EQ(v.type().enum_limit(), 253);
}

// The same locking value holds for every compute in the loop, so each variable is built under the
// same access state.
TEST_F(HartIdentity, TextsToTheCodeUnit) {
    set(u"HMISTATELOCKING", 0);
    for (const TextRow& r : texts) {
        const DDVariable& v = variable(r.variable);
        const refkit::Text* t = nullptr;
        // Each kind of row selects which text of the variable to compare.
        switch (r.what) {
            case Text::label: t = &v.label(); break;
            case Text::help: t = &v.help(); break;
            // Entry rows look up the key directly. Bit rows, below, search the bit entries because
            // only a list of them is available.
            case Text::entry: t = &v.type().enum_value(r.value)->description(); break;
            case Text::entry_help: t = &v.type().enum_value(r.value)->help(); break;
            case Text::bit:
                for (const auto& e : v.type().bit_enum_values())
                    if (e.key == r.value) t = &e.entry->description();
                break;
        }
        // t stays null if no bit entry has the row's key, and the ASSERT stops the test before it
        // is dereferenced.
        ASSERT_NE(t, nullptr);
        // The failure message shows the variable, the numeric kind of text and the key, which is
        // enough to find the row in the texts table.
        EXPECT_TRUE(*t == r.text) << com::utf8(r.variable) << " " << static_cast<int>(r.what) << " " << r.value;
    }
}

}  // namespace
