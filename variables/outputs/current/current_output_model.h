// The three current outputs: one traits entry per output, holding every name
// and gate of its own. Output 1 is built in and is the HART loop output;
// outputs 2 and 3 come with current-output modules in the I/O slots, and run
// a symmetry method of their own before their measuring mode is edited. The
// rules and the builders that read an output's variables are templates on its
// traits entry; adding an output is adding its traits entry and its rows.
#pragma once

#include <optional>
#include <type_traits>

#include "frame/builders.h"
#include "frame/condition.h"
#include "frame/numbered.h"
#include "frame/variable.h"
#include "hart/device_model.h"

namespace current_outputs {

// What every output names by its number: its assignment (from the device
// model), its 4 mA and 20 mA values, simulation switch, adjustment point and
// adjusted value, and the methods that send the point and trim the output.
template <int N>
struct NumberedOutput {
    static constexpr frame::Operand assignment = device_model::current_output_assignment<N>;
    static constexpr auto assigned = device_model::current_output_assigned<N>;
    static constexpr frame::Operand value_4mA = frame::var(frame::numbered<u"CURROUTPASSIGNEDVAL04MA", N>);
    static constexpr frame::Operand value_20mA = frame::var(frame::numbered<u"CURROUTPASSIGNEDVAL20MA", N>);
    static constexpr frame::Operand simulation_mode = frame::var(frame::numbered<u"CURROUTPSIMMODE", N>);
    static constexpr frame::Operand adjustment_point = frame::var(frame::numbered<u"CURROUTPADJSEL", N>);
    static constexpr frame::Operand adjustment_value = frame::var(frame::numbered<u"CURROUTPADJVAL", N>);
    static constexpr frame::Name send_adjustment_point = frame::numbered<u"send_CURROUTPADJSEL", N>;
    static constexpr frame::Name trim = frame::numbered<u"TrimmCurrOutp", N>;
};

// The points at which an output is adjusted against a reference meter: the
// value of its adjustment point that selects each, the current there and the
// point's text; no_adjustment_point selects none.
struct AdjustmentPoint {
    LONG selection;
    int milliamperes;
    frame::Name text;
};
inline constexpr LONG no_adjustment_point = 0;
inline constexpr AdjustmentPoint adjustment_points[] = {{1, 4, u"|en|4 mA"}, {2, 20, u"|en|20 mA"}};

// The current spans: the HART loop output's, and the plain ones of the
// module outputs.
inline constexpr frame::EnumEntry loop_spans[] = {
    {2, u"|en|4-20mA(25mA)HART"},
    {5, u"|en|4-20mA HART"},
    {7, u"|en|4-20mA HART NAM."},
    {9, u"|en|4-20mA HART US"},
};
inline constexpr frame::EnumEntry plain_spans[] = {
    {0, u"|en|0-20mA(25 mA)"}, {1, u"|en|4-20mA(25 mA)"}, {3, u"|en|0-20mA"},
    {4, u"|en|4-20mA"},        {6, u"|en|4-20mA NAMUR"},  {8, u"|en|4-20mA US"},
};

// Output 1: always fitted (the rule of its assignment and terminal number is
// SetValidity(true) alone). Symmetric output is offered while its 4 mA and
// 20 mA values have the same sign (0 counts as both), tested at every call.
struct LoopOutput : NumberedOutput<1> {
    static constexpr auto fitted = frame::always_valid;
    static constexpr auto& spans = loop_spans;
    static constexpr auto symmetry_offered = [] {
        constexpr auto low = value_4mA;
        constexpr auto high = value_20mA;
        return (low <= 0 && high <= 0) || (low >= 0 && high >= 0);
    }();
    static constexpr std::optional<frame::Name> symmetry_method{};
};

// Output N (2 or 3): fitted while the device model finds its module.
// Symmetric output is offered by the flag that its symmetry method leaves
// before an edit.
template <int N>
struct ModuleOutput : NumberedOutput<N> {
    static constexpr auto fitted = device_model::current_output_fitted<N>;
    static constexpr auto& spans = plain_spans;
    static constexpr frame::Name symmetry_flag = frame::numbered<u"is_Curr", N, u"Symmetry">;
    static constexpr auto symmetry_offered = frame::var(symmetry_flag) == 1;
    static constexpr std::optional<frame::Name> symmetry_method = frame::numbered<u"IsCurr", N, u"Symmetry">;
};

// The traits entry of output N.
template <int N>
using Output = std::conditional_t<N == 1, LoopOutput, ModuleOutput<N>>;

using Output1 = Output<1>;
using Output2 = Output<2>;
using Output3 = Output<3>;

// Whether the output has a module to test before anything else is read.
template <class Out>
inline constexpr bool module_output = frame::Condition<std::remove_cv_t<decltype(Out::fitted)>>;

}  // namespace current_outputs
