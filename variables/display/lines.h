// The six lines of the local display: one traits entry per line, holding its
// assignment variable, the list of choices it offers, and the names of its
// other settings (the 100 % value, the format and the display mode, which
// the main lines do not have) that the menus list.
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
    static constexpr frame::Name hundred_percent = u"HMIHUNDREDPERCENTVAL";
    static constexpr frame::Name format = u"HMIFORMAT";
};
struct MultiplexMainLine {
    static constexpr frame::Operand assignment = frame::var(u"HMIASSIGNLINEMULTMAIN");
    static constexpr ChoiceList list = ChoiceList::main;
    static constexpr frame::Name hundred_percent = u"HMIHUNDREDPERCENTVALMULTMAIN";
    static constexpr frame::Name format = u"HMIFORMATMULTMAIN";
};
struct AdditionalLine {
    static constexpr frame::Operand assignment = frame::var(u"HMIASSIGNLINEADD");
    static constexpr ChoiceList list = ChoiceList::additional;
    static constexpr frame::Name hundred_percent = u"HMIHUNDREDPERCENTVALADD";
    static constexpr frame::Name format = u"HMIFORMATADD";
    static constexpr frame::Name display_mode = u"HMIDISPLAYMODEADD";
};
struct MultiplexAdditionalLine {
    static constexpr frame::Operand assignment = frame::var(u"HMIASSIGNLINEMULTADD");
    static constexpr ChoiceList list = ChoiceList::additional;
    static constexpr frame::Name hundred_percent = u"HMIHUNDREDPERCENTVALMULTADD";
    static constexpr frame::Name format = u"HMIFORMATMULTADD";
    static constexpr frame::Name display_mode = u"HMIDISPLAYMODEMULTADD";
};
struct InformationLine {
    static constexpr frame::Operand assignment = frame::var(u"HMIASSIGNLINEINFO");
    static constexpr ChoiceList list = ChoiceList::information;
    static constexpr frame::Name hundred_percent = u"HMIHUNDREDPERCENTVALINFO";
    static constexpr frame::Name format = u"HMIFORMATINFO";
    static constexpr frame::Name display_mode = u"HMIDISPLAYMODEINFO";
};
struct MultiplexInformationLine {
    static constexpr frame::Operand assignment = frame::var(u"HMIASSIGNLINEMULTINFO");
    static constexpr ChoiceList list = ChoiceList::information;
    static constexpr frame::Name hundred_percent = u"HMIHUNDREDPERCENTVALMULTINFO";
    static constexpr frame::Name format = u"HMIFORMATMULTINFO";
    static constexpr frame::Name display_mode = u"HMIDISPLAYMODEMULTINFO";
};

// The main lines show no bar graph and have no display mode.
template <class L>
inline constexpr bool is_main_line = L::list == ChoiceList::main;

}  // namespace display
