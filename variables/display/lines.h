// The six lines of the local display.
//
// The main, additional and information line each have their own settings and
// a multiplex set: the same items with the multiplex suffix, tested on the
// multiplex line's own assignment.
#pragma once

#include "frame/condition.h"

namespace display {

enum class Line { main, multiplex_main, additional, multiplex_additional, information, multiplex_information };

// The choices of a line's assignment: the two main lines, the two additional
// lines and the two information lines share one list each.
enum class ChoiceList { main, additional, information };

struct LineData {
    frame::Name assignment;  // the line's assignment variable
    ChoiceList list;
};

constexpr LineData line_data(Line line) {
    switch (line) {
        case Line::main: return {u"HMIASSIGNLINE", ChoiceList::main};
        case Line::multiplex_main: return {u"HMIASSIGNLINEMULTMAIN", ChoiceList::main};
        case Line::additional: return {u"HMIASSIGNLINEADD", ChoiceList::additional};
        case Line::multiplex_additional: return {u"HMIASSIGNLINEMULTADD", ChoiceList::additional};
        case Line::information: return {u"HMIASSIGNLINEINFO", ChoiceList::information};
        case Line::multiplex_information: return {u"HMIASSIGNLINEMULTINFO", ChoiceList::information};
    }
    return {};
}

// The current value of the line's own assignment.
template <Line L>
inline constexpr frame::Operand assignment = frame::var(line_data(L).assignment);

// The main lines show no bar graph and have no display mode.
template <Line L>
inline constexpr bool is_main_line = line_data(L).list == ChoiceList::main;

}  // namespace display
