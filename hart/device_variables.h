// The HART device variables: the arrays transmitter_variables (device-variable
// code -> collection), dynamic_variables (primary and secondary variable,
// resolved through transmitter_variables at every call) and
// loop_warning_variables, the 17 device-variable collections and DTMData.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "frame/builders.h"
#include "frame/table_check.h"
#include "hart/array_elements.h"
#include "hart/array_reference.h"
#include "hart/joined_text.h"
#include "hart/texts.h"

namespace hart {

using frame::Name;

// One device variable: its code (its index in transmitter_variables), its
// collection, and the variable that the collection's DIGITAL_VALUE refers to.
struct DeviceVariable {
    // The element index in transmitter_variables. Secondary's fixed selector 60 picks the
    // totsum_collection row.
    SHORT code;
    // Both the collection referred to from transmitter_variables and, after "|en|", that
    // collection's label.
    Name collection;
    // The only member target that differs between rows. reference_fault checks it against the
    // registered variables.
    Name digital_value;
};

// In ascending code, which is also the collections' registration order.
inline constexpr auto device_variable_table = std::to_array<DeviceVariable>({
    {0, u"off_collection", u"OFFVALUE"},
    {30, u"volumeflow_collection", u"MEASVARVOLFLOW"},
    {31, u"volumeflowch2_collection", u"MEASVARVOLFLOWCH2"},
    {32, u"volumeflowavg_collection", u"MEASVARVOLFLOWAVG"},
    {33, u"volumeflowsum_collection", u"MEASVARVOLFLOWSUM"},
    {34, u"volumeflowdiff_collection", u"MEASVARVOLFLOWDIFF"},
    {40, u"soundveloc_collection", u"MEASVARSOUNDVELOCITY"},
    {41, u"soundvelocch2_collection", u"MEASVARSOUNDVELOCITYCH2"},
    {42, u"soundvelocavg_collection", u"MEASVARSOUNDVELOCITYAVG"},
    {49, u"flowveloc_collection", u"MEASVARFLOWVELOCITY"},
    {50, u"flowvelocch2_collection", u"MEASVARFLOWVELOCITYCH2"},
    {51, u"flowvelocavg_collection", u"MEASVARFLOWVELOCITYAVG"},
    {54, u"delta_t_collection", u"SERVICESONICDELTAT1"},
    {55, u"delta_tch2_collection", u"SERVICESONICDELTAT2"},
    {56, u"act_t_time_collection", u"SERVICESONICACTUALTRANSITTIME1"},
    {57, u"act_t_timech2_collection", u"SERVICESONICACTUALTRANSITTIME2"},
    {60, u"totsum_collection", u"TOTSUM1"},
});

namespace detail {

// The HART texts of the arrays and the collection members.
inline constexpr JoinedText field_device_variable_help{
    u"Field Device Variable- Digital measurement that changes with respect to time without user intervention.",
    u"|fr|Variable d'instrument- Mesure numérique qui varie dans le temps sans intervention de l'utilisateur.",
    u"|de|Feldgeräte Variable- digitaler Meßwert der ohne Zutun des Bedieners zeitweise seinen Wert ändern kann.",
    u"|kt|fwi-rudodebaisu bariaburu - dezitarutiha zikannni ookikukannkeisi yu-za-no kannsyouniha eikyousaremasenn."};

// Short descriptions, in the same joined form as the help texts.
inline constexpr JoinedText primary_description{u"PV", u"|fr|VP", u"|de|PV", u"|kt|.b.PV.e."};

inline constexpr JoinedText primary_help{
    u"Primary Variable- Digital representation that tracks the Analog Output(if it exists) Number 1, under normal "
    u"operating modes.",
    u"|fr|Variable primaire- Représentation numérique qui, dans les modes de fonctionnement normaux, suit la sortie "
    u"analogique numéro 1 (si elle existe).",
    u"|de|Hauptvariable- digitaler Meßwert der den analogen Ausgang Nr.1 steuert (falls vorhanden), bei normaler "
    u"Betriebsart.",
    u"|kt|itizi hennsuu - no-maru opere-thinngu mo-dodeno anarogusyuturyoku(sonnzaisurubaai).b.No.1.e.no "
    u"dezitaruhyouzidesu."};

inline constexpr JoinedText secondary_help{
    u"Secondary Variable- Digital representation that tracks the Analog Output(if it exists) Number 2, under normal "
    u"operating modes.",
    u"|fr|Variable secondaire- Représentation numérique qui, dans les modes de fonctionnement normaux, suit la sortie "
    u"analogique numéro 2 (si elle existe).",
    u"|de|Zweite Variable- digitaler Meßwert der den analogen Ausgang Nr.2 steuert (falls vorhanden), bei normaler "
    u"Betriebsart.",
    u"|kt|nizi hennsuu - no-maru opere-thinngu mo-dodeno anarogusyuturyoku(sonnzaisurubaai).b.No.2.e.no "
    u"dezitaruhyouzidesu."};

inline constexpr JoinedText digital_units_description{u"Unit", u"|fr|Unité phys", u"|de|Phys.Einheit", u"|kt|tanni"};

inline constexpr JoinedText digital_units_help{
    u"Field Device Variable Unit- Engineering unit to be displayed with the Digital Value representation, Minimum "
    u"Span, Upper Range Value, Lower Range Value, Lower Sensor Limit, and Upper Sensor Limit.",
    u"|fr|Unité de variable d'instrument- Unité physique à afficher avec la représentation numérique, l'étendue de "
    u"mesure réglée minimum, la valeur haute d'échelle, la valeur basse d'échelle, le maxi de gamme et le mini de "
    u"gamme.",
    u"|de|Einheit Variable Feldgerät- Physikal.Einheit angezeigt mit dem digitalen Wert für min.Meßspanne, Meßende, "
    u"Meßanfang, untere Meßbereichsgrenze und obere Meßbereichsgrenze.",
    u"|kt|fwi-rudodebaisu bariaburu tanni - tanniha dezitaruti, saisyousupann, .b.Upper .e.rennziti, .b.Lower "
    u".e.rennziti, .b.Lower .e.sennsa-rimiltuto, .b.Upper .e.sennsa-rimiltutono hyouzini siyousaremasu."};

inline constexpr JoinedText digital_value_help{
    u"Field Device Variable Value- Digital value that changes magnitude with respect to time with no user "
    u"intervention.",
    u"|fr|Valeur de variable d'instrument- Valeur numérique qui varie dans le temps sans l'intervention de "
    u"l'utilisateur.",
    u"|de|Wert Variable Feldgerät- digitaler Wert, der sich ohne Zutun des Anwenders zeitweise verändert.",
    u"|kt|fwi-rudodebaisu bariaburu - dezitarutiha zikannni ookikukannkeisi yu-za-no kannsyouniha eikyousaremasenn."};

inline constexpr JoinedText analog_value_description{u"AO", u"|fr|AO", u"|de|Analogausgang", u"|kt|.b.AO.e."};

inline constexpr JoinedText analog_value_help{
    u"Analog Output Value- Value that tracks the Digital Value representation, under normal operating modes.",
    u"|fr|Valeur de sortie analogique- Valeur qui suit la représentation numérique dans les modes de fonctionnement "
    u"normaux.",
    u"|de|Wert Analogausgang- Wert der direkt der digitalen Variable folgt, unter normalen Betriebsbedingungen.",
    u"|kt|.b.AO (.e.anarogusyuturyokuti) - no-maru opere-thinngu mo-dodeno dezitarutide hyouzisimasu."};

inline constexpr JoinedText percent_range_description{u"% rnge", u"|fr|% éch", u"|de|% Meßspanne", u"|kt|% rennzi"};

// Element 1 of dynamic_variables follows the assignment of current output 1,
// element 2 is the sum of totalizer 1; each refers to what the element of
// transmitter_variables of that index refers to.
struct DynamicVariable {
    // The index of the element in dynamic_variables: 1 or 2.
    SHORT index;
    // A selector with an empty variable name is skipped by reference_fault; a named one must be
    // registered.
    ArrayIndex selector;
    // Passed unchanged to ResolveArrayReference.
    SourceSite site;
    JoinedText description;
    JoinedText help;
};
// Follows CURROUTPASSIGN1: the element of transmitter_variables with the index that variable holds
// is the one referred to.
inline constexpr DynamicVariable primary{
    1, ArrayIndex::of(u"CURROUTPASSIGN1"), {device_source, 1826, 30}, primary_description, primary_help};
// Always refers to the element at index 60, totsum_collection, whose DIGITAL_VALUE is TOTSUM1.
inline constexpr DynamicVariable secondary{
    2, ArrayIndex::fixed(60), {device_source, 1827, 30}, {u"|en|Tot.1"}, secondary_help};

// Appended at indexes 0 to 4 in this order.
inline constexpr auto loop_warning_variables =
    std::to_array<Name>({u"CURROUTPASSIGN1", u"CURROUTPASSIGNEDVAL04MA1", u"CURROUTPASSIGNEDVAL20MA1",
                         u"CURROUTPTIMECONST1", u"CURROUTPSIMMODE1"});

// Sets the joined help as a Bstr and passes the HRESULT of SetHelp to com::check.
inline void set_help(IDDItemArray& array, const JoinedText& help) {
    com::check(array.SetHelp(com::Bstr(help.joined()).get()));
}

// The element of dynamic_variables: its index, the reference resolved through
// transmitter_variables (an unresolved one gets no reference call at all),
// its texts, appended.
inline void append_dynamic(const frame::Target<IDDItemArray>& target, const DynamicVariable& v) {
    // The index is set at creation; the reference is attached below only when resolution succeeds.
    auto element = NewElement(v.index);
    if (auto reference = ResolveArrayReference(target.host, u"transmitter_variables", v.selector, v.site))
        com::check(element->SetReference(reference.get()));
    // Appended whether or not a reference was attached.
    AppendElement(target.object(), *element, v.description.joined(), v.help.joined());
}

// An empty description or help is the text {u""}, which is still set on the member.
struct Member {
    Name name;
    Name variable;
    JoinedText description;
    JoinedText help;
};

// The members of a device variable's collection: DIGITAL_UNITS,
// DIGITAL_VALUE (the variable's own), ANALOG_VALUE, PERCENT_RANGE.
constexpr std::array<Member, 4> device_variable_members(const DeviceVariable& variable) {
    // Being constexpr, this can fill the static constexpr member arrays of
    // CollectionAttrs_device_variable and also be rebuilt per row inside reference_fault.
    // PERCENT_RANGE takes its help from texts::percent_of_range_help.
    return {{
        {u"DIGITAL_UNITS", u"dummy_unit", digital_units_description, digital_units_help},
        {u"DIGITAL_VALUE", variable.digital_value, {u""}, digital_value_help},
        {u"ANALOG_VALUE", u"CURROUTPNOMINALCURR1", analog_value_description, analog_value_help},
        {u"PERCENT_RANGE", u"flow_percent_range", percent_range_description, texts::percent_of_range_help},
    }};
}

// DTMData's members: TAG and ADDRESSNr.
inline constexpr auto dtm_members = std::to_array<Member>({
    {u"TAG", u"tag", {u""}, {u""}},
    {u"ADDRESSNr", u"polling_address", {u""}, {u""}},
});

// A fresh member list, then each member: new DDMember with its name, a new
// reference (variable, kind 0), description, help, appended.
inline void set_members(IDDItemCollection& collection, std::span<const Member> members) {
    // The new list is set on the collection before any member is added.
    auto list = frame::create<IDDMembers>(kit::CLSID_DDMembers);
    com::check(collection.SetMembers(list.get()));
    for (const Member& m : members) {
        auto member = frame::create<IDDMember>(kit::CLSID_DDMember);
        com::check(member->SetName(com::Bstr(m.name).get()));
        // The reference names the member's variable with kind variable.
        auto reference = frame::make_reference(m.variable, kit::ItemKind::variable);
        com::check(member->SetReference(reference.get()));
        com::check(member->SetDescription(com::Bstr(m.description.joined()).get()));
        com::check(member->SetHelp(com::Bstr(m.help.joined()).get()));
        // The collection's current list is fetched anew for every member, and the member is added
        // to that list.
        auto now = frame::fetch<IDDMembers>([&](IDDMembers** out) { return collection.get_Members(out); });
        com::check(now->Add(member.get()));
    }
}

}  // namespace detail

// One element per table row, indexed by code, of kind collection. The table order is ascending
// code.
inline void ArrayAttrs_transmitter_variables(const frame::Target<IDDItemArray>& target) {
    IDDItemArray& obj = target.object();
    detail::set_help(obj, detail::field_device_variable_help);
    // Runs after the help and before the loop, so the loop appends to a fresh list.
    SetNewElements(obj);
    for (const DeviceVariable& d : device_variable_table)
        AppendElement(obj, d.code, d.collection, kit::ItemKind::collection);
}

// Primary then secondary; each resolves its reference through transmitter_variables at this call.
inline void ArrayAttrs_dynamic_variables(const frame::Target<IDDItemArray>& target) {
    IDDItemArray& obj = target.object();
    detail::set_help(obj, detail::field_device_variable_help);
    SetNewElements(obj);
    detail::append_dynamic(target, detail::primary);
    detail::append_dynamic(target, detail::secondary);
}

// No help; only the five variables, appended as elements.
inline void ArrayAttrs_loop_warning_variables(const frame::Target<IDDItemArray>& target) {
    IDDItemArray& obj = target.object();
    SetNewElements(obj);
    // Post-increment starts the indexes at 0.
    SHORT index = 0;
    for (Name variable : detail::loop_warning_variables) AppendElement(obj, index++, variable, kit::ItemKind::variable);
}

// The collection of device variable I (in code order): label "|en|" + its
// name, then a new member list with its members.
template <std::size_t I>
void CollectionAttrs_device_variable(const frame::Target<IDDItemCollection>& target) {
    static constexpr const DeviceVariable& variable = std::get<I>(device_variable_table);
    // Computed once per instantiation at compile time, so only the COM calls run at each build.
    static constexpr auto members = detail::device_variable_members(variable);
    IDDItemCollection& obj = target.object();
    // For I = 0 the label is "|en|off_collection".
    const std::u16string label = u"|en|" + std::u16string(variable.collection);
    com::check(obj.SetLabel(com::Bstr(label).get()));
    detail::set_members(obj, members);
}

// No label; TAG and ADDRESSNr.
inline void CollectionAttrs_DTMData(const frame::Target<IDDItemCollection>& target) {
    // No label is set; only the two members are added to a fresh list.
    detail::set_members(target.object(), detail::dtm_members);
}

// The variables that the arrays and collections here refer to, each a
// registered variable (`variables`): the members of the device variables'
// collections (of `table`) and of DTMData, the elements of the loop warning
// list (`loop_warning`) and the index variables of dynamic_variables.
constexpr frame::TableFault reference_fault(std::span<const DeviceVariable> table, std::span<const Name> loop_warning,
                                            const frame::NameView& variables) {
    // Every fault returned here names this file.
    constexpr Name file = u"hart/device_variables.h";
    // One message is shared by the members of the device-variable collections and of DTMData.
    constexpr std::string_view member_fault = "a collection member refers to a variable that is not registered";
    // Returns the first unregistered name found, in this order: the rows' members, the DTMData
    // members, the dynamic index variables, then the loop list. A missing dummy_unit,
    // CURROUTPNOMINALCURR1 or flow_percent_range is therefore reported at the first row, because
    // every row carries those members.
    for (const DeviceVariable& d : table) {
        for (const detail::Member& m : detail::device_variable_members(d))
            if (!variables.holds(m.variable)) return {member_fault, m.variable, file};
    }
    // Only tag and polling_address are checked here.
    for (const detail::Member& m : detail::dtm_members)
        if (!variables.holds(m.variable)) return {member_fault, m.variable, file};
    // Iterates over copies of primary and secondary; only a selector that names a variable is
    // looked up.
    for (const detail::DynamicVariable& v : {detail::primary, detail::secondary})
        if (!v.selector.variable.empty() && !variables.holds(v.selector.variable))
            return {"the index variable of an array element is not registered", v.selector.variable, file};
    // Only when nothing earlier failed does frame::unregistered's result on the loop warning names
    // decide what is returned.
    return frame::unregistered("an array element refers to a variable that is not registered", loop_warning, variables,
                               file);
}

}  // namespace hart
