// The traits entries of the families of numbered instances (current and
// switching outputs, channels, totalizers, display lines) and the numbered
// names of the pulse/frequency outputs name only items that the description
// has: every operand a catalogued variable, every edit action a method. An
// edit action names its method without looking it up, so a traits entry that
// names a method that is not there (an instance added without its methods, a
// stem mistyped) would otherwise build without any call failing.
#include <optional>

#include "frame/catalogue.h"
#include "methods/methods_table.h"
#include "variables/channels/channel_model.h"
#include "variables/device/totalizer_model.h"
#include "variables/display/lines.h"
#include "variables/outputs/current/current_output_model.h"
#include "variables/outputs/pulse/pulse_output_model.h"
#include "variables/outputs/switching/switching_output_model.h"

namespace {

constexpr bool variable(frame::Name name) {
    for (frame::Name catalogued : frame::catalogue::variables)
        if (catalogued == name) return true;
    return false;
}

constexpr bool variable(frame::Operand operand) {
    return variable(operand.name);
}

constexpr bool method(frame::Name name) {
    for (const frame::MethodEntry& row : methods::methods)
        if (row.name == name) return true;
    return false;
}

constexpr bool method(const std::optional<frame::Name>& name) { return !name || method(*name); }

template <class Out>
constexpr bool symmetry_flag_named() {
    if constexpr (requires { Out::symmetry_flag; }) return variable(Out::symmetry_flag);
    return true;
}

template <class Out>
constexpr bool current_output_names() {
    return variable(Out::assignment) && variable(Out::value_4mA) && variable(Out::value_20mA) &&
           variable(Out::simulation_mode) && variable(Out::adjustment_point) && variable(Out::adjustment_value) &&
           method(Out::send_adjustment_point) && method(Out::trim) && method(Out::symmetry_method) &&
           symmetry_flag_named<Out>();
}
static_assert(current_output_names<current_outputs::Output1>());
static_assert(current_output_names<current_outputs::Output2>());
static_assert(current_output_names<current_outputs::Output3>());

template <class Out>
constexpr bool switching_output_names() {
    return variable(Out::assignment) && variable(Out::simulation_switch) && variable(Out::symmetry_flag) &&
           method(Out::symmetry_method);
}
static_assert(switching_output_names<switching_outputs::Status1>());
static_assert(switching_output_names<switching_outputs::Status2>());
static_assert(switching_output_names<switching_outputs::Relay1>());
static_assert(switching_output_names<switching_outputs::Relay2>());

template <int N>
constexpr bool pulse_output_names() {
    return variable(pulse_outputs::pulse_output_mode<N>) && variable(pulse_outputs::frequency_assignment<N>) &&
           variable(pulse_outputs::pulse_assignment<N>) && method(frame::numbered<u"IsFreq", N, u"Symmetry">);
}
static_assert(pulse_output_names<1>());
static_assert(pulse_output_names<2>());

template <class Ch>
constexpr bool channel_names() {
    return variable(Ch::measuring_mode) && variable(Ch::sensor_configuration) && variable(Ch::low_flow_assignment) &&
           variable(Ch::zero_point_adjustment) && variable(Ch::pipe_standard) && variable(Ch::liner) &&
           variable(Ch::simulated_quantity) && variable(Ch::simulated_value) && variable(Ch::volume_flow.variable) &&
           variable(Ch::sound_velocity.variable) && variable(Ch::flow_velocity.variable) &&
           variable(Ch::signal_strength.variable) && method(Ch::send_pipe_standard) && method(Ch::read_liner);
}
static_assert(channel_names<channels::Channel1>());
static_assert(channel_names<channels::Channel2>());

static_assert(variable(device::Totalizer1::volume_unit));
static_assert(variable(device::Totalizer2::volume_unit));
static_assert(variable(device::Totalizer3::volume_unit));

template <class L>
constexpr bool display_line_names() {
    bool names = variable(L::assignment) && variable(L::hundred_percent) && variable(L::format);
    if constexpr (!display::is_main_line<L>) names = names && variable(L::display_mode);
    return names;
}
static_assert(display_line_names<display::MainLine>());
static_assert(display_line_names<display::MultiplexMainLine>());
static_assert(display_line_names<display::AdditionalLine>());
static_assert(display_line_names<display::MultiplexAdditionalLine>());
static_assert(display_line_names<display::InformationLine>());
static_assert(display_line_names<display::MultiplexInformationLine>());

// The checks fail when a name is missing.
static_assert(!variable(frame::var(frame::numbered<u"CURROUTPASSIGN", 4>)),
              "this example of a missing name is registered now: number it past the last current output");
static_assert(!method(frame::numbered<u"TrimmCurrOutp", 4>),
              "this example of a missing name is registered now: number it past the last current output");

}  // namespace
