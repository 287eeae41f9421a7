/*
 * Defines the generic transfer body and attribute builder, and instantiates both for each listed
 * transfer constant. The body writes the transfer's parameter number into its table's index
 * variable and sends the table command. The label encodes direction and table.
 */
#include "methods/transfers.h"

#include "methods/attributes.h"
#include "methods/run.h"

namespace methods {

namespace {

constexpr bool first_table(SHORT command) {
    return command == read_table1 || command == write_table1;
}
constexpr bool writes(SHORT command) {
    return command == write_table1 || command == write_table2;
}

// Commands of the first table use varIdx11; all others use varIdx21.
constexpr Name index_variable(SHORT command) {
    return first_table(command) ? u"varIdx11" : u"varIdx21";
}

constexpr Name label(SHORT command) {
    if (first_table(command)) return writes(command) ? u"SEND_TO_DEVICE11" : u"READ_FROM_DEVICE11";
    return writes(command) ? u"SEND_TO_DEVICE21" : u"READ_FROM_DEVICE21";
}

}  // namespace

template <Transfer T>
void MethodBody_transfer(IKernel* kernel, IComponentModel* model, BSTR name, IDDItem* obj, bool inAbort) {
    // Rejects at compile time any command outside the range from read_table1 to write_table2.
    static_assert(T.command >= read_table1 && T.command <= write_table2);
    Run run(kernel, model, name, obj, inAbort);
    // The abort answer is dropped since the send is the last step.
    static_cast<void>(run.send_parameter(index_variable(T.command), T.parameter, T.command));
}

template <Transfer T>
void MethodAttrs_transfer(frame::Method& m) {
    label_and_class(m, label(T.command), method_class::transfer);
}

// Explicit instantiations emit both functions here for each listed constant; a transfer not listed
// has no definition to link against.
#define QIR_TRANSFER(T)                                                                     \
    template void MethodBody_transfer<T>(IKernel*, IComponentModel*, BSTR, IDDItem*, bool); \
    template void MethodAttrs_transfer<T>(frame::Method&);

QIR_TRANSFER(send_HMIACCESSCODE)
QIR_TRANSFER(rd_HMIACCESSCODE)
QIR_TRANSFER(rd_HMISTATELOCKING)
QIR_TRANSFER(rd_SYSUNITARBITRARYVOL)
QIR_TRANSFER(send_CURROUTPADJSEL<1>)
QIR_TRANSFER(send_CURROUTPADJSEL<2>)
QIR_TRANSFER(send_CURROUTPADJSEL<3>)
QIR_TRANSFER(send_PROCPARAPIPESTANDARD<1>)
QIR_TRANSFER(send_PROCPARAPIPESTANDARD<2>)
QIR_TRANSFER(rd_PROCPARALINERMATERIAL<1>)
QIR_TRANSFER(rd_PROCPARALINERMATERIAL<2>)

#undef QIR_TRANSFER

}  // namespace methods
