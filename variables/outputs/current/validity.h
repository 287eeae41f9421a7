// Which current outputs the device has, and when a parameter of an output is
// valid: while the output is present and assigned.
#pragma once

#include <array>

#include "frame/condition.h"
#include "frame/variable.h"

namespace current_outputs {

// The item names of output n (index n - 1) that the outputs' builders read or
// name.
struct OutputNames {
    frame::Name assign;
    frame::Name sim_mode;
    frame::Name adj_sel;
    frame::Name value_4ma;
    frame::Name value_20ma;
    frame::Name symmetry;         // the symmetry flag (outputs 2 and 3)
    frame::Name symmetry_method;  // the method that sets it
    frame::Name send_adj_sel;
    frame::Name trim;
};

inline constexpr std::array<OutputNames, 3> output_names{{
    {u"CURROUTPASSIGN1", u"CURROUTPSIMMODE1", u"CURROUTPADJSEL1", u"CURROUTPASSIGNEDVAL04MA1",
     u"CURROUTPASSIGNEDVAL20MA1", u"", u"", u"send_CURROUTPADJSEL1", u"TrimmCurrOutp1"},
    {u"CURROUTPASSIGN2", u"CURROUTPSIMMODE2", u"CURROUTPADJSEL2", u"CURROUTPASSIGNEDVAL04MA2",
     u"CURROUTPASSIGNEDVAL20MA2", u"is_Curr2Symmetry", u"IsCurr2Symmetry", u"send_CURROUTPADJSEL2", u"TrimmCurrOutp2"},
    {u"CURROUTPASSIGN3", u"CURROUTPSIMMODE3", u"CURROUTPADJSEL3", u"CURROUTPASSIGNEDVAL04MA3",
     u"CURROUTPASSIGNEDVAL20MA3", u"is_Curr3Symmetry", u"IsCurr3Symmetry", u"send_CURROUTPADJSEL3", u"TrimmCurrOutp3"},
}};

template <int N>
inline constexpr const OutputNames& names = output_names[N - 1];

// Output n's assignment.
template <int N>
inline constexpr frame::Operand assignment = frame::var(names<N>.assign);

// A current-output module (96) in I/O slot 2 or 3 brings output 2; modules in
// both bring output 3. Both slots are read, slot 2 first. Output 1 is always
// fitted and has no such test.
inline constexpr frame::Operand slot2 = frame::var(u"HWBLOCKTABLEENTRY2");
inline constexpr frame::Operand slot3 = frame::var(u"HWBLOCKTABLEENTRY3");
inline constexpr int current_output_module = 96;

template <int N>
inline constexpr auto present = [] {
    static_assert(N == 2 || N == 3, "output 1 is always present");
    if constexpr (N == 2)
        return slot2 == current_output_module || slot3 == current_output_module;
    else
        return slot2 == current_output_module && slot3 == current_output_module;
}();

// The validity of the assignment and terminal number of output n: its
// presence (output 1: SetValidity(true) alone).
template <int N>
void presence_validity(frame::Variable& v) {
    if constexpr (N == 1)
        v.validity();
    else
        v.validity(present<N>);
}

// A parameter of output n with a further term: output 1 while assigned and the
// term holds (every operand read); outputs 2 and 3 test presence first and read
// the assignment and the term only while the output is present.
template <int N, frame::Condition Term>
constexpr auto valid_while_assigned(Term term) {
    const auto assigned = assignment<N> != 0 && term;
    if constexpr (N == 1)
        return assigned;
    else
        return frame::when(present<N>, assigned, false);
}

// A parameter of output n (not its assignment or terminal number): output 1
// while CURROUTPASSIGN1 <> 0; outputs 2 and 3 while present and assigned.
template <int N>
inline constexpr auto parameter_valid = [] {
    if constexpr (N == 1)
        return assignment<N> != 0;
    else
        return frame::when(present<N>, assignment<N> != 0, false);
}();

}  // namespace current_outputs
