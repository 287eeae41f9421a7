// The parameter transfers: each method moves one device parameter between
// the host and the device through a parameter table's index variable and
// its read or write command. All of them are one body and one attribute
// builder over (parameter number, command), the constant named after the
// method.
#pragma once

#include "frame/method.h"
#include "kit/kit.h"
#include "methods/attributes.h"
#include "methods/run.h"

namespace methods {

struct Transfer {
    SHORT parameter;  // the device's parameter number
    SHORT command;    // 174/175 read/write the first table, 176/177 the second
};

// The first parameter table is reached through varIdx11 with commands 174
// (read) and 175 (write), the second through varIdx21 with 176 and 177.
inline constexpr SHORT read_table1 = 174, write_table1 = 175, read_table2 = 176, write_table2 = 177;

// The access code (HMIACCESSCODE) and the access state (HMISTATELOCKING).
inline constexpr SHORT access_code_parameter = 1646, access_state_parameter = 1648;
inline constexpr Transfer send_HMIACCESSCODE{access_code_parameter, write_table1};
inline constexpr Transfer rd_HMIACCESSCODE{access_code_parameter, read_table1};
inline constexpr Transfer rd_HMISTATELOCKING{access_state_parameter, read_table1};
inline constexpr Transfer rd_SYSUNITARBITRARYVOL{890, read_table1};
// Each current output's adjust selection.
inline constexpr Transfer send_CURROUTPADJSEL1{2926, write_table1};
inline constexpr Transfer send_CURROUTPADJSEL2{3182, write_table1};
inline constexpr Transfer send_CURROUTPADJSEL3{3438, write_table1};
// Each channel's pipe standard (written) and liner material (read back).
inline constexpr Transfer send_PROCPARAPIPESTANDARD1{8321, write_table2};
inline constexpr Transfer send_PROCPARAPIPESTANDARD2{13441, write_table2};
inline constexpr Transfer rd_PROCPARALINERMATERIAL1{8332, read_table2};
inline constexpr Transfer rd_PROCPARALINERMATERIAL2{13452, read_table2};

namespace detail {

constexpr bool first_table(SHORT command) {
    return command == read_table1 || command == write_table1;
}
constexpr bool writes(SHORT command) {
    return command == write_table1 || command == write_table2;
}

constexpr frame::Name index_variable(SHORT command) {
    return first_table(command) ? u"varIdx11" : u"varIdx21";
}

constexpr frame::Name transfer_label(SHORT command) {
    if (first_table(command)) return writes(command) ? u"SEND_TO_DEVICE11" : u"READ_FROM_DEVICE11";
    return writes(command) ? u"SEND_TO_DEVICE21" : u"READ_FROM_DEVICE21";
}

}  // namespace detail

// The opening, AssignInteger of the parameter number to the index variable,
// SendCommand, the abort check.
template <Transfer T>
void MethodBody_transfer(IKernel* kernel, IComponentModel* model, BSTR name, IDDItem* obj, bool inAbort) {
    static_assert(T.command >= read_table1 && T.command <= write_table2);
    Run run(kernel, model, name, obj, inAbort);
    static_cast<void>(run.send_parameter(detail::index_variable(T.command), T.parameter, T.command));
}

// The label names the direction and the table ("SEND_TO_DEVICE11",
// "READ_FROM_DEVICE21", ...); class 1.
template <Transfer T>
void MethodAttrs_transfer(frame::Method& m) {
    label_and_class(m, detail::transfer_label(T.command), method_class::transfer);
}

}  // namespace methods
