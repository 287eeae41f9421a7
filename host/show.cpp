/*
 * Describes, in several lines, what the host holds for a kit object of any item kind. show builds
 * one Writer from the current variable values and the command's name. It then tries each
 * implementation type in a fixed order and hands the first match to the Writer method for that
 * kind. A text equal to one of the variables' text values is echoed cut, like any input; other
 * texts go whole through quote. A name equal to the command's one prints from its UTF-8 form, so
 * its length note counts the bytes given.
 */
#include "host/show.h"

#include <set>
#include <sstream>

#include "com/text.h"
#include "host/text.h"
#include "refkit/kit.h"

namespace host {

namespace {

using namespace refkit;

// Formats a variant the way a call trace writes it, by borrowing a fresh Trace's formatter; a null
// pointer stands for a part never set.
std::string value(const com::Variant* v) {
    if (!v) return "(not set)";
    Trace scratch;
    std::string out;
    scratch.format(out, v->get());
    return out;
}

// Prints the held value with std::to_string, so T must be a numeric type; an empty optional prints
// "(not set)".
template <class T>
std::string opt(const std::optional<T>& v) {
    return v ? std::to_string(*v) : std::string("(not set)");
}

// Joins the flag values with single blanks, so {2, 8} gives "2 8"; an empty list gives "(none)"
// rather than an empty field.
std::string flags(const std::vector<LONG>& on) {
    std::string out;
    for (LONG f : on) {
        if (!out.empty()) out += ' ';
        out += std::to_string(f);
    }
    return out.empty() ? "(none)" : out;
}

// Writes what the host holds for one object: the description's texts whole;
// a text that is the value of a variable (the user's own volume unit text,
// shown as a unit or an entry) and the name the command gave, as every echo
// of the input is.
class Writer {
public:
    // Only VT_BSTR values with a non-null string enter values_, so numbers and null strings never
    // make a text count as input. held_name_ is the command's name decoded once, for comparison
    // with the UTF-16 names from the kit.
    Writer(const Values& values, std::string_view name) : name_(name), held_name_(com::utf16(name)) {
        for (const auto& [variable, v] : values.all())
            if (v.get().vt == VT_BSTR && v.get().bstrVal) values_.insert(std::u16string(com::str(v.get().bstrVal)));
    }

    // Writes the fixed lines first, then lines only for the parts that are present: the three
    // action lists, the enumeration and bit-enumeration limits and entries, the indexed array and
    // the index values.
    void variable(std::ostringstream& out, DDVariable& v) const {
        out << "variable " << name(v.name()) << "\n";
        out << "  validity: " << (v.validity() ? "true" : "false") << "\n";
        out << "  class flags: " << flags(v.class_flags().on()) << "\n";
        out << "  label: " << text(v.label()) << "\n";
        out << "  help: " << text(v.help()) << "\n";
        out << "  handling: " << (v.readable() ? "read" : "-") << (v.writable() ? " write" : "") << "\n";
        out << "  unit: " << text(v.unit()) << "\n";
        if (auto* l = v.pre_edit_actions()) out << "  pre-edit actions: " << references(l->list()) << "\n";
        if (auto* l = v.post_edit_actions()) out << "  post-edit actions: " << references(l->list()) << "\n";
        if (auto* l = v.post_read_actions()) out << "  post-read actions: " << references(l->list()) << "\n";
        DDVarType& t = v.type();
        out << "  type: kind " << opt(t.kind()) << ", size " << opt(t.size()) << "\n";
        out << "    scaling factor " << value(t.scaling_factor()) << ", arithmetic option "
            << opt(t.arithmetic_option()) << "\n";
        out << "    display format " << text(t.display_format()) << ", edit format " << text(t.edit_format()) << "\n";
        out << "    minimum " << value(t.min_value()) << ", maximum " << value(t.max_value()) << "\n";
        if (t.enum_limit()) out << "    enumeration limit " << *t.enum_limit() << "\n";
        for (const auto& e : t.enum_values())
            out << "    " << e.key << ": " << text(e.entry->description()) << " (help " << text(e.entry->help())
                << ")\n";
        if (t.bit_enum_limit()) out << "    bit-enumeration limit " << *t.bit_enum_limit() << "\n";
        for (const auto& e : t.bit_enum_values()) {
            out << "    bit " << e.key << ": " << text(e.entry->description());
            // The status classes and every output status of a bit entry stay on that entry's line,
            // each output status followed by its flag pairs.
            if (auto* s = e.entry->status_classes()) {
                out << ", status classes " << flags(s->classes());
                if (auto* o = s->output_statuses())
                    for (const auto& os : o->list().entries()) {
                        auto* st = impl<DDOutputStatus>(os);
                        out << ", output status kind " << opt(st->kind());
                        for (auto [flag, on] : st->flags()) out << " flag " << flag << "=" << (on ? "true" : "false");
                    }
            }
            out << "\n";
        }
        if (auto* a = t.indexed_array()) {
            auto* arr = impl<DDItemArray>(a);
            // A question mark stands where the indexed array is not an item array object.
            out << "    indexed array " << (arr ? reference(arr->reference()) : std::string("?")) << "\n";
        }
        if (auto* iv = t.index_values()) {
            // The count comes first, so an empty list still shows "(0):".
            out << "    index values (" << iv->values().size() << "):";
            for (const auto& x : iv->values()) out << " " << value(&x);
            out << "\n";
        }
    }

