/*
 * Tells whether a name is registered for an item kind and, when it is not, suggests registered
 * names instead. It first reports the other kinds the name is registered as; failing that, it
 * offers names close to it by a case-aware edit distance, then those that contain it. close_name
 * filters candidates cheaply by prefix and length gap before computing any distance. nearest_names
 * ranks the candidates that pass by exact-case distance, and containing_names adds substring
 * matches not already offered. Every comparison is counted in work().
 */
#include "host/names.h"

#include <algorithm>

#include "com/text.h"
#include "host/kinds.h"
#include "host/text.h"
#include "host/work.h"

namespace host {

namespace {

char16_t lower(char16_t c) {
    // Only ASCII letters are folded; any other character compares as it is.
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

// Edit distance in half edits: inserting, deleting or changing a character
// costs 2, changing only its letter case 1 (0 with caseless).
std::size_t distance(std::u16string_view a, std::u16string_view b, bool caseless) {
    work().characters_compared += a.size() * b.size();
    // Two rows of the table suffice: row holds the costs for the first i-1 characters of a, and
    // next those for the first i. Example: "Temp" against "temp" costs 1, or 0 caseless; "abc"
    // against "abd" costs 2.
    std::vector<std::size_t> row(b.size() + 1), next(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = 2 * j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        next[0] = 2 * i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t change = a[i - 1] == b[j - 1]                 ? 0
                                       : lower(a[i - 1]) == lower(b[j - 1]) ? (caseless ? 0 : 1)
                                                                            : 2;
            next[j] = std::min({row[j] + 2, next[j - 1] + 2, row[j - 1] + change});
        }
        std::swap(row, next);
    }
    // After the last swap, the row computed last is in row.
    return row[b.size()];
}

// Each pair of characters compared counts as work.
bool same_caseless(char16_t a, char16_t b) {
    ++work().characters_compared;
    return lower(a) == lower(b);
}

bool starts_with_caseless(std::u16string_view text, std::u16string_view prefix) {
    return prefix.size() <= text.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), same_caseless);
}

bool contains_caseless(std::u16string_view text, std::u16string_view part) {
    return part.size() <= text.size() &&
           std::search(text.begin(), text.end(), part.begin(), part.end(), same_caseless) != text.end();
}

// The registered names of itemKind, each once, in registration order.
std::vector<std::u16string_view> registered_names(const refkit::DDItemRegistry& registry, LONG itemKind) {
    std::vector<std::u16string_view> names;
    for (const auto& item : registry.items()) {
        const refkit::DDReference* r = item->owner().reference();
        if (!r || r->kind() != itemKind || r->name().null) continue;
        const std::u16string_view name = r->name().value;
        // Duplicates are found by a linear scan of the names kept so far.
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    }
    return names;
}

// Names joined by ", ", at most count of them, then how many more there are.
std::string listed(const std::vector<std::u16string>& names, std::size_t count) {
    std::string out;
    // Example: seven names with a count of 5 give "A, B, C, D, E and 2 more".
    for (std::size_t i = 0; i < names.size() && i < count; ++i) out += (i ? ", " : "") + printable(names[i]);
    if (names.size() > count) out += " and " + std::to_string(names.size() - count) + " more";
    return out;
}

}  // namespace

bool close_name(std::u16string_view name, std::u16string_view candidate) {
    ++work().names_compared;
    // A candidate that starts with name, letter case aside, is close however much longer it is. An
    // empty name skips this test.
    if (!name.empty() && starts_with_caseless(candidate, name)) return true;
    // Example: a 9-character name allows 3 edits, that is 6 half edits; any name of up to 8
    // characters allows 2.
    const std::size_t edits = std::max<std::size_t>(2, name.size() / 3);
    // Names further apart in length are further apart in edits; this also
    // keeps the work small for a long name.
    const std::size_t gap = name.size() > candidate.size() ? name.size() - candidate.size()
                                                           : candidate.size() - name.size();
    // Each character of length difference needs an insertion or a deletion costing 2, so a gap
    // above edits already means more than 2 * edits half edits. An empty name is therefore close
    // only to candidates of at most two characters.
    if (gap > edits) return false;
    return distance(name, candidate, true) <= 2 * edits;
}

std::vector<std::u16string> nearest_names(const refkit::DDItemRegistry& registry, LONG itemKind,
                                          std::u16string_view name, std::size_t count) {
    std::vector<std::pair<std::size_t, std::u16string>> ranked;
    for (const std::u16string_view candidate : registered_names(registry, itemKind))
        if (close_name(name, candidate)) ranked.emplace_back(distance(name, candidate, false), candidate);
    // stable_sort keeps registration order among equal distances. A count of 0 breaks at once and
    // returns nothing.
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    std::vector<std::u16string> out;
    for (auto& [d, n] : ranked) {
        if (out.size() == count) break;
        out.push_back(std::move(n));
    }
    return out;
}

std::vector<std::u16string> containing_names(const refkit::DDItemRegistry& registry, LONG itemKind,
                                             std::u16string_view name, const std::vector<std::u16string>& besides) {
    std::vector<std::u16string> out;
    if (name.size() < 3) return out;
    for (const std::u16string_view candidate : registered_names(registry, itemKind)) {
        ++work().names_compared;
        if (contains_caseless(candidate, name) && std::find(besides.begin(), besides.end(), candidate) == besides.end())
            out.emplace_back(candidate);
    }
    return out;
}

namespace {

// unregistered, the name echoed as shown.
std::optional<std::string> unregistered(const refkit::DDItemRegistry& registry, LONG itemKind,
                                        std::u16string_view name, const std::string& shown) {
    if (registry.find(name, itemKind)) return std::nullopt;
    std::string line = std::string("no ") + item_kind_noun(itemKind) + " is named " + shown;
    std::string others;
    for (const auto& k : item_kinds)
        if (k.kind != itemKind && registry.find(name, k.kind))
            others += (others.empty() ? "; it is a " : " and a ") + std::string(k.noun);
    // A name registered as another kind gets only that note, as in "; it is a menu and a method",
    // with no suggestions.
    if (!others.empty()) return line + others;
    const auto nearest = nearest_names(registry, itemKind, name);
    const auto containing = containing_names(registry, itemKind, name, nearest);
    if (nearest.empty() && containing.empty()) return line + "; no close name";
    // Every nearest name is listed, as nearest_names already caps them (three by default); at most
    // five containing names follow.
    if (!nearest.empty()) line += "; nearest: " + listed(nearest, nearest.size());
    constexpr std::size_t containing_shown = 5;
    if (!containing.empty()) line += "; containing it: " + listed(containing, containing_shown);
    return line;
}

}  // namespace

std::optional<std::string> unregistered(const refkit::DDItemRegistry& registry, LONG itemKind,
                                        std::string_view name) {
    // This overload converts the name to UTF-16 for the lookups but echoes the bytes as given
    // through word.
    return unregistered(registry, itemKind, com::utf16(name), word(name));
}

std::optional<std::string> unregistered(const refkit::DDItemRegistry& registry, LONG itemKind,
                                        std::u16string_view name) {
    return unregistered(registry, itemKind, name, word(name));
}

}  // namespace host
