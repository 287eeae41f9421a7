/*
 * Masks access-code values in echoed assignments and in call traces. shown_assignment replaces the
 * value of NAME=VALUE when the name may be a code. TraceMask turns the getter results and assigned
 * values of calls that name a code variable into ****. It keeps state across lines: a GetVariable
 * line for a code variable records the returned object so that its later Value lines are masked,
 * which means lines must be passed in trace order.
 */
#include "host/access_codes.h"

#include "com/text.h"
#include "host/names.h"
#include "host/text.h"

namespace host {

namespace {

constexpr std::string_view masked = "****";

// The quoted name at the start of text ("\"NAME\"..."), if it is an access
// code variable's.
bool quoted_code_at(std::string_view text) {
    for (const auto& name : access_code_variables()) {
        const std::string quoted = "\"" + com::utf8(name) + "\"";
        // substr clamps a text shorter than the quoted name, so such a text simply fails to match.
        if (text.substr(0, quoted.size()) == quoted) return true;
    }
    return false;
}

// The result after " -> " replaced, unless the call failed.
void mask_result(std::string& line) {
    const std::size_t arrow = line.rfind(" -> ");
    // Everything after the last arrow is replaced unless it starts with FAILED, so "-> 1234"
    // becomes "-> ****".
    if (arrow == std::string::npos || line.compare(arrow + 4, 6, "FAILED") == 0) return;
    line.replace(arrow + 4, std::string::npos, masked);
}

}  // namespace

const std::set<std::u16string>& access_code_variables() {
    static const std::set<std::u16string> names = {u"HMIACCESSCODE_LOCAL", u"HMIACCESSCODE", u"HMIPRIVATECODE"};
    return names;
}

bool may_be_access_code(std::u16string_view name) {
    for (const auto& code : access_code_variables())
        if (close_name(name, code)) return true;
    return false;
}

std::string shown_assignment(std::string_view text) {
    const auto eq = text.find('=');
    if (eq == std::string_view::npos) return word(text);
    const std::string_view name = text.substr(0, eq);
    // Only the text before the first '=' is checked; when it may be a code, the whole rest is
    // replaced.
    if (!may_be_access_code(com::utf16(name))) return word(text);
    return word(std::string(name) + "=" + std::string(masked));
}

TraceMask::TraceMask(std::u16string_view item) {
    // "Obj" is masked from the first line when the traced item is itself a code variable. This
    // check is an exact match, unlike may_be_access_code.
    if (access_code_variables().count(std::u16string(item))) objects_.insert("Obj");
}

std::string TraceMask::operator()(std::string line) {
    const std::size_t colon = line.find(": ");
    if (colon == std::string::npos) return line;
    const std::string receiver = line.substr(0, colon);
    // The call as written; line alone is changed.
    const std::string call = line.substr(colon + 2);
    auto member = [&](std::string_view name) { return std::string_view(call).substr(0, name.size()) == name; };
    auto names_code = [&](std::size_t at) { return quoted_code_at(std::string_view(call).substr(at)); };
    static constexpr std::string_view getters[] = {"IDDBuiltins.IntegerValue(", "IDDBuiltins.IntegerVarValue(",
                                                   "IDDBuiltins.LongValue(", "IDDBuiltins.FloatValue("};
    static constexpr std::string_view assignments[] = {"IDDBuiltins.AssignInteger(", "IDDBuiltins.AssignLong(",
                                                       "IDDBuiltins.AssignBoolean(", "IDDBuiltins.AssignFloat("};
    for (std::string_view g : getters)
        if (member(g) && names_code(g.size())) mask_result(line);
    for (std::string_view a : assignments) {
        if (!member(a) || !names_code(a.size())) continue;
        // ("NAME", VALUE) -> RESULT: the value up to the closing parenthesis.
        const std::size_t comma = line.find("\", ", colon + 2 + a.size());
        const std::size_t close = comma == std::string::npos ? comma : line.find(") -> ", comma);
        if (close != std::string::npos) line.replace(comma + 3, close - comma - 3, masked);
    }
    static constexpr std::string_view lookup = "IKernel.GetVariable(DDReference#";
    if (member(lookup)) {
        const std::size_t quote = call.find("(\"", lookup.size());
        const std::size_t arrow = call.rfind(" -> ");
        // Records the text after the last arrow, such as DDVariable#3, as a receiver to mask
        // later.
        if (quote != std::string::npos && names_code(quote + 1) && arrow != std::string::npos &&
            call.compare(arrow + 4, 6, "FAILED") != 0)
            objects_.insert(call.substr(arrow + 4));
    }
    if (member("IDDVariable.Value -> ") && objects_.count(receiver)) mask_result(line);
    return line;
}

}  // namespace host
