/*
 * Looks up the kinds and item_kinds tables by code or by word, scanning each linearly. An unknown
 * code gives "?", "item", -1, a null object or no value instead of failing. The word lists follow
 * each table's order.
 */
#include "host/kinds.h"

#include "host/text.h"

namespace host {

namespace {

const KindName* find(Kind kind) {
    for (const auto& k : kinds)
        if (k.kind == kind) return &k;
    return nullptr;
}

const ItemKindName* find_item_kind(LONG itemKind) {
    for (const auto& k : item_kinds)
        if (k.kind == itemKind) return &k;
    return nullptr;
}

}  // namespace

std::optional<Kind> parse_kind(std::string_view word) {
    for (const auto& k : kinds)
        if (word == k.word) return k.kind;
    return std::nullopt;
}

const char* kind_name(Kind kind) {
    const KindName* k = find(kind);
    return k ? k->word : "?";
}

const char* member_name(Kind kind) {
    const KindName* k = find(kind);
    return k ? k->member : "?";
}

std::string member_call(Kind kind, std::u16string_view name) {
    return std::string(member_name(kind)) + "(" + quoted(name) + ")";
}

LONG item_kind(Kind kind) {
    const KindName* k = find(kind);
    return k ? k->item_kind : -1;
}

// Only listed item kinds are parsed, so "edit-display" is refused.
std::optional<LONG> parse_item_kind(std::string_view word) {
    for (const auto& k : item_kinds)
        if (k.listed && word == k.word) return k.kind;
    return std::nullopt;
}

const char* item_kind_name(LONG itemKind) {
    const ItemKindName* k = find_item_kind(itemKind);
    return k ? k->word : "?";
}

const char* item_kind_noun(LONG itemKind) {
    const ItemKindName* k = find_item_kind(itemKind);
    return k ? k->noun : "item";
}

// Null for an unknown item kind or one whose row has no make, as for edit display.
com::Ptr<IUnknown> new_object(refkit::Kit& kit, LONG itemKind, std::u16string_view name) {
    const ItemKindName* k = find_item_kind(itemKind);
    return k && k->make ? k->make(kit, name, itemKind) : com::Ptr<IUnknown>();
}

// The separator goes only between words, so a one-word table gives no separator.
std::string kind_words(const char* sep) {
    std::string out;
    for (const auto& k : kinds) out += (out.empty() ? "" : sep) + std::string(k.word);
    return out;
}

std::string item_kind_words(const char* sep) {
    std::string out;
    for (const auto& k : item_kinds)
        if (k.listed) out += (out.empty() ? "" : sep) + std::string(k.word);
    return out;
}

}  // namespace host
