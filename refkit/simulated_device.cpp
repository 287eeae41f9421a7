#include "refkit/simulated_device.h"

#include <cstdio>
#include <utility>

#include "com/text.h"
#include "frame/settings.h"
#include "refkit/kit.h"
#include "refkit/value_numbers.h"

namespace refkit {

namespace {

// A parameter table of the device: its read and write commands, the index
// variable that selects a parameter and the array that maps the parameter
// numbers to variables. Commands 180 and 181 reach two tables at once.
struct Table {
    SHORT read, write;
    const char16_t* index;
    const char16_t* array;
};
constexpr Table tables[] = {
    {174, 175, u"varIdx11", u"arrVarParams1SubIdx1"}, {176, 177, u"varIdx21", u"arrVarParams2SubIdx1"},
    {178, 179, u"varIdx12", u"arrVarParams1SubIdx2"}, {180, 181, u"varIdx13", u"arrVarParams1SubIdx3"},
    {180, 181, u"varIdx14", u"arrVarParams1SubIdx4"},
};
constexpr SHORT reset_configuration_change_flag = 38;
// The device status byte, and its configuration-changed bit.
constexpr const char16_t* device_status_variable = u"device_status";
constexpr SHORT configuration_changed = 0x40;
constexpr BYTE invalid_selection = 2;
constexpr SHORT no_reply_status = 1;

// The device's access: the code written to it, its own customer code and the
// access state that the written code grants.
constexpr const char16_t* access_code = u"HMIACCESSCODE";
constexpr const char16_t* customer_code = u"HMIPRIVATECODE";
constexpr const char16_t* access_state = u"HMISTATELOCKING";
enum Access : SHORT { locked = 0, customer = 1, service = 2 };

// The variable that a table's index variable selects now, or none. The table
// is the one the component builds for the host, computed afresh.
std::optional<std::u16string> selected(Kit& kit, const Table& table) {
    DDItem* item = kit.registry().find(table.array, kit::ItemKind::item_array);
    auto* registered = item ? impl<DDItemArray>(item->object()) : nullptr;
    if (!registered || !registered->reference() || !kit.data_model()) return std::nullopt;
    auto fresh = make<DDItemArray>(kit);
    fresh->set_reference(registered->reference());
    if (FAILED(kit.fill(*fresh))) return std::nullopt;
    const std::optional<SHORT> index = whole_value<SHORT>(kit.values().get(table.index).get());
    if (!index) return std::nullopt;
    const DDElement* element = fresh->elements().find(*index);
    if (!element || !element->reference()) return std::nullopt;
    return element->reference()->name().value;
}

// A byte of a stored value (0 when it holds none).
BYTE byte_of(const com::Variant& v) {
    return static_cast<BYTE>(whole_value<SHORT>(v.get()).value_or(0) & 0xFF);
}

// The access state that the code written to the device grants: the service
// code (the component's own setting, read as the component reads it) gives
// the service state, the device's customer code the customer state, any
// other code, 0 included, locks.
SHORT granted(const Values& device) {
    const std::optional<LONG> code = whole_value<LONG>(device.get(access_code).get());
    if (!code || *code == 0) return locked;
    if (const std::optional<int> code_of_service = frame::service_access_code();
        code_of_service && *code == *code_of_service)
        return service;
    const std::optional<LONG> own = whole_value<LONG>(device.get(customer_code).get());
    return own && *code == *own ? customer : locked;
}

std::string hex_byte(BYTE b) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", static_cast<unsigned>(b));
    return text;
}

}  // namespace

Exchange exchange(Kit& kit, SHORT command) {
    MethodContexts& contexts = kit.method_contexts();
    MethodContextScript& script = contexts.script();
    Reply reply = script.reply;
    if (auto it = script.replies.find(command); it != script.replies.end() && !it->second.empty()) {
        reply = it->second.front();
        it->second.pop_front();
    }
    Values& host = kit.values();
    Values& device = contexts.device();

    std::string line = "send " + std::to_string(command);
    std::vector<std::pair<const Table*, std::optional<std::u16string>>> selections;
    for (const Table& table : tables) {
        if (table.read != command && table.write != command) continue;
        selections.emplace_back(&table, selected(kit, table));
        line += ", " + com::utf8(table.index) + " = " + contexts.shown(table.index, host.get(table.index).get());
        line += " (" + (selections.back().second ? com::utf8(*selections.back().second) : "no parameter") + ")";
    }
    std::vector<std::string> effects;
    std::optional<std::vector<BYTE>> status;
    LONG result = 0;
    if (!reply.answered) {
        result = reply.result.value_or(1);
        host.set(u"__QIR__LASTCOMMUNICATIONSTATUS", com::Variant::i2(no_reply_status));
        line += ": no reply";
    } else {
        result = reply.result.value_or(0);
        BYTE response = reply.response_code;
        for (const auto& [table, variable] : selections)
            if (!variable && response == 0) response = invalid_selection;
        if (response == 0) {
            bool written = false;
            for (const auto& [table, variable] : selections) {
                if (table->read == command) {
                    host.set(*variable, device.get(*variable));
                    effects.push_back(com::utf8(*variable) + " := " +
                                      contexts.shown(*variable, host.get(*variable).get()) + " (from the device)");
                } else {
                    device.set(*variable, host.get(*variable));
                    effects.push_back("device: " + com::utf8(*variable) +
                                      " := " + contexts.shown(*variable, device.get(*variable).get()));
                    written = true;
                    if (*variable == access_code) {
                        device.set(access_state, com::Variant::i2(granted(device)));
                        effects.push_back("device: " + com::utf8(access_state) +
                                          " := " + contexts.shown(access_state, device.get(access_state).get()));
                    }
                }
            }
            if (written) {
                const BYTE changed = byte_of(device.get(device_status_variable)) | configuration_changed;
                device.set(device_status_variable, com::Variant::i2(changed));
            }
            if (command == reset_configuration_change_flag) {
                const BYTE cleared = byte_of(device.get(device_status_variable)) & ~configuration_changed;
                device.set(device_status_variable, com::Variant::i2(cleared));
                effects.push_back("device: configuration-changed bit cleared");
            }
        }
        const BYTE device_status = reply.device_status.value_or(byte_of(device.get(device_status_variable)));
        host.set(u"response_code", com::Variant::i2(response));
        host.set(device_status_variable, com::Variant::i2(device_status));
        host.set(u"__QIR__LASTCOMMUNICATIONSTATUS", com::Variant::i2(0));
        status = std::vector<BYTE>{response, device_status, 0};
        line += ": response code " + std::to_string(response) + ", device status " + hex_byte(device_status);
    }
    line += ", result " + std::to_string(result);
    return {result, std::move(status), std::move(line), std::move(effects), reply.abort};
}

}  // namespace refkit
