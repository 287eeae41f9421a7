// The one template that every menu builder follows, and the form in which the
// menus are written: a menu is its label and a list of nodes, each node an
// item (a variable, a sub-menu, a method, or a member of an array element or
// of a collection, with its qualifiers) or the opening or closing mark of a
// condition block. One walker builds every menu from its table:
//
//   the label (where the menu has one); a new, empty item list; then for each
//   item, in the order written, a new DDMenuItem and a new DDReference
//   (name, kind), SetReference, SetQualifier(0, true) and SetQualifier(1,
//   true) where the item carries them, Items().Add(item, 0, 0).
//
// A block's condition is evaluated where the block opens, operand by operand,
// each variable read anew through the kernel; while it is false the block and
// all it encloses are left out, and a nested condition is not evaluated.
//
// Offline twins: a twin is built from its online menu's table and named after
// it (the online name with the offline ending). Every sub-menu that the table
// names stands in the twin as that menu's twin; variables stay as they are. A
// twin that differs from its online menu carries the differences as edits of
// named items (left out, given qualifier 1, or replaced by another variable);
// a twin whose blocks are grouped another way has a table of its own, written
// with the online names like the others.
//
// The menus of numbered instances (outputs, totalizers, measuring channels,
// I/O sub-modules) are one definition on the instance number N. A name that
// carries the number is numbered<Stem, N, Tail>; the names of an instance's
// items that are not a number apart, and the texts its variables share with
// its menus, come from the family's traits entry (channels::Channel<N>,
// device::Totalizer<N>); the labels and names of its menus alone stand in the
// menus' entry for that instance (CurrentOutputMenus<N>, ChannelMenus<N>, ...).
// The display lines, which have no number, are one definition on each line's
// menus entry (MainLineMenus, AdditionalLineMenus, InformationLineMenus),
// which reads the lines' traits entries.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <source_location>
#include <span>
#include <string>
#include <string_view>

#include "frame/builders.h"
#include "frame/condition.h"
#include "frame/numbered.h"
#include "frame/table_check.h"
#include "hart/array_reference.h"

namespace menus {

using frame::Name;

// The ending of an offline twin's name.
inline constexpr Name offline_ending = u"_OFFLINE";

// What an item refers to.
enum class ItemKind : unsigned char {
    variable,           // DDItemKind 0
    menu,               // DDItemKind 2
    method,             // DDItemKind 4
    array_member,       // array[index].MEMBER, resolved with diagnostics
    collection_member,  // collection.MEMBER, resolved without any test
};

// The qualifiers an item carries (DDMenuQualifier 0 and 1), as bits.
using Qualifiers = unsigned char;
inline constexpr Qualifiers no_qualifier = 0;
inline constexpr Qualifiers q0 = 1;
inline constexpr Qualifiers q1 = 2;
inline constexpr Qualifiers q01 = q0 | q1;

struct Item {
    ItemKind kind = ItemKind::variable;
    Name name{};  // the variable, menu or method; the array or collection of a member
    Qualifiers qualifiers = no_qualifier;
    Name member{};
    SHORT index = 0;          // array members
    hart::SourceSite site{};  // array members: where the reference stands, for its diagnostics
};

// A block condition: its evaluation on the current values, and its written
// form (`X = 96 or Y <> 0`, and binding before or, parentheses where an and
// stands inside an or).
struct Test {
    bool (*holds)(const frame::Host&);
    std::u16string (*text)();
};

struct Node {
    enum class Op : unsigned char { item, open, close };
    Op op = Op::item;
    const Test* test = nullptr;  // open
    Item item{};                 // item
};

// The label: one literal, or a text joined at run time from several literals
// in the order in which they stand in it; no parts: the menu sets no label.
struct Label {
    std::array<Name, 4> parts{};
    std::size_t count = 0;

