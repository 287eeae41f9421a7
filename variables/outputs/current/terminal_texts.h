// The terminal pairs, by code: the entries of the terminal-number enumeration
// of every output and of the status input.
#pragma once

#include <array>

#include "frame/variable.h"

namespace current_outputs {

struct TerminalText {
    LONG code;
    frame::Name text;
};

inline constexpr std::array<TerminalText, 4> TerminalTexts{{
    {0, u"|en|26+ / 27-"},
    {1, u"|en|24+ / 25-"},
    {2, u"|en|22+ / 23-"},
    {3, u"|en|20+ / 21-"},
}};

// The four entries, unconditional, in code order.
inline const frame::Enumeration& terminal_entries() {
    static const frame::Enumeration entries = [] {
        frame::Enumeration e;
        for (const TerminalText& t : TerminalTexts) e.entry(t.code, t.text);
        return e;
    }();
    return entries;
}

}  // namespace current_outputs
