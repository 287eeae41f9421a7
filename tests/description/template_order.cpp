/*
 * Checks a builder trace, one call per text line, against the variable builder template. step_of
 * sorts each line into a step or into none, steps_of collapses the lines into the sequence of
 * steps made, and span_of finds each step's lines from first to last, with any reads between them.
 * broken_template_rule first rejects repeated or split steps and a missing class-flag or type
 * step. It then runs the per-step checkers on their spans and the count rules for label, help and
 * unit, and for owners other than hart it adds the fixed order. The first broken rule comes back
 * as text, and "" means none is broken. validity_differs compares a validity builder's trace with
 * the validity prefix of an attribute trace.
 */
#include "tests/description/template_order.h"

#include <algorithm>
#include <optional>

#include "frame/catalogue.h"

namespace testing_support {

namespace {

bool starts(const std::string& line, std::string_view prefix) {
    return line.starts_with(prefix);
}
bool has(const std::string& line, std::string_view part) {
    return line.find(part) != std::string::npos;
}

// The step a line belongs to; none for operand reads and lookups, which
// serve the step that follows them.
std::optional<Step> step_of(const std::string& line) {
    // The first matching test wins. A line that matches none, such as an operand read or lookup,
    // gets no step, so it neither opens a step nor splits one.
    if (starts(line, "Obj: IDDVariable.SetValidity(")) return Step::validity;
    if (starts(line, "Obj: IDDVariable.ClassFlags") || has(line, "IDDVarClassFlags.SetFlag(")) return Step::classes;
    if (starts(line, "Obj: IDDVariable.SetLabel(")) return Step::label;
    if (starts(line, "Obj: IDDVariable.SetHelp(")) return Step::help;
    if (starts(line, "Obj: IDDVariable.SetHandling(")) return Step::handling;
    if (starts(line, "new DDReferenceList") || has(line, "IDDReferenceList.Add(") ||
        starts(line, "Obj: IDDVariable.SetPreEditActions(") || starts(line, "Obj: IDDVariable.SetPostEditActions(") ||
        starts(line, "Obj: IDDVariable.SetPostReadActions("))
        return Step::actions;
    if (starts(line, "Obj: IDDVariable.SetConstantUnit(")) return Step::unit;
    // The VarType fetches before each type setter match here too, so they count as part of the
    // type step.
    if (starts(line, "new DDVarType") || starts(line, "Obj: IDDVariable.SetVarType(") ||
        starts(line, "Obj: IDDVariable.VarType") || has(line, "IDDVarType.") || has(line, "DDEnumValue") ||
        has(line, "DDBitEnumValue") || has(line, "DDStatusClasses") || has(line, "DDOutputStatus") ||
        has(line, "DDIndexValues"))
        return Step::type;
    return std::nullopt;
}

const char* name_of(Step s) {
    switch (s) {
        case Step::validity: return "validity";
        case Step::classes: return "class flags";
        case Step::label: return "label";
        case Step::help: return "help";
        case Step::handling: return "handling";
        case Step::actions: return "edit actions";
        case Step::unit: return "unit";
        case Step::type: return "type";
    }
    return "?";
}

// The lines of one step: from its first line to its last.
struct Span {
    std::size_t first = 0, last = 0;
};

// The span runs from the first to the last line of the step, so any line between them, of another
// step or of none, falls inside it. The result is nullopt when the step never occurs.
std::optional<Span> span_of(const Lines& t, Step s) {
    std::optional<Span> span;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (step_of(t[i]) != s) continue;
        if (!span) span = Span{i, i};
        span->last = i;
    }
    return span;
}

// "X -> Y": Y.
std::string result_of(const std::string& line) {
    const auto arrow = line.rfind(" -> ");
    return arrow == std::string::npos ? std::string() : line.substr(arrow + 4);
}

std::string check_validity(const Lines& t, const Span& s) {
    // The trace must open with SetValidity(true). Any later validity call is the decision that
    // follows the operand reads.
    if (s.first != 0 || t[0] != "Obj: IDDVariable.SetValidity(true)") return "validity is not the first call";
    std::size_t calls = 0;
    for (std::size_t i = s.first; i <= s.last; ++i) calls += step_of(t[i]) == Step::validity;
    // Two calls are the opening true plus one decision. If that decision sits at index 1, it
    // follows the opening at once with no reads between.
    if (calls > 2) return "more than one validity decision";
    if (calls == 2 && s.last == 1) return "a validity decision that reads nothing";
    if (calls == 1 && s.last != 0) return "reads in a validity step without a decision";
    return {};
}

std::string check_classes(const Lines& t, const Span& s) {
    // ClassFlags, the clearing of 0 to 12 at once, then each flag on the set
    // fetched anew; nothing else in between.
    std::size_t i = s.first;
    // The object returned by this first fetch names the set that all thirteen clearing calls must
    // address, flags 0 to 12 in order, with no other line between them.
    if (!starts(t[i], "Obj: IDDVariable.ClassFlags -> ")) return "class flags not taken before clearing";
    const std::string set = result_of(t[i++]);
    for (int n = 0; n <= 12; ++n, ++i)
        if (i > s.last || t[i] != set + ": IDDVarClassFlags.SetFlag(" + std::to_string(n) + ", false)")
            return "class-flag clearing incomplete at " + std::to_string(n);
    int flags = 0;
    // Each flag then comes as a pair: a fresh ClassFlags fetch and a SetFlag(..., true) on the
    // object that fetch returned. A fetch as the span's last line has no pair and fails. For
    // example, one fetch, 13 clears and two pairs make 18 lines and flags = 2.
    while (i <= s.last) {
        if (!starts(t[i], "Obj: IDDVariable.ClassFlags -> ") || i + 1 > s.last)
            return "a class flag not set on the set fetched anew";
        const std::string again = result_of(t[i]);
        if (!starts(t[i + 1], again + ": IDDVarClassFlags.SetFlag(") || !t[i + 1].ends_with(", true)"))
            return "class-flag clearing not followed at once by the flags";
        i += 2;
        ++flags;
    }
    if (flags < 1 || flags > 3) return "not one to three class flags";
    return {};
}

std::string check_handling(const Lines& t, const Span& s) {
    // Both handling values must be cleared first, 0 and then 1, before any grant.
    if (t[s.first] != "Obj: IDDVariable.SetHandling(0, false)" || s.first + 1 > s.last ||
        t[s.first + 1] != "Obj: IDDVariable.SetHandling(1, false)")
        return "handling not cleared first";
    int grants = 0;
    bool read = false, write = false;
    // Lines of no step inside the span are skipped.
    for (std::size_t i = s.first + 2; i <= s.last; ++i) {
        if (step_of(t[i]) != Step::handling) continue;
        // Each grant may come only once, and the 1 grant (read) only while 0 (write) is not yet
        // granted. So read only, write only, or read then write pass. Any other handling line,
        // including a further clear, fails.
        if (t[i] == "Obj: IDDVariable.SetHandling(1, true)" && !read && !write)
            read = true;
        else if (t[i] == "Obj: IDDVariable.SetHandling(0, true)" && !write)
            write = true;
        else
            return "handling cleared twice, granted twice, or read granted after write";
        ++grants;
    }
    if (grants == 0) return "handling cleared and nothing granted";
    return {};
}

std::string check_actions(const Lines& t, const Span& s) {
    bool post_seen = false;
    std::size_t i = s.first;
    // Each list is one block: new DDReferenceList, then triples of new DDReference, its Init
    // ending ", 4)" and the list's Add of that reference ending ", 1, 0)", then one setter.
    while (i <= s.last) {
        if (!starts(t[i], "new DDReferenceList -> ")) return "an edit-action list not made anew";
        const std::string list = result_of(t[i++]);
        int methods = 0;
        // The test i + 2 <= s.last makes sure a whole triple remains before it is read.
        while (i + 2 <= s.last && starts(t[i], "new DDReference -> ")) {
            const std::string ref = result_of(t[i]);
            if (!starts(t[i + 1], ref + ": IDDReference.Init(") || !t[i + 1].ends_with(", 4)"))
                return "an edit action that is no method";
            if (!starts(t[i + 2], list + ": IDDReferenceList.Add(" + ref + "(") || !t[i + 2].ends_with(", 1, 0)"))
                return "an edit action not put in front";
            i += 3;
            ++methods;
        }
        // A list with no triple fails, and so does a span that ends before the setter.
        if (methods == 0 || i > s.last) return "an empty edit-action list";
        const std::string& set = t[i++];
        // Pre-edit lists may come only before the first post-edit or post-read list.
        if (starts(set, "Obj: IDDVariable.SetPreEditActions(")) {
            if (post_seen) return "pre-edit actions after post-edit actions";
        } else if (starts(set, "Obj: IDDVariable.SetPostEditActions(") ||
                   starts(set, "Obj: IDDVariable.SetPostReadActions(")) {
            post_seen = true;
        } else {
            return "an edit-action list not handed over";
        }
        // The setter must be handed exactly this block's list, matched by "(" + list + ")".
        if (set.find("(" + list + ")") == std::string::npos) return "another list handed over";
    }
    return {};
}

std::string check_type(const Lines& t, const Span& s) {
    // A new type object, where there is one, comes first and is handed over at once.
    const bool created = starts(t[s.first], "new DDVarType -> ");
    for (std::size_t i = s.first + 1; i <= s.last; ++i)
        if (starts(t[i], "new DDVarType")) return "a second or late new type object";
    if (created && (s.first + 1 > s.last || !starts(t[s.first + 1], "Obj: IDDVariable.SetVarType(")))
        return "new type object not handed over at once";
    if (!created && starts(t[s.first], "Obj: IDDVariable.SetVarType(")) return "a type handed over that was not made";

    // Every call on the variable's type goes to the object fetched just before.
    std::vector<std::string> calls;
    for (std::size_t i = s.first; i <= s.last; ++i) {
        // Only setter calls on a type object are collected. Each must directly follow a VarType
        // fetch that returned the same object name.
        const auto dot = t[i].find(": IDDVarType.Set");
        if (dot == std::string::npos) continue;
        if (i == 0 || t[i - 1] != "Obj: IDDVariable.VarType -> " + t[i].substr(0, dot))
            return "a type call on an object not fetched anew";
        // dot + 13 skips ": IDDVarType." (13 characters), so "T: IDDVarType.SetKind(2)" records
        // "SetKind(2)".
        calls.push_back(t[i].substr(dot + 13));
    }
    const auto kind =
        std::find_if(calls.begin(), calls.end(), [](const std::string& c) { return starts(c, "SetKind("); });
    if (kind == calls.end()) return "no kind";
    if (std::count_if(calls.begin(), calls.end(), [](const std::string& c) { return starts(c, "SetKind("); }) != 1)
        return "the kind set twice";
    // SetKind must occur exactly once and be the first collected call. The vector after holds the
    // calls behind it.
    if (kind != calls.begin()) return "a type call before the kind";
    const std::string k = *kind;
    const std::vector<std::string> after(kind + 1, calls.end());
    // An expected entry ending in "(" matches any call with that prefix, and every other entry
    // must match in full. Extra calls beyond the expected ones are allowed here.
    auto follows = [&](const std::vector<std::string>& expected) {
        if (after.size() < expected.size()) return false;
        for (std::size_t i = 0; i < expected.size(); ++i)
            if (expected[i].ends_with("(") ? !starts(after[i], expected[i]) : after[i] != expected[i]) return false;
        return true;
    };
    const std::vector<std::string> defaults = {"SetScalingFactor(I2:1)", "SetDisplayFormat(\"%G\")",
                                               "SetEditFormat(\"%G\")", "SetArithmeticOption(0)"};
    // Float and integer kinds need a created object, while unsigned and enumeration kinds must not
    // have one. An integer must be exactly SetSize(1) plus the four defaults, five calls after
    // SetKind(2). Float and unsigned only need the defaults first.
    if (k == "SetKind(0)") {
        if (!created) return "a float without a new type object";
        if (!follows(defaults)) return "float defaults not set first";
    } else if (k == "SetKind(2)") {
        std::vector<std::string> expected = {"SetSize(1)"};
        expected.insert(expected.end(), defaults.begin(), defaults.end());
        if (!created) return "an integer without a new type object";
        if (!follows(expected) || after.size() != expected.size()) return "integer template broken";
    } else if (k == "SetKind(3)") {
        std::vector<std::string> expected = {"SetSize("};
        expected.insert(expected.end(), defaults.begin(), defaults.end());
        if (created) return "an unsigned with a new type object";
        if (!follows(expected)) return "unsigned defaults not set first";
    } else if (k == "SetKind(4)") {
        if (created) return "an enumeration with a new type object";
        if (!follows({"SetSize(", "SetEnumLimit("})) return "enumeration size and limit not first";
        // From index 2 of after, past the size and limit, only enumeration entries may follow.
        for (std::size_t i = 2; i < after.size(); ++i)
            if (!starts(after[i], "SetEnumValue(")) return "an enumeration type call after the entries began";
    } else if (k == "SetKind(5)") {
        if (!follows({"SetSize(1)", "SetBitEnumLimit("})) return "bit enumeration size and limit not first";
        for (std::size_t i = 2; i < after.size(); ++i)
            if (!starts(after[i], "SetBitEnumValue(")) return "a bit-enumeration type call after the bits began";
    } else if (k == "SetKind(6)") {
        if (!follows({"SetSize(2)"})) return "index size not 2";
    } else if (k == "SetKind(7)" || k == "SetKind(8)" || k == "SetKind(11)") {
        // Text and date kinds allow their one size call and nothing else.
        if (after.size() != 1 || !starts(after[0], "SetSize(")) return "a text or date type with more than its size";
    } else {
        return "a kind the template does not know: " + k;
    }
    return {};
}

}  // namespace

