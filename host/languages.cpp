/*
 * Finds the language tags that the texts of the registered variables, menus and methods carry, by
 * computing each item through the session and splitting its texts into sections. Tags gathers the
 * tags, each once in the order met, and notes when a wanted tag turns up so that carried_languages
 * stops computing further items. check_language runs that search with the wanted language and
 * throws BadInput listing the carried tags when the language is absent.
 */
#include "host/languages.h"

#include <algorithm>

#include "com/text.h"
#include "host/input.h"
#include "host/text.h"
#include "refkit/texts.h"

namespace host {

namespace {

class Tags {
public:
    // until_ is a view of the caller's text, so that text must outlive this object; an empty until
    // never ends the search.
    explicit Tags(std::u16string_view until) : until_(until) {}

    // The languages of the sections of a text that is set.
    void text(const refkit::Text& t) {
        if (!t.written || t.null) return;
        for (const refkit::Section& s : refkit::sections(t.value)) add(s.language);
    }
    bool done() const { return found_; }
    std::vector<std::u16string> take() { return std::move(tags_); }

private:
    void add(std::u16string_view tag) {
        if (std::find(tags_.begin(), tags_.end(), tag) == tags_.end()) tags_.emplace_back(tag);
        // found_ stays true once set, but done is only checked between items. So if until "de" is
        // met in a variable's label, that variable's help, unit and enumeration texts still add
        // their tags.
        found_ = found_ || (!until_.empty() && tag == until_);
    }

    std::u16string_view until_;
    std::vector<std::u16string> tags_;
    bool found_ = false;
};

}  // namespace

std::vector<std::u16string> carried_languages(Session& session, std::u16string_view until) {
    Tags tags(until);
    std::vector<std::pair<LONG, std::u16string>> items;
    for (const auto& item : session.kit().registry().items()) {
        const refkit::DDReference* r = item->owner().reference();
        // The kind and name pairs are copied out of the registry before any item is computed. A
        // name the registry lists more than once is computed again, which adds no tag twice.
        if (r && !r->name().null) items.emplace_back(r->kind(), r->name().value);
    }
    for (const auto& [kind, name] : items) {
        if (tags.done()) break;
        if (kind == kit::ItemKind::variable) {
            const auto r = session.compute(Kind::var, name);
            if (auto* v = refkit::impl<refkit::DDVariable>(r.object.get())) {
                tags.text(v->label());
                tags.text(v->help());
                tags.text(v->unit());
                for (const auto& e : v->type().enum_values()) tags.text(e.entry->description());
                for (const auto& e : v->type().bit_enum_values()) tags.text(e.entry->description());
            }
        } else if (kind == kit::ItemKind::menu) {
            const auto r = session.compute(Kind::menu, name);
            if (auto* m = refkit::impl<refkit::DDMenu>(r.object.get())) tags.text(m->label());
        } else if (kind == kit::ItemKind::method) {
            const auto r = session.compute(Kind::method, name);
            if (auto* m = refkit::impl<refkit::DDMethod>(r.object.get())) {
                tags.text(m->label());
                tags.text(m->help());
            }
        }
    }
    return tags.take();
}

void check_language(Session& session, std::u16string_view language, const std::string& origin) {
    // Passing language as until stops the search as soon as it is found, so only a refusal
    // computes every item.
    const auto carried = carried_languages(session, language);
    if (std::find(carried.begin(), carried.end(), language) != carried.end()) return;
    std::string list;
    // The carried tags are joined by ", " for the message, as in "(de, en)"; with none the
    // parentheses are empty.
    for (const auto& tag : carried) list += (list.empty() ? "" : ", ") + com::utf8(tag);
    throw BadInput{(origin.empty() ? std::string() : origin + ": ") + "no text of the description is in language " +
                   word(com::utf8(language)) + " (" + list + ")"};
}

}  // namespace host
