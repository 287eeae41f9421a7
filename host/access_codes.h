// The access codes: the variables whose values the host never shows, in a
// dialogue, a trace or a message.
#pragma once

#include <set>
#include <string>
#include <string_view>

namespace host {

// The variables whose values no output shows.
const std::set<std::u16string>& access_code_variables();

// Whether a value given for name may be an access code: name is one of
// them, in any letter case, or close to one (a misspelt name).
bool may_be_access_code(std::u16string_view name);

// NAME=VALUE as a message echoes it: a word in single quotes, the value as
// **** where it may be an access code.
std::string shown_assignment(std::string_view text);

// The lines of one call trace with the values of the access-code variables
// as ****: what the value getters of the method execution context answer,
// what its assignments take, and what IDDVariable.Value answers for such a
// variable (got from the kernel by name, or the item computed itself). A
// failed call still shows "-> FAILED 0x...", so only values are hidden.
class TraceMask {
public:
    // item: the item whose member the trace is of, if it is a variable.
    explicit TraceMask(std::u16string_view item = {});
    std::string operator()(std::string line);

private:
    std::set<std::string> objects_;  // receivers that are access-code variables ("DDVariable#3", "Obj")
};

}  // namespace host
