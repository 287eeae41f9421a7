// The parameter transfers: each method moves one device parameter between
// the host and the device through a parameter table's index variable and
// its read or write command. All of them are one body and one attribute
// builder over (parameter number, command), the constant named after the
// method; each constant is made from the variable's name, whose parameter
// number and table the parameter tables give.
#pragma once

#include "frame/method.h"
#include "hart/commands.h"
#include "hart/parameter_lookup.h"
#include "kit/kit.h"
#include "methods/attributes.h"
#include "methods/run.h"
#include "variables/outputs/current/current_output_model.h"

namespace methods {

struct Transfer {
    SHORT parameter;  // the device's parameter number
    SHORT command;    // the parameter-table command that reads or writes its table
};

namespace detail {

inline constexpr const hart::ParameterArray& table1 = hart::parameter_array(1, 1);
inline constexpr const hart::ParameterArray& table2 = hart::parameter_array(2, 1);

enum class Direction { read, write };

// The parameter-table commands that a transfer may send.
inline constexpr const hart::ParameterCommand* transfer_commands[] = {
    &hart::parameter_commands::read_member_of_array, &hart::parameter_commands::write_member_of_array,
    &hart::parameter_commands::read_member_of_array_2, &hart::parameter_commands::write_member_of_array_2};

// The number of the command that reads or writes the table in one transaction.
consteval SHORT command_of(const hart::ParameterArray& table, Direction direction) {
    const LONG operation = direction == Direction::write ? kit::HartOperation::write : kit::HartOperation::read;
    for (const hart::ParameterCommand* c : transfer_commands)
        if (c->operation == operation && c->transactions.size() == 1 && &c->transactions[0].array == &table)
            return c->number;
    throw "no parameter-table command reads or writes the table alone";
}

}  // namespace detail

// The commands that read and write the first parameter table (block 1,
// sub-index 1) and the second (block 2, sub-index 1), as hart/commands.h
// gives them.
inline constexpr SHORT read_table1 = detail::command_of(detail::table1, detail::Direction::read);
inline constexpr SHORT write_table1 = detail::command_of(detail::table1, detail::Direction::write);
inline constexpr SHORT read_table2 = detail::command_of(detail::table2, detail::Direction::read);
inline constexpr SHORT write_table2 = detail::command_of(detail::table2, detail::Direction::write);

namespace detail {

consteval Transfer transfer_of(hart::Parameter p, Direction direction) {
    const bool write = direction == Direction::write;
    if (p.array == &table1) return {p.number, write ? write_table1 : read_table1};
    if (p.array == &table2) return {p.number, write ? write_table2 : read_table2};
    throw "a transfer reaches the first two parameter tables only";
}

}  // namespace detail

// The transfer that reads a variable's parameter from the device, and the one
// that sends it to the device (the parameter looked up by the variable's name:
// hart::parameter<u"NAME">, or hart::parameter_named<constant> for a name that
// a traits entry holds).
consteval Transfer reading(hart::Parameter p) {
    return detail::transfer_of(p, detail::Direction::read);
}
consteval Transfer sending(hart::Parameter p) {
    return detail::transfer_of(p, detail::Direction::write);
}

// The access code and the access state.
inline constexpr Transfer send_HMIACCESSCODE = sending(hart::parameter<u"HMIACCESSCODE">);
inline constexpr Transfer rd_HMIACCESSCODE = reading(hart::parameter<u"HMIACCESSCODE">);
inline constexpr Transfer rd_HMISTATELOCKING = reading(hart::parameter<u"HMISTATELOCKING">);
inline constexpr Transfer rd_SYSUNITARBITRARYVOL = reading(hart::parameter<u"SYSUNITARBITRARYVOL">);
// Each current output's adjust selection.
inline constexpr Transfer send_CURROUTPADJSEL1 =
    sending(hart::parameter_named<current_outputs::Output1::adjustment_point.name>);
inline constexpr Transfer send_CURROUTPADJSEL2 =
    sending(hart::parameter_named<current_outputs::Output2::adjustment_point.name>);
inline constexpr Transfer send_CURROUTPADJSEL3 =
    sending(hart::parameter_named<current_outputs::Output3::adjustment_point.name>);
// Each channel's pipe standard (written) and liner material (read back).
inline constexpr Transfer send_PROCPARAPIPESTANDARD1 = sending(hart::parameter<u"PROCPARAPIPESTANDARD1">);
inline constexpr Transfer send_PROCPARAPIPESTANDARD2 = sending(hart::parameter<u"PROCPARAPIPESTANDARD2">);
inline constexpr Transfer rd_PROCPARALINERMATERIAL1 = reading(hart::parameter<u"PROCPARALINERMATERIAL1">);
inline constexpr Transfer rd_PROCPARALINERMATERIAL2 = reading(hart::parameter<u"PROCPARALINERMATERIAL2">);

namespace detail {

constexpr bool first_table(SHORT command) {
    return command == read_table1 || command == write_table1;
}
constexpr bool writes(SHORT command) {
    return command == write_table1 || command == write_table2;
}

constexpr Var index_variable(SHORT command) {
    return first_table(command) ? var_named<table1.index_variable> : var_named<table2.index_variable>;
}

constexpr frame::Name transfer_label(SHORT command) {
    if (first_table(command)) return writes(command) ? u"SEND_TO_DEVICE11" : u"READ_FROM_DEVICE11";
    return writes(command) ? u"SEND_TO_DEVICE21" : u"READ_FROM_DEVICE21";
}

}  // namespace detail

// The parameter send step of a transfer: AssignInteger of the parameter
// number to the table's index variable, SendCommand, the abort check.
[[nodiscard]] inline bool send(Steps& run, const Transfer& t) {
    return run.send_parameter(detail::index_variable(t.command), t.parameter, t.command);
}

// The opening, then the transfer's send step.
template <Transfer T>
void MethodBody_transfer(IKernel* kernel, IComponentModel* model, BSTR name, IDDItem* obj, bool inAbort) {
    static_assert(T.command >= read_table1 && T.command <= write_table2);
    Run<no_locals> run(kernel, model, name, obj, inAbort);
    static_cast<void>(send(run, T));
}

// The label names the direction and the table ("SEND_TO_DEVICE11",
// "READ_FROM_DEVICE21", ...); class 1.
template <Transfer T>
void MethodAttrs_transfer(frame::Method& m) {
    label_and_class(m, detail::transfer_label(T.command), method_class::transfer);
}

}  // namespace methods