std::vector<Step> steps_of(const Lines& t) {
    std::vector<Step> steps;
    for (const std::string& line : t) {
        const auto s = step_of(line);
        // Lines of one step, even with stepless lines between them, collapse into a single entry.
        // A step that is resumed after another step appears again.
        if (s && (steps.empty() || steps.back() != *s)) steps.push_back(*s);
    }
    return steps;
}

std::string broken_template_rule(const Lines& t, bool fixed_order) {
    const std::vector<Step> steps = steps_of(t);
    // A step listed twice was split or repeated, and the first such step is named.
    for (std::size_t i = 0; i < steps.size(); ++i)
        for (std::size_t j = i + 1; j < steps.size(); ++j)
            if (steps[i] == steps[j]) return std::string(name_of(steps[i])) + " step made twice or split";
    // at gives the step's position in steps, or steps.size() when it is absent, which is what
    // present tests.
    auto at = [&](Step s) { return std::find(steps.begin(), steps.end(), s) - steps.begin(); };
    const auto present = [&](Step s) { return at(s) < static_cast<std::ptrdiff_t>(steps.size()); };
    if (!present(Step::classes)) return "no class flags";
    if (!present(Step::type)) return "no type";
    if (present(Step::validity) && at(Step::validity) != 0) return "validity is not the first step";

    using Check = std::string (*)(const Lines&, const Span&);
    // The checkers run in this order and the first complaint is returned. Steps that are absent
    // from the trace are not checked.
    const std::pair<Step, Check> checks[] = {{Step::validity, check_validity},
                                             {Step::classes, check_classes},
                                             {Step::handling, check_handling},
                                             {Step::actions, check_actions},
                                             {Step::type, check_type}};
    for (const auto& [step, check] : checks) {
        if (const auto span = span_of(t, step)) {
            const std::string broken = check(t, *span);
            if (!broken.empty()) return broken;
        }
    }
    // Label and help may be set at most once. The unit may be set at most twice, and then the
    // first call must be the empty unit.
    for (Step once : {Step::label, Step::help, Step::unit}) {
        if (!present(once)) continue;
        // The span exists because present was checked just above.
        const auto span = span_of(t, once);
        std::size_t calls = 0;
        for (std::size_t i = span->first; i <= span->last; ++i) calls += step_of(t[i]) == once;
        // A table unit is the empty unit, then at most the selected text.
        if (calls > (once == Step::unit ? 2u : 1u)) return std::string(name_of(once)) + " set too often";
        if (once == Step::unit && calls == 2 && t[span->first] != "Obj: IDDVariable.SetConstantUnit(\"\")")
            return "a table unit that does not start empty";
    }

    // Past the four head steps, only actions, unit and type can follow, since help is forbidden
    // and duplicates were already rejected. Type must be last, so actions and unit may come in
    // either order.
    if (fixed_order) {
        if (!present(Step::validity)) return "no validity step";
        if (!present(Step::label)) return "no label";
        if (present(Step::help)) return "a help text";
        const std::vector<Step> head = {Step::validity, Step::classes, Step::label, Step::handling};
        if (steps.size() < head.size() + 1 || !std::equal(head.begin(), head.end(), steps.begin()))
            return "validity, class flags, label, handling not the first steps in that order";
        if (steps.back() != Step::type) return "type is not the last step";
    }
    return {};
}

