// A HART command and its parts, as the reference kit keeps them.
#pragma once

#include <optional>

#include "refkit/items.h"

namespace refkit {

// Holds one data item of a request or reply; each optional stays empty until its setter runs.
class DDDataItem final : public Impl<DDDataItem, IDDDataItem> {
public:
    explicit DDDataItem(Kit& kit) : Impl(kit, "DDDataItem", "IDDDataItem") {}

    HRESULT STDMETHODCALLTYPE SetKind(LONG kind) override;
    HRESULT STDMETHODCALLTYPE SetConstant(VARIANT value) override;
    HRESULT STDMETHODCALLTYPE SetReference(IDDReference* reference) override;
    HRESULT STDMETHODCALLTYPE SetMask(LONG mask) override;
    HRESULT STDMETHODCALLTYPE SetInfoFlag(VARIANT_BOOL on) override;
    HRESULT STDMETHODCALLTYPE SetIndexFlag(VARIANT_BOOL on) override;

    std::optional<LONG> kind() const { return kind_; }
    const std::optional<com::Variant>& constant() const { return constant_; }
    bool reference_set() const { return reference_set_; }
    DDReference* reference() const { return reference_.get(); }
    std::optional<LONG> mask() const { return mask_; }
    std::optional<bool> info() const { return info_; }
    std::optional<bool> index() const { return index_; }

private:
    // Holds only constant or reference, as SetKind checks.
    std::optional<LONG> kind_;
    // Holds the value SetConstant was given, whatever its VARIANT type.
    std::optional<com::Variant> constant_;
    // True after any SetReference call, including one with null, so a cleared reference can be
    // told apart from one never set.
    bool reference_set_ = false;
    com::Ptr<DDReference> reference_;
    std::optional<LONG> mask_;
    // Each flag is true when its setter got any value other than VARIANT_FALSE.
    std::optional<bool> info_, index_;
};

// The positioned list type used for a transaction's request and its reply.
class DDDataItems final : public PositionedList<DDDataItems, IDDDataItems, IDDDataItem, DDDataItem> {
public:
    explicit DDDataItems(Kit& kit) : PositionedList(kit, "DDDataItems", "IDDDataItems") {}
};

// One transaction of a command, holding its number and its request and reply item lists.
class DDTransaction final : public Impl<DDTransaction, IDDTransaction> {
public:
    explicit DDTransaction(Kit& kit) : Impl(kit, "DDTransaction", "IDDTransaction") {}

    HRESULT STDMETHODCALLTYPE SetNumber(SHORT number) override;
    HRESULT STDMETHODCALLTYPE SetRequest(IDDDataItems* items) override;
    HRESULT STDMETHODCALLTYPE get_Request(IDDDataItems** items) override;
    HRESULT STDMETHODCALLTYPE SetReply(IDDDataItems* items) override;
    HRESULT STDMETHODCALLTYPE get_Reply(IDDDataItems** items) override;

    std::optional<SHORT> number() const { return number_; }
    DDDataItems* request() const { return request_.get(); }
    DDDataItems* reply() const { return reply_.get(); }

private:
    std::optional<SHORT> number_;
    // The constructor creates neither list, so request() and reply() return null until a list is
    // set.
    com::Ptr<DDDataItems> request_, reply_;
};

// The append list that a command's constructor creates empty.
class DDTransactions final : public AppendList<DDTransactions, IDDTransactions, IDDTransaction, DDTransaction> {
public:
    explicit DDTransactions(Kit& kit) : AppendList(kit, "DDTransactions", "IDDTransactions") {}
};

// One response code with its value, type and texts, each empty until set.
class DDResponseCode final : public Impl<DDResponseCode, IDDResponseCode> {
public:
    explicit DDResponseCode(Kit& kit) : Impl(kit, "DDResponseCode", "IDDResponseCode") {}

    HRESULT STDMETHODCALLTYPE SetValue(SHORT value) override;
    HRESULT STDMETHODCALLTYPE SetType(LONG type) override;
    HRESULT STDMETHODCALLTYPE SetDescription(BSTR text) override;
    HRESULT STDMETHODCALLTYPE SetHelp(BSTR text) override;

    std::optional<SHORT> value() const { return value_; }
    std::optional<LONG> type() const { return type_; }
    const Text& description() const { return description_; }
    const Text& help() const { return help_; }

private:
    std::optional<SHORT> value_;
    std::optional<LONG> type_;
    Text description_, help_;
};

// The list that SetResponseCodes stores; a command does not create one itself.
class DDResponseCodes final : public AppendList<DDResponseCodes, IDDResponseCodes, IDDResponseCode, DDResponseCode> {
public:
    explicit DDResponseCodes(Kit& kit) : AppendList(kit, "DDResponseCodes", "IDDResponseCodes") {}
};

// Registered under DDHartCommand and IDDHartCommand; its transaction list exists from
// construction, while its response codes exist only once set.
class DDHartCommand final : public Registered<DDHartCommand, IDDHartCommand> {
public:
    explicit DDHartCommand(Kit& kit);

    HRESULT STDMETHODCALLTYPE SetNumber(SHORT number) override;
    HRESULT STDMETHODCALLTYPE SetOperation(LONG operation) override;
    HRESULT STDMETHODCALLTYPE get_Transactions(IDDTransactions** transactions) override;
    HRESULT STDMETHODCALLTYPE SetResponseCodes(IDDResponseCodes* codes) override;
    HRESULT STDMETHODCALLTYPE get_ResponseCodes(IDDResponseCodes** codes) override;

    // A new command holds an empty transaction list and no response codes.
    std::optional<SHORT> number() const { return number_; }
    std::optional<LONG> operation() const { return operation_; }
    DDTransactions& transactions() const { return *transactions_; }
    // Returns null until SetResponseCodes has been called.
    DDResponseCodes* response_codes() const { return response_codes_.get(); }

private:
    std::optional<SHORT> number_;
    // Holds only values from read to command, as SetOperation checks.
    std::optional<LONG> operation_;
    // Created empty by the constructor and handed out by get_Transactions and transactions().
    com::Ptr<DDTransactions> transactions_;
    com::Ptr<DDResponseCodes> response_codes_;
};

}  // namespace refkit
