/*
 * Builds a parameter-table command from its ParameterCommand row. For each transaction it lays out
 * a request and a reply around the array element that the index variable selects, in local
 * fixed-size arrays. It then passes the finished Command to BuildCommand with the read or write
 * code list. The Command's spans point into these locals, so they last only until
 * BuildParameterCommand returns.
 */
#include "hart/commands.h"

namespace hart {

namespace {

constexpr ResponseCode read_codes[] = {response::success, response::invalid_selection, response::too_few_bytes,
                                       response::invalid_value_selection};
constexpr ResponseCode write_codes[] = {
    response::success,       response::invalid_selection,       response::too_high,       response::too_low,
    response::too_few_bytes, response::invalid_value_selection, response::write_protected};

}  // namespace

void BuildParameterCommand(const frame::Target<IDDHartCommand>& target, const ParameterCommand& command) {
    const bool write = command.operation == kit::HartOperation::write;
    // At most two transactions, each with a request of at most four items and a reply of four.
    std::array<std::array<DataItem, 4>, 2> requests{}, replies{};
    std::array<Transaction, 2> transactions{};
    std::size_t n = 0;
    for (const ParameterTransaction& t : command.transactions) {
        const ParameterArray& a = t.array;
        const DataItem index = info_index(variable_item(a.index_variable));
        const DataItem sub_index = constant_item(static_cast<SHORT>(a.sub_index));
        const DataItem unit = info(variable_item(u"dummy_unit"));
        auto element = [&](int line) {
            return element_item(a.array, ArrayIndex::of(a.index_variable), {device_source, line, 27});
        };
        // at(n) throws std::out_of_range on a third transaction instead of writing past the two
        // slots.
        requests.at(n) = {index, sub_index, unit, element(t.request_line)};
        replies.at(n) = {index, info(variable_item(u"varSubIdx")), unit, element(t.reply_line)};
        transactions.at(n) = {t.number, std::span<const DataItem>(requests[n]).first(write ? 4 : 2), replies[n]};
        ++n;
    }
    BuildCommand(target,
                 {command.number, command.operation, std::span<const Transaction>(transactions).first(n),
                  write ? std::span<const ResponseCode>(write_codes) : std::span<const ResponseCode>(read_codes)});
}

}  // namespace hart
