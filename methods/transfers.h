// The parameter transfers: each method moves one device parameter between
// the host and the device through a parameter table's index variable and
// its read or write command. All of them are one body and one attribute
// builder over (parameter number, command).
#pragma once

#include "frame/method.h"
#include "kit/kit.h"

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
// Current output N's adjust selection.
inline constexpr SHORT adjust_selection_parameters[] = {2926, 3182, 3438};
template <int N>
inline constexpr Transfer send_CURROUTPADJSEL{adjust_selection_parameters[N - 1], write_table1};
// Channel N's pipe standard (written) and liner material (read back).
inline constexpr SHORT pipe_standard_parameters[] = {8321, 13441};
inline constexpr SHORT liner_material_parameters[] = {8332, 13452};
template <int N>
inline constexpr Transfer send_PROCPARAPIPESTANDARD{pipe_standard_parameters[N - 1], write_table2};
template <int N>
inline constexpr Transfer rd_PROCPARALINERMATERIAL{liner_material_parameters[N - 1], read_table2};

// The opening, AssignInteger of the parameter number to the index variable,
// SendCommand, the abort check.
template <Transfer T>
void MethodBody_transfer(IKernel* kernel, IComponentModel* model, BSTR name, IDDItem* obj, bool inAbort);
// The label names the direction and the table ("SEND_TO_DEVICE11",
// "READ_FROM_DEVICE21", ...); class 1.
template <Transfer T>
void MethodAttrs_transfer(frame::Method& m);

}  // namespace methods
