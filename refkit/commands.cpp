/*
 * Implements the setters and getters of a HART command's data items, transactions, response codes
 * and of the command itself. Each setter runs its change inside act with its name and argument and
 * returns that lambda's HRESULT. Lists are taken and handed out through set_list and get_list.
 * SetKind and SetOperation check their values and leave the stored value unchanged when they
 * return E_INVALIDARG.
 */
#include "refkit/commands.h"

#include "refkit/kit.h"

namespace refkit {

// DDDataItem

HRESULT DDDataItem::SetKind(LONG kind) {
    return act(
        "SetKind",
        [&] {
            // Only the constant and reference kinds are accepted; any other value returns
            // E_INVALIDARG.
            if (kind != kit::DataItemKind::constant && kind != kit::DataItemKind::reference) return E_INVALIDARG;
            kind_ = kind;
            return S_OK;
        },
        kind);
}
HRESULT DDDataItem::SetConstant(VARIANT value) {
    // The VARIANT is wrapped in a com::Variant before being stored.
    return act("SetConstant", [&] { return constant_ = com::Variant(value), S_OK; }, value);
}
HRESULT DDDataItem::SetReference(IDDReference* reference) {
    return act(
        "SetReference",
        [&] {
            auto* r = impl<DDReference>(reference);
            // A non-null reference that impl cannot map is refused; a null one is accepted, clears
            // the reference and still sets reference_set_.
            if (reference && !r) return E_INVALIDARG;
            reference_set_ = true;
            reference_ = com::Ptr<DDReference>(r);
            return S_OK;
        },
        reference);
}
HRESULT DDDataItem::SetMask(LONG mask) {
    return act("SetMask", [&] { return mask_ = mask, S_OK; }, mask);
}
HRESULT DDDataItem::SetInfoFlag(VARIANT_BOOL on) {
    // Any value other than VARIANT_FALSE counts as on, so nonzero values besides VARIANT_TRUE also
    // set the flag; act receives the argument as a Flag.
    return act("SetInfoFlag", [&] { return info_ = on != VARIANT_FALSE, S_OK; }, Flag{on});
}
HRESULT DDDataItem::SetIndexFlag(VARIANT_BOOL on) {
    return act("SetIndexFlag", [&] { return index_ = on != VARIANT_FALSE, S_OK; }, Flag{on});
}

// DDTransaction

HRESULT DDTransaction::SetNumber(SHORT number) {
    return act("SetNumber", [&] { return number_ = number, S_OK; }, number);
}
HRESULT DDTransaction::SetRequest(IDDDataItems* items) {
    return set_list("SetRequest", items, request_);
}
HRESULT DDTransaction::get_Request(IDDDataItems** items) {
    return get_list("Request", items, request_);
}
HRESULT DDTransaction::SetReply(IDDDataItems* items) {
    return set_list("SetReply", items, reply_);
}
HRESULT DDTransaction::get_Reply(IDDDataItems** items) {
    return get_list("Reply", items, reply_);
}

// DDResponseCode

HRESULT DDResponseCode::SetValue(SHORT value) {
    return act("SetValue", [&] { return value_ = value, S_OK; }, value);
}
HRESULT DDResponseCode::SetType(LONG type) {
    return act("SetType", [&] { return type_ = type, S_OK; }, type);
}
HRESULT DDResponseCode::SetDescription(BSTR text) {
    return act("SetDescription", [&] { return description_.assign(text), S_OK; }, text);
}
HRESULT DDResponseCode::SetHelp(BSTR text) {
    return act("SetHelp", [&] { return help_.assign(text), S_OK; }, text);
}

// DDHartCommand

DDHartCommand::DDHartCommand(Kit& kit)
    : Registered(kit, "DDHartCommand", "IDDHartCommand"), transactions_(make<DDTransactions>(kit)) {}

HRESULT DDHartCommand::SetNumber(SHORT number) {
    return act("SetNumber", [&] { return number_ = number, S_OK; }, number);
}
HRESULT DDHartCommand::SetOperation(LONG operation) {
    return act(
        "SetOperation",
        [&] {
            // The check is an inclusive range, so every value from read to command passes, not
            // only the named ones.
            if (operation < kit::HartOperation::read || operation > kit::HartOperation::command) return E_INVALIDARG;
            operation_ = operation;
            return S_OK;
        },
        operation);
}
// There is no setter for transactions, so this hands out the list the constructor made.
HRESULT DDHartCommand::get_Transactions(IDDTransactions** transactions) {
    return get_list("Transactions", transactions, transactions_);
}
HRESULT DDHartCommand::SetResponseCodes(IDDResponseCodes* codes) {
    // Response codes start out null and exist only once this sets them.
    return set_list("SetResponseCodes", codes, response_codes_);
}
HRESULT DDHartCommand::get_ResponseCodes(IDDResponseCodes** codes) {
    return get_list("ResponseCodes", codes, response_codes_);
}

}  // namespace refkit
