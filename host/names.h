// Names checked against the registry, as a host knows its items, and the
// names offered when one is not registered.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "refkit/kit.h"

namespace host {

// Nothing when name is a registered item of itemKind; otherwise one line
// saying so: the kinds it is registered as instead; else the close
// registered names of itemKind (nearest_names, "; nearest: A, B"), then the
// others that contain it (containing_names, "; containing it: C, D, E, F, G
// and 4 more"); else "no close name". The name as given (UTF-8), echoed
// with its length as given where it is cut; or as a text.
std::optional<std::string> unregistered(const refkit::DDItemRegistry& registry, LONG itemKind,
                                        std::string_view name);
std::optional<std::string> unregistered(const refkit::DDItemRegistry& registry, LONG itemKind,
                                        std::u16string_view name);

// Whether candidate is close to name: at most max(2, length of name / 3)
// edits apart, letter case aside, or (for a name of any length but none)
// starting with it. Work is bounded by the shorter of the two, and counted
// (host/work.h): one name compared, and the characters compared.
bool close_name(std::u16string_view name, std::u16string_view candidate);

// The registered names of itemKind close to name, at most count, nearest
// first by edit distance (a change of letter case counts half an edit; a
// name starting with name is as near as the characters it adds), ties in
// registration order. Work is bounded by the registry's names, whatever the
// length of name.
std::vector<std::u16string> nearest_names(const refkit::DDItemRegistry& registry, LONG itemKind,
                                          std::u16string_view name, std::size_t count = 3);

// The registered names of itemKind that contain name, letter case aside,
// in registration order, leaving out those offered besides (the nearest);
// none for a name of fewer than three characters. Work is bounded by the
// registry's names, whatever the length of name.
std::vector<std::u16string> containing_names(const refkit::DDItemRegistry& registry, LONG itemKind,
                                             std::u16string_view name, const std::vector<std::u16string>& besides);

}  // namespace host
