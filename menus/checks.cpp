// Compile-time checks of the menu tables: the dispatcher's rows in the
// order of the menus' data, every item naming an item of its kind that the
// description registers (a twin's sub-menus by their twins' names), every
// edit of a twin naming an item of its online menu, and blocks that close and
// nest at most two deep.
#include <algorithm>

#include "frame/catalogue.h"
#include "hart/device_variables_table.h"
#include "hart/parameters_table.h"
#include "menus/menus_table.h"
#include "methods/methods_table.h"

namespace menus {

namespace {

// Whether the names, or the rows of a table, hold that name.
template <class List>
constexpr bool listed(const List& list, Name name) {
    return std::any_of(list.begin(), list.end(), [&](const auto& e) {
        if constexpr (requires { e.name; })
            return e.name == name;
        else
            return e == name;
    });
}

// A twin's name: the menu's name with the offline ending.
constexpr bool twin_listed(Name name) {
    for (const frame::MenuEntry& m : menus)
        if (m.name.size() == name.size() + offline_ending.size() && m.name.starts_with(name) &&
            m.name.ends_with(offline_ending))
            return true;
    return false;
}

constexpr bool left_out(const Menu& m, Name item) {
    return std::any_of(m.edits.begin(), m.edits.end(),
                       [&](const Edit& e) { return e.item == item && e.action == Edit::Action::leave_out; });
}

constexpr bool names_registered(const Menu& m) {
    for (const Node& n : m.nodes) {
        if (n.op != Node::Op::item || left_out(m, n.item.name)) continue;
        const Item& i = n.item;
        switch (i.kind) {
        case ItemKind::variable:
            if (!listed(frame::catalogue::variables, i.name)) return false;
            break;
        case ItemKind::menu:
            if (m.offline ? !twin_listed(i.name) : !listed(menus, i.name)) return false;
            break;
        case ItemKind::method:
            if (!listed(methods::methods, i.name)) return false;
            break;
        case ItemKind::array_member:
            if (!listed(hart::parameters::arrays, i.name) && !listed(hart::device_variables::arrays, i.name))
                return false;
            break;
        case ItemKind::collection_member:
            if (!listed(hart::device_variables::collections, i.name)) return false;
            break;
        }
    }
    for (const Edit& e : m.edits)
        if (e.action == Edit::Action::replace && !listed(frame::catalogue::variables, e.replacement)) return false;
    return true;
}

constexpr bool edits_apply(const Menu& m) {
    for (const Edit& e : m.edits) {
        if (e.item.empty()) continue;
        if (std::none_of(m.nodes.begin(), m.nodes.end(),
                         [&](const Node& n) { return n.op == Node::Op::item && n.item.name == e.item; }))
            return false;
    }
    return true;
}

constexpr bool blocks_well_formed(const Menu& m) {
    int depth = 0;
    for (const Node& n : m.nodes) {
        if (n.op == Node::Op::open && ++depth > 2) return false;
        if (n.op == Node::Op::close && --depth < 0) return false;
    }
    return depth == 0;
}

constexpr bool tables_sound() {
    if (definitions.size() != menus.size()) return false;
    for (std::size_t i = 0; i < definitions.size(); ++i) {
        const Menu& m = *definitions[i];
        if (m.name != menus[i].name) return false;
        if (m.offline != m.name.ends_with(offline_ending)) return false;
        if (!names_registered(m) || !edits_apply(m) || !blocks_well_formed(m)) return false;
    }
    return true;
}
static_assert(tables_sound());

}  // namespace

}  // namespace menus
