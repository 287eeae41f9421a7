// The template that every HART command builder follows: the number and the
// operation; each transaction (number, request and reply data items) appended
// to the transactions that the command already holds; then a new list of
// response codes. Data-item lists are filled last item first, each put in
// front of the others, so that they read in their written order. Every reply
// begins with response_code and device_status, which the template adds.
#pragma once

#include <span>

#include "frame/builders.h"
#include "hart/array_reference.h"
#include "hart/joined_text.h"

namespace hart {

// One data item of a request or a reply.
struct DataItem {
    enum class Form : unsigned char {
        constant,  // kind 0: a 16-bit constant, no mask, no flags
        variable,  // kind 1: a variable by name
        element,   // kind 1: array[index], resolved at every call
        member,    // kind 1: array[index].MEMBER, resolved at every call, variables only
    };
    Form form;
    SHORT constant = 0;
    Name name{};  // the variable, or the array of an element or member
    ArrayIndex index{};
    Name member{};
    SourceSite site{};
    LONG mask = 0;
    bool info = false;
    bool index_flag = false;
};

constexpr DataItem constant_item(SHORT value) {
    return {DataItem::Form::constant, value};
}
constexpr DataItem variable_item(Name variable, LONG mask = 0) {
    return {DataItem::Form::variable, 0, variable, {}, {}, {}, mask};
}
constexpr DataItem element_item(Name array, ArrayIndex index, SourceSite site) {
    return {DataItem::Form::element, 0, array, index, {}, site};
}
constexpr DataItem member_item(Name array, ArrayIndex index, Name member, SourceSite site) {
    return {DataItem::Form::member, 0, array, index, member, site};
}
// The item with the info flag (INFO), or with the info and index flags (INFO, INDEX).
constexpr DataItem info(DataItem item) {
    item.info = true;
    return item;
}
constexpr DataItem info_index(DataItem item) {
    item.info = true;
    item.index_flag = true;
    return item;
}

// reply: the items after response_code and device_status.
struct Transaction {
    SHORT number;
    std::span<const DataItem> request;
    std::span<const DataItem> reply;
};

struct ResponseCode {
    SHORT value;
    LONG type;
    JoinedText description;
};

struct Command {
    SHORT number;
    LONG operation;
    std::span<const Transaction> transactions;
    std::span<const ResponseCode> codes;
};

// Builds the command onto target's object; reads the kernel only for the
// element and member items.
void BuildCommand(const frame::Target<IDDHartCommand>& target, const Command& command);

}  // namespace hart
