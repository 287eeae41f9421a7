/*
 * Out-of-line builders that each fill a frame::Variable with its class, label, handling and type:
 * a read-only integer entry labelled by slot, the read-only float OffValue, a one-entry unit
 * enumeration, and a one-byte unsigned flag labelled with its own name.
 */
#include "hart/helper_variables.h"

#include <string>

namespace hart {

void build_hw_block_table_entry(frame::Variable& v, int slot) {
    v.classes({8});
    // The suffix is one char16_t, u'0' plus the slot, so slot 3 gives "|en|HWBlockTableEntry3".
    v.label(u"|en|HWBlockTableEntry" + std::u16string(1, static_cast<char16_t>(u'0' + slot)));
    v.handling(frame::ReadOnly);
    v.integer_type();
}

void VarAttrs_OFFVALUE(frame::Variable& v) {
    v.classes({12});
    v.label(u"|en|OffValue");
    v.handling(frame::ReadOnly);
    v.float_type();
}

void VarAttrs_dummy_unit(frame::Variable& v) {
    // 251: the code of the HART engineering-unit table for none.
    static const frame::Enumeration entries = frame::Enumeration().entry(251, u"|en|None");
    v.label(u"|en|Dummy unit");
    v.classes({12});
    v.enum_type(1, entries);
}

void build_is_flag(frame::Variable& v, frame::Name name) {
    v.label(u"|en|" + std::u16string(name));
    v.classes({12});
    v.unsigned_type(1);
}

}  // namespace hart
