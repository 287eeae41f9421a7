/*
 * Builds a HART command object from a Command description: its number and operation, one
 * transaction per entry, then its response codes. Each transaction gets new request and reply
 * lists, which put_in_front fills. make_item turns each DataItem into a kit data item, and element
 * and member forms are resolved through the kernel at this call. Every reply starts with
 * response_code and device_status ahead of the transaction's own items.
 */
#include "hart/command_builder.h"

#include <array>
#include <ranges>

namespace hart {

namespace {

// Every reply begins with these two.
constexpr auto reply_head = std::to_array<DataItem>({variable_item(u"response_code"), variable_item(u"device_status")});

com::Ptr<IDDDataItem> make_item(const frame::Host& host, const DataItem& d) {
    auto item = frame::create<IDDDataItem>(kit::CLSID_DDDataItem);
    // A constant item carries only its kind and its value as a 16-bit integer, with no reference,
    // mask or flags.
    if (d.form == DataItem::Form::constant) {
        com::check(item->SetKind(kit::DataItemKind::constant));
        com::check(item->SetConstant(com::Variant::i2(d.constant).get()));
        return item;
    }
    com::check(item->SetKind(kit::DataItemKind::reference));
    com::Ptr<IDDReference> reference;
    switch (d.form) {
        case DataItem::Form::variable: reference = frame::make_reference(d.name, kit::ItemKind::variable); break;
        case DataItem::Form::element: reference = ResolveArrayReference(host, d.name, d.index, d.site); break;
        case DataItem::Form::member:
            reference = ResolveArrayReference(host, d.name, d.index, d.member, data_item_use, d.site);
            break;
        // Never reached, because constants return above.
        case DataItem::Form::constant: break;
    }
    // An unresolved element or member: the item names nothing, and is added all the same.
    com::check(item->SetReference(reference.get()));
    com::check(item->SetMask(d.mask));
    if (d.info) com::check(item->SetInfoFlag(VARIANT_TRUE));
    // The info and index flags are set only when true; otherwise the kit's value stays.
    if (d.index_flag) com::check(item->SetIndexFlag(VARIANT_TRUE));
    return item;
}

using ListGetter = HRESULT (STDMETHODCALLTYPE IDDTransaction::*)(IDDDataItems**);

// Each item, last first, put in front of those already in the list.
void put_in_front(const frame::Host& host, IDDTransaction& transaction, ListGetter list,
                  std::span<const DataItem> items) {
    for (const DataItem& d : items | std::views::reverse) {
        auto item = make_item(host, d);
        // The list is fetched anew through the getter each time, so it is the one that the Set
        // call in append_transaction installed.
        auto now = frame::fetch<IDDDataItems>([&](IDDDataItems** out) { return (transaction.*list)(out); });
        com::check(now->Add(item.get(), kit::Position::front, kit::Position::none));
    }
}

void append_transaction(const frame::Host& host, IDDHartCommand& command, const Transaction& t) {
    auto transaction = frame::create<IDDTransaction>(kit::CLSID_DDTransaction);
    com::check(transaction->SetNumber(t.number));
    auto request = frame::create<IDDDataItems>(kit::CLSID_DDDataItems);
    // Set before filling, since put_in_front reaches the list only through the transaction.
    com::check(transaction->SetRequest(request.get()));
    put_in_front(host, *transaction, &IDDTransaction::get_Request, t.request);
    auto reply = frame::create<IDDDataItems>(kit::CLSID_DDDataItems);
    com::check(transaction->SetReply(reply.get()));
    put_in_front(host, *transaction, &IDDTransaction::get_Reply, t.reply);
    put_in_front(host, *transaction, &IDDTransaction::get_Reply, reply_head);
    auto transactions =
        frame::fetch<IDDTransactions>([&](IDDTransactions** out) { return command.get_Transactions(out); });
    com::check(transactions->Add(transaction.get()));
}

}  // namespace

void BuildCommand(const frame::Target<IDDHartCommand>& target, const Command& command) {
    IDDHartCommand& obj = target.object();
    com::check(obj.SetNumber(command.number));
    com::check(obj.SetOperation(command.operation));
    for (const Transaction& t : command.transactions) append_transaction(target.host, obj, t);
    // Each call sets a new, empty response-code list before adding the codes in order.
    auto codes = frame::create<IDDResponseCodes>(kit::CLSID_DDResponseCodes);
    com::check(obj.SetResponseCodes(codes.get()));
    for (const ResponseCode& c : command.codes) {
        auto code = frame::create<IDDResponseCode>(kit::CLSID_DDResponseCode);
        com::check(code->SetValue(c.value));
        com::check(code->SetType(c.type));
        // The description is the joined text; help is always empty.
        com::check(code->SetDescription(com::Bstr(c.description.joined()).get()));
        com::check(code->SetHelp(com::Bstr(u"").get()));
        auto now = frame::fetch<IDDResponseCodes>([&](IDDResponseCodes** out) { return obj.get_ResponseCodes(out); });
        com::check(now->Add(code.get()));
    }
}

}  // namespace hart
