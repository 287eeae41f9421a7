#include "host/input.h"

#include <cstdint>

#include "com/text.h"
#include "host/access_codes.h"
#include "host/names.h"
#include "host/text.h"
#include "host/values.h"
#include "kit/kit.h"

namespace host {

Assignment parse_assignment(std::string_view text, std::string_view what, const std::string& where) {
    const std::string at = where.empty() ? std::string() : where + ": ";
    const auto eq = text.find('=');
    if (eq == std::string_view::npos || eq == 0)
        throw BadInput{at + "malformed " + std::string(what) + ": expected NAME=VALUE"};
    std::string why;
    auto value = parse_value(text.substr(eq + 1), &why);
    const std::string shown = std::string(what) + " " + shown_assignment(text);
    if (!value) throw BadInput{at + "bad value in " + shown + ": " + why};
    return {com::utf16(text.substr(0, eq)), std::move(*value), where.empty() ? shown : where};
}

void check_variables(const refkit::DDItemRegistry& registry, const std::vector<Assignment>& assignments) {
    for (const Assignment& a : assignments)
        if (auto miss = unregistered(registry, kit::ItemKind::variable, a.name)) throw BadInput{a.origin + ": " + *miss};
}

std::optional<refkit::Answer> parse_answer(std::string_view text) {
    if (text == "ok") return refkit::Answer::ok();
    if (text == "abort") return refkit::Answer::abort();
    auto value = parse_value(text);
    if (!value) return std::nullopt;
    return refkit::Answer::entry(std::move(*value));
}

std::optional<RunInput::Reply> parse_reply(std::string_view command, std::string_view spec) {
    RunInput::Reply out;
    if (command != "all") {
        const auto n = parse_whole(command, 0, 32767);
        if (!n) return std::nullopt;
        out.command = static_cast<SHORT>(*n);
    }
    out.text = std::string(command) + ":" + std::string(spec);
    refkit::Reply& reply = out.reply;
    if (spec.empty()) return std::nullopt;
    while (!spec.empty()) {
        const auto comma = spec.find(',');
        const std::string_view item = spec.substr(0, comma);
        spec = comma == std::string_view::npos ? std::string_view() : spec.substr(comma + 1);
        if (comma != std::string_view::npos && spec.empty()) return std::nullopt;
        const auto eq = item.find('=');
        if (item == "ok") {
            reply.answered = true;
        } else if (item == "none") {
            reply.answered = false;
        } else if (item == "abort") {
            reply.abort = true;
        } else if (eq != std::string_view::npos) {
            const std::string_view key = item.substr(0, eq), number = item.substr(eq + 1);
            if (key == "result") {
                const auto n = parse_whole(number, INT32_MIN, INT32_MAX);
                if (!n) return std::nullopt;
                reply.result = static_cast<LONG>(*n);
            } else if (key == "response" || key == "status") {
                const auto n = parse_whole(number, 0, 255);
                if (!n) return std::nullopt;
                (key == "response" ? reply.response_code : reply.device_status.emplace()) = static_cast<BYTE>(*n);
            } else {
                return std::nullopt;
            }
        } else {
            return std::nullopt;
        }
    }
    return out;
}

std::optional<long> parse_abort_after(std::string_view text) {
    const auto n = parse_whole(text, 1, 1000000);
    return n ? std::optional<long>(static_cast<long>(*n)) : std::nullopt;
}

bool language_tag(std::string_view text) {
    return text.size() == 2 && text[0] >= 'a' && text[0] <= 'z' && text[1] >= 'a' && text[1] <= 'z';
}

}  // namespace host