    constexpr Label() = default;
    constexpr Label(const char16_t* text) : parts{Name(text)}, count(1) {}
    constexpr Label(Name text) : parts{text}, count(1) {}
    static constexpr Label joined(Name a, Name b, Name c, Name d) {
        Label label;
        label.parts = {a, b, c, d};
        label.count = 4;
        return label;
    }
    std::u16string text() const;
};
inline constexpr Label no_label{};

// A difference of an offline twin from its online menu, by the online item's
// name (an empty name: every item).
struct Edit {
    enum class Action : unsigned char { leave_out, qualify, replace };
    Name item;
    Action action;
    Name replacement{};
};
constexpr Edit leave_out(Name item) { return {item, Edit::Action::leave_out}; }
// The item carries qualifier 1 in the twin.
constexpr Edit qualify(Name item) { return {item, Edit::Action::qualify}; }
// Every item carries qualifier 1 in the twin.
inline constexpr Edit qualify_every_item{{}, Edit::Action::qualify};
// The twin lists that variable in place of the item.
constexpr Edit replace(Name item, Name variable) { return {item, Edit::Action::replace, variable}; }

struct Menu {
    Name name;
    Label label;
    std::span<const Node> nodes;
    bool offline = false;  // a twin: sub-menus stand as their twins
    std::span<const Edit> edits{};
    // The header where its data is written, which the checks name: taken
    // where the menu is defined.
    std::string_view file = frame::source_file(std::source_location::current().file_name());
};

namespace detail {

// The name of an online menu's twin: the online name with the offline ending.
template <const Menu& Online>
inline constexpr auto offline_name = [] {
    std::array<char16_t, Online.name.size() + offline_ending.size()> chars{};
    std::copy(Online.name.begin(), Online.name.end(), chars.begin());
    std::copy(offline_ending.begin(), offline_ending.end(), chars.begin() + Online.name.size());
    return chars;
}();

}  // namespace detail

// The twin of an online menu, named after it: its label and table, with the
// given differences.
template <const Menu& Online>
constexpr Menu offline(std::span<const Edit> edits = {},
                       std::string_view file = frame::source_file(std::source_location::current().file_name())) {
    return {{detail::offline_name<Online>.data(), detail::offline_name<Online>.size()},
            Online.label,
            Online.nodes,
            true,
            edits,
            file};
}
// A twin whose blocks are grouped another way: the online menu's label, a
// table of its own (written with the online names, like the online tables).
template <const Menu& Online>
constexpr Menu offline_with_table(std::span<const Node> nodes, std::string_view file = frame::source_file(
                                                                   std::source_location::current().file_name())) {
    return {{detail::offline_name<Online>.data(), detail::offline_name<Online>.size()},
            Online.label,
            nodes,
            true,
            {},
            file};
}

// The name of instance N of a family: a stem, the number and a tail.
using frame::numbered;

// Items.
constexpr Node variable(Name name, Qualifiers q = no_qualifier) {
    return {Node::Op::item, nullptr, {ItemKind::variable, name, q}};
}
constexpr Node menu(Name name) { return {Node::Op::item, nullptr, {ItemKind::menu, name}}; }
constexpr Node method(Name name) { return {Node::Op::item, nullptr, {ItemKind::method, name}}; }
constexpr Node array_member(Name array, SHORT index, Name member, hart::SourceSite site, Qualifiers q) {
    return {Node::Op::item, nullptr, {ItemKind::array_member, array, q, member, index, site}};
}
constexpr Node collection_member(Name collection, Name member, Qualifiers q = no_qualifier) {
    return {Node::Op::item, nullptr, {ItemKind::collection_member, collection, q, member}};
}

// The written form of a condition.
void describe(std::u16string& out, const frame::Comparison& c, bool grouped);
template <frame::Condition L, frame::Condition R>
void describe(std::u16string& out, const frame::And<L, R>& c, bool grouped);
template <frame::Condition L, frame::Condition R>
void describe(std::u16string& out, const frame::Or<L, R>& c, bool grouped);

// A grouped part stands in parentheses: an and inside an or, an or inside an and.
template <class C>
constexpr bool is_or = false;
template <class L, class R>
constexpr bool is_or<frame::Or<L, R>> = true;

template <frame::Condition L, frame::Condition R>
void describe(std::u16string& out, const frame::And<L, R>& c, bool grouped) {
    if (grouped) out += u'(';
    describe(out, c.lhs, is_or<L>);
    out += u" and ";
    describe(out, c.rhs, is_or<R>);
    if (grouped) out += u')';
}
template <frame::Condition L, frame::Condition R>
void describe(std::u16string& out, const frame::Or<L, R>& c, bool grouped) {
    if (grouped) out += u'(';
    describe(out, c.lhs, !is_or<L>);
    out += u" or ";
    describe(out, c.rhs, !is_or<R>);
    if (grouped) out += u')';
}

template <const auto& C>
bool holds(const frame::Host& host) {
    return C.eval(host);
}
template <const auto& C>
std::u16string text_of() {
    std::u16string out;
    describe(out, C, false);
    return out;
}
template <const auto& C>
inline constexpr Test test_of{&holds<C>, &text_of<C>};

// Block marks: If<condition> opens a block, End closes it.
template <const auto& C>
inline constexpr Node If{Node::Op::open, &test_of<C>};
inline constexpr Node End{Node::Op::close};

// The item as the menu lists it (its qualifiers and name): a twin's sub-menus
// as their twins, and the twin's differences applied. False: the twin leaves
// the item out.
bool as_listed(const Menu& menu, Item& item, std::u16string& name);

// Builds the menu onto the target's object.
void BuildMenu(const frame::Target<IDDMenu>& target, const Menu& menu);

// The builder of one menu, over its table.
template <const Menu& M>
void MenuAttrs(const frame::Target<IDDMenu>& target) {
    BuildMenu(target, M);
}

}  // namespace menus
