// Helper variables that other items test or refer to: the I/O module table
// (one entry per I/O slot), the symmetry and assignment flags that methods
// set, the value member of off_collection and the stand-in unit code.
#pragma once

#include <array>
#include <cstddef>

#include "frame/variable.h"

namespace hart {

// The I/O module table: the entry of I/O slot k (2 to 4) holds the code of
// the module in that slot.
void build_hw_block_table_entry(frame::Variable& v, int slot);

template <int K>
    requires(K >= 2 && K <= 4)
void VarAttrs_HWBLOCKTABLEENTRY(frame::Variable& v) {
    build_hw_block_table_entry(v, K);
}

void VarAttrs_OFFVALUE(frame::Variable& v);
void VarAttrs_dummy_unit(frame::Variable& v);

// The flags that the symmetry and assignment methods write (1 set, else not
// set); each is labelled with its own name.
inline constexpr std::array<frame::Name, 14> is_flags{
    u"is_Curr2Symmetry",  u"is_Curr3Symmetry",  u"is_Freq1Symmetry", u"is_Freq2Symmetry", u"is_State1Symmetry",
    u"is_State2Symmetry", u"is_Rel1Symmetry",   u"is_Rel2Symmetry",  u"is_PulseAssign1",  u"is_FreqAssign1",
    u"is_StateAssign1",   u"is_PulseAssign2",   u"is_FreqAssign2",   u"is_StateAssign2",
};

void build_is_flag(frame::Variable& v, frame::Name name);

template <std::size_t I>
    requires(I < is_flags.size())
void VarAttrs_is_flag(frame::Variable& v) {
    build_is_flag(v, is_flags[I]);
}

}  // namespace hart
