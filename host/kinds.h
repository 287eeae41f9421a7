// The kinds the host knows, each in one table: the item kinds of the
// registry, and the Compute members that `show` and `trace` call. Parsing,
// messages, `items` and --help all read these tables.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "kit/kit.h"
#include "refkit/kit.h"

namespace host {

// A new host object of the reference kit for an item that the host does not
// know: an object of class T with a reference to name of itemKind.
template <class T>
com::Ptr<IUnknown> fresh(refkit::Kit& kit, std::u16string_view name, LONG itemKind) {
    auto object = refkit::make<T>(kit);
    auto reference = refkit::make<refkit::DDReference>(kit);
    reference->init(name, itemKind);
    object->set_reference(reference.get());
    return com::Ptr<IUnknown>(object->unknown());
}

// One item kind of the registry: its code, the word `items` and `tree`
// print, the noun of messages, whether the description registers items of
// it (`items` lists those kinds, in this order), and how the host makes a
// new object of it.
struct ItemKindName {
    LONG kind;
    const char* word;
    const char* noun;
    bool listed;
    com::Ptr<IUnknown> (*make)(refkit::Kit& kit, std::u16string_view name, LONG itemKind);
};
inline constexpr ItemKindName item_kinds[] = {
    {kit::ItemKind::variable, "var", "variable", true, fresh<refkit::DDVariable>},
    {kit::ItemKind::command, "command", "command", true, fresh<refkit::DDHartCommand>},
    {kit::ItemKind::menu, "menu", "menu", true, fresh<refkit::DDMenu>},
    {kit::ItemKind::method, "method", "method", true, fresh<refkit::DDMethod>},
    {kit::ItemKind::refresh_relation, "relation", "refresh relation", true, fresh<refkit::DDRefreshRelation>},
    {kit::ItemKind::item_array, "array", "array", true, fresh<refkit::DDItemArray>},
    {kit::ItemKind::collection, "collection", "collection", true, fresh<refkit::DDItemCollection>},
    {kit::ItemKind::edit_display, "edit-display", "edit display", false, nullptr},
};

// What a Compute member is asked for.
enum class Kind { var, var_validity, var_type, command, menu, method, method_validity, array, collection, relation };

// One Kind: the word of `show` and `trace`, the item kind of the objects it
// works on, the IDDDataModel member that computes it.
struct KindName {
    Kind kind;
    const char* word;
    LONG item_kind;
    const char* member;
};
inline constexpr KindName kinds[] = {
    {Kind::var, "var", kit::ItemKind::variable, "ComputeVarAttrs"},
    {Kind::var_validity, "var-validity", kit::ItemKind::variable, "ComputeVarValidity"},
    {Kind::var_type, "var-type", kit::ItemKind::variable, "ComputeVarType"},
    {Kind::command, "command", kit::ItemKind::command, "ComputeCmdAttrs"},
    {Kind::menu, "menu", kit::ItemKind::menu, "ComputeMenuAttrs"},
    {Kind::method, "method", kit::ItemKind::method, "ComputeMethodAttrs"},
    {Kind::method_validity, "method-validity", kit::ItemKind::method, "ComputeMethodValidity"},
    {Kind::array, "array", kit::ItemKind::item_array, "ComputeArrayAttrs"},
    {Kind::collection, "collection", kit::ItemKind::collection, "ComputeCollectionAttrs"},
    {Kind::relation, "relation", kit::ItemKind::refresh_relation, "ComputeRefreshSpecifier"},
};

std::optional<Kind> parse_kind(std::string_view word);
const char* kind_name(Kind kind);
// The IDDDataModel member that computes a Kind ("ComputeVarAttrs", ...).
const char* member_name(Kind kind);
// The member's call for the item name, as messages name it:
// ComputeVarAttrs("tag").
std::string member_call(Kind kind, std::u16string_view name);
// The item kind (DDItemKind) of the objects a Kind works on.
LONG item_kind(Kind kind);

// The item kind that `items` takes as word, if it lists one.
std::optional<LONG> parse_item_kind(std::string_view word);
// The word of an item kind ("var", "command", ...), "?" for an unknown one.
const char* item_kind_name(LONG itemKind);
// The noun of an item kind in messages ("variable", "refresh relation", ...).
const char* item_kind_noun(LONG itemKind);
// A new host object of an item of itemKind named name, null for a kind
// without objects of the reference kit.
com::Ptr<IUnknown> new_object(refkit::Kit& kit, LONG itemKind, std::u16string_view name);

// The words of a table, separated by sep: the Kinds of `show` and `trace`,
// the item kinds that `items` lists.
std::string kind_words(const char* sep);
std::string item_kind_words(const char* sep);

}  // namespace host
