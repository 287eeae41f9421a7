/*
 * Resolves references written as an array element, or as a member of the collection an element
 * refers to, through the kernel at each call. element_item finds the element's item from the array
 * name and the index value. The element form returns that item's reference; the member form looks
 * the member up in the item's collection view and checks its kind against the MemberUse. Failures
 * go to the host as ReferenceDiagnostic texts and return an empty pointer.
 */
#include "hart/array_reference.h"

#include <algorithm>
#include <string>

namespace hart {

namespace {

// n right-aligned in a field of width characters.
std::u16string aligned(int n, std::size_t width) {
    const std::string digits = std::to_string(n);
    // Padding is added only to a shorter number: aligned(7, 4) is "   7", and aligned(12345, 4) is
    // "12345", with nothing cut.
    std::u16string out(digits.size() < width ? width - digits.size() : 0, u' ');
    out.append(digits.begin(), digits.end());
    return out;
}

void report(const frame::Host& host, const SourceSite& site, Name message) {
    host.report(ReferenceDiagnostic(site, message));
}

// The item that the element array[index] refers to, or none: the array by a
// new reference (name, kind 8) and its registry item, the index, then the
// kernel's element lookup on the item's array view.
com::Ptr<IDDItem> element_item(const frame::Host& host, Name array, const ArrayIndex& index) {
    auto reference = frame::make_reference(array, kit::ItemKind::item_array);
    auto found = frame::fetch<IDDItemArray>(
        [&](IDDItemArray** out) { return com::need(host.kernel)->GetItemArray(reference.get(), out); });
    auto item = frame::fetch<IDDItem>([&](IDDItem** out) { return found->get_Item(out); });
    const com::Variant value = index.value(host);
    auto view = frame::fetch<IDDItemArray>([&](IDDItemArray** out) { return item->AsItemArray(out); });
    com::Ptr<IDDItem> element;
    // An element that the array lacks leaves element empty, which both resolvers report as
    // Nothing.
    com::check(host.kernel->GetArrayElement(view.get(), value.get(), element.put()));
    return element;
}

// The reference of the item that an element or member refers to; the kit
// must give one.
com::Ptr<IDDReference> reference_of(IDDItem& item) {
    return frame::fetch<IDDReference>([&](IDDReference** out) { return item.GetReference(out); });
}

}  // namespace

std::u16string ReferenceDiagnostic(Name source, int line, int column, Name message) {
    std::u16string text(source);
    text += u':';
    text += aligned(line, 4);
    text += u',';
    text += aligned(column, 3);
    text += u": ";
    text += message;
    return text;
}

com::Variant ArrayIndex::value(const frame::Host& host) const {
    // A constant goes out as a 16-bit integer variant; a variable index is read through the host
    // on each call.
    if (variable.empty()) return com::Variant::i2(constant);
    return host.value(variable);
}

com::Ptr<IDDReference> ResolveArrayReference(const frame::Host& host, Name array, const ArrayIndex& index,
                                             const SourceSite& site) {
    const com::Ptr<IDDItem> element = element_item(host, array, index);
    if (!element) {
        report(host, site, nothing_message);
        return {};
    }
    return reference_of(*element);
}

com::Ptr<IDDReference> ResolveArrayReference(const frame::Host& host, Name array, const ArrayIndex& index, Name member,
                                             const MemberUse& use, const SourceSite& site) {
    const com::Ptr<IDDItem> element = element_item(host, array, index);
    com::Ptr<IDDItem> found;
    if (!element) {
        report(host, site, nothing_message);
    } else {
        auto collection =
            frame::fetch<IDDItemCollection>([&](IDDItemCollection** out) { return element->AsCollection(out); });
        const com::Variant name = com::Variant::text(member);
        com::check(host.kernel->GetCollectionMember(collection.get(), name.get(), found.put()));
    }
    // Both failures meet here, so a missing element, already reported above, is reported a second
    // time.
    if (!element || !found) {
        report(host, site, nothing_message);
        return {};
    }
    auto reference = reference_of(*found);
    LONG kind = 0;
    com::check(reference->get_ItemKind(&kind));
    // With data_item_use, a member that is a method has a kind outside {variable} and gives the
    // variable-kind text.
    if (std::find(use.kinds.begin(), use.kinds.end(), kind) == use.kinds.end()) {
        report(host, site, use.kind_message);
        return {};
    }
    return reference;
}

}  // namespace hart
