/*
 * Runs one method body through the reference kit's simulated device and operator and reports it.
 * run_method loads the kit's script from the RunInput: answers, per-command reply queues, a reply
 * to every send, an abort point and device values. It then snapshots the values, traces the
 * ExecuteMethodBody call and checks what the contexts recorded. A misfitting answer, or any input
 * still left in the script's queues, is refused before anything is printed. Otherwise it prints
 * either the masked trace or the dialogue, outcome line and changed values, and only after that
 * throws for a failed body.
 */
#include "host/run.h"

#include <map>
#include <set>

#include "com/text.h"
#include "host/access_codes.h"
#include "host/names.h"
#include "host/text.h"
#include "host/work.h"

namespace host {

namespace {

// The answers and replies to a command that the run left, as one list:
// the last ones given of each queue, as many as are left in it; then the
// abort point, if the run made fewer interactions than it waits for. The
// first max_unused_shown are named, the others counted.
std::string unused(const RunInput& input, refkit::MethodContexts& contexts) {
    const refkit::MethodContextScript& script = contexts.script();
    std::vector<std::string> items;
    std::size_t more = 0;
    // Builds an item only while fewer than max_unused_shown are kept; past that it just raises
    // more.
    auto add = [&](auto&& item) {
        if (items.size() < max_unused_shown)
            items.push_back(item());
        else
            ++more;
    };
    // The kit's answer queue keeps what the run did not take, and those are the last answers
    // given: with 5 given and 2 left, the answers at indexes 3 and 4 are named.
    const std::size_t answers_left = script.answers.size();
    for (std::size_t i = input.answers.size() - answers_left; i < input.answers.size(); ++i) {
        const auto& a = input.answers[i];
        ++work().answers_taken;
        add([&] {
            const char* what = a.answer.kind == refkit::Answer::Kind::ok      ? "ok"
                               : a.answer.kind == refkit::Answer::Kind::abort ? "abort"
                                                                              : "a value";
            return "answer " + std::string(what) + " (" + a.origin + ")";
        });
    }
    // Replies are matched the same way, one command at a time: with 4 replies to a command and 1
    // still queued, only the one seen at index 3 is named. Replies without a command are never
    // listed here.
    std::map<SHORT, std::size_t> left;
    for (const auto& [command, queue] : script.replies) left[command] = queue.size();
    std::map<SHORT, std::size_t> given;
    for (const auto& r : input.replies)
        if (r.command) ++given[*r.command];
    std::map<SHORT, std::size_t> seen;
    for (const auto& r : input.replies) {
        if (!r.command) continue;
        const std::size_t index = seen[*r.command]++;
        if (index >= given[*r.command] - left[*r.command])
            add([&] { return "reply " + printable(std::string_view(r.text)) + " (" + r.origin + ")"; });
    }
    // The abort point counts as unused only when the run made fewer interactions than it, e.g.
    // abort after 5 when 3 were made.
    if (const auto& point = input.abort_after; point && contexts.interactions() < point->after)
        add([&] {
            return "abort after " + std::to_string(point->after) + " (" + point->origin + ": the run made " +
                   std::to_string(contexts.interactions()) + " sends, prompts and response displays)";
        });
    std::string line;
    // Joins as "a, b and 2 more"; an empty line means nothing was left.
    for (const auto& item : items) line += (line.empty() ? "" : ", ") + item;
    if (more) line += " and " + std::to_string(more) + " more";
    return line;
}

// Where a run ended, for a user whose input it did not take whole: its
// outcome and the last prompt it reached.
std::string ended(HRESULT hr, const refkit::MethodContexts& contexts) {
    const char* outcome = FAILED(hr) ? "failed" : contexts.aborted() ? "was aborted" : "completed";
    const auto& prompt = contexts.last_prompt();
    return std::string("the run ") + outcome + (prompt ? " after the prompt " + quoted(*prompt) : " before any prompt");
}

// What was wrong with an answer that did not fit its prompt: a value where
// the prompt asks for ok or abort, or one that the variable prompted for
// cannot hold (shown as **** for an access code).
std::string misfitting(const RunInput::Answer& answer, const refkit::Misfit& misfit) {
    if (misfit.variable.empty())
        return "a value (" + answer.origin + ") answered the prompt " + quoted(misfit.prompt) +
               ", which asks for ok or abort";
    // An access-code variable's value is shown only as stars.
    const bool code = access_code_variables().count(misfit.variable) > 0;
    return "the value " + (code ? std::string("'****'") : word(answer.text)) + " (" + answer.origin +
           ") at the prompt " + quoted(misfit.prompt) + " for " + printable(misfit.variable) +
           " is refused: " + misfit.reason;
}

// The outcome line of the dialogue.
std::string outcome(HRESULT hr, bool aborted, const std::vector<std::string>& masked_trace, const std::string& error) {
    if (SUCCEEDED(hr)) return aborted ? "outcome: aborted" : "outcome: completed";
    // The latest trace line holding " -> FAILED " names where the body failed; the described error
    // is used only when no line has it.
    for (auto line = masked_trace.rbegin(); line != masked_trace.rend(); ++line)
        if (line->find(" -> FAILED ") != std::string::npos) return "outcome: failed at " + *line;
    return "outcome: failed: " + error;
}

}  // namespace

int run_method(Session& session, std::string_view given, const RunInput& input, bool trace, std::ostream& out) {
    refkit::Kit& kit = session.kit();
    if (auto miss = unregistered(kit.registry(), kit::ItemKind::method, given)) throw BadInput{*miss};
    const std::u16string name = com::utf16(given);
    refkit::DDItem* item = kit.registry().find(name, kit::ItemKind::method);

    refkit::MethodContexts& contexts = kit.method_contexts();
    contexts.reset();
    contexts.hide_values_of(access_code_variables());
    refkit::MethodContextScript& script = contexts.script();
    // The language defaults to "en", and abort_after is 0 when no abort point was given.
    script.language = input.language.value_or(u"en");
    for (const auto& a : input.answers) script.answers.push_back(a.answer);
    work().answers_taken += input.answers.size();
    script.abort_after = input.abort_after ? input.abort_after->after : 0;
    // Replies with a command queue up per command, in order. A reply without one sets the reply to
    // every send, so the last such reply given wins.
    for (const auto& r : input.replies) {
        if (r.command)
            script.replies[*r.command].push_back(r.reply);
        else
            script.reply = r.reply;
    }
    for (const auto& a : input.device) script.device[a.name] = a.value;
    contexts.seed_device();
    // Every value as it was before the run, kept for the changed list.
    const std::map<std::u16string, com::Variant> before(kit.values().all().begin(), kit.values().all().end());

    refkit::Trace& t = kit.trace();
    IDDItem* obj = item;
    t.clear();
    // The item is labelled Obj in the trace only for this call, and the label is cleared right
    // after it.
    t.clear_role("Obj");
    t.set_role(obj, "Obj");
    t.start();
    com::Bstr n(name);
    BSTR b = n.get();
    VARIANT_BOOL inAbort = VARIANT_FALSE;
    const HRESULT hr = session.model().ExecuteMethodBody(&kit.kernel(), &kit.component_model(), &b, &obj, &inAbort);
    t.stop();
    const std::string error = FAILED(hr) ? describe_failure(hr) : std::string();
    t.clear_role("Obj");

    // misfit->answer is a 1-based position in input.answers and is used only when it falls inside
    // them. The misfit is checked before unused input, so the answers left behind by a refused
    // prompt are not reported as well.
    if (const auto& misfit = contexts.misfit(); misfit && misfit->answer >= 1 && misfit->answer <= input.answers.size())
        throw BadInput{"run " + printable(name) + ": " + misfitting(input.answers[misfit->answer - 1], *misfit)};
    if (const std::string left = unused(input, contexts); !left.empty())
        throw BadInput{"run " + printable(name) + " left unused: " + left + "; " + ended(hr, contexts)};

    std::vector<std::string> lines;
    TraceMask mask;
    // Every line is masked, whether it is printed or only searched for the outcome line.
    for (const auto& line : t.lines()) lines.push_back(mask(line));
    if (trace) {
        for (const auto& line : lines) out << line << "\n";
    } else {
        for (const auto& line : contexts.dialogue()) out << line << "\n";
        out << outcome(hr, contexts.aborted(), lines, error) << "\n";
        std::vector<std::string> changed;
        std::set<std::u16string> names;
        // Merging the names from before and after also compares variables that appeared during the
        // run; one absent before counts as an empty Variant.
        for (const auto& [variable, value] : before) names.insert(variable);
        for (const auto& [variable, value] : kit.values().all()) names.insert(variable);
        const com::Variant empty;
        for (const auto& variable : names) {
            auto was = before.find(variable);
            const com::Variant& old = was == before.end() ? empty : was->second;
            const com::Variant& now = kit.values().get(variable);
            std::string a, z;
            // Values are compared by their trace formatting and shown through contexts.shown,
            // whose contexts were given the access-code variables by hide_values_of.
            t.format(a, old.get());
            t.format(z, now.get());
            if (a == z) continue;
            changed.push_back("  " + printable(variable) + ": " + contexts.shown(variable, old.get()) + " -> " +
                              contexts.shown(variable, now.get()));
        }
        out << (changed.empty() ? "changed: nothing\n" : "changed:\n");
        for (const auto& line : changed) out << line << "\n";
    }
    // A failed body throws only after its output has been printed.
    if (FAILED(hr))
        throw session.component().failure("ExecuteMethodBody(" + quoted(name) + ")", error, hr);
    return 0;
}

}  // namespace host
