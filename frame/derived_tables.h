// Tables made at compile time from another table or from a list of parts,
// so that each text is written once: texts joined from pieces, a unit table
// whose texts are another's with a prefix and a suffix around each unit, and
// a selector's entries that are a unit table's texts with a few of them
// replaced.
//
//   frame::joined<21, volume_text>[2]              u"|en|m³" (the pieces volume_text(2) returns)
//   frame::affixed<VolumeUnitTexts, u"E7 ", u"">   "|en|m³" becomes "|en|E7 m³"
//   frame::affixed<VolumeUnitTexts, u"", u"/P">    "|en|m³" becomes "|en|m³/P"
//   frame::replaced(frame::entries_of(VolumeUnitTexts), {{10, u"|en|oz f"}})
//
// The prefix goes after the text's language tag; an entry whose text is a
// variable's value (value_of) is kept as it stands.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>

#include "frame/numbered.h"
#include "frame/variable.h"

namespace frame {

namespace detail {

// The length of a text's leading language tag ("|en|"), 0 without one.
constexpr std::size_t language_tag_size(Name text) {
    return text.size() >= 4 && text[0] == u'|' && text[3] == u'|' ? 4 : 0;
}

// The texts of a derived table, each in a fixed buffer of static storage.
template <std::size_t K, std::size_t Capacity>
struct TextStore {
    std::array<std::array<char16_t, Capacity>, K> chars{};
    std::array<std::size_t, K> sizes{};

    constexpr Name operator[](std::size_t i) const { return Name(chars[i].data(), sizes[i]); }
};

template <std::size_t Count, auto Pieces>
constexpr std::size_t longest_joined() {
    std::size_t longest = 0;
    for (std::size_t i = 0; i < Count; ++i) {
        std::size_t size = 0;
        for (Name piece : Pieces(i)) size += piece.size();
        longest = std::max(longest, size);
    }
    return longest;
}

template <const auto& Table>
constexpr std::size_t longest_text() {
    std::size_t longest = 0;
    for (const UnitText& u : Table) longest = std::max(longest, u.text.size());
    return longest;
}

template <const auto& Table, Literal Prefix, Literal Suffix>
inline constexpr auto affixed_texts = [] {
    TextStore<Table.size(), longest_text<Table>() + Prefix.size() + Suffix.size()> store{};
    for (std::size_t i = 0; i < Table.size(); ++i) {
        if (!Table[i].value_of.empty()) continue;
        const Name text = Table[i].text;
        const Name tag = text.substr(0, language_tag_size(text));
        const Name unit = text.substr(tag.size());
        if (unit.find(u'|') != Name::npos) throw "a unit text to derive from is in one language";
        auto out = store.chars[i].begin();
        out = std::copy(tag.begin(), tag.end(), out);
        out = std::copy(Prefix.chars, Prefix.chars + Prefix.size(), out);
        out = std::copy(unit.begin(), unit.end(), out);
        out = std::copy(Suffix.chars, Suffix.chars + Suffix.size(), out);
        store.sizes[i] = static_cast<std::size_t>(out - store.chars[i].begin());
    }
    return store;
}();

}  // namespace detail

// Count texts of static storage made at compile time: text i is the pieces
// that Pieces(i) returns (a constexpr function giving an array of texts),
// one after another; an empty piece adds nothing.
template <std::size_t Count, auto Pieces>
inline constexpr auto joined = [] {
    detail::TextStore<Count, detail::longest_joined<Count, Pieces>()> store{};
    for (std::size_t i = 0; i < Count; ++i) {
        auto out = store.chars[i].begin();
        for (Name piece : Pieces(i)) out = std::copy(piece.begin(), piece.end(), out);
        store.sizes[i] = static_cast<std::size_t>(out - store.chars[i].begin());
    }
    return store;
}();

// The unit table Table with Prefix before and Suffix after each unit; an
// entry whose text is a variable's value unchanged.
template <const auto& Table, Literal Prefix, Literal Suffix>
inline constexpr auto affixed = [] {
    std::array<UnitText, Table.size()> table{};
    for (std::size_t i = 0; i < table.size(); ++i) {
        const UnitText& u = Table[i];
        table[i] = !u.value_of.empty() ? u : UnitText{u.code, detail::affixed_texts<Table, Prefix, Suffix>[i]};
    }
    return table;
}();

// A selector's entries with the texts of a unit table (an entry whose text is
// a variable's value writes that value).
template <std::size_t N>
constexpr std::array<EnumEntry, N> entries_of(const std::array<UnitText, N>& table) {
    std::array<EnumEntry, N> entries{};
    for (std::size_t i = 0; i < N; ++i)
        entries[i] = {.value = table[i].code, .text = table[i].text, .value_of = table[i].value_of};
    return entries;
}

// The entries with those of the same values replaced whole.
template <std::size_t N>
constexpr std::array<EnumEntry, N> replaced(std::array<EnumEntry, N> entries,
                                            std::initializer_list<EnumEntry> replacements) {
    for (const EnumEntry& r : replacements) {
        auto e = std::find_if(entries.begin(), entries.end(), [&](const EnumEntry& x) { return x.value == r.value; });
        if (e == entries.end()) throw "no entry of that value to replace";
        *e = r;
    }
    return entries;
}

}  // namespace frame