std::string broken_template_rule(const Lines& trace, std::u16string_view variable) {
    const auto& names = frame::catalogue::variables;
    const auto it = std::find(names.begin(), names.end(), variable);
    if (it == names.end()) return "not a catalogued variable";
    // variable_owners() is indexed in parallel with variables. Every owner except hart gets the
    // fixed order.
    const auto owner = frame::catalogue::variable_owners()[static_cast<std::size_t>(it - names.begin())];
    return broken_template_rule(trace, owner != frame::catalogue::Subsystem::hart);
}

std::string validity_differs(const Lines& validity_trace, const Lines& attrs_trace) {
    const auto span = span_of(attrs_trace, Step::validity);
    const Lines step =
        span ? Lines(attrs_trace.begin(), attrs_trace.begin() + static_cast<std::ptrdiff_t>(span->last + 1)) : Lines{};
    // The member reads the validity that the builder left, last.
    Lines builder = validity_trace;
    if (builder.empty() || !builder.back().starts_with("Obj: IDDVariable.Validity -> "))
        return "the member does not read the validity last";
    // The trailing Validity read is dropped so that the rest can be compared call for call.
    builder.pop_back();
    if (builder == step) return {};
    // The first differing call is reported 1-based, and "(nothing)" stands in for whichever side
    // ran out.
    for (std::size_t i = 0; i < std::max(step.size(), builder.size()); ++i) {
        const std::string a = i < step.size() ? step[i] : "(nothing)";
        const std::string b = i < builder.size() ? builder[i] : "(nothing)";
        if (a != b) return "call " + std::to_string(i + 1) + ": step " + a + ", validity builder " + b;
    }
    return {};
}

}  // namespace testing_support
