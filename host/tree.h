// The menu tree as a host presents it: each menu computed under the current
// values, its items in order, the variables and methods they name computed
// as well.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "host/session.h"

namespace host {

// What a walk met that a host could not get past: a member of the component
// that failed.
struct TreeFailure {
    std::string what;   // the member and the item ("ComputeMenuAttrs(\"X\")")
    std::string error;  // as describe_failure writes it
};

// Walks the tree from menu and writes one line per menu and item, indented
// by two blanks a level:
//   menu NAME "LABEL"                        (a menu; its items follow)
//   menu NAME "LABEL" (above)                (a menu already written)
//   var NAME "LABEL" {QUALIFIERS} valid unit "UNIT"
//   method NAME "LABEL" {QUALIFIERS} invalid
//   (no reference) {QUALIFIERS}              (an item without a reference)
// Labels and units in the section for language (a text without one shows
// its first section); a part that is not set is left out, and so is an
// empty unit; a name that is not registered with its kind shows
// "(not registered)" and is not computed. Stops at the first failing member
// and returns it.
std::optional<TreeFailure> write_tree(Session& session, std::u16string_view menu, std::u16string_view language,
                                      std::ostream& out);

}  // namespace host
