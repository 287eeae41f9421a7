/*
 * Builds the HART arrays transmitter_variables, dynamic_variables and loop_warning_variables, and
 * the collections of the device variables and of DTMData, onto the objects that each frame::Target
 * hands over. Each array builder sets its help where it has one, gives the array a new element
 * list with SetNewElements, and then appends its elements in a fixed order. transmitter_variables
 * takes one element per row of device_variable_table. The two dynamic_variables elements get their
 * reference resolved through transmitter_variables each time the builder runs. set_members gives a
 * collection a new member list and adds each member to the list that the collection reports
 * holding.
 */
#include "hart/device_variables.h"

#include <initializer_list>
#include <string>

#include "hart/array_elements.h"
#include "hart/array_reference.h"
#include "hart/joined_text.h"

namespace hart {

namespace {

// The HART texts of the arrays and the collection members.
constexpr JoinedText field_device_variable_help{
    u"Field Device Variable- Digital measurement that changes with respect to time without user intervention.",
    u"|fr|Variable d'instrument- Mesure numérique qui varie dans le temps sans intervention de l'utilisateur.",
    u"|de|Feldgeräte Variable- digitaler Meßwert der ohne Zutun des Bedieners zeitweise seinen Wert ändern kann.",
    u"|kt|fwi-rudodebaisu bariaburu - dezitarutiha zikannni ookikukannkeisi yu-za-no kannsyouniha eikyousaremasenn."};

// The texts are English first, then |fr|, |de| and |kt| parts; each passes through joined() before
// it reaches a COM setter as a Bstr.
constexpr JoinedText primary_description{u"PV", u"|fr|VP", u"|de|PV", u"|kt|.b.PV.e."};

constexpr JoinedText primary_help{
    u"Primary Variable- Digital representation that tracks the Analog Output(if it exists) Number 1, under normal "
    u"operating modes.",
    u"|fr|Variable primaire- Représentation numérique qui, dans les modes de fonctionnement normaux, suit la sortie "
    u"analogique numéro 1 (si elle existe).",
    u"|de|Hauptvariable- digitaler Meßwert der den analogen Ausgang Nr.1 steuert (falls vorhanden), bei normaler "
    u"Betriebsart.",
    u"|kt|itizi hennsuu - no-maru opere-thinngu mo-dodeno anarogusyuturyoku(sonnzaisurubaai).b.No.1.e.no "
    u"dezitaruhyouzidesu."};

constexpr JoinedText secondary_help{
    u"Secondary Variable- Digital representation that tracks the Analog Output(if it exists) Number 2, under normal "
    u"operating modes.",
    u"|fr|Variable secondaire- Représentation numérique qui, dans les modes de fonctionnement normaux, suit la sortie "
    u"analogique numéro 2 (si elle existe).",
    u"|de|Zweite Variable- digitaler Meßwert der den analogen Ausgang Nr.2 steuert (falls vorhanden), bei normaler "
    u"Betriebsart.",
    u"|kt|nizi hennsuu - no-maru opere-thinngu mo-dodeno anarogusyuturyoku(sonnzaisurubaai).b.No.2.e.no "
    u"dezitaruhyouzidesu."};

constexpr JoinedText digital_units_description{u"Unit", u"|fr|Unité phys", u"|de|Phys.Einheit", u"|kt|tanni"};

constexpr JoinedText digital_units_help{
    u"Field Device Variable Unit- Engineering unit to be displayed with the Digital Value representation, Minimum "
    u"Span, Upper Range Value, Lower Range Value, Lower Sensor Limit, and Upper Sensor Limit.",
    u"|fr|Unité de variable d'instrument- Unité physique à afficher avec la représentation numérique, l'étendue de "
    u"mesure réglée minimum, la valeur haute d'échelle, la valeur basse d'échelle, le maxi de gamme et le mini de "
    u"gamme.",
    u"|de|Einheit Variable Feldgerät- Physikal.Einheit angezeigt mit dem digitalen Wert für min.Meßspanne, Meßende, "
    u"Meßanfang, untere Meßbereichsgrenze und obere Meßbereichsgrenze.",
    u"|kt|fwi-rudodebaisu bariaburu tanni - tanniha dezitaruti, saisyousupann, .b.Upper .e.rennziti, .b.Lower "
    u".e.rennziti, .b.Lower .e.sennsa-rimiltuto, .b.Upper .e.sennsa-rimiltutono hyouzini siyousaremasu."};

constexpr JoinedText digital_value_help{
    u"Field Device Variable Value- Digital value that changes magnitude with respect to time with no user "
    u"intervention.",
    u"|fr|Valeur de variable d'instrument- Valeur numérique qui varie dans le temps sans l'intervention de "
    u"l'utilisateur.",
    u"|de|Wert Variable Feldgerät- digitaler Wert, der sich ohne Zutun des Anwenders zeitweise verändert.",
    u"|kt|fwi-rudodebaisu bariaburu - dezitarutiha zikannni ookikukannkeisi yu-za-no kannsyouniha eikyousaremasenn."};

constexpr JoinedText analog_value_description{u"AO", u"|fr|AO", u"|de|Analogausgang", u"|kt|.b.AO.e."};

constexpr JoinedText analog_value_help{
    u"Analog Output Value- Value that tracks the Digital Value representation, under normal operating modes.",
    u"|fr|Valeur de sortie analogique- Valeur qui suit la représentation numérique dans les modes de fonctionnement "
    u"normaux.",
    u"|de|Wert Analogausgang- Wert der direkt der digitalen Variable folgt, unter normalen Betriebsbedingungen.",
    u"|kt|.b.AO (.e.anarogusyuturyokuti) - no-maru opere-thinngu mo-dodeno dezitarutide hyouzisimasu."};

constexpr JoinedText percent_range_description{u"% rnge", u"|fr|% éch", u"|de|% Meßspanne", u"|kt|% rennzi"};

constexpr JoinedText percent_range_help{
    u"Percent of Range- Variable that tracks the Digital Value representation with respect to the range defined by the "
    u"Lower Range Value and Upper Range Value, for normal operating modes. The units of this variable are always in "
    u"percent.",
    u"|fr|Pourcentage d'échelle- Variable qui, dans les modes de fonctionnement normaux, suit la représentation "
    u"numérique sur l'étendue de mesure définie par les valeurs haute et basse de l'échelle. Cette variable est "
    u"toujours exprimée en pourcentage.",
    u"|de|Prozent Meßspanne- Variable, die den dig. Wert darstellt mit Bezug zur Meßspanne, die durch Meßanfang und "
    u"Meßende bestimmt ist. Für normale Betriebsbedinungen. Die Einheit ist immer Prozent.",
    u"|kt|%rennzi - no-maru opere-thinngu mo-dodeno .b.Lower/Upper .e.rennzitiniyoru dezitaruti hyouzidesu. tanniha "
    u"tuneni pa-senntodesu."};

// Element 1 of dynamic_variables follows the assignment of current output 1,
// element 2 is the sum of totalizer 1; each refers to what the element of
// transmitter_variables of that index refers to.
struct DynamicVariable {
    // The element index in dynamic_variables: 1 for primary, 2 for secondary.
    SHORT index;
    // Chooses the transmitter_variables element to refer to. Primary names the variable
    // CURROUTPASSIGN1, so its target follows that assignment. Secondary uses the fixed index 60,
    // which is the totsum_collection row of device_variable_table.
    ArrayIndex selector;
    // Passed unchanged to ResolveArrayReference along with the selector.
    SourceSite site;
    JoinedText description;
    JoinedText help;
};
constexpr DynamicVariable primary{
    1, ArrayIndex::of(u"CURROUTPASSIGN1"), {device_source, 1826, 30}, primary_description, primary_help};
// The description has only an English part, and no localized texts follow it.
constexpr DynamicVariable secondary{
    2, ArrayIndex::fixed(60), {device_source, 1827, 30}, {u"|en|Tot.1"}, secondary_help};

// The five variables of current output 1. ArrayAttrs_loop_warning_variables appends them in this
// order at indexes 0 to 4.
constexpr std::array<Name, 5> loop_warning_variables{u"CURROUTPASSIGN1", u"CURROUTPASSIGNEDVAL04MA1",
                                                     u"CURROUTPASSIGNEDVAL20MA1", u"CURROUTPTIMECONST1",
                                                     u"CURROUTPSIMMODE1"};

// Converts the joined help to a Bstr and passes the HRESULT of SetHelp to com::check.
void set_help(IDDItemArray& array, const JoinedText& help) {
    com::check(array.SetHelp(com::Bstr(help.joined()).get()));
}

// The element of dynamic_variables: its index, the reference resolved through
// transmitter_variables (an unresolved one gets no reference call at all),
// its texts, appended.
void append_dynamic(const frame::Target<IDDItemArray>& target, const DynamicVariable& v) {
    // The element is created with its index first, so the reference and texts can be attached
    // before it is appended.
    auto element = NewElement(v.index);
    // If the selector resolves to nothing, SetReference is skipped, but the element is still
    // appended below with its index and texts.
    if (auto reference = ResolveArrayReference(target.host, u"transmitter_variables", v.selector, v.site))
        com::check(element->SetReference(reference.get()));
    AppendElement(target.object(), *element, v.description.joined(), v.help.joined());
}

struct Member {
    Name name;
    Name variable;
    JoinedText description;
    JoinedText help;
};

// A fresh member list, then each member: new DDMember with its name, a new
// reference (variable, kind 0), description, help, appended.
void set_members(IDDItemCollection& collection, std::initializer_list<Member> members) {
    // The new, empty list is set on the collection before any member is created, so only the
    // members passed here are added to it.
    auto list = frame::create<IDDMembers>(kit::CLSID_DDMembers);
    com::check(collection.SetMembers(list.get()));
    for (const Member& m : members) {
        auto member = frame::create<IDDMember>(kit::CLSID_DDMember);
        com::check(member->SetName(com::Bstr(m.name).get()));
        // Each member refers to its variable by name, with kind variable.
        auto reference = frame::make_reference(m.variable, kit::ItemKind::variable);
        com::check(member->SetReference(reference.get()));
        com::check(member->SetDescription(com::Bstr(m.description.joined()).get()));
        com::check(member->SetHelp(com::Bstr(m.help.joined()).get()));
        // The list is fetched from the collection again for every member, so the Add goes to
        // whatever list the collection holds at that moment, not to the local `list`.
        auto now = frame::fetch<IDDMembers>([&](IDDMembers** out) { return collection.get_Members(out); });
        com::check(now->Add(member.get()));
    }
}

}  // namespace

// One element per row of device_variable_table, with the row's code as the element index and a
// reference of kind collection. For example, code 30 refers to volumeflow_collection.
void ArrayAttrs_transmitter_variables(const frame::Target<IDDItemArray>& target) {
    IDDItemArray& obj = target.object();
    set_help(obj, field_device_variable_help);
    // The fresh element list must be in place before the loop, or the appends would land on the
    // array's previous elements.
    SetNewElements(obj);
    for (const DeviceVariable& d : device_variable_table)
        AppendElement(obj, d.code, d.collection, kit::ItemKind::collection);
}

// Primary is appended before secondary, so the elements go in at indexes 1 then 2.
void ArrayAttrs_dynamic_variables(const frame::Target<IDDItemArray>& target) {
    IDDItemArray& obj = target.object();
    set_help(obj, field_device_variable_help);
    SetNewElements(obj);
    append_dynamic(target, primary);
    append_dynamic(target, secondary);
}

// This array gets no help text.
void ArrayAttrs_loop_warning_variables(const frame::Target<IDDItemArray>& target) {
    IDDItemArray& obj = target.object();
    SetNewElements(obj);
    // The post-increment gives CURROUTPASSIGN1 index 0 and CURROUTPSIMMODE1 index 4.
    SHORT index = 0;
    for (Name variable : loop_warning_variables) AppendElement(obj, index++, variable, kit::ItemKind::variable);
}

// Labels the collection "|en|" plus its own name, for example "|en|volumeflow_collection". It then
// adds four members; only DIGITAL_VALUE depends on the row.
void BuildDeviceVariableCollection(const frame::Target<IDDItemCollection>& target, const DeviceVariable& variable) {
    IDDItemCollection& obj = target.object();
    const std::u16string label = u"|en|" + std::u16string(variable.collection);
    com::check(obj.SetLabel(com::Bstr(label).get()));
    // DIGITAL_VALUE has an empty description, and the other three members refer to the same fixed
    // variables for every device variable.
    set_members(obj, {
                         {u"DIGITAL_UNITS", u"dummy_unit", digital_units_description, digital_units_help},
                         {u"DIGITAL_VALUE", variable.digital_value, {u""}, digital_value_help},
                         {u"ANALOG_VALUE", u"CURROUTPNOMINALCURR1", analog_value_description, analog_value_help},
                         {u"PERCENT_RANGE", u"flow_percent_range", percent_range_description, percent_range_help},
                     });
}

// DTMData gets no label. Its two members refer to tag and polling_address, with empty description
// and help.
void CollectionAttrs_DTMData(const frame::Target<IDDItemCollection>& target) {
    set_members(target.object(), {
                                     {u"TAG", u"tag", {u""}, {u""}},
                                     {u"ADDRESSNr", u"polling_address", {u""}, {u""}},
                                 });
}

}  // namespace hart
