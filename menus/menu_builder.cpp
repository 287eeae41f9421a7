/*
 * Builds a device-description menu object from a Menu table. BuildMenu sets the label, attaches a
 * new empty item list and walks the nodes, keeping a depth count of blocks whose condition failed;
 * each item at depth 0 goes to append. append gets the item's final name and qualifiers from
 * as_listed, creates an entry with a reference chosen by the item's kind, sets its qualifiers and
 * adds it to the list it fetches back from the menu. Because of that fetch, the list has to be
 * attached before the first append.
 */
#include "menus/menu_builder.h"

#include <string>

namespace menus {

namespace {

// collection.MEMBER: the collection by a new reference (name, kind 9), its
// registry item's collection view, the member, and the member's reference,
// whatever it is. Nothing is checked but that the host gives the objects.
com::Ptr<IDDReference> member_reference(const frame::Host& host, Name collection, Name member) {
    // The collection is found through a reference of collection kind, and its item is then viewed
    // as a collection for the member lookup by name.
    auto reference = frame::make_reference(collection, kit::ItemKind::collection);
    auto found = frame::fetch<IDDItemCollection>(
        [&](IDDItemCollection** out) { return com::need(host.kernel)->GetCollection(reference.get(), out); });
    auto item = frame::fetch<IDDItem>([&](IDDItem** out) { return found->get_Item(out); });
    auto view = frame::fetch<IDDItemCollection>([&](IDDItemCollection** out) { return item->AsCollection(out); });
    const com::Variant name = com::Variant::text(member);
    auto target = frame::fetch<IDDItem>(
        [&](IDDItem** out) { return host.kernel->GetCollectionMember(view.get(), name.get(), out); });
    com::Ptr<IDDReference> result;
    com::check(target->GetReference(result.put()));
    return result;
}

// Only the variable, menu and method kinds reach this mapping, because append resolves array and
// collection members before it.
LONG item_kind(ItemKind kind) {
    switch (kind) {
    case ItemKind::menu: return kit::ItemKind::menu;
    case ItemKind::method: return kit::ItemKind::method;
    default: return kit::ItemKind::variable;
    }
}

void append(const frame::Target<IDDMenu>& target, const Menu& menu, Item item) {
    std::u16string name;
    // A twin's leave_out edit stops here, before any object is created.
    if (!as_listed(menu, item, name)) return;
    const frame::Host& host = target.host;
    auto entry = frame::create<IDDMenuItem>(kit::CLSID_DDMenuItem);
    com::Ptr<IDDReference> reference;
    switch (item.kind) {
    case ItemKind::array_member:
        // Unresolved: reported by the resolution; the item names nothing and is added all the same.
        reference = hart::ResolveArrayReference(host, name, hart::ArrayIndex::fixed(item.index), item.member,
                                                hart::menu_item_use, item.site);
        break;
    case ItemKind::collection_member: reference = member_reference(host, name, item.member); break;
    default: reference = frame::make_reference(name, item_kind(item.kind)); break;
    }
    com::check(entry->SetReference(reference.get()));
    if (item.qualifiers & q0) com::check(entry->SetQualifier(kit::MenuQualifier::q0, VARIANT_TRUE));
    if (item.qualifiers & q1) com::check(entry->SetQualifier(kit::MenuQualifier::q1, VARIANT_TRUE));
    IDDMenu& obj = target.object();
    auto items = frame::fetch<IDDMenuItems>([&](IDDMenuItems** out) { return obj.get_Items(out); });
    com::check(items->Add(entry.get(), kit::Position::none, kit::Position::none));
}

}  // namespace

bool as_listed(const Menu& menu, Item& item, std::u16string& name) {
    name.assign(item.name);
    if (!menu.offline) return true;
    for (const Edit& e : menu.edits) {
        // An edit with an empty item applies to every item. Edits run in order, so a later replace
        // wins over an earlier one, and a leave_out drops the item even if an earlier edit
        // qualified it.
        if (!e.item.empty() && e.item != item.name) continue;
        switch (e.action) {
        case Edit::Action::leave_out: return false;
        case Edit::Action::qualify: item.qualifiers |= q1; break;
        case Edit::Action::replace: name.assign(e.replacement); break;
        }
    }
    // The ending goes after any replacement: a menu item replaced by X is listed as X_OFFLINE,
    // while variables and methods keep their names.
    if (item.kind == ItemKind::menu) name += offline_ending;
    return true;
}

std::u16string Label::text() const {
    std::u16string out;
    for (std::size_t i = 0; i < count; ++i) out.append(parts[i]);
    return out;
}

void describe(std::u16string& out, const frame::Comparison& c, bool) {
    out += c.operand.name;
    switch (c.op) {
    case frame::Compare::eq: out += u" = "; break;
    case frame::Compare::ne: out += u" <> "; break;
    case frame::Compare::gt: out += u" > "; break;
    case frame::Compare::ge: out += u" >= "; break;
    case frame::Compare::lt: out += u" < "; break;
    case frame::Compare::le: out += u" <= "; break;
    }
    // std::to_string gives ASCII digits, each widened to one char16_t; operand X with eq and a
    // constant of 96 gives X = 96.
    const std::string digits = std::to_string(c.constant);
    out.append(digits.begin(), digits.end());
}

void BuildMenu(const frame::Target<IDDMenu>& target, const Menu& menu) {
    IDDMenu& obj = target.object();
    if (menu.label.count > 0) com::check(obj.SetLabel(com::Bstr(menu.label.text()).get()));
    auto items = frame::create<IDDMenuItems>(kit::CLSID_DDMenuItems);
    com::check(obj.SetItems(items.get()));
    // The depth of the blocks being left out: 0 while the current place is listed.
    int closed = 0;
    for (const Node& node : menu.nodes) {
        switch (node.op) {
        case Node::Op::open:
            // Once a block is closed, nested opens only raise the count without calling holds: a
            // false If<A> makes 1, a nested If<B> makes 2, its End makes 1 and the outer End makes
            // 0.
            if (closed > 0 || !node.test->holds(target.host)) ++closed;
            break;
        case Node::Op::close:
            // At depth 0 an End closes a block whose condition held, so it changes nothing.
            if (closed > 0) --closed;
            break;
        case Node::Op::item:
            if (closed == 0) append(target, menu, node.item);
            break;
        }
    }
}

}  // namespace menus
