/*
 * Writes the entries of a bit-enumerated variable into its kit type. bit_enum_type sets kind, size
 * and limit, then passes each entry in turn to add_bit_enum_entry. That function creates a
 * bit-enum value object and fills its fixed fields. It then clears its status classes or builds
 * them through add_status, and last registers the entry under its bit.
 */
#include "frame/bit_enumeration.h"

#include "kit/classes.h"
#include "kit/codes.h"

namespace frame {

namespace {

com::Ptr<IDDStatusClasses> status_classes(IDDBitEnumValue& entry) {
    // Each use asks the entry again, so it reads whatever status-class set SetStatusClasses last
    // attached.
    return fetch<IDDStatusClasses>([&](IDDStatusClasses** out) { return entry.get_StatusClasses(out); });
}

void add_status(IDDBitEnumValue& entry, const BitEntry& b) {
    auto classes = create<IDDStatusClasses>(kit::CLSID_DDStatusClasses);
    // The set must be attached first: status_classes fetches it back from the entry in the next
    // steps.
    com::check(entry.SetStatusClasses(classes.get()));
    auto outputs = create<IDDOutputStatusList>(kit::CLSID_DDOutputStatusList);
    // The empty output-status list is attached before any output status, because that status is
    // added through the list fetched back from the set.
    com::check(status_classes(entry)->SetOutputStatuses(outputs.get()));

    if (b.output) {
        auto status = create<IDDOutputStatus>(kit::CLSID_DDOutputStatus);
        com::check(status->SetKind(b.output->kind));
        com::check(status->SetFlag(0, b.output->flag0 ? VARIANT_TRUE : VARIANT_FALSE));
        com::check(status->SetFlag(1, b.output->flag1 ? VARIANT_TRUE : VARIANT_FALSE));
        auto list = fetch<IDDOutputStatusList>(
            [&](IDDOutputStatusList** out) { return status_classes(entry)->get_OutputStatuses(out); });
        com::check(list->Add(status.get()));
    }

    // Classes are set true in list order; an empty list sets none.
    for (LONG c : b.classes) com::check(status_classes(entry)->SetFlag(c, VARIANT_TRUE));
}

}  // namespace

void add_bit_enum_entry(Variable& v, const BitEntry& b) {
    auto entry = create<IDDBitEnumValue>(kit::CLSID_DDBitEnumValue);
    com::check(entry->SetValue(b.bit));
    // With copy_from set, the text is looked up under the same bit value in that other table
    // variable.
    com::check(entry->SetDescription(v.entry_text(b.text, b.copy_from, b.bit).get()));
    com::check(entry->SetHelp(com::Bstr(u"").get()));
    com::check(entry->SetAction(nullptr));
    com::check(entry->SetFunctionalClass(nullptr));
    if (b.status == BitStatus::none)
        com::check(entry->SetStatusClasses(nullptr));
    else
        add_status(*entry, b);
    // Handed over only after every field is set; a failed check above throws first, so the type
    // never receives this entry.
    com::check(v.type()->SetBitEnumValue(b.bit, entry.get()));
}

void bit_enum_type(Variable& v, std::span<const BitEntry> entries) {
    v.kind(kit::VarKind::bit_enumerated);
    v.size(1);
    // The limit is the highest bit value among the entries, 0 for an empty span.
    v.bit_enum_limit(highest_bit(entries));
    for (const BitEntry& e : entries) add_bit_enum_entry(v, e);
}

}  // namespace frame
