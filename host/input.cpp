#include "host/input.h"

#include <cstdint>
#include <set>

#include "com/text.h"
#include "host/access_codes.h"
#include "host/names.h"
#include "host/text.h"
#include "host/values.h"
#include "kit/kit.h"

namespace host {

// Splits at the first '=', so "a=b=c" names a with value text "b=c", and "=5" is refused for its
// empty name. The origin is where for a script line, otherwise what plus the shown assignment. The
// message uses shown_assignment rather than the raw text.
Assignment parse_assignment(std::string_view text, std::string_view what, const std::string& where) {
    const std::string at = where.empty() ? std::string() : where + ": ";
    const auto eq = text.find('=');
    if (eq == std::string_view::npos || eq == 0)
        throw BadInput{at + "malformed " + std::string(what) + ": expected NAME=VALUE"};
    std::string why;
    auto value = parse_value(text.substr(eq + 1), &why);
    const std::string shown = std::string(what) + " " + shown_assignment(text);
    if (!value) throw BadInput{at + "bad value in " + shown + ": " + why};
    return {com::utf16(text.substr(0, eq)), std::move(*value), where.empty() ? shown : where,
            std::string(text.substr(0, eq))};
}

// Throws at the first unregistered assignment, in the order given; the message is unregistered's
// text after the origin.
void check_variables(const refkit::DDItemRegistry& registry, const std::vector<Assignment>& assignments) {
    for (const Assignment& a : assignments)
        if (auto miss = unregistered(registry, kit::ItemKind::variable, a.written_name))
            throw BadInput{a.origin + ": " + *miss};
}

BadInput Place::malformed(std::string_view text, const std::string& why) const {
    return BadInput{(where.empty() ? std::string() : where + ": ") + "malformed " + what + " " + word(text) + ": " +
                    why};
}

// The order of tests matters. "abort" comes first. A typeless number is kept as written, and a
// non-finite one is refused. "ok" keeps the ok that out starts with. Anything else must be a
// value.
RunInput::Answer parse_answer(std::string_view text, const Place& place) {
    RunInput::Answer out{refkit::Answer::ok(), std::string(text), place.origin()};
    if (text == "abort") {
        out.answer = refkit::Answer::abort();
    } else if (const NumberForm form = number_form(text); form == NumberForm::number) {
        out.answer = refkit::Answer::number(std::string(text));
    } else if (form == NumberForm::not_finite) {
        // Read for the prompted type, so the refusal names no type of its own.
        throw place.malformed(text, "not a finite number");
    } else if (text != "ok") {
        std::string why;
        auto value = parse_value(text, &why);
        // parse_value's generic not_a_value reason is replaced by a hint listing the accepted
        // forms; other reasons pass through.
        if (!value) throw place.malformed(text, why == not_a_value ? "not ok, abort or a value (see --help)" : why);
        out.answer = refkit::Answer::entry(std::move(*value));
    }
    return out;
}

RunInput::Reply parse_reply(std::string_view command, std::string_view spec, std::string_view text,
                            const Place& place) {
    auto refuse = [&](const std::string& why) { return place.malformed(text, why); };
    RunInput::Reply out;
    // "all" leaves command empty.
    if (command != "all") {
        const auto n = parse_whole(command, 0, 32767);
        if (!n) throw refuse("the command " + word(command) + " is neither a whole number from 0 to 32767 nor all");
        out.command = static_cast<SHORT>(*n);
    }
    out.text = std::string(command) + ":" + std::string(spec);
    out.origin = place.origin();
    if (spec.empty()) throw refuse("no reply after the command (see --help)");
    refkit::Reply& reply = out.reply;
    // The entries given, by name ("ok", "result=").
    std::set<std::string> given;
    // Splits spec at commas: "ok,result=5" gives "ok" and "result=5". A trailing or doubled comma
    // yields an empty item, which is refused.
    for (std::string_view rest = spec;;) {
        const auto comma = rest.find(',');
        const std::string_view item = rest.substr(0, comma);
        const auto eq = item.find('=');
        // Without '=', eq + 1 wraps to 0 and number is the whole item, but number is read only
        // when '=' was found.
        const std::string_view key = item.substr(0, eq), number = item.substr(eq + 1);
        if (item.empty()) throw refuse("an empty entry in the list");
        if (item == "ok") {
            reply.answered = true;
        } else if (item == "none") {
            reply.answered = false;
        } else if (item == "abort") {
            reply.abort = true;
        } else if (eq != std::string_view::npos && key == "result") {
            const auto n = parse_whole(number, INT32_MIN, INT32_MAX);
            if (!n) throw refuse("result=N takes a whole number from -2147483648 to 2147483647, not " + word(number));
            reply.result = static_cast<LONG>(*n);
        } else if (eq != std::string_view::npos && (key == "response" || key == "status")) {
            const auto n = parse_whole(number, 0, 255);
            if (!n) throw refuse(std::string(key) + "=N takes a whole number from 0 to 255, not " + word(number));
            (key == "response" ? reply.response_code : reply.device_status.emplace()) = static_cast<BYTE>(*n);
        } else {
            throw refuse("unknown entry " + word(item) + " (ok, none, abort, result=N, response=N, status=N)");
        }
        // Duplicates are keyed by the word plus "=" when it took a number, so "result=1,result=2"
        // is refused as "result= given twice".
        const std::string name = std::string(key) + (eq == std::string_view::npos ? "" : "=");
        if (!given.insert(name).second) throw refuse(name + " given twice");
        if (comma == std::string_view::npos) break;
        rest = rest.substr(comma + 1);
    }
    // The contradiction tests run after the whole list, so "none,ok" and "ok,none" are refused
    // alike.
    if (given.count("ok") && given.count("none")) throw refuse("ok and none contradict each other");
    // What only a reply carries, which none (no reply) contradicts.
    struct Carried {
        const char* entry;
        const char* what;
    };
    for (const Carried c : {Carried{"response=", "a response code"}, Carried{"status=", "a device status"}})
        if (given.count("none") && given.count(c.entry))
            throw refuse(std::string("none and ") + c.entry + " contradict each other: only a reply carries " + c.what);
    return out;
}

RunInput::AbortPoint parse_abort_after(std::string_view text, const Place& place) {
    // Accepts only whole numbers from 1 to max_abort_after; anything else is refused with those
    // bounds.
    const auto n = parse_whole(text, 1, max_abort_after);
    if (!n) throw place.malformed(text, "expected a whole number from 1 to " + std::to_string(max_abort_after));
    return {static_cast<long>(*n), place.origin()};
}

bool language_tag(std::string_view text) {
    // Only ASCII lower-case letters pass, so "EN" and "eng" are refused.
    return text.size() == 2 && text[0] >= 'a' && text[0] <= 'z' && text[1] >= 'a' && text[1] <= 'z';
}

}  // namespace host
