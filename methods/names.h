// The names that a method body hands its context, each checked where it is
// written: a variable's name against the registered variables (the
// catalogue, frame/catalogue.h), an abort method's name against the
// registered methods (methods/methods_table.h). A step takes a Var, which
// only the checking templates make:
//
//   run.assign_integer(var<u"header_state">, 0);
//   inline constexpr Var entered_code = var<u"HMIACCESSCODE_LOCAL">;
//   .flag = var_named<Out::symmetry_flag>,        // a name that a constant holds
//   run.add_abort_method(method<u"return_to_normal">);
//
// A name that is not registered stops the build with the one report of the
// table checks (frame/table_check.h): the fault, the name, and the function
// where it is written, with the instance for a template; the compiler's
// "required from here" line below it gives the file and line:
//
//   In instantiation of 'struct frame::TableCheck<frame::Shown{"a method names a variable that is not registered"},
//       frame::Shown{"header_stat"}, frame::Shown{"MethodBody_header_status_update"}>':
//     ...
//   methods/notices.h:85:25:   required from here
//
// The function is taken where the checking template is named (GCC reads
// std::source_location's function there for a default template argument;
// its file and line are this header's). An abort method's name is checked
// where the step's body is instantiated, after the methods table: from a
// template body, when its row in methods_table.h instantiates it; from any
// other body, at the end of the unit, which must then include
// methods/methods_table.h (else "registered_methods ... used before its
// definition").
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <source_location>
#include <string_view>

#include "frame/catalogue.h"
#include "frame/numbered.h"
#include "frame/table_check.h"

namespace methods {

using frame::Name;
using frame::Shown;

namespace detail {

// The function where a name is written, as the table checks show a text
// (at most 119 characters): its own name and the template arguments of its
// instance, from the compiler's full name of it:
// "void methods::MethodBody_x(IKernel*, ...)" gives "MethodBody_x",
// "constexpr methods::SymmetryCheck methods::relay_output_check() [with int
// N = 1]" gives "relay_output_check [with int N = 1]"; outside a function,
// nothing.
consteval Shown place_of(const std::source_location& at) {
    const std::string_view full = at.function_name();
    std::string_view name = full.substr(0, full.find('('));
    name = name.substr(name.rfind(' ') + 1);  // after the return type, if any
    if (const std::size_t scope = name.rfind("::"); scope != std::string_view::npos) name = name.substr(scope + 2);
    const std::size_t with = full.find(" [with ");
    const std::string_view instance = with == std::string_view::npos ? std::string_view{} : full.substr(with);
    return frame::shown(name, instance);
}

template <const Name& variable, Shown where>
struct CheckedVariable;

}  // namespace detail

// A registered variable's name, which only var and var_named make.
class Var {
public:
    constexpr Name name() const { return name_; }

private:
    template <const Name& variable, Shown where>
    friend struct detail::CheckedVariable;
    constexpr explicit Var(Name name) : name_(name) {}
    Name name_;
};

// The registered variables, indexed.
inline constexpr auto registered_variables = frame::name_index(frame::catalogue::variables);

namespace detail {

// A place as the table checks' texts are written.
template <Shown where>
inline constexpr auto place_chars = [] {
    std::array<char16_t, std::size(where.text)> chars{};
    std::copy(std::begin(where.text), std::end(where.text), chars.begin());
    return chars;
}();
template <Shown where>
constexpr Name place_name() {
    return {place_chars<where>.data(), std::u16string_view(place_chars<where>.data()).size()};
}

template <const Name& variable, Shown where>
constexpr frame::TableFault variable_fault() {
    if (registered_variables.view().holds(variable)) return {};
    return {"a method names a variable that is not registered", variable, place_name<where>()};
}

template <const Name& variable, Shown where>
struct CheckedVariable {
    static_assert(frame::tables_pass<variable_fault<variable, where>>);
    static constexpr Var value{variable};
};

template <frame::Literal name>
inline constexpr Name literal_name{name.chars, name.size()};

}  // namespace detail

// The variable that a constant names (a traits entry's numbered name, a
// device model's operand); an unknown name stops the build, named.
template <const Name& variable, Shown where = detail::place_of(std::source_location::current())>
inline constexpr Var var_named = detail::CheckedVariable<variable, where>::value;

// The variable, its name as written; an unknown name stops the build, named.
template <frame::Literal variable, Shown where = detail::place_of(std::source_location::current())>
inline constexpr Var var = var_named<detail::literal_name<variable>, where>;

// A method's name as a body names it (an abort method), checked when the step
// that takes it is instantiated.
template <frame::Literal name_, Shown where_>
struct MethodName {
    static constexpr Name name{name_.chars, name_.size()};
    static constexpr Shown where = where_;
};

template <frame::Literal name, Shown where = detail::place_of(std::source_location::current())>
inline constexpr MethodName<name, where> method{};

// The registered methods, indexed; defined after the methods table
// (methods/methods_table.h). Named is the name asked for, so that the lookup
// waits for the table.
template <class Named>
constexpr frame::NameView registered_methods();

namespace detail {

template <class Named>
constexpr frame::TableFault method_fault() {
    if (registered_methods<Named>().holds(Named::name)) return {};
    return {"a method names a method that is not registered", Named::name, place_name<Named::where>()};
}

}  // namespace detail

}  // namespace methods
