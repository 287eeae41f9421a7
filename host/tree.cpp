/*
 * Writes the menu tree depth first. Each registered menu is computed through the session, its
 * label written and its items walked one level deeper. Each registered variable or method is
 * computed twice, first for its attributes and then for its validity. labels_ records every menu
 * written before its items are walked, so a menu met again, even inside itself, prints one line
 * marked "(above)" instead of recursing. The first failing member ends the walk, and its
 * TreeFailure travels back up through every level.
 */
#include "host/tree.h"

#include <map>
#include <optional>
#include <vector>

#include "com/text.h"
#include "host/text.h"
#include "refkit/kit.h"
#include "refkit/texts.h"

namespace host {

namespace {

// A menu item copied out of the menu object; has_reference stays false for an item with no
// reference or a null name, and name and kind are then unused.
struct Item {
    bool has_reference = false;
    std::u16string name;
    LONG kind = 0;
    std::vector<LONG> qualifiers;
};

class Walk {
public:
    Walk(Session& session, std::u16string_view language, std::ostream& out)
        : session_(session), language_(language), out_(out) {}

    // tail carries the qualifiers of the item that named this menu, so they follow the label on
    // the menu's line.
    std::optional<TreeFailure> menu(std::u16string_view name, const std::string& indent, const std::string& tail) {
        std::string line = indent + "menu " + printable(name);
        if (!session_.kit().registry().find(name, kit::ItemKind::menu)) {
            out_ << line << tail << " (not registered)\n";
            return std::nullopt;
        }
        const std::u16string key(name);
        if (auto it = labels_.find(key); it != labels_.end()) {
            out_ << line << it->second << tail << " (above)\n";
            return std::nullopt;
        }
        auto r = session_.compute(Kind::menu, name);
        if (FAILED(r.hr)) return failure(Kind::menu, name, r);
        auto* m = refkit::impl<refkit::DDMenu>(r.object.get());
        const std::string label = m ? text(m->label()) : std::string();
        // The label is recorded before the items are walked, which is what stops a menu that
        // contains itself.
        labels_.emplace(key, label);
        out_ << line << label << tail << "\n";
        // A result that is not a menu object leaves the label empty and no items to walk.
        if (!m) return std::nullopt;
        // The items as computed now; the walk below computes other items.
        std::vector<Item> items;
        for (const auto& entry : m->items().list().entries()) {
            auto* i = refkit::impl<refkit::DDMenuItem>(entry);
            if (!i) continue;
            Item item;
            if (refkit::DDReference* ref = i->reference(); ref && !ref->name().null) {
                item.has_reference = true;
                item.name = ref->name().value;
                item.kind = ref->kind();
            }
            item.qualifiers = i->qualifiers();
            items.push_back(std::move(item));
        }
        const std::string inner = indent + "  ";
        for (const Item& item : items)
            if (auto f = this->item(item, inner)) return f;
        return std::nullopt;
    }

private:
    std::optional<TreeFailure> item(const Item& item, const std::string& indent) {
        std::string qualifiers;
        if (!item.qualifiers.empty()) {
            qualifiers = " {";
            // Qualifiers are joined with blanks in braces, so 1 and 3 give " {1 3}".
            for (std::size_t i = 0; i < item.qualifiers.size(); ++i)
                qualifiers += (i ? " " : "") + std::to_string(item.qualifiers[i]);
            qualifiers += "}";
        }
        if (!item.has_reference) {
            out_ << indent << "(no reference)" << qualifiers << "\n";
            return std::nullopt;
        }
        if (item.kind == kit::ItemKind::menu) return menu(item.name, indent, qualifiers);
        const bool variable = item.kind == kit::ItemKind::variable, method = item.kind == kit::ItemKind::method;
        std::string line = indent + item_kind_name(item.kind) + " " + printable(item.name);
        // Items of other kinds are only named, with no registry note and no compute; an
        // unregistered variable or method is named with "(not registered)".
        if ((!variable && !method) || !session_.kit().registry().find(item.name, item.kind)) {
            out_ << line << qualifiers << ((variable || method) ? " (not registered)" : "") << "\n";
            return std::nullopt;
        }
        const Kind attributes = variable ? Kind::var : Kind::method;
        const Kind validation = variable ? Kind::var_validity : Kind::method_validity;
        auto attrs = session_.compute(attributes, item.name);
        if (FAILED(attrs.hr)) return failure(attributes, item.name, attrs);
        auto validity = session_.compute(validation, item.name);
        if (FAILED(validity.hr)) return failure(validation, item.name, validity);
        std::string unit;
        if (variable) {
            auto* v = refkit::impl<refkit::DDVariable>(attrs.object.get());
            if (v) {
                line += text(v->label());
                // An empty unit is left out.
                if (const auto u = section(v->unit()); u && !u->empty()) unit = " unit " + quoted(*u);
            }
        } else if (auto* m = refkit::impl<refkit::DDMethod>(attrs.object.get())) {
            line += text(m->label());
        }
        // A validity member that gave no answer is written as invalid.
        out_ << line << qualifiers << (validity.validity.value_or(false) ? " valid" : " invalid") << unit << "\n";
        return std::nullopt;
    }

    // The section of a text that is set, in the walk's language.
    std::optional<std::u16string_view> section(const refkit::Text& t) const {
        if (!t.written || t.null) return std::nullopt;
        // A text with no section for the language falls back to its first section.
        return refkit::language_section(t.value, language_, refkit::Fallback::first_section);
    }

    // A blank and the quoted section of a text that is set, else nothing.
    std::string text(const refkit::Text& t) const {
        const auto s = section(t);
        return s ? " " + quoted(*s) : std::string();
    }

    static std::optional<TreeFailure> failure(Kind kind, std::u16string_view name, const Session::Result& r) {
        return TreeFailure{member_call(kind, name), r.error};
    }

    Session& session_;
    std::u16string language_;
    std::ostream& out_;
    std::map<std::u16string, std::string> labels_;  // the menus written, with their labels
};

}  // namespace

// The starting menu has no indentation and no qualifiers.
std::optional<TreeFailure> write_tree(Session& session, std::u16string_view menu, std::u16string_view language,
                                      std::ostream& out) {
    Walk walk(session, language, out);
    return walk.menu(menu, "", "");
}

}  // namespace host
