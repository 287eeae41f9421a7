// The traits entries of the families of numbered instances (current and
// switching outputs, channels, totalizers, display lines) and the numbered
// names of the pulse/frequency outputs name only items that the description
// has: every operand a catalogued variable, every edit action a method. An
// edit action names its method without looking it up, so a traits entry that
// names a method that is not there (an instance added without its methods, a
// stem mistyped) would otherwise build without any call failing.
#include <optional>

#include "frame/catalogue.h"
#include "frame/table_check.h"
#include "methods/methods_table.h"
#include "variables/channels/channel_model.h"
#include "variables/device/totalizer_model.h"
#include "variables/display/lines.h"
#include "variables/outputs/current/current_output_model.h"
#include "variables/outputs/pulse/pulse_output_model.h"
#include "variables/outputs/switching/switching_output_model.h"

namespace {

// The catalogued variables and the methods, indexed as the table checks index them.
constexpr auto catalogued = frame::name_index(frame::catalogue::variables);
// Indexes the methods table the same way as the catalogue above, so a method name is found by the
// same lookup that the table checks use.
constexpr auto method_names = frame::name_index(methods::methods);

// True only when the name is a row of the catalogue index. `unknown_name` uses it, and so does the
// counter-example at the end of this namespace.
constexpr bool variable(frame::Name name) {
    return catalogued.view().holds(name);
}

// Traits entries may hold an operand instead of a bare name. This overload checks the operand's
// name, so both forms meet the same catalogue lookup.
constexpr bool variable(frame::Operand operand) {
    return variable(operand.name);
}

constexpr bool method(frame::Name name) {
    return method_names.view().holds(name);
}

// An empty optional counts as present. An entry may leave a method out, and only a method it does
// name must be in the methods table.
constexpr bool method(const std::optional<frame::Name>& name) { return !name || method(*name); }

// These overloads let a check list any traits member, whether it is a `Name` or an `Operand`, and
// reduce it to the name the catalogue indexes.
constexpr frame::Name name_of(frame::Name name) { return name; }
constexpr frame::Name name_of(frame::Operand operand) { return operand.name; }

// The first name of a traits entry that the description lacks, reported as
// the table checks report: the fault with what to do, the name, and the entry
// with its file.
constexpr frame::TableFault unknown_name(frame::Name entry, std::initializer_list<frame::Name> variables,
                                         std::initializer_list<std::optional<frame::Name>> methods = {}) {
    // Variables are checked first, in the order given, and the first one missing is returned. A
    // missing method is reported only once every listed variable is catalogued.
    for (frame::Name v : variables)
        if (!variable(v)) return {"a traits entry names a variable that is not catalogued: add its row, or correct the entry", v, entry};
    // `m` always holds a name when `method(m)` is false, because `method` returns true for an
    // empty optional. So the `*m` below dereferences a name that is there.
    for (const std::optional<frame::Name>& m : methods)
        if (!method(m))
            return {"a traits entry names a method that methods/methods_table.h lacks: add the method, or correct the entry",
                    *m, entry};
    // A default fault, which the callers' `if (const auto fault = ...)` treats as no fault.
    return {};
}

// Checks the six operands and three methods that every current output's traits name. The symmetry
// flag is checked only for outputs that declare one.
template <class Out>
constexpr frame::TableFault current_output(frame::Name entry) {
    // This fault is returned before the symmetry flag is looked at, so one run reports at most one
    // missing name.
    if (const auto fault = unknown_name(entry,
                                        {name_of(Out::assignment), name_of(Out::value_4mA), name_of(Out::value_20mA),
                                         name_of(Out::simulation_mode), name_of(Out::adjustment_point),
                                         name_of(Out::adjustment_value)},
                                        {Out::send_adjustment_point, Out::trim, Out::symmetry_method}))
        return fault;
    // The requires-expression is decided at compile time. A traits type without `symmetry_flag`
    // never names the member, so it builds without one, and only types that declare it have it
    // checked.
    if constexpr (requires { Out::symmetry_flag; }) return unknown_name(entry, {name_of(Out::symmetry_flag)});
    return {};
}
// Each instance is checked in a constant expression. A missing name stops the build at this
// assertion, with the label naming the type and the header that defines it.
static_assert(frame::tables_pass<[] {
    return frame::first_of({
        current_output<current_outputs::Output1>(u"current_outputs::Output1 (variables/outputs/current/current_output_model.h)"),
        current_output<current_outputs::Output2>(u"current_outputs::Output2 (variables/outputs/current/current_output_model.h)"),
        current_output<current_outputs::Output3>(u"current_outputs::Output3 (variables/outputs/current/current_output_model.h)"),
    });
}>);

// Switching outputs name three operands and one symmetry method. The method converts to an
// optional, so `method` decides it the same way as the current outputs' methods.
template <class Out>
constexpr frame::TableFault switching_output(frame::Name entry) {
    return unknown_name(entry,
                        {name_of(Out::assignment), name_of(Out::simulation_switch), name_of(Out::symmetry_flag)},
                        {Out::symmetry_method});
}
static_assert(frame::tables_pass<[] {
    return frame::first_of({
        switching_output<switching_outputs::Status1>(u"switching_outputs::Status1 (variables/outputs/switching/switching_output_model.h)"),
        switching_output<switching_outputs::Status2>(u"switching_outputs::Status2 (variables/outputs/switching/switching_output_model.h)"),
        switching_output<switching_outputs::Relay1>(u"switching_outputs::Relay1 (variables/outputs/switching/switching_output_model.h)"),
        switching_output<switching_outputs::Relay2>(u"switching_outputs::Relay2 (variables/outputs/switching/switching_output_model.h)"),
    });
}>);

// Pulse/frequency outputs are told apart by their number `N`, not by a type. The operands are
// variable templates, and the method name is built by `frame::numbered` from `u"IsFreq"`, `N` and
// `u"Symmetry"`; for output 2 the number is 2.
template <int N>
constexpr frame::TableFault pulse_output(frame::Name entry) {
    return unknown_name(entry,
                        {name_of(pulse_outputs::pulse_output_mode<N>), name_of(pulse_outputs::frequency_assignment<N>),
                         name_of(pulse_outputs::pulse_assignment<N>)},
                        {frame::numbered<u"IsFreq", N, u"Symmetry">});
}
// The labels point at `hart/device_model.h`, the header these entries are reported against.
static_assert(frame::tables_pass<[] {
    return frame::first_of({
        pulse_output<1>(u"pulse/frequency output 1 (hart/device_model.h)"),
        pulse_output<2>(u"pulse/frequency output 2 (hart/device_model.h)"),
    });
}>);

// Checks twelve operands and two methods for a channel. Four of the operands are the `.variable`
// members of the channel's measured values, not the members themselves.
template <class Ch>
constexpr frame::TableFault channel(frame::Name entry) {
    return unknown_name(entry,
                        {name_of(Ch::measuring_mode), name_of(Ch::sensor_configuration),
                         name_of(Ch::low_flow_assignment), name_of(Ch::zero_point_adjustment),
                         name_of(Ch::pipe_standard), name_of(Ch::liner), name_of(Ch::simulated_quantity),
                         name_of(Ch::simulated_value), name_of(Ch::volume_flow.variable),
                         name_of(Ch::sound_velocity.variable), name_of(Ch::flow_velocity.variable),
                         name_of(Ch::signal_strength.variable)},
                        {Ch::send_pipe_standard, Ch::read_liner});
}
static_assert(frame::tables_pass<[] {
    return frame::first_of({
        channel<channels::Channel1>(u"channels::Channel1 (variables/channels/channel_model.h)"),
        channel<channels::Channel2>(u"channels::Channel2 (variables/channels/channel_model.h)"),
    });
}>);

// A totalizer's traits are checked only for their volume unit.
template <class T>
constexpr frame::TableFault totalizer(frame::Name entry) {
    return unknown_name(entry, {name_of(T::volume_unit)});
}
static_assert(frame::tables_pass<[] {
    return frame::first_of({
        totalizer<device::Totalizer1>(u"device::Totalizer1 (variables/device/totalizer_model.h)"),
        totalizer<device::Totalizer2>(u"device::Totalizer2 (variables/device/totalizer_model.h)"),
        totalizer<device::Totalizer3>(u"device::Totalizer3 (variables/device/totalizer_model.h)"),
    });
}>);

// Checks the three members that each display line's traits name in every case. The display mode is
// checked afterwards, and only for some lines.
template <class L>
constexpr frame::TableFault display_line(frame::Name entry) {
    if (const auto fault =
            unknown_name(entry, {name_of(L::assignment), name_of(L::hundred_percent), name_of(L::format)}))
        return fault;
    // When `display::is_main_line<L>` is false, the line's `display_mode` is checked as well. For
    // types where it holds, the member is never named, so it need not exist.
    if constexpr (!display::is_main_line<L>) return unknown_name(entry, {name_of(L::display_mode)});
    return {};
}
static_assert(frame::tables_pass<[] {
    return frame::first_of({
        display_line<display::MainLine>(u"display::MainLine (variables/display/lines.h)"),
        display_line<display::MultiplexMainLine>(u"display::MultiplexMainLine (variables/display/lines.h)"),
        display_line<display::AdditionalLine>(u"display::AdditionalLine (variables/display/lines.h)"),
        display_line<display::MultiplexAdditionalLine>(u"display::MultiplexAdditionalLine (variables/display/lines.h)"),
        display_line<display::InformationLine>(u"display::InformationLine (variables/display/lines.h)"),
        display_line<display::MultiplexInformationLine>(u"display::MultiplexInformationLine (variables/display/lines.h)"),
    });
}>);

// The checks fail when a name is missing.
static_assert(!variable(frame::var(frame::numbered<u"CURROUTPASSIGN", 4>)),
              "this example of a missing name is registered now: number it past the last current output");
// Output number 4 is one past the three current outputs checked above, so both lookups must return
// false. This shows that `variable` and `method` can fail at all, which keeps the assertions above
// from passing for any name.
static_assert(!method(frame::numbered<u"TrimmCurrOutp", 4>),
              "this example of a missing name is registered now: number it past the last current output");

}  // namespace
