// The terminal pairs, by code: the entries of the terminal-number enumeration
// of every output and of the status input.
#pragma once

#include "frame/variable.h"

namespace current_outputs {

inline constexpr frame::EnumEntry terminal_pairs[] = {
    {0, u"|en|26+ / 27-"},
    {1, u"|en|24+ / 25-"},
    {2, u"|en|22+ / 23-"},
    {3, u"|en|20+ / 21-"},
};

// The four entries, unconditional, in code order.
inline const frame::Enumeration& terminal_entries() {
    static const frame::Enumeration entries = terminal_pairs;
    return entries;
}

}  // namespace current_outputs
