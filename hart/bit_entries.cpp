/*
 * Writes bit-enumerated types: bit_enum_type sets kind, size and the highest bit as limit, then
 * add_bit_entry builds each kit entry complete and hands it to the type under its bit value.
 */
#include "hart/bit_entries.h"

#include "kit/classes.h"
#include "kit/codes.h"

namespace hart {

namespace {

com::Ptr<IDDStatusClasses> status_classes(IDDBitEnumValue& entry) {
    return frame::fetch<IDDStatusClasses>([&](IDDStatusClasses** out) { return entry.get_StatusClasses(out); });
}

}  // namespace

void add_bit_entry(frame::Variable& v, const BitEntry& b) {
    auto entry = frame::create<IDDBitEnumValue>(kit::CLSID_DDBitEnumValue);
    com::check(entry->SetValue(b.bit));
    com::check(entry->SetDescription(com::Bstr(b.text).get()));
    com::check(entry->SetHelp(com::Bstr(u"").get()));
    com::check(entry->SetAction(nullptr));
    com::check(entry->SetFunctionalClass(nullptr));

    auto classes = frame::create<IDDStatusClasses>(kit::CLSID_DDStatusClasses);
    com::check(entry->SetStatusClasses(classes.get()));
    auto outputs = frame::create<IDDOutputStatusList>(kit::CLSID_DDOutputStatusList);
    // The status-class set is fetched back from the entry here and below, so the output list goes
    // on the set that the entry now holds.
    com::check(status_classes(*entry)->SetOutputStatuses(outputs.get()));

    if (b.output) {
        auto status = frame::create<IDDOutputStatus>(kit::CLSID_DDOutputStatus);
        com::check(status->SetKind(b.output->kind));
        com::check(status->SetFlag(0, b.output->flag0 ? VARIANT_TRUE : VARIANT_FALSE));
        com::check(status->SetFlag(1, b.output->flag1 ? VARIANT_TRUE : VARIANT_FALSE));
        auto list = frame::fetch<IDDOutputStatusList>(
            [&](IDDOutputStatusList** out) { return status_classes(*entry)->get_OutputStatuses(out); });
        com::check(list->Add(status.get()));
    }

    // Classes are set after the output status, each by its code, in list order.
    for (LONG c : b.classes) com::check(status_classes(*entry)->SetFlag(c, VARIANT_TRUE));

    com::check(v.type()->SetBitEnumValue(b.bit, entry.get()));
}

void bit_enum_type(frame::Variable& v, std::span<const BitEntry> entries) {
    v.kind(kit::VarKind::bit_enumerated);
    v.size(1);
    // Entries with bits 1, 4 and 2 give a limit of 4; an empty list gives 0.
    v.bit_enum_limit(highest_bit(entries));
    for (const BitEntry& e : entries) add_bit_entry(v, e);
}

}  // namespace hart
