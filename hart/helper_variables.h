// Helper variables that other items test or refer to: the I/O module table
// (one entry per I/O slot), the symmetry and assignment flags that methods
// set, the value member of off_collection and the stand-in unit code. None
// has a validity step.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "frame/variable.h"

namespace hart {

// The I/O module table: the entry of I/O slot K (2 to 4) holds the code of
// the module in that slot.
template <int K>
void VarAttrs_HWBLOCKTABLEENTRY(frame::Variable& v) {
    static_assert(K >= 2 && K <= 4, "the I/O slots are 2 to 4");
    v.classes({8});
    v.label(u"|en|HWBlockTableEntry" + std::u16string(1, static_cast<char16_t>(u'0' + K)));
    v.handling(frame::ReadOnly);
    v.integer_type();
}

namespace detail {

// 251: the code of the HART engineering-unit table for none.
inline constexpr frame::EnumEntry dummy_unit_entries[] = {{251, u"|en|None"}};

}  // namespace detail

inline void VarAttrs_OFFVALUE(frame::Variable& v) {
    v.classes({12});
    v.label(u"|en|OffValue");
    v.handling(frame::ReadOnly);
    v.float_type();
}

inline void VarAttrs_dummy_unit(frame::Variable& v) {
    v.label(u"|en|Dummy unit");
    v.classes({12});
    v.enum_type(1, detail::dummy_unit_entries);
}

// The flags that the symmetry and assignment methods write (1 set, else not
// set); each is labelled with its own name.
inline constexpr auto is_flags = std::to_array<frame::Name>(
    {u"is_Curr2Symmetry", u"is_Curr3Symmetry", u"is_Freq1Symmetry", u"is_Freq2Symmetry", u"is_State1Symmetry",
     u"is_State2Symmetry", u"is_Rel1Symmetry", u"is_Rel2Symmetry", u"is_PulseAssign1", u"is_FreqAssign1",
     u"is_StateAssign1", u"is_PulseAssign2", u"is_FreqAssign2", u"is_StateAssign2"});

template <std::size_t I>
void VarAttrs_is_flag(frame::Variable& v) {
    v.label(u"|en|" + std::u16string(std::get<I>(is_flags)));
    v.classes({12});
    v.unsigned_type(1);
}

}  // namespace hart
