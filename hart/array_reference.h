// References written as an element of an item array, `array[index]`, or as a
// member of the collection that such an element refers to,
// `array[index].MEMBER`. The host cannot take them by name, so the builder
// that holds one resolves it through the kernel at every call. When it leads
// nowhere, or to an item of a kind its user does not accept, a fixed text of
// the reference's site goes to the component model's error log and no
// reference is given; the holder (data item, array element, menu item) is
// still built and added by its caller.
#pragma once

#include <span>
#include <string>

#include "frame/host.h"

namespace hart {

using frame::Name;

// The description sources that hold such references: the device's own and the
// HART universal one, whose parts are separated by two backslash characters.
inline constexpr Name device_source = u"7B/3E/0305X/mv3e0305x";
inline constexpr Name universal_source = uR"(00\\02\\0501\\UNIV5)";

// The messages of the error-log texts.
inline constexpr Name nothing_message = u"reference evaluates to Nothing";
inline constexpr Name variable_kind_message = u"reference must evaluate to variable";
inline constexpr Name menu_item_kind_message =
    u"reference must evaluate to variables, menus, edit displays, or methods ";

// Where a reference stands in the description's sources.
struct SourceSite {
    Name source;
    int line;
    int column;
};

// ReferenceDiagnostic: the source path, ":", the line right-aligned in four
// characters, ",", the column right-aligned in three, ": ", the message. A
// longer number keeps its width.
std::u16string ReferenceDiagnostic(Name source, int line, int column, Name message);
inline std::u16string ReferenceDiagnostic(const SourceSite& site, Name message) {
    return ReferenceDiagnostic(site.source, site.line, site.column, message);
}

// The index of an element: a constant (a 16-bit integer), or the current value
// of an index variable, read through the kernel at the moment of resolution
// and passed on unchanged.
struct ArrayIndex {
    SHORT constant = 0;
    Name variable{};  // empty: the constant

    static constexpr ArrayIndex fixed(SHORT value) { return {value, {}}; }
    static constexpr ArrayIndex of(Name variable) { return {0, variable}; }
    com::Variant value(const frame::Host& host) const;
};

// What the user of a member-form reference accepts: the item kinds that the
// member may refer to, and the message reported for any other kind.
struct MemberUse {
    std::span<const LONG> kinds;
    Name kind_message;
};
inline constexpr LONG variable_kinds[] = {kit::ItemKind::variable};
inline constexpr LONG menu_item_kinds[] = {kit::ItemKind::variable, kit::ItemKind::menu, kit::ItemKind::edit_display,
                                           kit::ItemKind::method};
// Command data items take variables only.
inline constexpr MemberUse data_item_use{variable_kinds, variable_kind_message};
// Menu items take variables, menus, edit displays and methods.
inline constexpr MemberUse menu_item_use{menu_item_kinds, menu_item_kind_message};

// Element form, array[index]: the reference of the item that the element
// refers to, with no kind check; none (and the site's "Nothing" text, once)
// when the array has no such element.
com::Ptr<IDDReference> ResolveArrayReference(const frame::Host& host, Name array, const ArrayIndex& index,
                                             const SourceSite& site);

// Member form, array[index].MEMBER: the reference of the member of the
// collection that the element refers to. A missing element reports the
// site's "Nothing" text twice, a missing member once, a member of a kind that
// the user does not accept the use's kind text once; each gives none.
com::Ptr<IDDReference> ResolveArrayReference(const frame::Host& host, Name array, const ArrayIndex& index, Name member,
                                             const MemberUse& use, const SourceSite& site);

}  // namespace hart
