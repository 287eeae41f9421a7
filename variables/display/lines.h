// The six lines of the local display: one traits entry per line, holding its
// assignment variable and the list of choices it offers.
//
// The main, additional and information line each have their own settings and
// a multiplex set: the same items with the multiplex suffix, tested on the
// multiplex line's own assignment. The rules and the builders that read a
// line's assignment are templates on its traits entry; adding a line is
// adding its traits entry and its rows.
#pragma once

#include "frame/condition.h"

namespace display {

// The choices of a line's assignment: the two main lines, the two additional
// lines and the two information lines share one list each.
enum class ChoiceList { main, additional, information };

struct MainLine {
    static constexpr frame::Operand assignment = frame::var(u"HMIASSIGNLINE");
    static constexpr ChoiceList list = ChoiceList::main;
};
struct MultiplexMainLine {
    static constexpr frame::Operand assignment = frame::var(u"HMIASSIGNLINEMULTMAIN");
    static constexpr ChoiceList list = ChoiceList::main;
};
struct AdditionalLine {
    static constexpr frame::Operand assignment = frame::var(u"HMIASSIGNLINEADD");
    static constexpr ChoiceList list = ChoiceList::additional;
};
struct MultiplexAdditionalLine {
    static constexpr frame::Operand assignment = frame::var(u"HMIASSIGNLINEMULTADD");
    static constexpr ChoiceList list = ChoiceList::additional;
};
struct InformationLine {
    static constexpr frame::Operand assignment = frame::var(u"HMIASSIGNLINEINFO");
    static constexpr ChoiceList list = ChoiceList::information;
};
struct MultiplexInformationLine {
    static constexpr frame::Operand assignment = frame::var(u"HMIASSIGNLINEMULTINFO");
    static constexpr ChoiceList list = ChoiceList::information;
};

// The main lines show no bar graph and have no display mode.
template <class L>
inline constexpr bool is_main_line = L::list == ChoiceList::main;

}  // namespace display