    // Tells three cases apart: a list never given prints "(not set)", an empty one prints
    // "(empty)", and otherwise each data item gets its own line, indented six blanks.
    void data_items(std::ostringstream& out, const char* what, DDDataItems* items) const {
        out << "    " << what << ":";
        if (!items) {
            out << " (not set)\n";
            return;
        }
        if (items->list().entries().empty()) {
            out << " (empty)\n";
            return;
        }
        out << "\n";
        for (const auto& i : items->list().entries()) {
            auto* d = impl<DDDataItem>(i);
            out << "      ";
            // A constant item prints its value, or "(not set)" when it has none; any other kind
            // prints its reference.
            if (d->kind() == kit::DataItemKind::constant)
                out << "constant " << value(d->constant() ? &*d->constant() : nullptr);
            else
                out << (d->reference() ? reference(d->reference()) : std::string("no reference"));
            // std::dec is restored right after the mask, so later numbers on the stream print in
            // decimal again.
            if (d->mask()) out << " mask 0x" << std::hex << *d->mask() << std::dec;
            // INFO and INDEX appear only when set and true; an unset one counts as false.
            if (d->info().value_or(false)) out << " INFO";
            if (d->index().value_or(false)) out << " INDEX";
            out << "\n";
        }
    }

    void command(std::ostringstream& out, DDHartCommand& c) const {
        out << "command " << reference(c.reference()) << "\n";
        out << "  number: " << opt(c.number()) << ", operation: " << opt(c.operation()) << "\n";
        for (const auto& tr : c.transactions().list().entries()) {
            auto* t = impl<DDTransaction>(tr);
            out << "  transaction " << opt(t->number()) << "\n";
            data_items(out, "request", t->request());
            data_items(out, "reply", t->reply());
        }
        // The heading is always written, even when the command has no response code list, which
        // then leaves it empty.
        out << "  response codes:\n";
        if (auto* rc = c.response_codes())
            for (const auto& r : rc->list().entries()) {
                auto* code = impl<DDResponseCode>(r);
                out << "    " << opt(code->value()) << " type " << opt(code->type()) << ": "
                    << text(code->description()) << "\n";
            }
    }

    void menu(std::ostringstream& out, DDMenu& m) const {
        out << "menu " << reference(m.reference()) << "\n";
        out << "  label: " << text(m.label()) << "\n";
        out << "  items:\n";
        for (const auto& i : m.items().list().entries()) {
            auto* item = impl<DDMenuItem>(i);
            out << "    " << (item->reference() ? reference(item->reference()) : std::string("no reference"));
            // Qualifiers print in braces only when there are some, as {1 3}.
            if (!item->qualifiers().empty()) out << " {" << flags(item->qualifiers()) << "}";
            out << "\n";
        }
    }

