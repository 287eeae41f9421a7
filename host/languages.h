// The languages of the description's texts, as a host finds them in what the
// component computes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/session.h"

namespace host {

// The language tags that the texts of the description carry (labels, help
// texts, units and enumeration texts of every registered variable, menu and
// method, computed under the current values), in the order first met (an
// untagged text counts as English). The search ends early once until is
// found, if given.
std::vector<std::u16string> carried_languages(Session& session, std::u16string_view until = {});

// Refuses (BadInput) a language that no text carries, naming those that do,
// after where it was given ("script FILE line 7: "), if origin says.
void check_language(Session& session, std::u16string_view language, const std::string& origin = {});

}  // namespace host
