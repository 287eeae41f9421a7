// The compile-time checks of the menus' data (run on the menu table by
// menus/checks.cpp): the dispatcher's rows in the order of the menus' data,
// every item naming an item of its kind that the description registers (a
// twin's sub-menus by their twins' names), every edit of a twin naming an
// item of its online menu, and blocks that close and nest at most two deep.
// Each fault is named with its item and menu, and the header where the menu's
// data is written (frame/table_check.h).
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>

#include "frame/table_check.h"
#include "menus/menu_builder.h"

namespace menus {

// The names that each kind registers, indexed (frame::NameView).
struct Registered {
    frame::NameView variables;
    frame::NameView menus;  // the dispatcher's rows, in registration order
    frame::NameView twins;  // the online menus that have a twin
    frame::NameView methods;
    frame::NameView arrays;
    frame::NameView collections;
};

// The number of twins among the menus (named with the offline ending), and
// the online menus of the K twins, in the order of their twins.
constexpr std::size_t twin_count(std::span<const Name> menus) {
    return static_cast<std::size_t>(
        std::count_if(menus.begin(), menus.end(), [](Name m) { return m.ends_with(offline_ending); }));
}
template <std::size_t K>
constexpr std::array<Name, K> twinned(std::span<const Name> menus) {
    std::array<Name, K> online{};
    std::size_t i = 0;
    for (const Name m : menus)
        if (m.ends_with(offline_ending)) online[i++] = m.substr(0, m.size() - offline_ending.size());
    return online;
}

namespace check {

inline constexpr Name menu_table = u"menus/menus_table.h";

constexpr bool left_out(const Menu& m, Name item) {
    return std::any_of(m.edits.begin(), m.edits.end(),
                       [&](const Edit& e) { return e.item == item && e.action == Edit::Action::leave_out; });
}

// A fault of a menu's data: the item, the menu and its header.
constexpr frame::TableFault in_menu(std::string_view fault, Name item, const Menu& m) {
    return {fault, item, m.name, m.file};
}

constexpr frame::TableFault unregistered_item(const Menu& m, const Registered& r) {
    for (const Node& n : m.nodes) {
        if (n.op != Node::Op::item || left_out(m, n.item.name)) continue;
        const Item& i = n.item;
        switch (i.kind) {
        case ItemKind::variable:
            if (!r.variables.holds(i.name))
                return in_menu("a menu names a variable that is not registered", i.name, m);
            break;
        case ItemKind::menu:
            if (m.offline && !r.twins.holds(i.name))
                return in_menu("a twin names a menu that has no twin", i.name, m);
            if (!m.offline && !r.menus.holds(i.name))
                return in_menu("a menu names a menu that is not registered", i.name, m);
            break;
        case ItemKind::method:
            if (!r.methods.holds(i.name)) return in_menu("a menu names a method that is not registered", i.name, m);
            break;
        case ItemKind::array_member:
            if (!r.arrays.holds(i.name)) return in_menu("a menu names an array that is not registered", i.name, m);
            break;
        case ItemKind::collection_member:
            if (!r.collections.holds(i.name))
                return in_menu("a menu names a collection that is not registered", i.name, m);
            break;
        }
    }
    for (const Edit& e : m.edits)
        if (e.action == Edit::Action::replace && !r.variables.holds(e.replacement))
            return in_menu("a twin puts in a variable that is not registered", e.replacement, m);
    return {};
}

constexpr frame::TableFault edit_without_item(const Menu& m) {
    for (const Edit& e : m.edits) {
        if (e.item.empty()) continue;
        if (std::none_of(m.nodes.begin(), m.nodes.end(),
                         [&](const Node& n) { return n.op == Node::Op::item && n.item.name == e.item; }))
            return in_menu("a twin edits an item that its online menu does not list", e.item, m);
    }
    return {};
}

// The item named is the last one before the block's mark (none, before the
// first item).
constexpr frame::TableFault block_fault(const Menu& m) {
    int depth = 0;
    Name before{};
    for (const Node& n : m.nodes) {
        if (n.op == Node::Op::open && ++depth > 2)
            return in_menu("a condition block nested more than two deep opens after this item", before, m);
        if (n.op == Node::Op::close && --depth < 0)
            return in_menu("an End after this item closes no open block", before, m);
        if (n.op == Node::Op::item) before = n.item.name;
    }
    if (depth != 0) return in_menu("a condition block opened in the menu is not closed", before, m);
    return {};
}

}  // namespace check

// The first fault of the menus' data: the dispatcher's rows, then each menu
// in registration order.
constexpr frame::TableFault menu_fault(std::span<const Menu* const> definitions, const Registered& registered) {
    const std::span<const Name> rows = registered.menus.names();
    for (std::size_t i = 0; i < definitions.size(); ++i) {
        const Menu& m = *definitions[i];
        if (i >= rows.size() || rows[i] != m.name)
            return {"the dispatcher rows and the menu data differ at this menu", m.name, check::menu_table};
        if (m.offline && !m.name.ends_with(offline_ending))
            return {"a twin is named without the offline ending", m.name, check::menu_table};
        if (!m.offline && m.name.ends_with(offline_ending))
            return {"a menu is named as a twin but is none", m.name, check::menu_table};
        if (const frame::TableFault f =
                frame::first_of({check::unregistered_item(m, registered), check::edit_without_item(m),
                                 check::block_fault(m)}))
            return f;
    }
    if (rows.size() != definitions.size())
        return {"the dispatcher has a row for a menu without data", rows[definitions.size()],
                check::menu_table};
    return {};
}

}  // namespace menus