    void method(std::ostringstream& out, DDMethod& m) const {
        out << "method " << reference(m.reference()) << "\n";
        out << "  validity: " << (m.validity() ? "true" : "false") << "\n";
        out << "  label: " << text(m.label()) << "\n";
        out << "  help: " << text(m.help()) << "\n";
        out << "  class flags: " << flags(m.class_flags().on()) << "\n";
    }

    void array(std::ostringstream& out, DDItemArray& a) const {
        out << "array " << reference(a.reference()) << "\n";
        out << "  help: " << text(a.help()) << "\n";
        out << "  elements (" << a.elements().list().entries().size() << "):\n";
        for (const auto& e : a.elements().list().entries()) {
            auto* el = impl<DDElement>(e);
            out << "    " << opt(el->index()) << ": "
                << (el->reference() ? reference(el->reference()) : std::string("no reference")) << ", description "
                << text(el->description()) << "\n";
        }
    }

    void collection(std::ostringstream& out, DDItemCollection& c) const {
        out << "collection " << reference(c.reference()) << "\n";
        out << "  label: " << text(c.label()) << "\n";
        out << "  members:\n";
        for (const auto& m : c.members().list().entries()) {
            auto* member = impl<DDMember>(m);
            out << "    " << text(member->name()) << ": " << reference(member->reference()) << ", description "
                << text(member->description()) << "\n";
        }
    }

    void relation(std::ostringstream& out, DDRefreshRelation& r) const {
        out << "relation " << reference(r.reference()) << "\n";
        out << "  refresh items: " << references(r.refresh_items().list()) << "\n";
        out << "  trigger items: " << references(r.trigger_items().list()) << "\n";
    }

private:
    // Has three states: never written prints "(not set)", written as null prints "null", and a
    // value goes through quoted (cut like any echo of input) when it is among the variables'
    // texts, else through quote.
    std::string text(const Text& t) const {
        if (!t.written) return "(not set)";
        if (t.null) return "null";
        return values_.count(t.value) ? quoted(t.value) : quote(t.value);
    }

    // A name, with its length as given where it is the name the command gave.
    std::string name(std::u16string_view held) const { return held == held_name_ ? printable(name_) : printable(held); }

    // A null reference prints "none"; otherwise it prints the name ("null" for a null name) and
    // the numeric kind, as in NAME (kind 2).
    std::string reference(const DDReference* r) const {
        if (!r) return "none";
        std::string out = r->name().null ? "null" : name(r->name().value);
        return out + " (kind " + std::to_string(r->kind()) + ")";
    }

    // Joins the references with commas; an empty list gives "(empty)".
    std::string references(const ObjectList<IDDReference>& list) const {
        std::string out;
        for (const auto& r : list.entries()) {
            if (!out.empty()) out += ", ";
            out += reference(impl<DDReference>(r));
        }
        return out.empty() ? "(empty)" : out;
    }

    // A view of the caller's text, valid because a Writer lives only within one call of show.
    std::string_view name_;
    std::u16string held_name_;
    std::set<std::u16string> values_;  // the text values of the variables
};

}  // namespace

// The casts run in a fixed order and the first that matches decides the kind; an object that none
// of them matches gets the single line "(no object)".
std::string show(IUnknown* object, const refkit::Values& values, std::string_view name) {
    const Writer w(values, name);
    std::ostringstream out;
    if (auto* v = impl<DDVariable>(object)) w.variable(out, *v);
    else if (auto* c = impl<DDHartCommand>(object)) w.command(out, *c);
    else if (auto* m = impl<DDMenu>(object)) w.menu(out, *m);
    else if (auto* me = impl<DDMethod>(object)) w.method(out, *me);
    else if (auto* a = impl<DDItemArray>(object)) w.array(out, *a);
    else if (auto* co = impl<DDItemCollection>(object)) w.collection(out, *co);
    else if (auto* r = impl<DDRefreshRelation>(object)) w.relation(out, *r);
    else out << "(no object)\n";
    return out.str();
}

}  // namespace host
